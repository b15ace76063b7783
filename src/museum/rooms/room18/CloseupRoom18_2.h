#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room18 {

// The heater: the cup on its shelf, the oven with its control panel, and the machine beside it,
// screwed shut.
class CloseupRoom18_2 : public engine::Closeup {
  public:
    explicit CloseupRoom18_2(engine::Room& room);

    // What the oven holds and whether it has run: "onEmpty", "offGel", "offEmpty", "offFull",
    // "onFull" (broken), "offReady" (the charge is ready), "complete".
    std::string ovenState = "onEmpty";

    // The box's third cable: the broken oven now holds the charge.
    void chargeReady();

  private:
    void stepTemperature();
    void power();
    void potIn();
    void takeCharge();
    void machine();
};

} // namespace museum::rooms::room18
