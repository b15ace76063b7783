#include "museum/rooms/room5/CloseupRoom5_4.h"

#include "app/SoundManager.h"
#include "engine/Inventory.h"

namespace museum::rooms::room5 {

using engine::Inventory;

CloseupRoom5_4::CloseupRoom5_4(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom5_4")) {
    hide({"pipeOpen", "key"});

    onClick("pipeClosed", [this] {
        // Once open, the cap stays drawn under the opened pipe, but does nothing more.
        if (opened_ || Inventory::getSelectedType() != "ItemTrowel") return;
        opened_ = true;
        Inventory::_instance->removeItemOfType("ItemTrowel");
        show({"pipeOpen", "key"});
        room.hide({"pipeClosed"});
        room.show({"key"});
        app::SoundManager::doPlay("SFXRoom2Lock");
    });
    pickup({.item = "ItemKey5", .at = "key", .roomCopy = "key", .steps = {1}});
}

} // namespace museum::rooms::room5
