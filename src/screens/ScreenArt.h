#pragma once
#include "display/Library.h"

#include <functional>
#include <memory>
#include <string>

namespace screens {

// The user-interface language: Main's, or Chinese (the shipped one) when no Main runs.
int language();

// A screen's art from the library, showing the state of the language (1 English, 2 Chinese)
// on its own paint and on every object in it that has more than one state (its text buttons).
std::unique_ptr<display::Picture> languageArt(const std::string& name);

// Runs `fn` when the object at `path` in `art` is clicked, for as long as `owner` lives. Throws
// when the art has no such object.
display::Picture& onClick(const display::DisplayObject& art, const std::string& path,
                          const display::Lifetime& owner, std::function<void()> fn);

// The sound every menu button ends with.
void playClick();

} // namespace screens
