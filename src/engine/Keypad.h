#pragma once
#include "engine/Room.h"

#include <functional>
#include <string>

namespace engine {

// A close-up's keypad: digit buttons `b1` .. `b10` (a button types the last character of its
// name, so `b10` types 0) and `del` type into a display text field. An entry holds at most as
// many digits as the code; one digit more starts a new entry with that digit alone, so the code
// counts only as a fresh entry. An entry that reads the code solves the keypad: its buttons stop
// reacting and `solved` runs. Delete takes the last digit off; it works on the kept entry, which
// the display (and `echo`) always show.
class Keypad {
  public:
    struct Setup {
        std::string code;
        std::string display = "codeText";
        std::string echo{};            // a second field showing the same digits, if any
        std::string keySound{};        // played by every digit that types
        std::string deleteSound{};     // played by every press of delete, if any
        std::function<bool()> ready{}; // digits type only while this holds (delete always works)
    };

    // Connects the buttons of close-up `c` and clears the display. Lives as a member of `c`.
    Keypad(Closeup& c, Setup setup, std::function<void()> solved);
    Keypad(const Keypad&) = delete;
    Keypad& operator=(const Keypad&) = delete;

    const std::string& entry() const { return entry_; }
    bool solved() const { return solved_; }

  private:
    void key(char digit);
    void erase();
    void show();

    Closeup& closeup_;
    Setup setup_;
    std::function<void()> onSolved_;
    std::string entry_;
    bool solved_ = false;
};

} // namespace engine
