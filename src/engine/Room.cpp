/*
 * Carries a room from its entry zoom through its close-ups to its exit zoom. `init` builds the
 * close-ups, connects the hotspots and starts the entry zoom; presses then open close-ups, and
 * `goBack` takes them off again without destroying them, so a puzzle keeps its state. `roomReady`
 * closes everything, sets `roomState` to "over", which silences the hotspot and close-up handlers,
 * and zooms out to the next room. Both zooms show a snapshot on top of the room in `zoomShot`, and
 * only one may exist at a time.
 */
#include "engine/Room.h"

#include "app/Main.h"
#include "app/SoundManager.h"
#include "display/Timer.h"
#include "engine/Game.h"
#include "engine/Intro.h"
#include "engine/Inventory.h"
#include "engine/Signs.h"
#include "screens/Screens.h"

namespace engine {

using display::Event;

namespace {
// A room's or close-up's art: its signs speak the player's language.
display::Picture& sceneOf(display::DisplayObject& view, std::unique_ptr<display::Picture> art) {
    showSigns(*art, app::Main::_instance ? app::Main::_instance->language : 2);
    return view.addChild(std::move(art));
}
} // namespace

// The base class is built before `scene`, so the name is read from `art` before `art` is moved
// away.
View::View(std::unique_ptr<display::Picture> art, std::string name)
    : DisplayObject(name.empty() ? art->name : std::move(name)),
      scene(sceneOf(*this, std::move(art))) {
    scene.name.clear(); // the view is what its name addresses, and answers for its art
}

void View::show(std::initializer_list<const char*> paths) const {
    for (const char* p : paths)
        get<display::DisplayObject>(p).visible = true;
}

void View::hide(std::initializer_list<const char*> paths) const {
    for (const char* p : paths)
        get<display::DisplayObject>(p).visible = false;
}

void View::passAnswer(unsigned step) {
    if (Game::_instance) Game::_instance->passAnswer(step);
}

// `addItem` takes a screen point, but a picture's x and y are relative to its parent; `offset` can
// make up the difference. A picture at (300, 200) with offset (20, 10) sends the item from (320,
// 210).
void takeItem(const std::string& item, display::DisplayObject& picture, display::Point offset) {
    Inventory::addItem(item, picture.x + offset.x, picture.y + offset.y);
    picture.mouseEnabled = false;
    picture.visible = false;
}

Room::Room(int id, std::unique_ptr<display::Picture> art, std::vector<std::string> hotspots,
           std::vector<CloseupMaker> closeups)
    : View(std::move(art), "Room" + std::to_string(id)), roomId(id),
      numCloseups(static_cast<int>(closeups.size())), hotspots_(std::move(hotspots)),
      makers_(std::move(closeups)) {}

Room::~Room() {
    removeBackButton();
}

// Kept out of the constructor because it calls virtual methods and hands the room to its
// close-ups, which both need the derived room to exist. The close-ups come first so that `setUp`
// can use them.
void Room::init() {
    for (auto& make : makers_)
        closeups.push_back(make(*this));
    makers_.clear();
    for (auto& name : hotspots_)
        clickables.push_back(&get<display::DisplayObject>(name));
    // A completed room ignores every press.
    for (auto* c : clickables)
        c->addEventListener(
            display::ev::press,
            [this](Event& e) {
                if (!over()) itemClicked(e);
            },
            this);
    visible = true;
    setUp();
    alpha = 0;
    showMe();
}

void Room::itemClicked(Event& e) {
    const std::string& n = e.target->name;
    if (n.find("closeup_btn") == std::string::npos || n.empty()) return;
    // Only the last character counts: "closeup_btn_3" gives '3' - '0' = 3. Hotspots can therefore
    // open close-ups 1 to 9, and a number the room lacks is ignored.
    int k = n.back() - '0';
    if (k < 1 || k > static_cast<int>(closeups.size())) return;
    openCloseup(k);
}

void Room::openCloseup(int k) {
    addChild(closeup(k));
    addBackButton();
}

bool Room::isOpenCloseup(const Closeup& c) const {
    if (c.parent() != this) return false;
    // Walks the children from the top down; the first one that is a close-up decides, and other
    // objects above it are passed over.
    for (std::size_t i = numChildren(); i-- > 0;)
        for (auto& other : closeups)
            if (&childAt(i) == other.get()) return other.get() == &c;
    return false;
}

void Room::showMe() {
    zoom = 1;
    zoomShot =
        &addChild(std::make_unique<display::Snapshot>(*this, 850, 540, 0x000000, true, "zoomShot"));
    startZoom(1, 0, display::Ease::QuadOut, false);
}

void Room::startZoom(double from, double to, display::Ease e, bool exit) {
    display::tweenValue(*this, 800, from, to,
                        [this](double z) {
                            zoom = z;
                            doZoom();
                        },
                        {.ease = e, .onFinish = [this, exit] {
                             if (exit)
                                 zoomDone();
                             else
                                 zoomDone2();
                         }});
}

void Room::doZoom() {
    // Scales about the centre of the 850 by 540 view, (425, 270). At zoom 1 the scale is 1.667,
    // the position (-283.3, -180) and the room fully transparent; at zoom 0 it is back at scale 1,
    // position (0, 0) and opaque.
    double s = 1 + zoom / 1.5;
    scaleX = scaleY = s;
    alpha = 1 - zoom;
    x = (s - 1) * -425;
    y = (s - 1) * -270;
}

void Room::zoomDone() {
    // The token tells whether the room survived the call; if it did not, touching any member would
    // be invalid.
    auto alive = token();
    if (Game::_instance) Game::_instance->gotoNextRoom(); // usually discards this room
    if (!alive.expired()) zoomDone2();
}

// Does nothing without a shot, so it can be called whether or not a zoom is under way.
void Room::zoomDone2() {
    if (!zoomShot) return;
    removeChild(*zoomShot);
    zoomShot = nullptr;
}

void Room::roomReady() {
    // A room is completed once: a second call would restart the exit zoom on a black shot.
    if (over()) return;
    auto& main = *app::Main::_instance;
    if (Game::_instance && Game::_instance->intro) Game::_instance->intro->visible = false;
    main.menu->visible = false;
    main.options->visible = false;
    main.howToPlay->visible = false;
    // Completing closes everything: inner views too, which Back alone would only hide.
    while (closeInnerView()) {
    }
    if (backBtn) goBack();
    // A room's own goBack may keep its button (an inner view it closes first); none may stay
    // over the exit zoom.
    removeBackButton();
    // A shot left from the entry zoom goes first, or it would be part of the new picture.
    zoomDone2();
    // Taken while the room's children can still be seen, and added only after the loop, which
    // would otherwise hide the shot as well.
    auto shot = std::make_unique<display::Snapshot>(*this, 850, 540, 0x000000, true, "zoomShot");
    for (std::size_t i = 0; i < numChildren(); ++i)
        childAt(i).visible = false;
    zoomShot = &addChild(std::move(shot));
    roomState = "over";
    app::SoundManager::doPlay("Success");
    // Only the room right after the current chapter counts: with `curChapter` at 4 that is room 5,
    // and replaying room 3 changes nothing here.
    if (roomId == main.gameInfo.curChapter + 1) main.chapters->chapterComplete();
    zoom = 0;
    // An entry zoom still running would fight this one and drop its shot when it ends.
    display::killTweensOf(this);
    startZoom(0, 1, display::Ease::QuadIn, true);
    // The next room's pictures decode during the zoom, so entering it costs no decode.
    if (Game::_instance) Game::_instance->prefetchLevel(roomId + 1);
}

// The room owns the button although Main displays it. Any earlier button is dropped first, so
// there is only one.
void Room::addBackButton() {
    removeBackButton();
    backBtn = display::Library::main().create("BackButton");
    backBtn->x = 0;
    backBtn->y = 434;
    backBtn->addEventListener(
        display::ev::press, [this](Event&) { goBack(); }, this);
    app::Main::_instance->addChild(*backBtn);
}

void Room::removeBackButton() {
    backBtn.reset();
}

bool Room::closeInnerView() {
    for (auto& c : closeups)
        if (c->shown() && c->closeInnerView()) return true;
    return false;
}

void Room::goBack() {
    if (closeInnerView()) return;
    // All leaving checks run before the first close-up is taken off, so each can still tell which
    // one was open.
    for (auto& c : closeups)
        c->onBack();
    for (auto& c : closeups)
        if (c->parent() == this) {
            removeChild(*c);
            // Lets `closeLater` notice a close-up that was closed and opened again in the
            // meantime.
            ++c->closings_;
        }
    removeBackButton();
}

Closeup::Closeup(Room& r, std::unique_ptr<display::Picture> art) : View(std::move(art)), room(r) {}

void Closeup::onClick(const std::string& path, std::function<void()> fn) {
    get<display::DisplayObject>(path).addEventListener(
        display::ev::click,
        [this, fn = std::move(fn)](display::Event&) {
            if (!over()) fn();
        },
        this);
}

void Closeup::onPress(const std::string& path, std::function<void()> fn) {
    get<display::DisplayObject>(path).addEventListener(
        display::ev::press,
        [this, fn = std::move(fn)](display::Event&) {
            if (!over()) fn();
        },
        this);
}

void Closeup::pickup(Pickup p, std::function<void()> then) {
    // Looked up now, so that art lacking one of them fails when the room is built.
    auto* hotspot = &get<display::DisplayObject>(p.at);
    auto* picture = p.picture.empty() ? hotspot : &get<display::DisplayObject>(p.picture);
    auto* copy = p.roomCopy.empty() ? nullptr : &room.get<display::DisplayObject>(p.roomCopy);
    // The handler keeps plain pointers into the art, which lives as long as the close-up and its
    // room. `then` runs last, when the item is given, the pictures are hidden and the steps are
    // marked.
    auto take = [hotspot, picture, copy, offset = p.offset, item = std::move(p.item),
                 steps = std::move(p.steps), then = std::move(then)] {
        takeItem(item, *picture, offset);
        hotspot->mouseEnabled = false;
        hotspot->visible = false;
        if (copy) copy->visible = false;
        for (unsigned s : steps)
            passAnswer(s);
        if (then) then();
    };
    if (p.onPress)
        onPress(p.at, std::move(take));
    else
        onClick(p.at, std::move(take));
}

void Closeup::closeLater(display::Ms delayMs, std::function<void()> then) {
    display::Clock::main().cancel(closeTask_);
    closeTask_ = display::delayedCall(*this, delayMs, [this, closings = closings_, then] {
        // Cleared before `then` runs, so that a new `closeLater` from inside it does not try to
        // cancel the task now running.
        closeTask_ = 0;
        if (then) then();
        // Checked after `then`, which may itself close things. If the count was 2 when the delay
        // began and the player closed and reopened the close-up, it is now 3 and the close-up
        // stays open.
        if (closings_ != closings || !room.isOpenCloseup(*this)) return;
        // It closes, inner views and all: Back would only hide an inner view.
        while (closeInnerView()) {
        }
        room.goBack();
    });
}

void Closeup::addInnerView(const std::string& path) {
    innerViews_.push_back(&get<display::DisplayObject>(path));
}

bool Closeup::closeInnerView() {
    for (auto* v : innerViews_)
        if (v->visible) {
            v->visible = false;
            return true;
        }
    return false;
}

} // namespace engine
