#pragma once

#include "platform/engine/ScreenInsets.h"
#include "platform/engine/ScreenSize.h"

namespace Engine::Web {

/// The page's viewport in CSS pixels (what the canvas fills).
ScreenSize ViewportSize();

/// The part of the viewport clear of notches and the system's bars, as the
/// page's env(safe-area-inset-*) says, in CSS pixels.
ScreenInsets SafeInsets();

/// Tells the page whether a play is on: the page then hides what could
/// take a paw's tap (the full-screen button).
void MarkPlaying(bool playing);

} // namespace Engine::Web
