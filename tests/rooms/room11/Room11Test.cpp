/*
 * Plays one puzzle level through simulated taps and checks what each tap does to the pictures, the
 * item bar, the sounds and the walkthrough steps. The helpers of Level11 follow the puzzle's
 * chain: tile and shelf can come in either order, the shelf's tool cuts the box, the box's
 * screwdriver opens the vent, and the four relics gathered on the way go into the chest. In the
 * chest the order 4, 2, 1, 3 brings up a fifth relic, and 1, 3, 2, 4, 5 opens it for the key to
 * the door. Tests build a fresh Level11 and either walk this chain or put items straight into the
 * bar to reach a situation sooner.
 */
#include "RoomFixture.h"

#include "engine/Game.h"
#include "engine/Inventory.h"
#include "museum/rooms/Room11.h"
#include "museum/rooms/room11/CloseupRoom11_5.h"

#include <array>
#include <functional>

using display::DisplayObject;
using engine::Inventory;
using museum::rooms::Room11;
using museum::rooms::room11::CloseupRoom11_5;

namespace {

using Order = std::array<int, 5>;

// Level 11 entered from the level select, played through real hit testing on the real art.
struct Level11 : testing_support::RoomFixture<Room11> {
    Level11() : RoomFixture(11) {}

    // The cast is to a reference, so a close-up 5 of another type throws std::bad_cast and the
    // test fails there instead of reading a null pointer.
    CloseupRoom11_5& chest() { return dynamic_cast<CloseupRoom11_5&>(room().closeup(5)); }
    // Counts rather than asks whether the item is there, so a relic handed out twice shows up as
    // 2. Free slots hold null, hence the check before the type is read.
    int count(const std::string& type) {
        int n = 0;
        for (auto* i : Inventory::slots)
            n += i && i->type == type;
        return n;
    }
    // Selects the item unless it is selected already (a second tap would deselect it).
    void hold(const std::string& type) {
        if (Inventory::getSelectedType() != type) select(type);
    }
    // Tapping the selected item again clears the selection, which then reads "na". ASSERT_EQ
    // returns only from this helper, so after a failure the calling test still goes on.
    void deselect() {
        if (Inventory::selectedItem) h.tap(*Inventory::selectedItem);
        ASSERT_EQ(Inventory::getSelectedType(), "na");
    }

    // The chain, each from the room and back to it.
    void liftTile() {
        tapRoom("closeup_btn_4");
        tapIn(4, "tile_btn");
        tapIn(4, "relic");
        tapBack();
    }
    void shelf() {
        tapRoom("closeup_btn_1");
        tapIn(1, "tool");
        tapIn(1, "relic");
        tapBack();
    }
    // Needs shelf() first, since the knife must be in the bar to be selected. The knife is used up
    // here.
    void cutBox() {
        tapRoom("closeup_btn_2");
        hold("ItemToolRoom11");
        tapIn(2, "box_btn");
        tapIn(2, "screwdriver");
        tapIn(2, "relic");
        tapBack();
    }
    // Needs cutBox() first, as the screwdriver lies in the box. It is used up on the vent.
    void openVent() {
        tapRoom("closeup_btn_3");
        hold("ItemScrewdriverRoom11");
        tapIn(3, "vent_btn");
        tapIn(3, "relic");
        tapBack();
    }
    // All four relics in the bar, the chest open in front of the player.
    void toChest() {
        // Unlike the steps above, this one does not go back to the room: the chest close-up stays
        // open for socket() and place().
        liftTile();
        shelf();
        cutBox();
        openVent();
        tapRoom("closeup_btn_5");
        h.advance(700);
    }
    // A tap on socket k, with relic n selected first (0: as the selection stands).
    void socket(int k, int n = 0) {
        // A tap on a filled socket only takes its relic out, whatever is selected. Only an empty
        // socket accepts the selected relic.
        if (n) hold("ItemRelic" + std::to_string(n));
        tapIn(5, "b" + std::to_string(k));
    }
    // Sets the relics into the empty sockets 1, 2, ... in this order.
    void place(std::initializer_list<int> relics) {
        // Expects the sockets it fills to be empty. For {4, 2, 1} it puts relic 4 into socket 1,
        // relic 2 into socket 2 and relic 1 into socket 3.
        int k = 1;
        for (int n : relics)
            socket(k++, n);
    }
    // Sockets are numbered from 1 and the array from 0, so socket 3 lands in o[2]. A 0 stands for
    // an empty socket, other values are relic numbers.
    Order sockets() {
        Order o{};
        for (int k = 1; k <= 5; ++k)
            o[static_cast<std::size_t>(k - 1)] = chest().sockets.at(k);
        return o;
    }
    // The star up, then every socket emptied: all five relics in the bar.
    void starThenEmpty() {
        // The fifth relic exists only after the order 4, 2, 1, 3 has been set. It arrives in
        // socket 5, which is why the loop empties five sockets although four were filled by hand.
        toChest();
        place({4, 2, 1, 3});
        for (int k = 1; k <= 5; ++k)
            socket(k);
        h.advance(700);
    }
    void openChest() {
        // The star has to be in the bar first, because the final order needs relic 5 in the last
        // socket.
        starThenEmpty();
        place({1, 3, 2, 4, 5});
    }
};

} // namespace

