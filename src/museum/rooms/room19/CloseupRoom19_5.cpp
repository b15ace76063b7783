#include "museum/rooms/room19/CloseupRoom19_5.h"

#include "app/SoundManager.h"

namespace museum::rooms::room19 {

CloseupRoom19_5::CloseupRoom19_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom19_5")) {
    // Each toy lies under the one before it: it comes off only once that one is gone.
    for (int n = 1; n <= 5; ++n)
        onClick("b" + std::to_string(n), [this, n] {
            if (n > 1 && get("b" + std::to_string(n - 1)).visible) return;
            app::SoundManager::doPlay("Collect");
            hide({("b" + std::to_string(n)).c_str()});
        });
    pickup({.item = "ItemChairLeg", .at = "chairLeg", .steps = {5}});
}

} // namespace museum::rooms::room19
