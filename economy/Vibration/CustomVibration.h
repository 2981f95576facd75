#pragma once

#include "platform/services/AndroidBridge.h"

#include <cstdint>
#include <vector>

/// Drives the Android vibrator through the engine's Android bridge
/// (Services::AndroidBridge): obtains the vibrator once, reads the device's
/// API level afresh for every call, and uses the effect-based calls from
/// level 26 on and the older ones below. Elsewhere (no Android device, or no
/// bridge provided, as on desktops) nothing vibrates; a one-shot buzz is
/// shown on the screen instead where the device provides a
/// Services::ScreenBuzz (the desktop).
///
/// Static on purpose: the handles are obtained once and kept for the run.
class CustomVibration {
public:
    CustomVibration() = delete;

    /// Obtains the Android handles; only the first call does anything.
    static void Init();
    /// A 50 ms buzz: the catch.
    static void VibratePop();
    /// A 100 ms buzz.
    static void VibratePeek();
    /// Two 50 ms pulses 50 ms apart.
    static void VibrateNope();
    static void Vibrate(std::int64_t milliseconds);
    /// `pattern` alternates off and on times in ms, starting with an off
    /// time; `repeat` is the index to repeat from, -1 for no repeat.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    /// Whether the device has a vibrator; false before Init and off Android.
    static bool HasVibrator();
    /// The platform's default short vibration on phones (Android and iOS).
    static void Vibrate();
    /// The Android API level read from the operating-system description
    /// ("API-" and the two digits after it); 0 off Android or when unreadable.
    static int AndroidVersion();

    /// For tests only: forgets the handles and that Init ran, as a new
    /// process would.
    static void ResetForTests();

private:
    using Handle = Services::AndroidBridge::Handle;

    static Services::AndroidBridge* Bridge();

    static inline Handle playerActivityClass;
    static inline Handle currentActivity;
    static inline Handle vibrator;
    static inline Handle context;
    static inline Handle vibrationEffect;
    static inline bool initialized = false;
};
