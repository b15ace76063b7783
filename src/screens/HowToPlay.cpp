#include "screens/HowToPlay.h"

#include "screens/ScreenArt.h"

namespace screens {

HowToPlay::HowToPlay()
    : DisplayObject("HowToPlay"), art(addChild(languageArt("HowToPlay"))),
      back(onClick(art, "back", *this, [this] {
          visible = false;
          playClick();
      })) {
    art.name.clear(); // the screen answers for its art
}

} // namespace screens
