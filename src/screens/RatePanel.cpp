#include "screens/RatePanel.h"

#include "app/Main.h"
#include "billing/GameDispatcher.h"
#include "billing/SDKManager.h"
#include "display/Library.h"
#include "screens/ScreenArt.h"

namespace screens {

// Neither button clicks: the prompt is the publisher's, not a menu.
RatePanel::RatePanel()
    : DisplayObject("RatePanel"), art(addChild(display::Library::main().create("RatePanel"))),
      btn_close(onClick(art, "btn_close", *this, [this] { removeFromParent(); })),
      btn_evaluate(onClick(art, "btn_evaluate", *this, [this] { onEvaluate(); })) {
    art.name.clear(); // the panel answers for its art
}

void RatePanel::onEvaluate() {
    auto& main = *app::Main::_instance;
    billing::SDKManager::getInstance().onEvaluate();
    main.gameInfo.addTip();
    main.gameInfo.evaluate = true;
    main.saveData();
    billing::GameDispatcher::dispatcher().dispatchEvent(
        billing::GameEvent(billing::GameEvent::FLUSH_TIPS_NUM));
    removeFromParent();
}

} // namespace screens
