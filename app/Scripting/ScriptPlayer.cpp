/*
 * Runs a script's steps against the game's own clock, frame by frame. Play is the loop: it lifts
 * fingers that are done, carries out the due steps through Do, lets the repeating paw and the cat
 * act, runs one frame and has Watch log what changed. Do hands taps and holds to Press and waits
 * to Wait, which runs frames of its own and adds the time they took to delay_, the shift that Play
 * applies to later steps. A step that returns false ends the run. Three sources share one touch
 * tracker, each with its own finger numbers: the script's finger, the paw and the cat.
 */
#include "app/Scripting/ScriptPlayer.h"

#include "app/Scripting/OnScreen.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "ui/PopUps/PopUp.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace Game {
namespace {

// Steps due at a frame's start time, give or take the clock's rounding.
constexpr double kDueSlack = 1e-6;
// A service that has not answered in a minute of real time will not.
constexpr auto kLongestWait = std::chrono::minutes(1);

/// The screens, pop-ups and overlays shown now, in the order they were made.
std::string WhatIsOnScreen(const Engine::World& world, Engine::Sdl::Application& app) {
    // Canvases come first, then pop-ups, then the share sheet, which is asked of the app and not
    // found in the world. An empty screen reads "nothing", which differs from the empty string
    // Watch starts with, so the first frame is logged even then.
    std::string shown;
    const auto add = [&shown](const Engine::Component& component) {
        const Engine::GameObject& object = component.GetGameObject();
        // Objects that are hidden, or on their way to being destroyed, do not count as shown.
        if (object.ActiveInHierarchy() && !object.IsDestroying()) {
            shown += (shown.empty() ? "" : ", ") + object.Name();
        }
    };
    std::vector<Engine::UI::Canvas*> canvases;
    world.FindComponents(canvases);
    for (const auto* canvas : canvases) {
        add(*canvas);
    }
    std::vector<UI::PopUps::PopUp*> popUps;
    world.FindComponents(popUps);
    for (const auto* popUp : popUps) {
        add(*popUp);
    }
    if (app.ShareSheet().IsOpen()) {
        shown += (shown.empty() ? "" : ", ") + std::string("Share Sheet");
    }
    return shown.empty() ? "nothing" : shown;
}

} // namespace

// The seed is read from settings_, since the parameter has been moved from by then; this relies on
// settings_ being declared before cat_. The app and the world are kept by reference and must
// outlive the player.
ScriptPlayer::ScriptPlayer(Engine::Sdl::Application& app, Engine::World& world, PlayScript script, Settings settings)
    : app_(app), world_(world), script_(std::move(script)), settings_(std::move(settings)), paw_(world, app.Touches()),
      cat_(app.Touches(), world.Screen(), settings_.seed,
           [&world](std::vector<Engine::Rect>& controls) { ControlsInView(world, controls); }) {}

bool ScriptPlayer::Play() {
    std::error_code error;
    // With an error_code this does not throw when the folder cannot be made, and the run goes on.
    std::filesystem::create_directories(settings_.screenshots, error);
    while (next_ < script_.steps.size()) {
        const double now = world_.Time().UnscaledTime();
        // Must come before the steps and Paw below: Pounce does nothing while its finger is still
        // down.
        paw_.Lift();
        const bool lifting = fingerDown_ && now + kDueSlack >= releaseAt_;
        if (lifting) {
            app_.Touches().Release(kTapFinger);
            fingerDown_ = false;
        }
        // Several steps may be done before one frame. The slack lets a step at 1.0 s run in a
        // frame whose clock reads a hair under 1.0.
        while (next_ < script_.steps.size() && script_.steps[next_].time + delay_ <= now + kDueSlack) {
            const PlayScript::Step& step = script_.steps[next_];
            const bool pressing = step.action == PlayScript::Action::Tap || step.action == PlayScript::Action::Hold;
            // Two taps both written for 1.0 s: the first goes down in one frame, comes up in the
            // next, and the second goes down in the one after. Breaking off, rather than skipping,
            // holds back the steps behind it too and keeps their order.
            if (pressing && (lifting || fingerDown_)) {
                break; // the finger comes up first, in a frame of its own
            }
            if (!Do(step)) {
                return false;
            }
            ++next_;
        }
        // No frame follows the last step, so a press whose effect matters needs a later step after
        // it.
        if (next_ == script_.steps.size()) {
            break;
        }
        Paw(now);
        cat_.Step(now);
        app_.RunFrame(kFrame);
        Watch(now);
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
    // Read again here, because a Wait done in the same pass of Play has moved the clock on.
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
    case PlayScript::Action::Hold:
        return Press(step);
    case PlayScript::Action::Paw:
        if (const auto at = paw_.Pounce()) {
            Engine::Log::Info(Engine::Format("Script %.2f s: paw at %.0f, %.0f", now, static_cast<double>(at->x),
                                             static_cast<double>(at->y)));
        } else {
            // Finding nothing to catch is logged but does not fail the script, unlike a tap whose
            // object is missing.
            Engine::Log::Info(Engine::Format("Script %.2f s: no catchable in reach of the paw", now));
        }
        return true;
    case PlayScript::Action::PawEvery:
        pawInterval_ = step.interval;
        // The first paw is due at once and does not wait for an interval to pass.
        nextPaw_ = now;
        return true;
    case PlayScript::Action::PawStop:
        pawInterval_ = 0.0;
        return true;
    case PlayScript::Action::Cat:
        cat_.Start(step.interval, now);
        Engine::Log::Info(Engine::Format("Script %.2f s: a cat paws about %g times a second", now, step.interval));
        return true;
    case PlayScript::Action::CatStop: {
        cat_.Stop();
        // Start does not reset these figures, so they add up over all the cat's visits in a run.
        const RandomPaws::Figures& cat = cat_.Counts();
        Engine::Log::Info(Engine::Format("Script %.2f s: the cat goes after %d paws", now, cat.paws));
        Engine::Log::Info(Engine::Format("Script %.2f s: of them %d rests of 2 s or more (%d on or around a control), "
                                         "%d bursts, %d swipes, %d with several pads; and %d keys",
                                         now, cat.longRests, cat.longRestsOnControls, cat.bursts, cat.swipes,
                                         cat.severalPads, cat.keys));
        return true;
    }
    case PlayScript::Action::WaitFor:
    case PlayScript::Action::WaitGone:
        return Wait(step);
    }
    return true;
}

