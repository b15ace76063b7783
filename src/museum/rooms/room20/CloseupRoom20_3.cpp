/*
 * Digits typed on the dials go into curCode, and the right pairs set codeDone; clicks on the lens
 * slots swap entries of `lens`, and placeLenses moves the pictures to match. openView brings both
 * together: the right lens order clears the blur, and codeDone decides whether the stars show. In
 * the view, star draws a line from the previous star to the one tapped and checks the whole figure
 * after each tap. Each opening of the view starts an empty drawing.
 */
#include "museum/rooms/room20/CloseupRoom20_3.h"

#include "app/SoundManager.h"
#include "display/Picture.h"
#include "engine/Inventory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace museum::rooms::room20 {

using app::SoundManager;
using display::DisplayObject;
using engine::Inventory;

namespace {
// Indexed by row as curCode and curSelect are, so row 0 is "b" and row 1 is "a".
const char* const kRows[2] = {"b", "a"};

// The order of the two values does not count: 7 then 6 is as good as 6 then 7.
bool pairIs(int p, int q, int x, int y) {
    return (p == x && q == y) || (p == y && q == x);
}
} // namespace

CloseupRoom20_3::CloseupRoom20_3(engine::Room& r)
    : Closeup(r, display::Library::main().create("CloseupRoom20_3")) {
    pickup({.item = "ItemRopeRoom20", .at = "rope", .roomCopy = "rope", .steps = {0}});

    onClick("codeBtn", [this] { show({"code"}); });
    for (int row = 0; row < 2; ++row)
        for (int d = 0; d <= 9; ++d)
            onClick(std::string("code/") + kRows[row] + std::to_string(d),
                    [this, row, d] { digit(row, d); });

    onClick("teleBtn", [this] { show({"telescope"}); });
    onClick("telescope/lensBtn", [this] {
        if (Inventory::getSelectedType() != "ItemLupas") return;
        SoundManager::doPlay("SFXRoom2Lock");
        Inventory::_instance->removeItemOfType("ItemLupas");
        show({"telescope/lens1", "telescope/lens2"});
        hide({"telescope/lensBtn"});
    });
    for (int k = 1; k <= 3; ++k)
        onClick("telescope/l" + std::to_string(k), [this, k] { slot(k); });
    placeLenses();

    onClick("viewBtn", [this] { openView(); });
    auto& stars = get<DisplayObject>("view/stars");
    auto layer = std::make_unique<display::LineLayer>("lines");
    layer->mouseEnabled = false;
    // The star field takes over the layer, and `lines` is a plain pointer for drawing on it. The
    // layer ignores the mouse so that drawn lines do not catch clicks meant for the stars.
    lines = &stars.addChild(std::move(layer));
    for (int n = 1; n <= kStars; ++n)
        onClick("view/stars/s" + std::to_string(n), [this, n] { star(n); });
}

void CloseupRoom20_3::digit(int row, int d) {
    SoundManager::doPlay("SFXRoom3BoxClick");
    const auto r = static_cast<std::size_t>(row);
    // Each row keeps its last two digits: on row b, 6, 7, 3 leaves 3 and 7, since the third digit
    // replaces the first. Row a's second value sits at 1 * 2 + 1 = 3.
    curCode[r * 2 + static_cast<std::size_t>(curSelect[r])] = d;
    if (pairIs(curCode[0], curCode[1], 6, 7) && pairIs(curCode[2], curCode[3], 3, 5)) {
        codeDone = true;
        SoundManager::doPlay("SFXRoom16Statue");
        for (int k = 0; k < 2; ++k)
            for (int n = 0; n <= 9; ++n)
                get<DisplayObject>(std::string("code/") + kRows[k] + std::to_string(n))
                    .mouseEnabled = false;
        passAnswer(15);
    } else {
        codeDone = false;
    }
    // The row's marker that stood on the value just replaced moves onto the button.
    const int marker = row * 2 + curSelect[r] + 1;
    // Flipped after the marker number is worked out, which needs the old value: row a replacing
    // its first value moves marker 1 * 2 + 0 + 1 = 3.
    curSelect[r] = 1 - curSelect[r];
    auto& sel = get<DisplayObject>("code/selector" + std::to_string(marker));
    sel.x = get<DisplayObject>(std::string("code/") + kRows[row] + std::to_string(d)).x;
}

