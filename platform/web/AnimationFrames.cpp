/*
 * Hands a frame function to the browser's animation loop, with its state in a heap object that the
 * callback owns and frees.
 */
#include "platform/web/AnimationFrames.h"

#include "platform/web/BrowserCalls.h"

#include <emscripten/html5.h>

namespace Engine::Web {
namespace {

struct Loop {
    std::function<bool()> frame;
    bool marked = false;
};

EM_BOOL OnAnimationFrame(double, void* data) {
    auto* loop = static_cast<Loop*>(data);
    const bool more = loop->frame();
    if (!loop->marked) {
        loop->marked = true;
        pounce_mark_first_frame();
    }
    if (!more) {
        // Returning false ends the loop, so the freed pointer is not passed in again.
        delete loop;
    }
    return more ? EM_TRUE : EM_FALSE;
}

} // namespace

void RunOnAnimationFrames(std::function<bool()> frame) {
    // Allocated because the frames outlive this call.
    emscripten_request_animation_frame_loop(OnAnimationFrame, new Loop{std::move(frame)});
}

} // namespace Engine::Web
