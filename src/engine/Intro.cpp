#include "engine/Intro.h"

#include "app/Main.h"
#include "display/Library.h"
#include "engine/Inventory.h"

namespace engine {

using display::need;
using display::Picture;
using display::Point;

Intro::Intro() : Intro(display::Library::main().create("Intro")) {}

Intro::Intro(std::unique_ptr<Picture> art)
    : DisplayObject("Intro"), back(need<Picture>(*art, "back")),
      introText(need<Picture>(*art, "introText")), selector(need<Picture>(*art, "selector")),
      curator(need<Picture>(*art, "curator")),
      text1_(need<display::TextField>(*art, "introText/text1")),
      text2_(need<display::TextField>(*art, "introText/text2")) {
    art->name.clear(); // the overlay itself is what a tap reaches
    addChild(std::move(art));
    // The overlay decides for all of its art: it takes a tap itself or lets it through.
    mouseChildren = false;
    selector.visible = false;
    selector.mouseEnabled = false;
    curator.setLoop(kLoopFirst, kLoopLast);
    setTakesPresses(false);
    addEventListener(
        display::ev::click, [this](display::Event&) { onClick2(); }, this);
}

Intro::~Intro() = default;

void Intro::setTakesPresses(bool on) {
    mouseEnabled = on;
}

void Intro::setText(const std::string& t) {
    text1_.text = t;
    text2_.text = t;
}

std::string Intro::text() const {
    return text1_.text;
}

void Intro::line(int i) {
    const auto& lines = app::Main::_instance->fontAry;
    setText(lines.at(static_cast<std::size_t>(i)));
}

void Intro::showArrowAt(Point p) {
    moveArrow(p);
    selector.visible = true;
}

void Intro::moveArrow(Point p) {
    selector.x = p.x;
    selector.y = p.y;
    bool underBack = p.x == kBack.x && p.y == kBack.y;
    selector.gotoAndStop(underBack ? kArrowBeside : kArrowAt);
}

std::optional<Point> Intro::slot0() {
    Inventory* bar = Inventory::_instance;
    if (!bar || !Inventory::slots[0]) return std::nullopt;
    // Where the item rests in the slot, not where it is: a new item is still flying in for a
    // while, and an arrow placed mid-flight would point at nothing and never match again.
    return Point{bar->x + Inventory::slotStartX, bar->y + Inventory::slotStartY};
}

bool Intro::arrowAtSlot0() const {
    auto p = slot0();
    return p && arrowAt(*p);
}

void Intro::moveArrowToSlot0() {
    if (auto p = slot0()) moveArrow(*p);
}

void Intro::startTutorial() {
    display::killTweensOf(this);
    alpha = 1;
    visible = true;
    actionsDone = 0;
    tutorialStage = 0;
    moveArrow(kStatue);
    line(0);
    setTakesPresses(true);
    curator.gotoAndPlay(1);
}

void Intro::onClick2() {
    switch (tutorialStage) {
    case 0:
        tutorialStage = 1;
        line(1);
        setTakesPresses(false);
        showArrowAt(kStatue);
        break;
    case 1:
        if (actionsDone != 1) return;
        tutorialStage = 2;
        line(2);
        setTakesPresses(false);
        showArrowAt(kScrewdriver);
        break;
    case 2:
        if (actionsDone != 2) return;
        tutorialStage = 3;
        line(3);
        showArrowAt(kBack);
        break;
    case 3:
        if (actionsDone != 3) return;
        tutorialStage = 4;
        line(4);
        setTakesPresses(false);
        showArrowAt(kPanel);
        break;
    case 4:
        if (actionsDone != 4) return;
        tutorialStage = 5;
        line(6);
        break;
    case 5:
        // The last tap fades the overlay out; until it is hidden it still lies over the
        // screen and swallows the taps that land on it.
        tutorialStage = 6;
        display::tweenTo(*this, 2000, {.alpha = 0},
                         {.ease = display::Ease::QuadOut, .onFinish = [this] {
                              visible = false;
                              curator.stop();
                          }});
        break;
    default:
        break;
    }
}

} // namespace engine
