#include "museum/rooms/room11/CloseupRoom11_5.h"

#include "app/SoundManager.h"

namespace museum::rooms::room11 {

using app::SoundManager;

namespace {
std::vector<engine::Sockets::Socket> socketsOf(const engine::View& v) {
    std::vector<engine::Sockets::Socket> s;
    for (int k = 1; k <= 5; ++k)
        s.push_back({v.get("s" + std::to_string(k)),
                     v.get<display::DisplayObject>("r" + std::to_string(k))});
    return s;
}
} // namespace

CloseupRoom11_5::CloseupRoom11_5(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom11_5")),
      sockets("ItemRelic", 5, socketsOf(*this)) {
    hide({"s1", "s2", "s3", "s4", "s5", "r1", "r2", "r3", "r4", "r5", "chest_open", "hammer"});

    for (int k = 1; k <= 5; ++k)
        onClick("b" + std::to_string(k), [this, k] { socket(k); });
    pickup({.item = "ItemKeyRoom13", .at = "hammer"});
}

void CloseupRoom11_5::socket(int k) {
    if (!sockets.tap(k)) return;
    SoundManager::doPlay("SFXRoom11Pieces");
    if (!relic5Show) {
        if (!sockets.hold({4, 2, 1, 3})) return;
        relic5Show = true;
        sockets.put(5, 5);
        passAnswer(5);
    } else if (sockets.hold({1, 3, 2, 4, 5})) {
        open();
    }
}

void CloseupRoom11_5::open() {
    // The chest opens once, and what it opened with stays set in: sockets that kept working
    // would let the order be set again and the key come a second time.
    sockets.lock();
    for (const char* b : {"b1", "b2", "b3", "b4", "b5"})
        get(b).mouseEnabled = false;
    show({"chest_open", "hammer"});
    room.show({"chest_open"});
    SoundManager::doPlay("SFXRoom6Open", 1.7);
    passAnswer(6);
}

} // namespace museum::rooms::room11
