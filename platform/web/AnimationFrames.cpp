#include "platform/web/AnimationFrames.h"

#include "platform/web/BrowserCalls.h"

#include <algorithm>
#include <cmath>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <utility>

namespace Engine::Web {
namespace {

// A browser's timeout is a signed 32-bit count of milliseconds: a longer
// one would end at once. The rest is taken in such steps.
constexpr double kLongestTimeoutMs = 2147483647.0;

} // namespace

AnimationFrames::AnimationFrames(Frame frame) : frame_(std::move(frame)) {
    Wake();
}

AnimationFrames::~AnimationFrames() {
    if (frameRequest_ != 0) {
        emscripten_cancel_animation_frame(frameRequest_);
    }
    if (restTimer_ != 0) {
        emscripten_clear_timeout(restTimer_);
    }
}

void AnimationFrames::Wake() {
    if (restTimer_ != 0) {
        emscripten_clear_timeout(std::exchange(restTimer_, 0));
    }
    if (frameRequest_ == 0) {
        frameRequest_ = emscripten_request_animation_frame(OnAnimationFrame, this);
    }
}

int AnimationFrames::OnAnimationFrame(double, void* loop) {
    static_cast<AnimationFrames*>(loop)->RunFrame();
    return EM_FALSE; // each frame asks for the next itself
}

void AnimationFrames::OnRestOver(void* loop) {
    auto* frames = static_cast<AnimationFrames*>(loop);
    frames->restTimer_ = 0;
    frames->Wake();
}

void AnimationFrames::RunFrame() {
    frameRequest_ = 0;
    const double rest = frame_();
    if (!marked_) {
        marked_ = true;
        pounce_mark_first_frame();
    }
    if (rest > 0.0) {
        RestFor(rest);
    } else {
        Wake();
    }
}

void AnimationFrames::RestFor(double seconds) {
    if (frameRequest_ != 0 || !std::isfinite(seconds)) {
        return; // woken during the frame, or resting until woken
    }
    restTimer_ = emscripten_set_timeout(OnRestOver, std::min(seconds * 1000.0, kLongestTimeoutMs), this);
}

} // namespace Engine::Web
