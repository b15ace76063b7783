#include "display/Library.h"
#include "display/Stage.h"
#include "display/Trace.h"

#include <gtest/gtest.h>

using namespace display;

TEST(Library, AMissingPictureIsAnEmptyPictureAndATrace) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    std::vector<std::string> lines;
    setTraceSink([&](const std::string& l) { lines.push_back(l); });
    auto p = lib.create("NoSuchPicture");
    setTraceSink({});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "NoSuchPicture");
    EXPECT_EQ(p->numChildren(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchPicture"), std::string::npos);
    EXPECT_THROW(lib.load("../outside"), std::runtime_error);
}

TEST(Library, SampleSceneBuildsItsNamedTree) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    auto scene = lib.create("SampleScene");
    Stage stage;
    stage.addChild(*scene);
    auto& door = need<Picture>(*scene, "door");
    EXPECT_EQ(door.totalFrames(), 2);
    EXPECT_FALSE(need<Picture>(*scene, "lamp").visible);
    EXPECT_EQ(need<TextField>(*scene, "label").text, "Hello");
    EXPECT_EQ(&need(*scene, "shelf/book2"), scene->find("book2"));
    EXPECT_THROW(need(*scene, "nothing"), std::runtime_error);

    auto& hotspot = need(*scene, "hotspot");
    EXPECT_DOUBLE_EQ(hotspot.alpha, 0);
    EXPECT_EQ(stage.hitTest(150, 150), &hotspot);
    // The knob is round: its box corner misses.
    EXPECT_EQ(stage.hitTest(400, 300)->name, "knob");
    EXPECT_NE(stage.hitTest(363, 263), &need(*scene, "knob"));
    // The cover hides the left part of the door.
    auto p = stage.tapPoint(door);
    ASSERT_TRUE(p);
    EXPECT_EQ(stage.hitTest(p->x, p->y), &door);
    EXPECT_NE(stage.hitTest(605, 300), &door);
}
