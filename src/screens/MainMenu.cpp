#include "screens/MainMenu.h"

#include "app/Main.h"
#include "display/Prefetch.h"
#include "screens/ChapterSelect.h"
#include "screens/OptionsPanel.h"
#include "screens/ScreenArt.h"

namespace screens {

MainMenu::MainMenu()
    : DisplayObject("MainMenu"), art(addChild(languageArt("MainMenu"))),
      playBtn(onClick(art, "playBtn", *this, [this] { onPlay(); })),
      optionsBtn(onClick(art, "optionsBtn", *this, [this] { onOptions(); })),
      compainBtn(display::need<display::Picture>(art, "compainBtn")) {
    art.name.clear(); // the screen answers for its art
    compainBtn.visible = false;
}

void MainMenu::onPlay() {
    auto& main = *app::Main::_instance;
    main.chapters->initChapter(main.gameInfo.curChapter);
    main.chapters->visible = true;
    visible = false;
    playClick();
    // The next level is the likeliest pick: its room decodes while the player chooses.
    display::prefetchPicture("Room" + std::to_string(main.gameInfo.curChapter + 1), true);
}

void MainMenu::onOptions() {
    // Shown where it lies in the stacking order: above the menu, below any game view. After
    // the last level the menu itself was moved to the top; then the options go above it, or
    // they would open unseen under it.
    auto& main = *app::Main::_instance;
    main.options->visible = true;
    if (main.childIndex(*main.options) < main.childIndex(*this)) main.addChild(*main.options);
    playClick();
}

} // namespace screens
