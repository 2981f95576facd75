/*
 * Checks how a catch becomes a buzz on each kind of device. VibrateController looks at the stored
 * on/off setting and passes the buzz to CustomVibration, which picks the Android calls by API
 * level, read from the system description. A recording bridge notes these calls as text, so tests
 * compare whole call lists, order included. Both classes keep static state, so each test starts
 * and ends with a reset and sets its device before the first buzz. Desktops get a screen shake
 * instead, if a service for it is provided.
 */
#include "economy/Vibration/CustomVibration.h"
#include "economy/Vibration/VibrateController.h"
#include "platform/engine/Log.h"
#include "platform/services/Handheld.h"
#include "platform/services/ScreenBuzz.h"
#include "tests/support/FakeDeviceInfo.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/RecordingAndroidBridge.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Mechanics::Vibration::VibrateController;
using Services::RuntimePlatform;
using Strings = std::vector<std::string>;

// The calls that obtain the vibrator, in order. They come once per run, so they stand at the front
// of a test's list unless it clears them.
const Strings kInitBelow26 = {"PlayerActivityClass()", "PlayerActivity.currentActivity",
                              "currentActivity.getSystemService(\"vibrator\")",
                              "currentActivity.getApplicationContext()"};
Strings InitFrom26() {
    Strings calls = kInitBelow26;
    // From level 26 on, buzzes are built as effect objects, so that class is looked up as well.
    calls.push_back("FindClass(android.os.VibrationEffect)");
    return calls;
}

/// A phone (or a desktop) with a fresh run: nothing obtained yet.
class VibrationTest : public ::testing::Test {
protected:
    VibrationTest() {
        // The handles are obtained once and kept in statics. Without the reset, a test would miss
        // the obtaining calls it expects because an earlier one had already made them.
        VibrateController::ResetForTests();
        CustomVibration::ResetForTests();
    }
    ~VibrationTest() override {
        VibrateController::ResetForTests();
        CustomVibration::ResetForTests();
    }
    // Changes the fake that is already provided. Call it before anything obtains the vibrator,
    // since the level decides which handles are fetched.
    void RunOn(RuntimePlatform platform, const std::string& system) {
        device.platform = platform;
        device.operatingSystem = system;
    }

    Testing::ProvidedPreferences preferences;
    Testing::FakeDeviceInfo device{RuntimePlatform::Android, "Android OS 13 / API-33 (TQ3A.230901.001/10750268)"};
    // Declared after the fake it refers to, so it is destroyed first and the service is never left
    // pointing at a dead object. The bridge below follows the same order.
    Services::ProvidedService<Services::DeviceInfo> providedDevice{device};
    Testing::RecordingAndroidBridge android;
    Services::ProvidedService<Services::AndroidBridge> providedBridge{android};
    Engine::LogCapture log;
};

TEST_F(VibrationTest, ACatchWithNoStoredSettingBuzzes50MillisecondsAndObtainsTheVibratorOnce) {
    VibrateController::Vibrate();
    VibrateController::Vibrate();
    Strings expected = InitFrom26();
    // Each buzz makes a new effect, but the handles in front appear only once for both.
    for (int i = 0; i < 2; ++i) {
        expected.push_back("android.os.VibrationEffect.createOneShot(50L, -1)");
        expected.push_back("vibrator.vibrate(createOneShot)");
    }
    EXPECT_EQ(android.calls, expected);
    EXPECT_EQ(log.Count("[VibrateController] Vibrate"), 2);
}

