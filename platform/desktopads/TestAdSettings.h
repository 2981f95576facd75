#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace Services::DesktopAds {

/// How the desktop's test ads behave (assets/settings.json, "ads" /
/// "testAds"): for trying the failure roads by hand and in tests.
struct TestAdSettings {
    /// Every load completes with a failure ("no fill").
    bool failLoads = false;
    /// Whether there is a network (a browser says so); without one a load
    /// fails, as a real network's would. Unset: always.
    std::function<bool()> hasNetwork = {};
    /// Every show fails without showing anything.
    bool failShows = false;
    /// Seconds a test ad must be watched to earn its reward.
    float countdownSeconds = 5.0f;
    /// Real seconds a load (and the consent update) takes.
    float loadSeconds = 1.0f;
    /// Real seconds before the close button of an AdMob test ad and the skip
    /// button of an Orbit test ad appear (closing or skipping earns nothing
    /// until the countdown ends).
    float earlyExitSeconds = 3.0f;
};

/// What a load says when there is no network.
inline constexpr const char* kNoNetwork = "No network: ads load again once the device is online";

inline bool HasNetwork(const TestAdSettings& settings) {
    return !settings.hasNetwork || settings.hasNetwork();
}

/// Finishes an overlay once it is built (the app gives its labels the font
/// of the interface language).
using OverlayDressing = std::function<void(Engine::GameObject& overlay)>;

} // namespace Services::DesktopAds
