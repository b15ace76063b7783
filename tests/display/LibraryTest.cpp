/*
 * Checks how a Library turns names into manifests and pictures, how long it keeps manifests, and
 * in what order images are asked for ahead of time. The tests work on the real art directory, so
 * they depend on SampleScene, GameAdvice and the Room manifests being there. load hands out a
 * shared manifest and throws when it cannot, while create builds a Picture from one and falls back
 * to an empty picture with a trace.
 */
#include "display/Library.h"
#include "display/Prefetch.h"
#include "display/Stage.h"
#include "display/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace display;

TEST(Library, AMissingPictureIsAnEmptyPictureAndATrace) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    std::vector<std::string> lines;
    setTraceSink([&](const std::string& l) { lines.push_back(l); });
    auto p = lib.create("NoSuchPicture");
    // Undone before the first ASSERT: the sink is global and refers to the local lines, so an
    // early return would leave it dangling.
    setTraceSink({});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "NoSuchPicture");
    EXPECT_EQ(p->numChildren(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchPicture"), std::string::npos);
    // A name that climbs out of the art directory is refused with an exception.
    EXPECT_THROW(lib.load("../outside"), std::runtime_error);
}

TEST(Library, SampleSceneBuildsItsNamedTree) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    auto scene = lib.create("SampleScene");
    Stage stage;
    // Added by reference, so the scene still belongs to the test and the stage just shows it.
    stage.addChild(*scene);
    auto& door = need<Picture>(*scene, "door");
    EXPECT_EQ(door.totalFrames(), 2);
    EXPECT_FALSE(need<Picture>(*scene, "lamp").visible);
    EXPECT_EQ(need<TextField>(*scene, "label").text, "Hello");
    // The path goes through the shelf step by step, while find reaches the nested book by its bare
    // name.
    EXPECT_EQ(&need(*scene, "shelf/book2"), scene->find("book2"));
    EXPECT_THROW(need(*scene, "nothing"), std::runtime_error);

    auto& hotspot = need(*scene, "hotspot");
    EXPECT_DOUBLE_EQ(hotspot.alpha, 0);
    // Fully clear yet still hit: alpha 0 does not take an object out of hit testing, which is what
    // makes a hotspot work.
    EXPECT_EQ(stage.hitTest(150, 150), &hotspot);
    // The knob is round: its box corner misses.
    EXPECT_EQ(stage.hitTest(400, 300)->name, "knob");
    // 37 to the left and 37 above the point just hit, so about 52 away on the diagonal.
    EXPECT_NE(stage.hitTest(363, 263), &need(*scene, "knob"));
    // The cover hides the left part of the door.
    auto p = stage.tapPoint(door);
    // tapPoint must find a spot where the door is on top, since a point such as (605, 300) belongs
    // to what covers it.
    ASSERT_TRUE(p);
    EXPECT_EQ(stage.hitTest(p->x, p->y), &door);
    EXPECT_NE(stage.hitTest(605, 300), &door);
}

namespace {

// Records what is asked to be decoded ahead, in order.
struct Recorder : ImagePrefetcher {
    // Keeps the bare file name, because that is the form in which a manifest lists its atlases.
    std::vector<std::pair<std::string, int>> asked;
    void prefetch(const std::filesystem::path& file, int image, std::size_t) override {
        asked.emplace_back(file.filename().string(), image);
    }
};

} // namespace

TEST(Library, ManifestsGoWhenNoPictureHoldsThemAndTheRecentOnesStay) {
    Library lib;
    lib.setDirectory(MR_ASSET_DIR "/art");
    auto held = lib.create("SampleScene");
    // A weak pointer watches the manifest without keeping it alive, so it expires as soon as the
    // library lets go.
    std::weak_ptr<const Manifest> loose = lib.load("GameAdvice");
    EXPECT_FALSE(loose.expired()) << "one of the last few loaded";
    // Loading kRecent other manifests pushes out GameAdvice, and SampleScene too as far as the
    // recent ones go. The latter lives on because the picture holds it.
    for (int level = 1; level <= static_cast<int>(Library::kRecent); ++level)
        lib.load("Room" + std::to_string(level));
    EXPECT_TRUE(loose.expired()) << "a room passed does not pile up";
    // A picture keeps its manifest, and the same one is handed out again.
    EXPECT_EQ(lib.load("SampleScene").get(), held->asset());
}

TEST(Library, PreloadedManifestsAreTheOnesLoadWouldRead) {
    Library direct, ahead;
    direct.setDirectory(MR_ASSET_DIR "/art");
    ahead.setDirectory(MR_ASSET_DIR "/art");
    // The two bad names must not make preload throw or spoil the good one.
    ahead.preload({"SampleScene", "NoSuchPicture", "../outside"});
    auto a = ahead.load("SampleScene"), d = direct.load("SampleScene");
    EXPECT_EQ(a->name, d->name);
    EXPECT_EQ(a->atlases, d->atlases);
    ASSERT_EQ(a->root.children.size(), d->root.children.size());
    for (std::size_t i = 0; i < a->root.children.size(); ++i)
        EXPECT_EQ(a->root.children[i].name, d->root.children[i].name);
    // What could not be read ahead fails when loaded, as it would have.
    EXPECT_THROW(ahead.load("NoSuchPicture"), std::runtime_error);
    EXPECT_THROW(ahead.load("../outside"), std::runtime_error);
    // A new preload replaces the old one; a directory change forgets both.
    ahead.preload({"GameAdvice"});
    ahead.setDirectory(MR_ASSET_DIR "/art");
    EXPECT_EQ(ahead.load("GameAdvice")->name, direct.load("GameAdvice")->name);
}

TEST(Library, PrefetchAsksForWhatShowsFirstBeforeTheOtherStates) {
    // prefetchPicture takes no library and works on the main one, so that is the one to point at
    // the art.
    Library::main().setDirectory(MR_ASSET_DIR "/art");
    Recorder rec;
    setImagePrefetcher(&rec);
    prefetchPicture("SampleScene", true);
    // The prefetcher is a global pointer to a local object, so it is taken back before anything
    // can return early.
    setImagePrefetcher(nullptr);
    auto m = Library::main().load("SampleScene");
    // Points into the manifest, which m keeps alive.
    const NodeSpec* door = nullptr;
    for (const auto& c : m->root.children)
        if (c.name == "door") door = &c;
    ASSERT_TRUE(door);
    ASSERT_EQ(door->states.size(), 2u);
    auto at = [&](const StateArt& s) {
        auto it = std::find(rec.asked.begin(), rec.asked.end(),
                            std::make_pair(m->atlases[static_cast<std::size_t>(s.atlas)], s.image));
        // The place in the order, or the size of the list for an image that was not asked for.
        return it - rec.asked.begin();
    };
    // Every image shown first (the hotspot is clear, so not shown) comes before the door's second
    // state.
    for (const auto& c : m->root.children)
        if (c.visible && c.alpha > 0 && !c.states.empty()) {
            EXPECT_LT(at(c.states.front()), at(door->states[1])) << c.name;
        }
    // Without this, a second state that was never asked for would count as last and pass the
    // comparisons above.
    EXPECT_LT(at(door->states[1]), static_cast<std::ptrdiff_t>(rec.asked.size()));
}
