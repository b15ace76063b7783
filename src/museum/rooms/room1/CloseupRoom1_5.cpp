#include "museum/rooms/room1/CloseupRoom1_5.h"

#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room1.h"

namespace museum::rooms::room1 {

CloseupRoom1_5::CloseupRoom1_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom1_5")) {
    onClick("screwdriver", [this] {
        auto& screwdriver = get("screwdriver");
        engine::Inventory::addItem("ItemScrewdriver", screwdriver.x, screwdriver.y);
        screwdriver.mouseEnabled = false;
        screwdriver.visible = false;
        if (engine::Intro* in = Room1::intro()) {
            in->hideArrow();
            ++in->actionsDone;
            in->onClick2();
        }
        Room1::passAnswer(0);
    });
}

} // namespace museum::rooms::room1
