#pragma once

#include "platform/desktopads/OverlayKit.h"
#include "platform/desktopads/TestAdSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class World;
namespace UI {
class Button;
}
} // namespace Engine

namespace Services::DesktopAds {

/// How a test ad ended.
enum class TestAdOutcome {
    /// Closed after the countdown: the reward is earned.
    Watched,
    /// Closed before the countdown ended: nothing is earned.
    ClosedEarly,
    /// Skipped (the second network's skip button): nothing is earned.
    Skipped,
};

/// What a network's test ad looks like and lets the viewer do.
struct TestAdLook {
    std::string networkName;
    float countdownSeconds = 5.0f;
    /// When the early way out appears: AdMob's close, Orbit's skip.
    float earlyExitSeconds = 3.0f;
    /// Orbit: a skip button appears early and the close only after the
    /// countdown. AdMob: the close button appears early (closing then earns
    /// nothing), as real rewarded ads do.
    bool skippable = false;
    /// The user allowed personalised ads in the consent form.
    bool personalised = false;
};

/// A full-screen test ad, as the networks' own test modes show one: "Test
/// ad", the network's name, a countdown of real seconds to the reward, and
/// the buttons that appear as real ads bring them. It takes every tap while
/// it is up, and goes once it reports how it ended.
class TestAdOverlay final : public Engine::Component {
public:
    using Finished = std::function<void(TestAdOutcome)>;

    static TestAdOverlay& Show(Engine::World& world, const TestAdLook& look, const OverlayDressing& dressing,
                               Finished onFinished);

    float SecondsLeft() const { return secondsLeft_; }
    Engine::UI::Button* CloseButton() const { return close_.Get(); }
    Engine::UI::Button* SkipButton() const { return skip_.Get(); }

protected:
    void OnFrame() override;

private:
    void Refresh();
    void Finish(TestAdOutcome outcome);

    TestAdLook look_;
    float secondsShown_ = 0.0f;
    float secondsLeft_ = 0.0f;
    Finished onFinished_;
    Engine::Ref<OverlayText> countdown_;
    Engine::Ref<Engine::UI::Button> close_;
    Engine::Ref<Engine::UI::Button> skip_;
    bool rewardShown_ = false;
    bool finished_ = false;
};

} // namespace Services::DesktopAds
