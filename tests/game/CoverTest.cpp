#include "Harness.h"

#include "engine/Intro.h"
#include "engine/Inventory.h"

using namespace testing_support;

namespace {
// Runs `check` with each close-up of each room open in its room (tutorial overlay off).
template <class Check> void withEachCloseupOpen(Check check) {
    for (int level = 1; level <= 20; ++level) {
        ASSERT_TRUE(museum::rooms::hasRoom(level)) << "no room for level " << level;
        Harness h;
        h.start();
        auto& g = h.enter(level);
        g.intro->visible = false;
        auto& room = *g.room;
        for (int k = 1; k <= room.numCloseups; ++k) {
            auto& c = room.closeup(k);
            room.addChild(c);
            check(h, g, room, c);
            if (c.parent()) room.removeChild(c);
        }
    }
}
} // namespace

// An open close-up takes every tap on the room view (the bar aside): none reaches the room.
TEST(Cover, AnOpenCloseupLetsNoTapThroughToTheRoom) {
    withEachCloseupOpen([](Harness& h, engine::Game& g, engine::Room&, engine::Closeup& c) {
        int leaks = 0;
        std::string first;
        for (double y = 1; y < 540; y += 7)
            for (double x = 1; x < 850; x += 7) {
                auto* o = h.stage.hitTest(x, y);
                if (o && (c.contains(*o) || g.inventory->contains(*o))) continue;
                if (!leaks++)
                    first = (o ? o->name : "nothing") + " at " + std::to_string(int(x)) + "," +
                            std::to_string(int(y));
            }
        EXPECT_EQ(leaks, 0) << c.name << ": " << first;
    });
}

namespace {
void listening(display::DisplayObject& o, std::vector<display::DisplayObject*>& out) {
    if (o.hasListener(display::ev::click) || o.hasListener(display::ev::press)) out.push_back(&o);
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        listening(o.childAt(i), out);
}
} // namespace

// The back button, on top of an open close-up, hides nothing of it that could be tapped without.
TEST(Cover, TheBackButtonHidesNothingThatWaitsForATap) {
    withEachCloseupOpen([](Harness& h, engine::Game&, engine::Room& room, engine::Closeup& c) {
        std::vector<display::DisplayObject*> objs, tappable;
        listening(c, objs);
        for (auto* o : objs)
            if (h.stage.tapPoint(*o)) tappable.push_back(o);
        room.addBackButton();
        for (auto* o : tappable)
            EXPECT_TRUE(h.stage.tapPoint(*o)) << c.name << "/" << o->name;
        room.goBack();
    });
}
