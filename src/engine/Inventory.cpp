/*
 * Runs the item bar: its buttons and labels, the six slots and the rules for what a tap on an item
 * does. An item enters through `addItem`, which finds the lowest free slot and connects the item's
 * press; from then on each press deselects, combines or selects. Combining uses up the old items
 * and goes back through `addItem`, so made and found items follow one path. The display tree owns
 * the items while the static `slots` and `selectedItem` only point at them, so both must be
 * cleared before an item is removed from the tree.
 */
#include "engine/Inventory.h"

#include "app/Main.h"
#include "app/SoundManager.h"
#include "billing/GameDispatcher.h"
#include "display/Library.h"
#include "engine/Game.h"
#include "engine/Intro.h"
#include "engine/TipActions.h"
#include "screens/Screens.h"

#include <cmath>

namespace engine {

using display::need;
using display::Picture;

Room20Hooks* Room20Hooks::instance = nullptr;

Inventory* Inventory::_instance = nullptr;
std::array<InventoryItem*, Inventory::kSlots> Inventory::slots{};
InventoryItem* Inventory::selectedItem = nullptr;
bool Inventory::enabled = true;
std::map<std::string, std::map<std::string, std::string>> Inventory::combinations;
std::map<std::string, std::string> Inventory::selfCombines;
std::function<void()> Inventory::onHelp, Inventory::onView, Inventory::onAddTip;

namespace {

// Null when no game runs or the game has no tutorial, so callers must check it.
Intro* intro() {
    return Game::_instance ? Game::_instance->intro.get() : nullptr;
}

// 0 without a game, which matches no rule tied to a level.
int currentLevel() {
    return Game::_instance ? Game::_instance->currentRoom : 0;
}

void passAnswer(unsigned step) {
    if (Game::_instance) Game::_instance->passAnswer(step);
}

} // namespace

Inventory::Inventory() : DisplayObject("Inventory") {
    _instance = this;
    auto art = display::Library::main().create("Inventory");
    art->name.clear();
    art_ = &addChild(std::move(art));
    bg_ = &need<Picture>(*art_, "bg");
    for (int i = 0; i < kSlots; ++i)
        bgs_[static_cast<std::size_t>(i)] = &need<Picture>(*art_, "bg" + std::to_string(i + 1));
    help_ = &need<Picture>(*art_, "help");
    view_ = &need<Picture>(*art_, "view");
    options_ = &need<Picture>(*art_, "options");
    roomNum_ = &need<display::TextField>(*art_, "roomNum");
    tipsNum_ = &need<display::TextField>(*art_, "tipsNum");
    useNums_ = &need<display::TextField>(*art_, "useNums");

    options_->addEventListener(
        display::ev::click,
        [](display::Event&) {
            auto& main = *app::Main::_instance;
            main.options->visible = true;
            main.addChild(*main.options);
            app::SoundManager::doPlay("Click");
        },
        this);
    help_->addEventListener(
        display::ev::click,
        [](display::Event&) {
            Intro* in = intro();
            if (in && in->covering()) return; // the tutorial is still on screen
            if (onHelp)
                onHelp();
            else
                tips::help();
        },
        this);
    view_->addEventListener(
        display::ev::click,
        [](display::Event&) {
            if (onView)
                onView();
            else
                tips::view();
        },
        this);

    tipsNum_->text = std::to_string(app::Main::_instance->gameInfo.tipsNum);
    // These statics outlive a bar, so a new bar has to empty them before its first item arrives.
    slots.fill(nullptr);
    selectedItem = nullptr;
    bg_->mouseEnabled = false;
    clearBGs();

    combinations.clear();
    selfCombines.clear();
    defineCombination("ItemPliers2", "ItemHairpin", "ItemLockpick2");
    // Results can be parts of further recipes: glue and tip give `ItemScrewdriverTipWithGlue`,
    // which with the handle gives `ItemScrewdriver`.
    defineCombination("ItemGlue", "ItemScrewdriverTip", "ItemScrewdriverTipWithGlue");
    defineCombination("ItemScrewdriverTipWithGlue", "ItemScrewdriverHandle", "ItemScrewdriver");
    defineCombination("ItemPliersRoom7", "ItemWoodenPiece", "ItemNeedle");
    defineCombination("ItemRock", "ItemBone", "ItemBoneTool");
    defineCombination("ItemStick", "ItemCloth", "ItemTorch");
    defineCombination("ItemMatchbox", "ItemMatch", "ItemLitMatch");
    defineCombination("ItemRope", "ItemKnife", "ItemFuseRoom14");
    defineCombination("ItemStoolBroken", "ItemChairLeg", "ItemStool");
    defineCombination("ItemHook", "ItemPliersRoom20", "ItemHookReady");
    defineCombination("ItemHookReady", "ItemRopeRoom20", "ItemHookComplete");
    defineCombination("ItemTube", "ItemSulfur", "ItemTubeSulfur");
    defineCombination("ItemTubeSulfur", "ItemFuseRoom20", "ItemTubeSulfurFuse");
    defineSelfCombine("ItemMagazine", "ItemGunpowder");

    billing::GameDispatcher::dispatcher().addEventListener(
        billing::GameEvent::FLUSH_TIPS_NUM, [this](const billing::GameEvent&) { flushTipsNum(); },
        this);
}

Inventory::~Inventory() {
    // When a newer bar was built before this one is discarded, the statics already belong to the
    // newer bar and must stay as they are.
    if (_instance != this) return;
    _instance = nullptr;
    slots.fill(nullptr);
    selectedItem = nullptr;
}

// Stored in both directions, because the lookup starts from the selected item: either of the two
// may be tapped first.
void Inventory::defineCombination(const std::string& a, const std::string& b,
                                  const std::string& result) {
    combinations[a][b] = result;
    combinations[b][a] = result;
}

void Inventory::defineSelfCombine(const std::string& type, const std::string& result) {
    selfCombines[type] = result;
}

// Gives "na" when nothing is selected, so callers can compare types without a null check.
std::string Inventory::getSelectedType() {
    return selectedItem ? selectedItem->type : "na";
}

// Removing an item leaves a gap instead of shifting the others, so the lowest gap is refilled
// first: with slots 0, 1 and 3 taken the result is 2. A full bar gives -1, which must not be used
// as an index.
int Inventory::findFirstFreeSlot() {
    for (int i = 0; i < kSlots; ++i)
        if (!slots[static_cast<std::size_t>(i)]) return i;
    return -1;
}

void Inventory::addItem(const std::string& type, double x, double y) {
    app::SoundManager::doPlay("Collect");
    Inventory* bar = _instance;
    if (!bar) return;
    if (type == "ItemNeedle") passAnswer(1);
    // Checked before the new item is placed, so `hasItem` looks for the other half of the pair.
    // The step passes whichever of the two comes first.
    if ((type == "ItemTorch" && bar->hasItem("ItemBoneTool")) ||
        (type == "ItemBoneTool" && bar->hasItem("ItemTorch")))
        passAnswer(2);
    if (findFirstFreeSlot() < 0) return; // a full bar drops the item
    bar->place(type, x, y);
}

// Needs a free slot; `addItem` checks for one before calling.
void Inventory::place(const std::string& type, double x, double y) {
    int slot = findFirstFreeSlot();
    auto& item = addChild(std::make_unique<InventoryItem>(type, slot));
    slots[static_cast<std::size_t>(slot)] = &item;
    // `x` comes in screen units and the item lives in the bar, so the bar's position is taken off:
    // 906 on the screen is 160 in the bar. The item then flies to its resting place, for slot 2 at
    // y = 48 + 2 * 90 = 228.
    item.x = x - kBarX;
    item.y = y;
    display::tweenTo(item, 600, {.x = slotStartX, .y = slotStartY + slot * slotHeight},
                     {.ease = display::Ease::QuadOut});
    item.addEventListener(
        display::ev::press, [this, &item](display::Event&) { itemPressed(item); }, &item);
}

bool Inventory::hasItem(const std::string& type) const {
    for (auto* item : slots)
        if (item && item->type == type) return true;
    return false;
}

// Removes all items of the type, not just the first found.
void Inventory::removeItemOfType(const std::string& type) {
    for (int i = kSlots - 1; i >= 0; --i) {
        InventoryItem* item = slots[static_cast<std::size_t>(i)];
        if (!item || item->type != type) continue;
        if (item == selectedItem) selectedItem = nullptr;
        removeItem(i);
    }
}

// An index out of range or an empty slot is ignored, which lets `clearAll` run over the whole bar.
void Inventory::removeItem(int i) {
    if (i < 0 || i >= kSlots) return;
    auto& slot = slots[static_cast<std::size_t>(i)];
    if (!slot) return;
    InventoryItem* item = slot;
    slot = nullptr;
    // The highlight belongs to the slot, not the item, and would otherwise stay lit over an empty
    // slot.
    bgs_[static_cast<std::size_t>(i)]->visible = false;
    // The selection is the caller's business, but it must never point at a dropped item.
    if (item == selectedItem) selectedItem = nullptr;
    removeChild(*item);
}

void Inventory::clearAll() {
    for (int i = kSlots - 1; i >= 0; --i)
        removeItem(i);
    selectedItem = nullptr;
}

void Inventory::clearBGs() {
    for (auto* h : bgs_)
        h->visible = false;
}

void Inventory::deselect() {
    selectedItem = nullptr;
    clearBGs();
}

// The tips left come from Main's game info, while the tips used are counted by this bar and start
// at 0 with it.
void Inventory::flushTipsNum() {
    tipsNum_->text = std::to_string(app::Main::_instance->gameInfo.tipsNum);
    useNums_->text = std::to_string(useNum);
}

void Inventory::addTip() {
    if (onAddTip)
        onAddTip();
    else
        tips::addTip();
}

// The item's origin in screen units, the form `addItem` expects, with fractions cut off toward
// zero: 812.7 becomes 812.
display::Point Inventory::screenPos(const InventoryItem& item) const {
    display::Point p = item.localToGlobal({0, 0});
    return {std::trunc(p.x), std::trunc(p.y)};
}

void Inventory::itemPressed(InventoryItem& item) {
    if (!enabled) return;
    // Every path below starts with no highlight; only `select` lights one again. While the bar is
    // disabled, the selection and its highlight stay untouched.
    clearBGs();
    app::SoundManager::doPlay("Click", 0, 0, 0.5);
    Intro* in = intro();

    if (&item == selectedItem) {
        selectedItem = nullptr;
        // Putting the screwdriver away while the tutorial arrow is at the cover sends the arrow
        // back to slot 0, so the player is shown to pick it up again.
        if (item.type == "ItemScrewdriver" && in && in->selector.x == Intro::kCover.x)
            in->moveArrowToSlot0();
        return;
    }
    // The selected type picks the table and the pressed type the result. Without a recipe for the
    // pair, the pressed item simply becomes the new selection.
    if (selectedItem) {
        auto a = combinations.find(selectedItem->type);
        if (a != combinations.end()) {
            auto b = a->second.find(item.type);
            if (b != a->second.end()) {
                std::string result = b->second;
                combine(*selectedItem, item, result);
                // Needed even after the parts are used up: Room 20's pliers can survive a
                // combination and would stay selected without a highlight.
                selectedItem = nullptr;
                return;
            }
        }
    }
    select(item);
}

void Inventory::select(InventoryItem& item) {
    selectedItem = &item;
    bgs_[static_cast<std::size_t>(item.slot)]->visible = true;
    // A copy, since the item and its `type` may be destroyed below.
    const std::string type = item.type;

    if (auto self = selfCombines.find(type); self != selfCombines.end()) {
        // Read while the item still exists, so that the result appears to come out of it. Removing
        // first also frees a slot, so this works with a full bar.
        display::Point from = screenPos(item);
        clearBGs();
        removeItemOfType(type); // `item` is gone from here on
        addItem(self->second, from.x, from.y);
        selectedItem = nullptr;
        return;
    }
    // The map works like a button: it never stays selected, so the next tap shows it again instead
    // of deselecting it.
    if (type == "ItemMapRoom20") {
        if (Room20Hooks::instance) Room20Hooks::instance->showMap();
        clearBGs();
        selectedItem = nullptr;
        return;
    }
    if (type == "ItemScrewdriver" && currentLevel() == 1) {
        Intro* in = intro();
        // The arrow moves on only if it was asking for this item; pointing anywhere else, it
        // stays.
        if (in && in->arrowAtSlot0()) in->moveArrow(Intro::kCover);
    }
}

// The result flies from `b`, the item pressed second, to the lowest free slot. Using up the parts
// comes first, because in a full bar `addItem` would otherwise drop the result.
void Inventory::combine(InventoryItem& a, InventoryItem& b, const std::string& result) {
    display::Point from = screenPos(b);
    const std::string ta = a.type, tb = b.type; // both may be gone after useUp
    useUp(ta);
    useUp(tb);
    addItem(result, from.x, from.y);
}

void Inventory::useUp(const std::string& type) {
    if (type == "ItemPliersRoom20") {
        // Room 20 needs these pliers twice: they go only once both uses are done.
        Room20Hooks* r20 = Room20Hooks::instance;
        // Without Room 20 the pliers stay in the bar.
        if (!r20) return;
        r20->hookReady = true;
        if (r20->condReady) removeItemOfType(type);
        return;
    }
    removeItemOfType(type);
}

} // namespace engine
