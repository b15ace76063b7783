#include "museum/rooms/room16/CloseupRoom16_5.h"

#include "app/SoundManager.h"

namespace museum::rooms::room16 {

CloseupRoom16_5::CloseupRoom16_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom16_5")) {
    // Over the art, below nothing: the board sits in the frame drawn at (163, 30).
    game = &addChild(std::make_unique<UnblockGame>(*this, [this] { solvePuzzle(); }));
}

void CloseupRoom16_5::solvePuzzle() {
    app::SoundManager::doPlay("SFXRoom15Chain");
    room.show({"key"});
    closeLater(1000);
}

} // namespace museum::rooms::room16
