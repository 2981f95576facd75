#pragma once

#include <functional>

namespace Engine::Web {

/// Runs `frame` on each of the browser's animation frames (in step with
/// the display, paused while the page is hidden) until it returns false.
/// After the first frame the page gets the performance mark
/// "pounce-first-frame" (the browser test measures start-up by it).
/// Returns at once; the frames run after the caller gives the page back.
void RunOnAnimationFrames(std::function<bool()> frame);

} // namespace Engine::Web
