/*
 * Plays a timed script against the running game, one frame a pass. Each pass of Play reads the
 * game clock, lifts what an earlier pass pressed, hands the due steps to Do in their written
 * order, lets Paw add a repeated pounce and then runs the frame, so the touches are set before the
 * frame sees them. next_ marks the first step not yet done, and delay_ moves later steps back by
 * the time spent in Wait. A false from Do ends the run as failed.
 */
#include "app/ScriptPlayer.h"

#include "app/OnScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/ui/Layout.h"

#include <chrono>
#include <system_error>

namespace Game {
namespace {

// Steps due at a frame's start time, give or take the clock's rounding.
constexpr double kDueSlack = 1e-6;
// A service that has not answered in a minute of real time will not.
constexpr auto kLongestWait = std::chrono::minutes(1);

} // namespace

ScriptPlayer::ScriptPlayer(Engine::Sdl::Application& app, Engine::World& world, PlayScript script, Settings settings)
    : app_(app), world_(world), script_(std::move(script)), settings_(std::move(settings)), paw_(world, app.Touches()) {
}

bool ScriptPlayer::Play() {
    std::error_code error;
    std::filesystem::create_directories(settings_.screenshots, error);
    while (next_ < script_.steps.size()) {
        const double now = world_.Time().UnscaledTime();
        // Pounce gives up while its finger is still down, so the last paw is lifted before a step
        // or Paw can ask for another.
        paw_.Lift();
        // Remembered separately because tapDown_ is cleared just below, while the step loop still
        // has to know that the finger came up in this frame.
        const bool tapLifting = tapDown_;
        if (tapDown_) {
            app_.Touches().Release(kTapFinger);
            tapDown_ = false;
        }
        // The slack keeps rounding from costing a frame: at 0.2999999 s a step written for 0.3
        // already counts as due.
        while (next_ < script_.steps.size() && script_.steps[next_].time + delay_ <= now + kDueSlack) {
            const PlayScript::Step& step = script_.steps[next_];
            if (step.action == PlayScript::Action::Tap && tapLifting) {
                break; // the last tap's finger comes up first, in this frame
            }
            if (!Do(step)) {
                return false;
            }
            ++next_;
        }
        if (next_ == script_.steps.size()) {
            break;
        }
        Paw(now);
        app_.RunFrame(kFrame);
        if (app_.QuitRequested()) {
            Engine::Log::Info("Script: the window was closed before the last step");
            return false;
        }
        if (settings_.realTime) {
            app_.WaitForNextFrame();
        }
    }
    return true;
}

bool ScriptPlayer::Do(const PlayScript::Step& step) {
    const double now = world_.Time().UnscaledTime();
    switch (step.action) {
    case PlayScript::Action::Screenshot: {
        const std::filesystem::path file = settings_.screenshots / step.name;
        if (!app_.SaveScreenshot(file, settings_.screenshotScale)) {
            return false;
        }
        ++screenshots_;
        Engine::Log::Info(Engine::Format("Script %.2f s: screenshot %s", now, file.string().c_str()));
        return true;
    }
    case PlayScript::Action::Tap:
        return Tap(step);
    case PlayScript::Action::Paw:
        // Finding nothing to catch is logged and the run goes on, unlike a tap, whose missing
        // target ends it.
        if (const auto at = paw_.Pounce()) {
            Engine::Log::Info(Engine::Format("Script %.2f s: paw at %.0f, %.0f", now, static_cast<double>(at->x),
                                             static_cast<double>(at->y)));
        } else {
            Engine::Log::Info(Engine::Format("Script %.2f s: no catchable in reach of the paw", now));
        }
        return true;
    case PlayScript::Action::PawEvery:
        pawInterval_ = step.interval;
        // Due at once: Paw runs after the steps of the same pass, so the first pounce is tried
        // before this frame runs.
        nextPaw_ = now;
        return true;
    case PlayScript::Action::PawStop:
        pawInterval_ = 0.0;
        return true;
    case PlayScript::Action::WaitFor:
    case PlayScript::Action::WaitGone:
        return Wait(step);
    }
    return true;
}

bool ScriptPlayer::Wait(const PlayScript::Step& step) {
    const double start = world_.Time().UnscaledTime();
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    const bool wantOnScreen = step.action == PlayScript::Action::WaitFor;
    // WaitFor loops while the object is absent, WaitGone while it is present. If the condition
    // already holds, no frame runs and delay_ grows by nothing.
    while (FindOnScreen(world_, step.name).has_value() != wantOnScreen) {
        if (std::chrono::steady_clock::now() > giveUp || app_.QuitRequested()) {
            Engine::Log::Error(Engine::Format("Script line %d: '%s' %s within a minute", step.line, step.name.c_str(),
                                              wantOnScreen ? "did not come on screen" : "stayed on screen"));
            return false;
        }
        app_.RunFrame(kFrame);
        app_.WaitForNextFrame();
    }
    const double now = world_.Time().UnscaledTime();
    // Waits add up. One that lasts from 5.0 to 7.5 s adds 2.5, so a step written for 6.0 is then
    // due at 8.5.
    delay_ += now - start;
    Engine::Log::Info(Engine::Format("Script %.2f s: waited %.2f s for %s%s", now, now - start,
                                     wantOnScreen ? "" : "no ", step.name.c_str()));
    return true;
}

bool ScriptPlayer::Tap(const PlayScript::Step& step) {
    const double now = world_.Time().UnscaledTime();
    const std::optional<OnScreenObject> found = FindOnScreen(world_, step.name);
    if (!found) {
        Engine::Log::Error(Engine::Format("Script line %d: no '%s' on the screen to tap at %.2f s", step.line,
                                          step.name.c_str(), now));
        return false;
    }
    const Engine::Rect& rect = found->rect;
    // The fractions scale the rectangle: 0.45, 0.5 on one at 100, 40 that is 200 wide and 50 high
    // gives 190, 65.
    const Engine::Vector2 at{rect.x + step.at.x * rect.width, rect.y + step.at.y * rect.height};
    app_.Touches().Press(kTapFinger, at);
    tapDown_ = true;
    Engine::Log::Info(Engine::Format("Script %.2f s: tap %s at %.0f, %.0f", now, step.name.c_str(),
                                     static_cast<double>(at.x), static_cast<double>(at.y)));
    return true;
}

void ScriptPlayer::Paw(double now) {
    if (pawInterval_ <= 0.0 || now + kDueSlack < nextPaw_) {
        return;
    }
    paw_.Pounce();
    // Counted from the due time and not from now, so frame rounding does not pile up: 0.35 from
    // 3.6 gives 3.95, then 4.30. The beat moves on even when the pounce caught nothing.
    nextPaw_ += pawInterval_;
}

} // namespace Game
