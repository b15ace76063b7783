/*
 * Opens books over the shelf. Four of them share one generic page, while properBook shows the
 * atlas. Both pages start hidden and are registered as inner views.
 */
#include "museum/rooms/room17/CloseupRoom17_1.h"

#include "app/SoundManager.h"

namespace museum::rooms::room17 {

using app::SoundManager;

CloseupRoom17_1::CloseupRoom17_1(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom17_1")) {
    hide({"generic", "geog"});
    // One Back closes the open book, the atlas first.
    addInnerView("geog");
    addInnerView("generic");
    for (const char* b : {"book1", "book2", "book3", "book4"})
        onClick(b, [this] {
            SoundManager::doPlay("SFXRoom17Book");
            show({"generic"});
        });
    onClick("properBook", [this] {
        show({"geog"});
        SoundManager::doPlay("SFXRoom17Book");
    });
    // The piece is addressed inside the atlas picture, so it comes into view only with that book
    // open.
    pickup({.item = "ItemSeaCutOut", .at = "geog/piece", .steps = {1, 2}});
}

} // namespace museum::rooms::room17
