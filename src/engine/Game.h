#pragma once
#include "display/DisplayObject.h"

#include <memory>
#include <vector>

namespace engine {

class Inventory;
class Intro;
class Room;

// A game view: plays the levels in order, one room at a time, and keeps the walkthrough-step
// states of the current level (0 open, 1 revealed by a tip, -1 done by the player).
class Game : public display::DisplayObject {
  public:
    static Game* _instance;
    Game();
    ~Game() override;

    Inventory* inventory = nullptr; // child of this view, at (746, 0)
    std::unique_ptr<Intro> intro;   // shown on Main's display
    std::unique_ptr<Room> room;     // the current room
    std::vector<Room*> rooms;       // by level; only the current one is alive
    int currentRoom = 0;
    display::FillRect* roomMask = nullptr;

    void gotoRoom(int level = 1);
    void gotoNextRoom();
    // Has the pictures a level's room shows on entry decoded ahead, and
    // the manifests of its close-ups (CloseupRoom<level>_<k>) read.
    void prefetchLevel(int level);
    static constexpr int kMaxCloseups = 12;
    std::vector<int>& getCurAnswerState() { return _curAnswerState; }
    void passAnswer(unsigned i);
    void getAnswer(unsigned i);

  private:
    void rebuildAnswerStates();
    std::vector<int> _curAnswerState;
};

// Walkthrough steps per level (1-based level).
int stepCount(int level);

} // namespace engine
