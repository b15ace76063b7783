#pragma once
#include "display/Picture.h"
#include "engine/InventoryItem.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// What the inventory needs of Room 20, registered by Room 20 while it is built. Without it
// (every other level) the map and pliers rules have no effect beyond the bar itself.
class Room20Hooks {
  public:
    virtual ~Room20Hooks() = default;
    virtual void showMap() = 0;
    bool hookReady = false;
    bool condReady = false;

    static Room20Hooks* instance;
};

// The inventory bar: six slots in a column at the right edge of the screen, with the help, view
// and options buttons and the level, tips-left and tips-used labels. Slots, selection and the
// combination tables are static; `_instance` is the bar currently built.
class Inventory : public display::DisplayObject {
  public:
    static constexpr int kSlots = 6;
    static constexpr double slotStartX = 160, slotStartY = 48, slotHeight = 90;
    static constexpr double kBarX = 746; // where the game view places the bar

    static Inventory* _instance;
    static std::array<InventoryItem*, kSlots> slots;
    static InventoryItem* selectedItem;
    static bool enabled;
    static std::map<std::string, std::map<std::string, std::string>> combinations;
    static std::map<std::string, std::string> selfCombines;

    // Stand-ins for what the help and view buttons and the level-2 notice do (tests set them);
    // while unset, the hint panels' handlers (TipActions) run.
    static std::function<void()> onHelp, onView, onAddTip;

    Inventory();
    ~Inventory() override;

    // Puts a new item in the first free slot, flying in from the screen point (x, y).
    static void addItem(const std::string& type, double x = 0, double y = 0);
    static std::string getSelectedType();
    static int findFirstFreeSlot();
    static void defineCombination(const std::string& a, const std::string& b,
                                  const std::string& result);
    static void defineSelfCombine(const std::string& type, const std::string& result);

    bool hasItem(const std::string& type) const;
    void removeItemOfType(const std::string& type);
    void removeItem(int i);
    void clearAll();
    void clearBGs();
    // No item selected and no slot highlighted, as if the player had tapped the selection away.
    void deselect();
    void flushTipsNum();
    void addTip();

    int useNum = 0;
    const display::Picture* states() const override { return art_; }
    display::Picture& bg() { return *bg_; }
    display::TextField& roomNum() { return *roomNum_; }
    display::TextField& tipsNum() { return *tipsNum_; }
    display::TextField& useNums() { return *useNums_; }
    display::Picture& highlight(int i) { return *bgs_.at(static_cast<std::size_t>(i)); }
    display::Picture& help() { return *help_; }
    display::Picture& view() { return *view_; }
    display::Picture& options() { return *options_; }

  private:
    void place(const std::string& type, double x, double y);
    void itemPressed(InventoryItem& item);
    void combine(InventoryItem& a, InventoryItem& b, const std::string& result);
    void useUp(const std::string& type);
    void select(InventoryItem& item);
    display::Point screenPos(const InventoryItem& item) const;

    display::Picture* art_;
    display::Picture* bg_;
    std::array<display::Picture*, kSlots> bgs_{};
    display::Picture *help_, *view_, *options_;
    display::TextField *roomNum_, *tipsNum_, *useNums_;
};

} // namespace engine
