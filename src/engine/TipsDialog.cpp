#include "engine/TipsDialog.h"

#include "app/SoundManager.h"
#include "billing/SDKManager.h"
#include "screens/ScreenArt.h"

namespace engine {

namespace {
std::unique_ptr<display::Picture> anonymousArt() {
    auto art = screens::languageArt("TipsDialog");
    art->name.clear(); // its paint belongs to the dialog, which takes every tap that lands on it
    return art;
}
} // namespace

// The dialog is made and added in one go, so what it does "when added" happens here. The tip
// for a video comes later, when the services report its end.
TipsDialog::TipsDialog()
    : DisplayObject("TipsDialog"), art(addChild(anonymousArt())),
      btn_close(display::need<display::Picture>(art, "btn_close")),
      free(display::need<display::Picture>(art, "free")) {
    btn_close.addEventListener(
        display::ev::click, [this](display::Event&) { close(); }, this);
    free.visible = billing::SDKManager::getInstance().qiv_getVideoFlag();
    free.addEventListener(
        display::ev::click,
        [this](display::Event&) {
            billing::SDKManager::getInstance().qiv_showVideo();
            close();
        },
        this);
}

void TipsDialog::close() {
    app::SoundManager::doPlay("Click");
    removeFromParent(); // drops this dialog
}

} // namespace engine
