#pragma once
#include "display/Library.h"
#include "display/Picture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Closeup;

// The base of every room: builds its close-ups, opens one when a `closeup_btn_<k>` hotspot is
// pressed, works the back button, zooms in when built and out when completed.
class Room : public display::DisplayObject {
  public:
    // `scene` is the room's art (usually Library "Room<roomId>").
    Room(int roomId, int numCloseups, std::unique_ptr<display::Picture> scene);
    ~Room() override;

    int roomId;
    int numCloseups;
    std::vector<display::DisplayObject*> clickables; // hotspots that react to presses
    std::vector<std::unique_ptr<Closeup>> closeups;  // closeups[k - 1] is close-up k
    std::unique_ptr<display::Picture> backBtn;       // shown on Main's display while set
    std::string roomState = "play";
    double zoom = 0;
    display::Snapshot* zoomShot = nullptr;
    display::Picture& scene;

    // Builds the close-ups and connects the hotspots. Subclasses call it first in theirs.
    virtual void init();
    // Hotspot press handler: the base opens close-ups.
    virtual void itemClicked(display::Event& e);
    // Closes the open close-ups and the back button. Subclasses close their own views first.
    virtual void goBack();
    void showMe();
    void roomReady();
    void addBackButton();
    void removeBackButton();
    void zoomDone2();
    bool over() const { return roomState == "over"; }
    Closeup& closeup(int k) const { return *closeups.at(static_cast<std::size_t>(k - 1)); }
    // Objects of the room's art by name (throws when the art lacks it).
    template <class T = display::Picture> T& get(const std::string& path) const {
        return display::need<T>(scene, path);
    }

  private:
    void doZoom();
    void zoomDone();
    void startZoom(double from, double to, display::Ease e, bool exit);
};

// A close-up view of a room: its own art, added on top of the room while open.
class Closeup : public display::DisplayObject {
  public:
    Closeup(Room& room, std::unique_ptr<display::Picture> scene);
    Room& room;
    display::Picture& scene;
    // Set by close-ups whose puzzle opens something; rooms read it in their goBack().
    bool done = false;
    bool over() const { return room.over(); }
    bool shown() const { return parent() != nullptr; }
    template <class T = display::Picture> T& get(const std::string& path) const {
        return display::need<T>(scene, path);
    }
    // Handlers on an object of the art that do nothing once the room is completed.
    void onClick(const std::string& path, std::function<void()> fn);
    void onPress(const std::string& path, std::function<void()> fn);
    // Closes this close-up through the room (after `delayMs`, if given); dies with the room.
    void closeLater(display::Ms delayMs);
};

} // namespace engine
