#include "screens/OptionsPanel.h"

#include "app/Main.h"
#include "app/SoundManager.h"
#include "engine/Game.h"
#include "engine/Room.h"
#include "screens/ChapterSelect.h"
#include "screens/HowToPlay.h"
#include "screens/MainMenu.h"
#include "screens/ScreenArt.h"

namespace screens {

OptionsPanel::OptionsPanel()
    : DisplayObject("OptionsPanel"), art(addChild(languageArt("OptionsPanel"))),
      musicBtn(&onClick(art, "musicBtn", *this, [this] { onSoundSwitch(); })),
      musicOffBtn(&onClick(art, "musicOffBtn", *this, [this] { onSoundSwitch(); })),
      howToPlayBtn(onClick(art, "howToPlayBtn", *this, [this] { onHowToPlay(); })),
      menuBtn(onClick(art, "menuBtn", *this, [this] { onMenu(); })),
      backBtn(onClick(art, "backBtn", *this,
                      [this] {
                          visible = false;
                          playClick();
                      })),
      rateBtn(display::need<display::Picture>(art, "rateBtn")) {
    art.name.clear(); // the screen answers for its art
    rateBtn.visible = false;
}

void OptionsPanel::onSoundSwitch() {
    auto& main = *app::Main::_instance;
    // The order matters: the effects volume also sets the music channel.
    int on = musicOffBtn->visible ? 1 : 0;
    app::SoundManager::setVol("Melo", on);
    main.gameInfo.music = on;
    app::SoundManager::setMasterVolume(on);
    main.gameInfo.effects = on;
    musicBtn->visible = !musicBtn->visible;
    musicOffBtn->visible = !musicOffBtn->visible;
    main.saveData();
    playClick(); // heard only when the sound has just come on
}

void OptionsPanel::onHowToPlay() {
    auto& main = *app::Main::_instance;
    main.howToPlay->visible = true;
    main.addChild(*main.howToPlay);
    playClick();
}

void OptionsPanel::onMenu() {
    auto& main = *app::Main::_instance;
    main.menu->visible = true;
    visible = false;
    if (auto* game = main.game.get()) {
        // The game is abandoned: only the level select leads back into a level.
        if (game->room && game->room->backBtn) game->room->removeBackButton();
        main.chapters->initChapter(main.gameInfo.curChapter);
        game->visible = false;
    }
    playClick();
}

} // namespace screens
