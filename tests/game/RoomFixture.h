#pragma once
// A room's level entered as a player enters it, with helpers that play it by real taps on the
// real art. A room's test derives its own fixture from it and adds the room's chain:
//
//   struct Level4 : testing_support::RoomFixture<museum::rooms::Room4> {
//       Level4() : RoomFixture(4) {}
//       void openChest() { tapRoom("closeup_btn_5"); select("ItemLockpick2"); tapIn(5, "lock_btn");
//       }
//   };
#include "Harness.h"

#include "display/Picture.h"
#include "engine/Inventory.h"
#include "engine/InventoryItem.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

template <class R> struct RoomFixture {
    // Level `level` entered from the level select as its current level, once the start-up
    // notice has gone; the entry zoom is over.
    explicit RoomFixture(int level, int language = 1) {
        h.start(language);
        h.advance(2100);
        h.main->gameInfo.curChapter = level - 1;
        h.enter(level);
    }

    R& room() { return *R::_instance; }
    // Objects of the room and of close-up k by name.
    template <class T = display::DisplayObject> T& obj(const std::string& name) {
        return room().template get<T>(name);
    }
    template <class T = display::DisplayObject> T& in(int k, const std::string& name) {
        return room().closeup(k).template get<T>(name);
    }
    display::TextField& text(int k, const std::string& name) {
        return in<display::TextField>(k, name);
    }

    // The room as it is found: its number, close-ups, hotspots and walkthrough steps,
    void expectLayout(int id, std::size_t closeups, std::size_t hotspots, std::size_t steps) {
        EXPECT_EQ(room().roomId, id);
        EXPECT_EQ(room().numCloseups, static_cast<int>(closeups));
        EXPECT_EQ(room().closeups.size(), closeups);
        EXPECT_EQ(room().clickables.size(), hotspots);
        EXPECT_EQ(h.main->game->getCurAnswerState().size(), steps);
    }
    // and which of its named objects show and which do not, in the room (0) or close-up k.
    struct Found {
        int closeup;
        std::vector<const char*> shown, hidden = {};
    };
    void expectFound(const std::vector<Found>& table) {
        for (const auto& f : table) {
            auto at = [&](const char* n) -> display::DisplayObject& {
                return f.closeup == 0 ? obj(n) : in(f.closeup, n);
            };
            for (const char* n : f.shown)
                EXPECT_TRUE(at(n).visible) << "close-up " << f.closeup << ": " << n << " hidden";
            for (const char* n : f.hidden)
                EXPECT_FALSE(at(n).visible) << "close-up " << f.closeup << ": " << n << " shown";
        }
    }

    void tapRoom(const std::string& name) { h.tap(obj(name)); }
    void tapIn(int k, const std::string& name) { h.tap(in(k, name)); }
    void tapBack() {
        ASSERT_TRUE(room().backBtn) << "no back button";
        h.tap(*room().backBtn);
    }
    void tapSlot(int i) {
        auto* item = engine::Inventory::slots.at(static_cast<std::size_t>(i));
        ASSERT_TRUE(item) << "slot " << i << " is empty";
        h.tap(*item);
    }
    bool tappable(const display::DisplayObject& o) { return h.stage.tapPoint(o).has_value(); }

    static engine::InventoryItem* item(const std::string& type) {
        for (auto* i : engine::Inventory::slots)
            if (i && i->type == type) return i;
        return nullptr;
    }
    // Selects the item of that type in the bar, once it has landed in its slot.
    void select(const std::string& type) {
        h.advance(700);
        auto* i = item(type);
        ASSERT_TRUE(i) << "no " << type << " in the bar";
        h.tap(*i);
        ASSERT_EQ(engine::Inventory::getSelectedType(), type);
    }

    int plays(const std::string& sound) const {
        int n = 0;
        for (auto& p : h.audio.plays())
            n += p.name == sound;
        return n;
    }
    int step(std::size_t i) { return h.main->game->getCurAnswerState().at(i); }
    // Actions played in turn, each with the walkthrough steps done once it has run.
    struct StepAction {
        const char* what;
        std::function<void()> run;
        std::vector<int> done;
    };
    void expectSteps(const std::vector<StepAction>& actions) {
        for (const StepAction& a : actions) {
            SCOPED_TRACE(a.what);
            a.run();
            EXPECT_EQ(doneSteps(), a.done);
        }
    }
    // The walkthrough steps done by the player, in order.
    std::vector<int> doneSteps() {
        auto& steps = h.main->game->getCurAnswerState();
        std::vector<int> d;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == -1) d.push_back(static_cast<int>(i));
        return d;
    }

    // Presses at a screen point and says what took the press.
    std::string pressAt(display::Point p) {
        auto* t = h.stage.hitTest(p.x, p.y);
        h.stage.pointerDown(p.x, p.y);
        h.stage.pointerUp(p.x, p.y);
        return t ? t->name : "";
    }
    // Clicks where `o` is seen (at its origin) and says what took the click.
    std::string clickOn(const display::DisplayObject& o) {
        return pressAt(o.localToGlobal({0, 0}));
    }
    // What a press at the middle of `o` lands on.
    std::string hitAtMiddleOf(const display::DisplayObject& o) {
        auto b = o.bounds();
        auto* t = h.stage.hitTest(b.x + b.w / 2, b.y + b.h / 2);
        return t ? t->name : "";
    }
    // Points of the room view (every 4 units) where a press would reach the room's own art.
    int pointsReachingTheRoom() {
        int n = 0;
        for (int y = 1; y < 540; y += 4)
            for (int x = 1; x < 850; x += 4)
                for (auto* t = h.stage.hitTest(x, y); t; t = t->parent())
                    n += t == &room().scene;
        return n;
    }

    Harness h;
};

} // namespace testing_support
