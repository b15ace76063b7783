#pragma once
#include "display/Clock.h"
#include "display/Library.h"
#include "display/Picture.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Room;
class Closeup;

// What a room and a close-up share: their art, its objects by name, and the walkthrough.
class View : public display::DisplayObject {
  public:
    display::Picture& scene;

    const display::Picture* states() const override { return &scene; }

    // Objects of the art by name (throws when the art lacks it).
    template <class T = display::Picture> T& get(const std::string& path) const {
        return display::need<T>(scene, path);
    }
    // Shows or hides objects of the art by name.
    void show(std::initializer_list<const char*> paths) const;
    void hide(std::initializer_list<const char*> paths) const;
    // Step `step` of the level's walkthrough was done by the player.
    static void passAnswer(unsigned step);

  protected:
    // Named `name`, or by its art when `name` is empty.
    View(std::unique_ptr<display::Picture> art, std::string name = {});
};

// Gives `item` flying from `picture`'s position (plus `offset`) into the bar; the picture stops
// reacting and is hidden.
void takeItem(const std::string& item, display::DisplayObject& picture, display::Point offset = {});

// Builds close-up k of a room; a room lists its makers in order, close-up 1 first.
using CloseupMaker = std::function<std::unique_ptr<Closeup>(Room&)>;
template <class... C> std::vector<CloseupMaker> closeupsOf() {
    return {[](Room& r) -> std::unique_ptr<Closeup> { return std::make_unique<C>(r); }...};
}

// The base of every room: builds its close-ups, opens one when a `closeup_btn_<k>` hotspot is
// pressed, works the back button, zooms in when built and out when completed.
class Room : public View {
  public:
    // `art` is the room's art, `hotspots` the names of the objects that react to presses and
    // `closeups` the makers of its close-ups. The room is made by `init()`, right after.
    Room(int roomId, std::unique_ptr<display::Picture> art, std::vector<std::string> hotspots,
         std::vector<CloseupMaker> closeups);
    ~Room() override;

    int roomId;
    int numCloseups;
    std::vector<display::DisplayObject*> clickables; // hotspots that react to presses
    std::vector<std::unique_ptr<Closeup>> closeups;  // closeups[k - 1] is close-up k
    std::unique_ptr<display::Picture> backBtn;       // shown on Main's display while set
    std::string roomState = "play";
    double zoom = 0;
    display::Snapshot* zoomShot = nullptr;

    // Builds the close-ups, connects the hotspots, sets up the scene (`setUp`) and zooms in.
    virtual void init();
    // Hotspot press handler, never called once the room is completed: the base opens close-ups.
    virtual void itemClicked(display::Event& e);
    // Hides an inner view of an open close-up if one is shown (the close-up and the back
    // button stay); otherwise closes the open close-ups and the back button.
    virtual void goBack();
    // Opens close-up k on top of the room, with the back button.
    void openCloseup(int k);
    // `c` is shown, with no other close-up above it.
    bool isOpenCloseup(const Closeup& c) const;
    // Hides the first inner view shown in an open close-up; false when none is shown.
    bool closeInnerView();
    void showMe();
    void roomReady();
    void addBackButton();
    void removeBackButton();
    void zoomDone2();
    bool over() const { return roomState == "over"; }
    Closeup& closeup(int k) const { return *closeups.at(static_cast<std::size_t>(k - 1)); }

  protected:
    // The scene as the room is found: what is hidden, which states are held. Runs in `init()`
    // once the close-ups exist, before the entry zoom.
    virtual void setUp() {}

  private:
    void doZoom();
    void zoomDone();
    void startZoom(double from, double to, display::Ease e, bool exit);

    std::vector<std::string> hotspots_;
    std::vector<CloseupMaker> makers_;
};

// The base of Room1 .. Room20: the art is Library "Room<roomId>", and the room is reachable
// through `_instance` from the moment it is made until it is discarded.
template <class Self> class RoomOf : public Room {
  public:
    static inline Self* _instance = nullptr;

    void init() final {
        _instance = static_cast<Self*>(this);
        owner_ = this;
        Room::init();
    }
    ~RoomOf() override {
        if (owner_ != this) return;
        _instance = nullptr;
        owner_ = nullptr;
    }

  protected:
    RoomOf(int roomId, std::vector<std::string> hotspots, std::vector<CloseupMaker> closeups)
        : Room(roomId, display::Library::main().create("Room" + std::to_string(roomId)),
               std::move(hotspots), std::move(closeups)) {}

  private:
    static inline const RoomOf* owner_ = nullptr;
};

// Something to take in a close-up: a tap on `at` gives `item` to the bar.
struct Pickup {
    std::string item;              // the item type given
    std::string at;                // the object tapped; it stops reacting and is hidden
    std::string picture{};         // the picture taken, when not `at`; hidden too
    std::string roomCopy{};        // the room's picture of the same thing, hidden with it
    display::Point offset{};       // the item flies from the picture's position plus this
    std::vector<unsigned> steps{}; // walkthrough steps it marks
    bool onPress = false;          // taken on press (by default on click)
};

// A close-up view of a room: its own art, added on top of the room while open.
class Closeup : public View {
  public:
    Closeup(Room& room, std::unique_ptr<display::Picture> scene);
    Room& room;
    // Set by close-ups whose puzzle opens something; rooms read it in their goBack().
    bool done = false;
    bool over() const { return room.over(); }
    bool shown() const { return parent() != nullptr; }
    // Handlers on an object of the art that do nothing once the room is completed.
    void onClick(const std::string& path, std::function<void()> fn);
    void onPress(const std::string& path, std::function<void()> fn);
    // Connects a pickup; `then` runs after it, for anything more the pickup does.
    void pickup(Pickup p, std::function<void()> then = {});
    // A close-up that closes itself after a success: `delayMs` later `then` runs (if given),
    // and the room's goBack() closes this close-up if it has stayed open all along. One
    // closed by the player meanwhile is not touched again, nor is what they opened instead.
    // A second call replaces the first; the call dies with the close-up.
    void closeLater(display::Ms delayMs, std::function<void()> then = {});
    // A view inside this close-up (a zoomed panel, a map) that Back hides before it closes the
    // close-up. One Back hides one view: the first shown, in the order they were added.
    void addInnerView(const std::string& path);
    bool closeInnerView();
    // The leaving check: runs at every Back that closes the close-ups (not one that only hides
    // an inner view), whichever close-up is open, for every close-up in order, close-up 1
    // first. A mechanism that acts when the player looks away (a lever springing back) goes here.
    virtual void onBack() {}

  private:
    friend class Room;
    int closings_ = 0; // times the room closed it
    display::Clock::TaskId closeTask_ = 0;
    std::vector<display::DisplayObject*> innerViews_;
};

} // namespace engine