TEST(Room11, StartsAsTheRoomIsFound) {
    Level11 l;
    l.expectLayout(11, 5, 7, 8);
    // A row starts with 0 for the room itself or with a close-up's number, then lists what must be
    // showing and what must be hidden. door_open counts as showing although the locked door covers
    // it.
    l.expectFound({
        {0,
         {"tool", "relic1", "door_btn", "door_open"},
         {"chest_open", "tile_removed", "vent_removed", "box_cut", "relic4", "note",
          "doorOpenImage"}},
        {2, {"box_btn"}, {"box_open", "screwdriver", "relic"}},
        {3, {"vent_btn"}, {"vent_open", "note", "relic"}},
        {4, {"tile_btn"}, {"tile_removed", "note", "relic"}},
        {5, {}, {"chest_open", "hammer", "s5", "r5"}},
    });
    EXPECT_EQ(l.sockets(), (Order{0, 0, 0, 0, 0})); // never already the solution
    EXPECT_FALSE(l.chest().relic5Show);
}

// Every hotspot the chain taps is reachable, and a finger wide: 48 units on its short side.
TEST(Room11, HotspotsCanBeTappedAndAreAFingerWide) {
    Level11 l;
    auto wide = [&](const DisplayObject& o, const std::string& what) {
        EXPECT_TRUE(l.tappable(o)) << what;
        // The shorter side decides: an area of 200 by 40 fails, one of 50 by 50 passes.
        auto b = o.bounds();
        EXPECT_GE(std::min(b.w, b.h), 48) << what;
    };
    for (int k = 1; k <= 5; ++k)
        wide(l.obj("closeup_btn_" + std::to_string(k)), "closeup_btn_" + std::to_string(k));
    wide(l.obj("door_btn"), "door_btn");
    // Lists only what can be tapped at the start. What lies in the box and behind the vent and the
    // tile is still hidden then.
    const std::vector<std::pair<int, std::vector<const char*>>> targets = {
        {1, {"tool", "relic"}},
        {2, {"box_btn"}},
        {3, {"vent_btn"}},
        {4, {"tile_btn"}},
        {5, {"b1", "b2", "b3", "b4", "b5"}},
    };
    for (auto& [k, names] : targets) {
        l.tapRoom("closeup_btn_" + std::to_string(k));
        for (const char* n : names)
            wide(l.in(k, n), std::to_string(k) + "/" + n);
        EXPECT_EQ(l.pointsReachingTheRoom(), 0) << "close-up " << k << " lets presses through";
        l.tapBack();
    }
}

