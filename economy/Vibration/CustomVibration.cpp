/*
 * Buzzes the phone by calling Android's Java objects through a bridge. On Android, Init must run
 * first: it fetches the handles that the timed and pattern calls, Cancel and HasVibrator work on,
 * and without them these do nothing. Bridge gives null on other platforms, where only the timed
 * call has a substitute, the shake on the screen. The Vibrate without arguments goes through
 * Handheld instead and needs no Init.
 */
#include "economy/Vibration/CustomVibration.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Handheld.h"
#include "platform/services/Platform.h"
#include "platform/services/ScreenBuzz.h"

#include <cctype>
#include <string>

namespace {

using Services::AndroidBridge;
using Services::RuntimePlatform;

// Android has VibrationEffect from API level 26 on; Init and both Vibrate overloads must use the
// same bound, or an effect would be asked of a class never looked up.
constexpr int kEffectsFromLevel = 26;
constexpr std::int64_t kPopMilliseconds = 50;
constexpr std::int64_t kPeekMilliseconds = 100;
// Tells createOneShot to use the device's own default strength.
constexpr std::int32_t kDefaultAmplitude = -1;

/// The device, when one is provided and it runs on `platform`.
const Services::DeviceInfo* DeviceOn(RuntimePlatform platform) {
    const auto* device = Services::Platform::Find<Services::DeviceInfo>();
    return device && device->Platform() == platform ? device : nullptr;
}

bool RunsOn(RuntimePlatform platform) {
    return DeviceOn(platform) != nullptr;
}

} // namespace

AndroidBridge* CustomVibration::Bridge() {
    return RunsOn(RuntimePlatform::Android) ? Services::Platform::Find<AndroidBridge>() : nullptr;
}

int CustomVibration::AndroidVersion() {
    const Services::DeviceInfo* android = DeviceOn(RuntimePlatform::Android);
    if (!android) {
        return 0;
    }
    const std::string system = android->OperatingSystem();
    const std::size_t marker = system.find("API-");
    // The marker takes four characters and the level two more: "API-33" at position 0 needs a size
    // of 6 and gives 33, while "API-3" is too short and gives 0. As 0 is below kEffectsFromLevel,
    // an unknown level takes the older calls.
    if (marker == std::string::npos || marker + 6 > system.size()) {
        return 0;
    }
    const char tens = system[marker + 4];
    const char ones = system[marker + 5];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones))) {
        return 0;
    }
    return (tens - '0') * 10 + (ones - '0');
}

void CustomVibration::Init() {
    if (initialized) {
        return;
    }
    if (AndroidBridge* bridge = Bridge()) {
        playerActivityClass = bridge->PlayerActivityClass();
        // The order matters: the activity is read from the player's class, and the vibrator and
        // the context are then asked of the activity.
        currentActivity = bridge->GetStaticObjectField(playerActivityClass, "currentActivity");
        vibrator = bridge->CallObjectMethod(currentActivity, "getSystemService", {std::string("vibrator")});
        context = bridge->CallObjectMethod(currentActivity, "getApplicationContext", {});
        if (AndroidVersion() >= kEffectsFromLevel) {
            vibrationEffect = bridge->FindClass("android.os.VibrationEffect");
        }
    }
    // Set even when there was no bridge, so later calls do not try again.
    initialized = true;
}

void CustomVibration::VibratePop() {
    Vibrate(kPopMilliseconds);
}

void CustomVibration::VibratePeek() {
    Vibrate(kPeekMilliseconds);
}

void CustomVibration::VibrateNope() {
    // The pattern alternates waiting and buzzing: no wait, 50 ms on, 50 ms off, 50 ms on, 150 ms
    // in all. The -1 plays it once.
    Vibrate({0, 50, 50, 50}, -1);
}

// Without the vibrator (before Init) there is nothing to call on. A device
// with no Android vibrator may show the buzz on its screen (a desktop).
void CustomVibration::Vibrate(std::int64_t milliseconds) {
    AndroidBridge* bridge = Bridge();
    if (!bridge) {
        if (auto* buzz = Services::Platform::Find<Services::ScreenBuzz>()) {
            buzz->Shake(milliseconds);
        }
        return;
    }
    if (!vibrator) {
        return;
    }
    if (AndroidVersion() >= kEffectsFromLevel) {
        const Handle effect =
            bridge->CallStaticObjectMethod(vibrationEffect, "createOneShot", {milliseconds, kDefaultAmplitude});
        bridge->CallVoidMethod(vibrator, "vibrate", {effect});
    } else {
        bridge->CallVoidMethod(vibrator, "vibrate", {milliseconds});
    }
}

// `repeat` is the index in `pattern` to start over from, or -1 for none; a repeating pattern runs
// until Cancel.
void CustomVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    AndroidBridge* bridge = Bridge();
    if (!bridge || !vibrator) {
        return;
    }
    if (AndroidVersion() >= kEffectsFromLevel) {
        const Handle effect =
            bridge->CallStaticObjectMethod(vibrationEffect, "createWaveform", {pattern, std::int32_t{repeat}});
        bridge->CallVoidMethod(vibrator, "vibrate", {effect});
    } else {
        bridge->CallVoidMethod(vibrator, "vibrate", {pattern, std::int32_t{repeat}});
    }
}

void CustomVibration::Cancel() {
    AndroidBridge* bridge = Bridge();
    if (bridge && vibrator) {
        bridge->CallVoidMethod(vibrator, "cancel", {});
    }
}

bool CustomVibration::HasVibrator() {
    AndroidBridge* bridge = Bridge();
    if (!bridge || !context) {
        return false;
    }
    const Handle contextClass = bridge->FindClass("android.content.Context");
    const std::string service = bridge->GetStaticStringField(contextClass, "VIBRATOR_SERVICE");
    // Asks for the service anew through the context, so the answer does not rest on the vibrator
    // handle kept by Init.
    const Handle found = bridge->CallObjectMethod(context, "getSystemService", {service});
    // An empty handle ends the test before hasVibrator is called on it.
    return found && bridge->CallBooleanMethod(found, "hasVibrator", {});
}

void CustomVibration::Vibrate() {
    if (!RunsOn(RuntimePlatform::Android) && !RunsOn(RuntimePlatform::IPhonePlayer)) {
        return;
    }
    if (Services::Handheld* handheld = Services::Platform::Find<Services::Handheld>()) {
        handheld->Vibrate();
    }
}

// The flag must be cleared along with the handles, or the next Init would return early and leave
// them empty.
void CustomVibration::ResetForTests() {
    playerActivityClass = {};
    currentActivity = {};
    vibrator = {};
    context = {};
    vibrationEffect = {};
    initialized = false;
}