TEST_F(VibrationTest, WithVibrationSwitchedOffACatchNeitherBuzzesNorLogs) {
    preferences.store.SetString(VibrateController::VIBRATION_STATE_KEY, "false");
    VibrateController::Vibrate();
    // The setting is looked at after the vibrator has been obtained, so switching off stops the
    // buzz and its log line but not the setup.
    EXPECT_EQ(android.calls, InitFrom26()) << "the handles are still obtained";
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(VibrationTest, SwitchingTwiceComesBackAndAnnouncesEachStoredSetting) {
    std::vector<bool> announced;
    const auto token =
        VibrateController::OnUpdateVibrationState.Subscribe([&](bool state) { announced.push_back(state); });
    EXPECT_TRUE(VibrateController::GetStateVibration());
    VibrateController::SwitchVibrationState();
    EXPECT_EQ(preferences.store.GetString("vibrationState"), "false");
    VibrateController::SwitchVibrationState();
    EXPECT_EQ(preferences.store.GetString("vibrationState"), "true");
    // The event is static and outlives this test, while the handler holds a reference to the local
    // vector. Left subscribed, it would write to a dead object on the next switch.
    VibrateController::OnUpdateVibrationState.Unsubscribe(token);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
}

TEST_F(VibrationTest, AStoredSettingThatIsNoJsonBooleanCountsAsOn) {
    // These are not booleans even where they look like one: 0 is a number, and the quoted false is
    // a JSON string.
    for (const char* stored : {"", "maybe", "0", "\"false\""}) {
        preferences.store.SetString("vibrationState", stored);
        EXPECT_TRUE(VibrateController::GetStateVibration()) << stored;
    }
    preferences.store.SetString("vibrationState", " false ");
    EXPECT_FALSE(VibrateController::GetStateVibration()) << "JSON allows blanks around the value";
}

struct Level {
    const char* system;
    int level;
};

class ApiLevelTest : public VibrationTest, public ::testing::WithParamInterface<Level> {};

// Exactly two digits are taken, so API-104 gives 10 and API-2, with only one, gives 0. Only the
// first marker counts: API-x9 / API-30 gives 0, although the second one would be readable.
TEST_P(ApiLevelTest, IsTheTwoDigitsAfterTheFirstApiMarker) {
    RunOn(RuntimePlatform::Android, GetParam().system);
    EXPECT_EQ(CustomVibration::AndroidVersion(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ApiLevelTest,
                         ::testing::Values(Level{"Android OS 13 / API-33 (TQ3A/9)", 33}, Level{"API-26", 26},
                                           Level{"Android OS 7.1.1 / API-25 (NMF26F)", 25}, Level{"API-2", 0},
                                           Level{"API-x9 / API-30", 0}, Level{"Android OS 99 / API-104", 10},
                                           Level{"Android", 0}, Level{"", 0}));

// The platform is asked before the text, so a description that looks like Android's cannot turn on
// the Android calls.
TEST_F(VibrationTest, OffAndroidTheLevelIsZeroWhateverTheDescriptionSays) {
    RunOn(RuntimePlatform::LinuxPlayer, "API-33");
    EXPECT_EQ(CustomVibration::AndroidVersion(), 0);
}

struct Buzz {
    const char* name;
    int level;
    void (*buzz)();
    Strings calls;
};

class BuzzTest : public VibrationTest, public ::testing::WithParamInterface<Buzz> {};

TEST_P(BuzzTest, UsesTheEffectsFromLevel26AndTheOldCallsBelow) {
    RunOn(RuntimePlatform::Android, "Android / API-" + std::to_string(GetParam().level));
    // Obtains the handles for the level just set; clearing the list afterwards leaves only the
    // calls of the buzz itself to compare.
    CustomVibration::Init();
    android.calls.clear();
    GetParam().buzz();
    EXPECT_EQ(android.calls, GetParam().calls);
}

// 26 and 25 sit on either side of the change of calls. The nope pattern is the same in both forms:
// no wait, 50 ms on, 50 off, 50 on, so 150 ms in all.
INSTANTIATE_TEST_SUITE_P(
    Levels, BuzzTest,
    ::testing::Values(Buzz{"PopAt26",
                           26,
                           CustomVibration::VibratePop,
                           {"android.os.VibrationEffect.createOneShot(50L, -1)", "vibrator.vibrate(createOneShot)"}},
                      Buzz{"PopAt25", 25, CustomVibration::VibratePop, {"vibrator.vibrate(50L)"}},
                      Buzz{"PeekAt34",
                           34,
                           CustomVibration::VibratePeek,
                           {"android.os.VibrationEffect.createOneShot(100L, -1)", "vibrator.vibrate(createOneShot)"}},
                      Buzz{"NopeAt26",
                           26,
                           CustomVibration::VibrateNope,
                           {"android.os.VibrationEffect.createWaveform([0L, 50L, 50L, 50L], -1)",
                            "vibrator.vibrate(createWaveform)"}},
                      Buzz{"NopeAt21", 21, CustomVibration::VibrateNope, {"vibrator.vibrate([0L, 50L, 50L, 50L], -1)"}},
                      Buzz{"CancelAt30", 30, CustomVibration::Cancel, {"vibrator.cancel()"}}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(VibrationTest, HasVibratorAsksTheContextsVibratorServiceOnlyAfterInit) {
    android.hasVibrator = false;
    EXPECT_FALSE(CustomVibration::HasVibrator());
    // The empty list shows that the answer did not come from the device, which was never asked.
    EXPECT_TRUE(android.calls.empty()) << "before Init there is no context to ask";

    CustomVibration::Init();
    android.calls.clear();
    android.hasVibrator = true;
    EXPECT_TRUE(CustomVibration::HasVibrator());
    EXPECT_EQ(android.calls,
              (Strings{"FindClass(android.content.Context)", "android.content.Context.VIBRATOR_SERVICE",
                       "getApplicationContext.getSystemService(\"vibrator\")", "vibrator.hasVibrator()"}));
}

// The bridge is provided here too, so the empty call list shows that the platform check alone
// keeps the calls back.
TEST_F(VibrationTest, OnADesktopNothingVibratesAndThereIsNoVibrator) {
    RunOn(RuntimePlatform::LinuxPlayer, "Linux 6.1.0");
    VibrateController::Vibrate();
    CustomVibration::VibrateNope();
    EXPECT_FALSE(CustomVibration::HasVibrator());
    EXPECT_TRUE(android.calls.empty());
    EXPECT_EQ(log.Count("[VibrateController] Vibrate"), 1) << "the controller still logs its buzz";
}

TEST_F(VibrationTest, AnAndroidDeviceWithoutABridgeDoesWithoutVibration) {
    // The platform still says Android, so this is the case where the level is high enough but
    // there is nothing to call.
    Services::Platform::Withdraw<Services::AndroidBridge>(android);
    VibrateController::Vibrate();
    EXPECT_FALSE(CustomVibration::HasVibrator());
    EXPECT_TRUE(android.calls.empty());
}

// Keeps every requested length, so a test sees both how often the screen shook and for how long.
class RecordingScreenBuzz final : public Services::ScreenBuzz {
public:
    void Shake(std::int64_t milliseconds) override { shakes.push_back(milliseconds); }
    std::vector<std::int64_t> shakes;
};

TEST_F(VibrationTest, OnADesktopThatShowsBuzzesACatchShakesTheScreenUnlessTheBuzzIsSwitchedOff) {
    RunOn(RuntimePlatform::LinuxPlayer, "Linux 6.1.0");
    RecordingScreenBuzz screen;
    const Services::ProvidedService<Services::ScreenBuzz> provided(screen);
    VibrateController::Vibrate();
    EXPECT_EQ(screen.shakes, std::vector<std::int64_t>{50}) << "the catch's 50 ms buzz";
    VibrateController::SaveVibrationState(false);
    VibrateController::Vibrate();
    EXPECT_EQ(screen.shakes.size(), 1u);

    RunOn(RuntimePlatform::Android, "Android OS 13 / API-33");
    // Switched on again so that the missing shake is due to the platform and not to the setting
    // saved above.
    VibrateController::SaveVibrationState(true);
    VibrateController::Vibrate();
    EXPECT_EQ(screen.shakes.size(), 1u) << "a phone buzzes instead";
}

class CountingHandheld final : public Services::Handheld {
public:
    void Vibrate() override { ++count; }
    int count = 0;
};

// Of the four platforms only Android and the iPhone reach the handheld, hence a count of 2.
TEST_F(VibrationTest, TheDefaultVibrationUsesTheHandheldOnPhonesOnly) {
    CountingHandheld handheld;
    const Services::ProvidedService<Services::Handheld> provided(handheld);
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                                     RuntimePlatform::LinuxPlayer, RuntimePlatform::WebGLPlayer}) {
        RunOn(platform, "");
        CustomVibration::Vibrate();
    }
    EXPECT_EQ(handheld.count, 2);
}

} // namespace
