/*
 * Plays level 16 by tapping objects by name, then reads visibility, step states and sounds. The
 * helpers chain the puzzles: stones and floor pickups lead to the statue, and the moved statue
 * leads to the clue that opens the mural. Where the way to a state is tested elsewhere, a test
 * takes a shortcut, such as opening close-up 5 directly. Each test builds its own level, so no
 * progress carries over. A finished step reads -1, an open one 0.
 */
#include "RoomFixture.h"

#include "engine/Inventory.h"
#include "museum/rooms/Room16.h"
#include "museum/rooms/room16/CloseupRoom16_1.h"
#include "museum/rooms/room16/CloseupRoom16_5.h"

using display::DisplayObject;
using museum::rooms::Room16;
using museum::rooms::room16::CloseupRoom16_1;
using museum::rooms::room16::CloseupRoom16_5;

namespace {

// Level 16 entered from the level select, played through real hit testing on the real art.
struct Level16 : testing_support::RoomFixture<Room16> {
    Level16() : RoomFixture(16) {}

    void open(int k) { tapRoom("closeup_btn_" + std::to_string(k)); }
    void moveStones() {
        tapRoom("bricksA");
        tapRoom("bricksB");
    }
    // The order may name just some of the floor objects: the picture needs only the plate, the
    // statue the crowbar too. Back at the end leaves callers in the room for their next tapRoom.
    void takeFloor(std::initializer_list<const char*> order) {
        open(2);
        for (auto* n : order)
            tapIn(2, n);
        tapBack();
    }
    void moveStatue() {
        moveStones();
        takeFloor({"plate", "prybarBtn"});
        select("ItemPrybarRoom16");
        tapRoom("statueBtn");
    }
    CloseupRoom16_1& picture() { return static_cast<CloseupRoom16_1&>(room().closeup(1)); }
    void orderPicture() {
        open(1);
        // Number 4 is the gap. Traced from 3 4 1 over 2 5 6, each tap slides a neighbour into the
        // gap: 1 moves left, 6 up, 5 right, and so on until the twelfth tap leaves 1 2 3 over 4 5
        // 6.
        for (int n : {1, 6, 5, 1, 3, 2, 1, 5, 6, 3, 2, 1})
            tapIn(1, "p" + std::to_string(n));
    }
    // The board solved as the dynamite's last drag would end it.
    void solveBoard() {
        auto& game = *static_cast<CloseupRoom16_5&>(room().closeup(5)).game;
        game.moveDone(*game.dynamite); // the dynamite still in row 3 passes no exit test
        // Columns count from 1 and are 80 units wide, so column 4 is the 240 units the dynamite
        // travels from column 1. Changing the data alone is enough for moveDone to see the exit
        // reached.
        game.dynamite->dataObj.x = 4;
        game.moveDone(*game.dynamite);
    }
};

TEST(Room16, TheFrontHeapGoesFirst) {
    Level16 l;
    l.tapRoom("bricksB");
    EXPECT_TRUE(l.obj("bricksB").visible);
    EXPECT_TRUE(l.doneSteps().empty());
    l.tapRoom("bricksA");
    l.tapRoom("bricksB");
    EXPECT_FALSE(l.obj("bricksB").visible);
    EXPECT_TRUE(l.obj("statueBtn").visible);
    EXPECT_FALSE(l.in(6, "bricks").visible);
    EXPECT_EQ(l.doneSteps(), std::vector<int>{0});
    // Three taps but two sounds: the early tap on bricksB was refused silently.
    EXPECT_EQ(l.plays("SFXRoom16Stones"), 2);
}

TEST(Room16, TheFloorStepIsDoneWithTheSecondPickupInEitherOrder) {
    for (auto order : {std::pair{"plate", "prybarBtn"}, std::pair{"prybarBtn", "plate"}}) {
        Level16 l;
        l.open(2);
        l.tapIn(2, order.first);
        EXPECT_EQ(l.step(1), 0) << order.first;
        l.tapIn(2, order.second);
        EXPECT_EQ(l.step(1), -1) << order.first;
        EXPECT_FALSE(l.obj("puzzle_piece").visible);
        EXPECT_FALSE(l.obj("prybar").visible);
        EXPECT_FALSE(l.in(6, "prybar").visible);
    }
}

TEST(Room16, TheStatueMovesOnlyWithTheCrowbar) {
    Level16 l;
    l.moveStones();
    l.takeFloor({"plate", "prybarBtn"});
    l.tapRoom("statueBtn"); // nothing selected
    l.select("ItemPuzzlePiece");
    l.tapRoom("statueBtn");
    // A tap with no item and one with the wrong item both leave the statue alone, and the wrong
    // item is not used up.
    EXPECT_FALSE(l.obj("statue").visible);
    EXPECT_TRUE(l.item("ItemPuzzlePiece"));
    l.select("ItemPrybarRoom16");
    l.tapRoom("statueBtn");
    EXPECT_TRUE(l.obj("statue").visible);
    EXPECT_TRUE(l.obj("painting").visible);
    EXPECT_TRUE(l.in(6, "statue").visible);
    EXPECT_FALSE(l.item("ItemPrybarRoom16"));
    EXPECT_EQ(l.step(3), -1);
}

TEST(Room16, TheMuralOpensOnlyAfterTheClue) {
    Level16 l;
    l.open(4);
    l.tapIn(4, "puzzle_open");
    EXPECT_EQ(l.in(4, "puzzle_open").alpha, 0);
    l.tapBack();
    l.moveStatue();
    // Opening close-up 3 is enough to get the clue; nothing in it has to be tapped.
    l.open(3);
    l.tapBack();
    l.open(4);
    l.tapIn(4, "puzzle_open");
    EXPECT_EQ(l.in(4, "puzzle_open").alpha, 1);
    EXPECT_TRUE(l.obj("closeup_btn_5").visible);
    // The first tap uncovered the mural's opening; the second swaps close-up 4 for 5.
    l.tapIn(4, "puzzle_open");
    EXPECT_FALSE(l.room().closeup(4).shown());
    EXPECT_TRUE(l.room().isOpenCloseup(l.room().closeup(5)));
}

TEST(Room16, PiecesSlideOnlyIntoTheGapBeside) {
    Level16 l;
    l.open(1);
    auto before = l.picture().grid;
    // 6 sits below-right of the gap (diagonal), 5 right below it.
    l.tapIn(1, "p6");
    EXPECT_EQ(l.picture().grid, before);
    // The refused tap sounds too, so the sound stands for a tap on a piece and not for a slide.
    EXPECT_EQ(l.plays("SFXRoom16Pieces"), 1);
    l.tapIn(1, "p5");
    EXPECT_EQ(l.picture().grid[0][1], 5);
    EXPECT_EQ(l.picture().grid[1][1], 4);
    // The gap without the picture in order takes no plate.
    l.tapBack();
    l.takeFloor({"plate"});
    l.open(1);
    l.select("ItemPuzzlePiece");
    l.clickOn(l.in(1, "p4"));
    EXPECT_EQ(l.in(1, "p4").alpha, 0);
}

TEST(Room16, ThePictureInOrderTakesThePlateAndOpensTheLeftLeaf) {
    Level16 l;
    l.takeFloor({"plate"});
    l.orderPicture();
    EXPECT_TRUE(l.picture().gridComplete);
    const int sounds = l.plays("SFXRoom16Pieces");
    l.tapIn(1, "p1");
    EXPECT_EQ(l.plays("SFXRoom16Pieces"), sounds) << "in order, pieces no longer sound";
    l.select("ItemPuzzlePiece");
    l.tapIn(1, "p4");
    EXPECT_EQ(l.in(1, "p4").alpha, 1);
    EXPECT_FALSE(l.obj("door_left").visible);
    EXPECT_FALSE(l.in(6, "doorLeft").visible);
    EXPECT_EQ(l.step(2), -1);
    l.h.advance(1100);
    EXPECT_FALSE(l.room().closeup(1).shown());
}

TEST(Room16, ASelfCloseLeavesWhatThePlayerOpenedMeanwhile) {
    Level16 l;
    l.room().openCloseup(5); // its way in is the mural's, tested above
    l.solveBoard();
    EXPECT_TRUE(l.obj("key").visible);
    l.tapBack();
    l.open(2);
    // The solved board closes its close-up after a delay. By then close-up 2 is the open one, and
    // the late close must leave it up.
    l.h.advance(1100);
    EXPECT_TRUE(l.room().isOpenCloseup(l.room().closeup(2)));
}

TEST(Room16, TheDoorwayNeedsBothLeaves) {
    Level16 l;
    l.room().openCloseup(5); // its way in is the mural's, tested above
    l.solveBoard();
    l.h.advance(1100);
    l.tapRoom("key");
    EXPECT_EQ(l.doneSteps(), (std::vector<int>{4, 5}));
    l.open(6);
    l.tapIn(6, "tA"); // nothing selected
    EXPECT_TRUE(l.in(6, "tA").visible);
    l.select("ItemStoneKey");
    l.tapIn(6, "tA");
    EXPECT_TRUE(l.obj("triggerB").visible);
    l.tapIn(6, "tB");
    EXPECT_FALSE(l.obj("door_right").visible);
    EXPECT_TRUE(l.in(6, "tC").visible);
    l.tapBack();
    l.tapRoom("door_btn");
    EXPECT_FALSE(l.room().over()) << "the left leaf is still shut";
    // Hiding the leaf skips the picture puzzle; the doorway goes by whether both leaves are
    // hidden.
    l.obj("door_left").visible = false;
    l.tapRoom("door_btn");
    EXPECT_TRUE(l.room().over());
    EXPECT_EQ(l.step(6), -1);
    EXPECT_EQ(l.step(7), -1);
}

} // namespace