TEST(Room11, EachActionMarksItsWalkthroughStep) {
    Level11 l;
    // All rows run on the same level, one after the other, so their order matters. The last list
    // of a row holds all the steps marked so far, not just the new one; a row that marks nothing
    // repeats the list before it.
    l.expectSteps({
        {"the tile lifted (no step)",
         [&] {
             l.tapRoom("closeup_btn_4");
             l.tapIn(4, "tile_btn");
         },
         {}},
        {"the ring taken",
         [&] {
             l.tapIn(4, "relic");
             l.tapBack();
         },
         {0}},
        {"the square alone (no step)",
         [&] {
             // Step 1 needs both things from the shelf. The relic is taken first here, the reverse
             // of shelf(), to show that one alone marks nothing.
             l.tapRoom("closeup_btn_1");
             l.tapIn(1, "relic");
         },
         {0}},
        {"the knife, second of the two",
         [&] {
             l.tapIn(1, "tool");
             l.tapBack();
         },
         {0, 1}},
        {"the box cut, the screwdriver and the triangle", [&] { l.cutBox(); }, {0, 1, 2}},
        {"the vent unscrewed",
         [&] {
             l.tapRoom("closeup_btn_3");
             l.hold("ItemScrewdriverRoom11");
             l.tapIn(3, "vent_btn");
         },
         {0, 1, 2, 3}},
        {"the circle",
         [&] {
             l.tapIn(3, "relic");
             l.tapBack();
         },
         {0, 1, 2, 3, 4}},
        {"the star comes up",
         [&] {
             l.tapRoom("closeup_btn_5");
             l.place({4, 2, 1, 3});
         },
         {0, 1, 2, 3, 4, 5}},
        {"the chest opens",
         [&] {
             for (int k = 1; k <= 5; ++k)
                 l.socket(k);
             l.place({1, 3, 2, 4, 5});
         },
         {0, 1, 2, 3, 4, 5, 6}},
        {"the key and the door (no step)",
         [&] {
             // The hotspot called "hammer" is what gives ItemKeyRoom13, the key that opens this
             // room's door.
             l.tapIn(5, "hammer");
             l.tapBack();
             l.hold("ItemKeyRoom13");
             l.tapRoom("door_btn");
         },
         {0, 1, 2, 3, 4, 5, 6}},
        {"the doorway", [&] { l.tapRoom("door_open"); }, {0, 1, 2, 3, 4, 5, 6, 7}},
    });
    EXPECT_EQ(l.room().roomState, "over");
}

TEST(Room11, TheBoxNeedsTheKnifeAndTheVentTheScrewdriver) {
    struct Case {
        const char* what;
        int closeup;
        const char* hotspot;
        const char* selected; // nullptr: nothing selected
        bool opens;
    };
    const Case cases[] = {
        {"box, nothing selected", 2, "box_btn", nullptr, false},
        {"box, the screwdriver", 2, "box_btn", "ItemScrewdriverRoom11", false},
        {"box, a relic", 2, "box_btn", "ItemRelic1", false},
        {"box, the knife", 2, "box_btn", "ItemToolRoom11", true},
        {"vent, nothing selected", 3, "vent_btn", nullptr, false},
        {"vent, the knife", 3, "vent_btn", "ItemToolRoom11", false},
        {"vent, the screwdriver", 3, "vent_btn", "ItemScrewdriverRoom11", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case, since a box or vent opened by one case would spoil the next.
        Level11 l;
        // The items go straight into the bar, skipping the chain, so the screwdriver can be tried
        // on a box that is still closed.
        for (const char* t : {"ItemToolRoom11", "ItemScrewdriverRoom11", "ItemRelic1"})
            Inventory::addItem(t, 100, 100);
        l.tapRoom("closeup_btn_" + std::to_string(c.closeup));
        if (c.selected) l.select(c.selected);
        l.tapIn(c.closeup, c.hotspot);
        // The cases cover two close-ups, so this flag picks the matching picture, sound and tool
        // below. With the knife on the box, box_open, the relic and the room's box_cut show,
        // box_btn goes, and the cardboard sound has played once.
        const bool box = c.closeup == 2;
        EXPECT_EQ(l.in(c.closeup, box ? "box_open" : "vent_open").visible, c.opens);
        EXPECT_EQ(l.in(c.closeup, "relic").visible, c.opens);
        EXPECT_EQ(l.in(c.closeup, c.hotspot).visible, !c.opens);
        EXPECT_EQ(l.obj(box ? "box_cut" : "vent_removed").visible, c.opens);
        EXPECT_EQ(l.plays(box ? "SFXRoom11Cardboard" : "SFXRoom9Fuse"), c.opens ? 1 : 0);
        // The tool that worked is used up; the others stay.
        const char* tool = box ? "ItemToolRoom11" : "ItemScrewdriverRoom11";
        // A wrong or missing selection must not cost the tool either: in those cases it is still
        // in the bar.
        EXPECT_EQ(Inventory::_instance->hasItem(tool), !c.opens);
        EXPECT_TRUE(Inventory::_instance->hasItem("ItemRelic1"));
    }
}

TEST(Room11, PickupsComeOnceAndHideTheRoomsCopies) {
    Level11 l;
    l.liftTile();
    EXPECT_TRUE(l.obj("tile_removed").visible);
    EXPECT_TRUE(l.obj("note").visible);    // the note stays, to be read again
    EXPECT_FALSE(l.obj("relic4").visible); // shown with the tile, hidden when taken
    EXPECT_EQ(l.plays("SFXRoom16Statue"), 1);
    l.shelf();
    // The pickups were made in the close-up, yet the room's own small pictures of them have to go
    // as well.
    EXPECT_FALSE(l.obj("tool").visible);
    EXPECT_FALSE(l.obj("relic1").visible);
    l.cutBox();
    l.openVent();
    // A second tap where each was finds nothing more.
    for (auto [k, name] : {std::pair{1, "tool"},
                           {1, "relic"},
                           {2, "screwdriver"},
                           {2, "relic"},
                           {3, "relic"},
                           {4, "relic"}}) {
        l.tapRoom("closeup_btn_" + std::to_string(k));
        EXPECT_FALSE(l.tappable(l.in(k, name))) << k << " " << name;
        l.tapBack();
    }
    // Nothing was set into the chest in this test, so each relic found must be in the bar exactly
    // once.
    l.h.advance(700);
    for (const char* t : {"ItemRelic1", "ItemRelic2", "ItemRelic3", "ItemRelic4"})
        EXPECT_EQ(l.count(t), 1) << t;
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemToolRoom11"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemScrewdriverRoom11"));
}

