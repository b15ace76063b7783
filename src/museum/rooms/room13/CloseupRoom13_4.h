#pragma once
#include "engine/Room.h"

#include <string>

namespace museum::rooms::room13 {

// The light table: a sheet laid on it shows what the light shines through. One sheet at a
// time; a second one laid on it gives the first back, and so does leaving the table.
class CloseupRoom13_4 : public engine::Closeup {
  public:
    explicit CloseupRoom13_4(engine::Room& room);

    // The item type of the sheet on the table, empty when none.
    const std::string& currentSheet() const { return currentSheet_; }
    // Gives the sheet on the table back to the bar.
    void clearTable();

  private:
    void tableClicked();

    std::string currentSheet_;
    display::DisplayObject* currentPaint_ = nullptr;
};

} // namespace museum::rooms::room13
