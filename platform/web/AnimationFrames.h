#pragma once

#include <functional>

namespace Engine::Web {

/// The page's frame loop: `frame` runs on the browser's animation frames
/// (in step with the display, paused while the page is hidden) and returns
/// how long the loop may rest after it: 0 for the next animation frame;
/// more to ask for none until Wake is called or that many seconds have
/// passed (infinity: until woken). A page whose screen is still thus costs
/// the browser nothing between its frames. After the first frame the page
/// gets the performance mark "pounce-first-frame" (the browser test
/// measures start-up by it). The frames start once the caller gives the
/// page back, and run for as long as the loop lives.
class AnimationFrames {
public:
    using Frame = std::function<double()>;

    explicit AnimationFrames(Frame frame);
    ~AnimationFrames();
    AnimationFrames(const AnimationFrames&) = delete;
    AnimationFrames& operator=(const AnimationFrames&) = delete;

    /// Ends a rest: the frame runs on the next animation frame. Whatever
    /// may change what a resting page would show calls it (input, posted
    /// work); a call while the loop runs changes nothing.
    void Wake();

private:
    static int OnAnimationFrame(double, void* loop);
    static void OnRestOver(void* loop);
    void RunFrame();
    void RestFor(double seconds);

    Frame frame_;
    long frameRequest_ = 0; // the animation frame asked for; 0: resting
    long restTimer_ = 0;    // the timeout that ends a timed rest; 0: none
    bool marked_ = false;
};

} // namespace Engine::Web