TEST(Room11, TheSecondNotesOrderBringsUpTheStarAtOnce) {
    Level11 l;
    l.toChest();
    // Three relics in the right places are not enough; the star waits for the fourth.
    l.place({4, 2, 1});
    EXPECT_FALSE(l.in(5, "s5").visible);
    l.socket(4, 3);
    // Socket 5 was never tapped: the star sets itself in there. The sound count of 4 below covers
    // the four relics placed by hand, so its arrival adds none.
    EXPECT_EQ(l.sockets(), (Order{4, 2, 1, 3, 5}));
    EXPECT_TRUE(l.chest().relic5Show);
    EXPECT_TRUE(l.in(5, "s5").visible);
    EXPECT_TRUE(l.in(5, "r5").visible);
    EXPECT_EQ(l.in<display::Picture>(5, "s5").currentFrame(), 5);
    // step() gives -1 for a step that is done and 0 for this one while it is open.
    EXPECT_EQ(l.step(5), -1);
    EXPECT_EQ(l.plays("SFXRoom11Pieces"), 4);
    EXPECT_FALSE(l.in(5, "chest_open").visible);

    // The star is a relic like the others: out to the bar and into another socket.
    l.socket(5);
    EXPECT_EQ(l.sockets(), (Order{4, 2, 1, 3, 0}));
    l.socket(1); // the ring out
    l.socket(1, 5);
    EXPECT_EQ(l.sockets(), (Order{5, 2, 1, 3, 0}));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemRelic5"));
    // The order again brings no second star.
    l.socket(1);
    // Socket 1 held the star, so it is emptied first and then gets the ring, making 4, 2, 1, 3
    // once more. Socket 5 must stay 0 and the bar must hold one ItemRelic5, not two.
    l.socket(1, 4);
    EXPECT_EQ(l.sockets(), (Order{4, 2, 1, 3, 0}));
    l.h.advance(700);
    EXPECT_EQ(l.count("ItemRelic5"), 1);
}