bool ScriptPlayer::Wait(const PlayScript::Step& step) {
    const double start = world_.Time().UnscaledTime();
    // Two clocks are at work: real time decides when to give up, while start and delay_ are in
    // game time.
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    const bool wantOnScreen = step.action == PlayScript::Action::WaitFor;
    // The condition is tested first, so a wait that is already met runs no frame and adds no
    // delay.
    while (FindOnScreen(world_, step.name).has_value() != wantOnScreen) {
        if (std::chrono::steady_clock::now() > giveUp || app_.QuitRequested()) {
            Engine::Log::Error(Engine::Format("Script line %d: '%s' %s within a minute", step.line, step.name.c_str(),
                                              wantOnScreen ? "did not come on screen" : "stayed on screen"));
            return false;
        }
        app_.RunFrame(kFrame);
        Watch(world_.Time().UnscaledTime());
        // Paced by the clock even when realTime is off: a service answers in real time, and
        // unpaced frames would race game time ahead meanwhile.
        app_.WaitForNextFrame();
    }
    const double now = world_.Time().UnscaledTime();
    // If a wait at 5 s takes 2.5 s, a tap written for 6 s is due at 8.5 s. Delays of several waits
    // add up.
    delay_ += now - start;
    Engine::Log::Info(Engine::Format("Script %.2f s: waited %.2f s for %s%s", now, now - start,
                                     wantOnScreen ? "" : "no ", step.name.c_str()));
    return true;
}

bool ScriptPlayer::Press(const PlayScript::Step& step) {
    const double now = world_.Time().UnscaledTime();
    const std::optional<OnScreenObject> found = FindOnScreen(world_, step.name);
    if (!found) {
        Engine::Log::Error(Engine::Format("Script line %d: no '%s' on the screen to tap at %.2f s", step.line,
                                          step.name.c_str(), now));
        return false;
    }
    const Engine::Rect& rect = found->rect;
    // Across from where its reader starts: a slider's end means the same value in every language.
    const std::optional<Engine::UI::Placement> placement = Engine::UI::PlacementOf(*found->object);
    // In a mirrored layout an X of 0.9 becomes 0.1 of the width from the left. An object without a
    // placement takes X as written.
    const float across = placement && placement->mirrored ? 1.0f - step.at.x : step.at.x;
    // Inside it, its far edges too (the rectangle ends just short of them).
    const Engine::Vector2 at{std::min(rect.x + across * rect.width, rect.XMax() - 0.5f),
                             std::min(rect.y + step.at.y * rect.height, rect.YMax() - 0.5f)};
    app_.Touches().Press(kTapFinger, at);
    fingerDown_ = true;
    const bool hold = step.action == PlayScript::Action::Hold;
    // Play looks at releaseAt_ only at the start of a frame, so a tap due at now is still down for
    // the frame about to run.
    releaseAt_ = hold ? now + step.interval : now; // a tap comes up in the next frame
    Engine::Log::Info(Engine::Format("Script %.2f s: %s %s at %.0f, %.0f", now, hold ? "hold" : "tap",
                                     step.name.c_str(), static_cast<double>(at.x), static_cast<double>(at.y)));
    return true;
}

void ScriptPlayer::Watch(double now) {
    const std::string shown = WhatIsOnScreen(world_, app_);
    if (shown != onScreen_) {
        onScreen_ = shown;
        Engine::Log::Info(Engine::Format("Script %.2f s: on screen: %s", now, shown.c_str()));
    }
    const auto* level = world_.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    // -1 stands for no running level. It is stored without a log line, and since it differs from
    // 0, the next play logs its opening score.
    const int points = level && level->IsLevelRunning() ? level->EarnedPoints() : -1;
    if (points != points_) {
        points_ = points;
        if (points >= 0) {
            Engine::Log::Info(Engine::Format("Script %.2f s: the play has %d points", now, points));
        }
    }
}

void ScriptPlayer::Paw(double now) {
    if (pawInterval_ <= 0.0 || now + kDueSlack < nextPaw_) {
        return;
    }
    paw_.Pounce();
    // Added to the planned time so the beat does not drift: every 0.5 s from 2.0 s means 2.0, 2.5,
    // 3.0. A pounce that finds nothing uses up its turn as well.
    nextPaw_ += pawInterval_;
}

} // namespace Game
