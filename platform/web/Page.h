#pragma once

#include "platform/engine/ScreenInsets.h"
#include "platform/engine/ScreenSize.h"

#include <string>

namespace Engine::Web {

/// The page's viewport in CSS pixels (what the canvas fills).
ScreenSize ViewportSize();

/// The part of the viewport clear of notches and the system's bars, as the
/// page's env(safe-area-inset-*) says, in CSS pixels.
ScreenInsets SafeInsets();

/// Tells the page whether a play is on: the page then hides what could
/// take a paw's tap (the full-screen button).
void MarkPlaying(bool playing);

/// Whether the page's address asks for the whole log on the console
/// (`?verbose`, as `--verbose` does on a desktop).
bool PageAsksVerbose();

/// The page's own texts in the game's language, from its string table.
struct PageTexts {
    std::string fullScreenLabel;
    std::string description;
};

/// Gives the page the game's language: its `lang` and `dir`, and its texts
/// (the full-screen button's label, the description).
void ShowLanguage(const std::string& code, bool rightToLeft, const PageTexts& texts);

} // namespace Engine::Web