TEST(Room11, SocketTapsThatChangeNothingOfTheChest) {
    struct Case {
        const char* what;
        std::function<void(Level11&)> setUp;
        int socket, relic; // the socket tapped, with this relic selected (0: none)
        Order after;
        int sounds; // of pieces moving
    };
    const Case cases[] = {
        {"the final order before the star",
         [](Level11& l) {
             // Together with the tapped socket this gives 1, 3, 2, 4, the start of the order that
             // opens the chest. Without relic 5 it must not open, nor does it bring up the star.
             // Three sounds come from here and the fourth from the tap under test.
             l.place({1, 3, 2});
         },
         4, 4, Order{1, 3, 2, 4, 0}, 4},
        {"an empty socket, nothing selected", [](Level11& l) { l.deselect(); }, 2, 0, Order{}, 0},
        {"an empty socket, no relic of this chest",
         [](Level11& l) {
             Inventory::addItem("ItemRelic6", 100, 100);
             l.select("ItemRelic6");
         },
         1, 0, Order{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level11 l;
        l.toChest();
        c.setUp(l);
        // Read after the set-up and before the tap, so it is "na" or the foreign relic. It is
        // compared only in cases that select nothing for the tap, since a relic that goes into a
        // socket leaves the bar.
        const std::string held = Inventory::getSelectedType();
        l.socket(c.socket, c.relic);
        EXPECT_EQ(l.sockets(), c.after);
        EXPECT_EQ(l.plays("SFXRoom11Pieces"), c.sounds);
        if (!c.relic) {
            EXPECT_EQ(Inventory::getSelectedType(), held); // nothing was used
        }
        EXPECT_FALSE(l.chest().relic5Show);
        EXPECT_FALSE(l.in(5, "s5").visible);
        EXPECT_FALSE(l.in(5, "chest_open").visible);
        EXPECT_EQ(l.step(5), 0);
    }
}

TEST(Room11, ExchangingTakesTwoTaps) {
    Level11 l;
    l.toChest();
    l.socket(2, 1);
    auto& square = l.in(5, "s2");
    // Taken before the tap, because the tap hides the square's picture.
    const display::Point from = square.localToGlobal({0, 0});
    l.hold("ItemRelic4");
    l.socket(2); // only takes the square back; the ring stays selected
    EXPECT_EQ(l.sockets(), (Order{0, 0, 0, 0, 0}));
    EXPECT_FALSE(l.in(5, "r2").visible);
    EXPECT_FALSE(square.visible);
    EXPECT_EQ(Inventory::getSelectedType(), "ItemRelic4");
    auto* back = Level11::item("ItemRelic1");
    ASSERT_TRUE(back);
    // Positions in the bar count from the bar's left edge, so kBarX comes off the global x while y
    // stays as it is. This must be checked before time is advanced, or the item would already have
    // moved.
    EXPECT_DOUBLE_EQ(back->x, from.x - Inventory::kBarX); // it flies from the socket
    EXPECT_DOUBLE_EQ(back->y, from.y);
    l.socket(2);
    EXPECT_EQ(l.sockets(), (Order{0, 4, 0, 0, 0}));
    // One sound each for the square going in, the square coming out and the ring going in.
    EXPECT_EQ(l.plays("SFXRoom11Pieces"), 3);
}

// A relic taken back into a full bar would be lost, and the chest with it.
TEST(Room11, ARelicStaysSetInWhenTheBarIsFull) {
    Level11 l;
    l.toChest();
    // One relic in a socket leaves three in the bar, and the three items added next take the
    // remaining slots. The assertion on findFirstFreeSlot() guards this: with a slot left over,
    // the test would prove nothing.
    l.socket(1, 4);
    for (const char* t : {"ItemNote", "ItemKey", "ItemGlue"})
        Inventory::addItem(t, 100, 100);
    ASSERT_EQ(Inventory::findFirstFreeSlot(), -1);
    l.deselect();
    // Placing the relic already made a sound, so the refused tap is measured against this count
    // and not against zero.
    const int sounds = l.plays("SFXRoom11Pieces");
    l.socket(1);
    EXPECT_EQ(l.sockets(), (Order{4, 0, 0, 0, 0}));
    EXPECT_EQ(l.plays("SFXRoom11Pieces"), sounds);
    // With one slot free the very same tap works, which shows that the full bar was the only
    // obstacle.
    Inventory::_instance->removeItemOfType("ItemGlue");
    l.socket(1);
    EXPECT_EQ(l.sockets(), (Order{0, 0, 0, 0, 0}));
    l.h.advance(700);
    EXPECT_EQ(l.count("ItemRelic4"), 1);
}

// The chest opens once, and what it opened with stays set in: a second time through the final
// order would show the key again and give a second one.
TEST(Room11, TheChestOpensOnceAndKeepsItsRelics) {
    Level11 l;
    l.openChest();
    EXPECT_EQ(l.sockets(), (Order{1, 3, 2, 4, 5}));
    EXPECT_TRUE(l.in(5, "chest_open").visible);
    EXPECT_TRUE(l.obj("chest_open").visible);
    EXPECT_TRUE(l.in(5, "hammer").visible);
    int opens = 0;
    for (auto& p : l.h.audio.plays())
        if (p.name == "SFXRoom6Open") {
            ++opens;
            EXPECT_DOUBLE_EQ(p.startMs, 1.7);
        }
    EXPECT_EQ(opens, 1);

    l.tapIn(5, "hammer");
    l.h.advance(700);
    EXPECT_EQ(l.count("ItemKeyRoom13"), 1);
    // Taken after the chest has opened, so that sounds from the solving are left out and any extra
    // one must come from the taps below.
    const int pieces = l.plays("SFXRoom11Pieces");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(l.tappable(l.in(5, "b" + std::to_string(k)))) << k;
        display::Event press{display::ev::click};
        // Sends the click to the socket directly, past the hit testing that no longer finds it.
        // The sockets must therefore ignore clicks themselves, not just be out of reach.
        display::bubble(l.in(5, "b" + std::to_string(k)), press); // even a stray click
    }
    EXPECT_EQ(l.sockets(), (Order{1, 3, 2, 4, 5}));
    EXPECT_FALSE(l.in(5, "hammer").visible);
    EXPECT_EQ(l.plays("SFXRoom11Pieces"), pieces);
    EXPECT_EQ(l.plays("SFXRoom6Open"), 1);
    EXPECT_EQ(l.count("ItemKeyRoom13"), 1);
    // The relics stay in the sockets and must not turn up in the bar as well.
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(Inventory::_instance->hasItem("ItemRelic" + std::to_string(n))) << n;
}

TEST(Room11, TheLockedDoorTakesThePressesUntilTheKeyOpensIt) {
    Level11 l;
    auto& door = l.obj("door_open");
    // Over the whole doorway a press lands on the locked door.
    EXPECT_EQ(l.hitAtMiddleOf(door), "door_btn");
    EXPECT_FALSE(l.tappable(door));
    Inventory::addItem("ItemRelic1", 100, 100);
    // First with nothing selected, then with an item that does not fit; both must leave the door
    // locked and silent.
    for (bool withRelic : {false, true}) {
        if (withRelic) l.select("ItemRelic1");
        l.tapRoom("door_btn");
        EXPECT_TRUE(l.obj("door_btn").visible);
        EXPECT_FALSE(l.obj("doorOpenImage").visible);
        EXPECT_EQ(l.room().roomState, "play");
    }
    EXPECT_EQ(l.plays("SFXRoom5LockerOpen"), 0);

    Inventory::addItem("ItemKeyRoom13", 100, 100);
    l.select("ItemKeyRoom13");
    l.tapRoom("door_btn");
    EXPECT_FALSE(l.obj("door_btn").visible);
    EXPECT_TRUE(l.obj("doorOpenImage").visible);
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemKeyRoom13"));
    EXPECT_EQ(l.plays("SFXRoom5LockerOpen"), 1);
    // The key only opens the door. The level is over when the doorway itself is tapped.
    EXPECT_EQ(l.room().roomState, "play");
    EXPECT_EQ(l.hitAtMiddleOf(door), "door_open");
    l.tapRoom("door_open");
    EXPECT_EQ(l.room().roomState, "over");
    EXPECT_EQ(l.step(7), -1);
    EXPECT_EQ(l.h.main->gameInfo.curChapter, 11);
    // The chapter is checked right after the tap, but the move to room 12 only once this time has
    // passed.
    l.h.advance(900);
    EXPECT_EQ(l.h.main->game->currentRoom, 12);
}