void CloseupRoom20_3::slot(int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // The first click selects a slot that holds a lens; the second swaps it with the slot clicked,
    // which may be empty. The entries 2, 1 and 0 all differ, so equal ones mean the same slot was
    // clicked twice, and that just drops the selection.
    if (oldLens) {
        const auto j = static_cast<std::size_t>(*oldLens - 1);
        if (lens[i] != lens[j]) {
            std::swap(lens[i], lens[j]);
            SoundManager::doPlay("SFXRoom2Lock");
        }
        oldLens.reset();
        hide({"telescope/selector0", "telescope/selector1", "telescope/selector2"});
    } else if (lens[i] != 0) {
        oldLens = k;
        hide({"telescope/selector0", "telescope/selector1", "telescope/selector2"});
        get<DisplayObject>("telescope/selector" + std::to_string(k - 1)).visible = true;
    }
    placeLenses();
}

void CloseupRoom20_3::placeLenses() {
    auto& tele = get<DisplayObject>("telescope");
    for (int l = 1; l <= 2; ++l) {
        const auto at = std::find(lens.begin(), lens.end(), l) - lens.begin();
        const auto s = get<DisplayObject>("telescope/l" + std::to_string(at + 1)).bounds(&tele);
        auto& pic = get<DisplayObject>("telescope/lens" + std::to_string(l));
        // Measured as if shown: a hidden lens waits in its slot too.
        const bool was = pic.visible;
        pic.visible = true;
        const auto b = pic.bounds(&tele);
        pic.visible = was;
        // Shifts the lens by the distance between the two centres, so its own x need not be its
        // centre: with the slot's centre at 120 and the lens's at 90, x grows by 30.
        pic.x += s.x + s.w / 2 - (b.x + b.w / 2);
    }
}

// Besides this reset nothing clears wrongStar or removes a line, so after a mistake the view has
// to be opened again.
void CloseupRoom20_3::resetDrawing() {
    lines->clear();
    curStarPath.clear();
    for (auto& s : curMapPath)
        s = {};
    wrongStar = false;
}

void CloseupRoom20_3::openView() {
    resetDrawing();
    show({"view"});
    auto& blur = get<DisplayObject>("view/blur");
    // Slot 2 must hold lens 2 and slot 3 lens 1. From 2, 1, 0, swapping slots 2 and 3 gives 2, 0,
    // 1, and swapping slots 1 and 2 then gives 0, 2, 1. The test on blur lets this pass once.
    if (blur.visible && lens[1] == 2 && lens[2] == 1) {
        blur.visible = false;
        for (int k = 1; k <= 3; ++k)
            get<DisplayObject>("telescope/l" + std::to_string(k)).mouseEnabled = false;
        passAnswer(18);
    }
    get<DisplayObject>("view/stars").visible = codeDone;
}

void CloseupRoom20_3::star(int n) {
    if (Inventory::getSelectedType() != "ItemPenPaper") return;
    const auto pos = [this](int s) {
        auto& o = get<DisplayObject>("view/stars/s" + std::to_string(s));
        return display::Point{o.x, o.y};
    };
    curStarPath.push_back(n);
    if (curStarPath.size() >= 2) {
        const int m = curStarPath[curStarPath.size() - 2];
        const auto a = pos(m), b = pos(n);
        lines->lineStyle(2, 0xffffff, 0.8);
        lines->moveTo(a.x, a.y);
        lines->lineTo(b.x, b.y);
        auto& sm = curMapPath[static_cast<std::size_t>(m)];
        auto& sn = curMapPath[static_cast<std::size_t>(n)];
        // Going over a line again, or tapping the same star twice, adds nothing to the counts.
        if (n != m && !sm.joined.contains(n)) {
            sm.joined.insert(n);
            sn.joined.insert(m);
            ++sm.paths;
            ++sn.paths;
        }
    }
    if (n != 1 && n != 2 && n != 4 && n != 5 && n != 6 && n != 7) wrongStar = true;

    const auto joined = [this](int p, int q) {
        return curMapPath[static_cast<std::size_t>(p)].joined.contains(q);
    };
    const auto paths = [this](int s) { return curMapPath[static_cast<std::size_t>(s)].paths; };
    // The figure is the loop 2, 4, 5, 6, 7, 2 with a tail from 2 to 1; tapping 1, 2, 4, 5, 6, 7, 2
    // draws it in one stroke. The counts below rule out extra lines: one from 4 to 6 would give
    // star 4 three paths instead of two.
    const bool figure = joined(1, 2) && joined(2, 4) && joined(4, 5) && joined(5, 6) &&
                        joined(6, 7) && joined(7, 2);
    if (!figure || wrongStar || paths(1) != 1 || paths(2) != 3 || paths(4) != 2 || paths(5) != 2 ||
        paths(6) != 2 || paths(7) != 2)
        return;
    Inventory::_instance->removeItemOfType("ItemPenPaper");
    Inventory::addItem("ItemPaper", 600, 180);
    for (int s = 1; s <= kStars; ++s)
        get<DisplayObject>("view/stars/s" + std::to_string(s)).mouseEnabled = false;
    passAnswer(19);
}

} // namespace museum::rooms::room20
