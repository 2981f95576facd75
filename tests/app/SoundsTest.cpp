/*
 * Plays the authored scene frame by frame against a recording audio device and checks which sounds
 * start, when, how loud and how many at once. The fixture builds the world, hands it the device
 * and loads the scene; the tests then drive it through taps, a scripted paw or plain time steps.
 * The device's list of voices is the shared state, and it grows over a whole test, so a check
 * compares either a total or the difference across a step. Expected paths, volumes and voice
 * limits come from the loaded catalogues, so retuning a sound's volume or voice limit needs no
 * change here.
 */
#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Content/SoundCatalogue.h"
#include "app/Scripting/ScriptedPaw.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/RecordingAudioOutput.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/Menu/FinishedMenu.h"

#include <algorithm>
#include <string>

namespace {

using namespace Game;

/// The authored game scene with the shipped sounds, on a device that keeps
/// a list of what it plays.
class SoundsTest : public Testing::WorldFixture {
protected:
    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

    SoundsTest() {
        UI::Menu::FinishedMenu::ResetForTests();
        // Written before the scene loads, so the buttons of this test's world see it from the
        // start.
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false"); // taps, not holds
        world.SetAudioOutput(&device);
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    }
    // The device is a member and goes before the base class's world does, so the world has to let
    // go of it first.
    ~SoundsTest() override { world.SetAudioOutput(nullptr); }

    // Counts every voice started with this path since the fixture was built, including those that
    // have already ended.
    int Played(const std::string& path) const {
        return static_cast<int>(std::count_if(device.played.begin(), device.played.end(),
                                              [&](const auto& voice) { return voice.path == path; }));
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    // Members are built in the order they stand: the sounds and the catalogue have to come before
    // the scene that is made from them.
    const SoundCatalogue sounds = SoundCatalogue::Load(kAssets);
    const LevelCatalogue catalogue = LevelCatalogue::Load(kAssets);
    GameScene scene{catalogue, GameSettings::Load(kAssets), sounds};
    Testing::RecordingAudioOutput device{&world.Time()};
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    Testing::UiDriver ui{runner};
};

TEST_F(SoundsTest, EveryKindOfCatchableHasACatchSoundACallAndARustleAndEveryKindOfSoundIsMixed) {
    ASSERT_FALSE(catalogue.catchables.kinds.empty());
    for (const CatchableKind& kind : catalogue.catchables.kinds) {
        // Fatal checks stand before each dereference and each at(), which would otherwise crash or
        // throw on a missing entry instead of naming the kind.
        ASSERT_TRUE(kind.catchSound) << kind.kind;
        EXPECT_EQ(kind.catchSound->kind, "catch");
        for (const auto& squeak : kind.sounds) {
            EXPECT_EQ(squeak->kind, "squeak");
        }
        ASSERT_TRUE(sounds.calls.count(kind.kind) && sounds.rustles.count(kind.kind)) << kind.kind;
        EXPECT_EQ(sounds.calls.at(kind.kind)->kind, "call");
        EXPECT_EQ(sounds.rustles.at(kind.kind)->kind, "rustle");
    }
    for (const char* kind : {"squeak", "catch", "call", "rustle", "button", "coin", "jingle"}) {
        ASSERT_TRUE(sounds.mix.count(kind)) << kind;
        EXPECT_GT(sounds.mix.at(kind).voices, 0) << kind;
        EXPECT_LT(sounds.mix.at(kind).volume, 1.0f) << kind << ": headroom for the others";
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SoundsTest, AButtonClicksACatchSoundsItsKindsOwnSoundAndTheFinishJinglesAsCoinsClink) {
    Testing::StepPastTheSplash(runner);
    Engine::UI::Button* tile = Testing::UiDriver::ShownButton(world, "Level Tile");
    ASSERT_NE(tile, nullptr);
    ui.TapOn(*tile);
    EXPECT_EQ(Played(sounds.button->path), 1) << "the tile's click";
    EXPECT_FLOAT_EQ(device.played.back().volume, sounds.mix.at("button").volume * world.Audio().Volume())
        << "at the owner's volume";

    loader->LoadLevel(loader->GameLevelDatas().front(), {4, 1.0f, 5.0f});
    const std::string catchSound = catalogue.catchables.kinds.front().catchSound->path;
    ScriptedPaw paw(world, runner.Touches());
    // The play ends by itself. Every sixth frame (6, 12, 18 and so on) pounces, and the lift at
    // the top of the next frame ends that touch, so each pounce is a fresh one.
    for (int frame = 1; level->IsLevelRunning(); ++frame) {
        paw.Lift();
        if (frame % 6 == 0) {
            paw.Pounce();
        }
        // Both numbers are taken just before the step: if the points go from 2 to 4 in one frame,
        // exactly two new catch voices must appear in it.
        const int pointsBefore = level->EarnedPoints();
        const int catchesBefore = Played(catchSound);
        Step();
        EXPECT_EQ(Played(catchSound) - catchesBefore, level->EarnedPoints() - pointsBefore)
            << "one catch sound per catch, in the frame of the catch";
    }
    // A play without a catch would pass the loop with 0 equal to 0 in each frame, so at least one
    // catch is required.
    EXPECT_GT(Played(catchSound), 0);
    EXPECT_EQ(Played(sounds.jingle->path), 1) << "the finish screen opened";

    Engine::UI::Button* decline = Testing::UiDriver::ShownButton(world, "No Thanks Button");
    ASSERT_NE(decline, nullptr);
    ui.TapOn(*decline);
    int mostClinks = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        int clinking = 0;
        // Voices are numbered from 1, so voice 1 is entry 0 of the list.
        for (Engine::AudioOutput::Voice voice = 1; voice <= device.played.size(); ++voice) {
            clinking += device.IsPlaying(voice) && device.played[voice - 1].path == sounds.coin->path ? 1 : 0;
        }
        mostClinks = std::max(mostClinks, clinking);
    }
    // The clinks stop at 15: 6 points give 6 clinks, 40 points give 15.
    EXPECT_EQ(Played(sounds.coin->path), std::min(level->EarnedPoints(), 15)) << "one clink per coin that lands";
    // Equality asks that the limit is reached as well as kept: with a limit of 3, a peak of 2
    // fails just as 4 does.
    EXPECT_EQ(mostClinks, sounds.mix.at("coin").voices) << "never more at once than the coin's voices";
}

TEST_F(SoundsTest, LivelyPreyRustlesAsItFreezesOrHidesWithinTheRustlesVoicesAndPreyThatIsNotNever) {
    Testing::StepPastTheSplash(runner);
    const Mechanics::Data::GameLevelDataAsset& first = loader->GameLevelDatas().front();
    const std::string rustle = sounds.rustles.at(first->CatchableGuid()->Name())->path;
    const auto rustling = [&] {
        int sounding = 0;
        for (Engine::AudioOutput::Voice voice = 1; voice <= device.played.size(); ++voice) {
            sounding += device.IsPlaying(voice) && device.played[voice - 1].path == rustle ? 1 : 0;
        }
        return sounding;
    };
    loader->LoadLevel(first, {8, 1.0f, 0.0f, false});
    runner.StepSeconds(20.0, kFrame);
    EXPECT_EQ(Played(rustle), 0) << "prey that is not lively never keeps still";
    // No rustle has been counted up to here, so all that are counted below belong to the lively
    // play.
    level->EndLevel();
    Step();

    loader->LoadLevel(first, {8, 1.0f, 0.0f, true});
    int most = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        most = std::max(most, rustling());
    }
    EXPECT_GT(Played(rustle), 8) << "each of them kept still now and then";
    EXPECT_EQ(most, sounds.mix.at("rustle").voices) << "never more at once than the rustle's voices";
    // Searched from the back, as the newest rustle is the one whose volume is compared.
    const auto last = std::find_if(device.played.rbegin(), device.played.rend(),
                                   [&](const auto& voice) { return voice.path == rustle; });
    ASSERT_NE(last, device.played.rend());
    EXPECT_FLOAT_EQ(last->volume, sounds.mix.at("rustle").volume * world.Audio().Volume()) << "soft";
}

TEST_F(SoundsTest, AfterThirtySecondsOfPlayWithoutATouchThePlaysKindCallsAgainEveryThirtySeconds) {
    Testing::StepPastTheSplash(runner);
    // The levels share one world and one list of voices. The zero expected below therefore holds
    // only while no two levels use the same call.
    for (const auto& levelData : loader->GameLevelDatas()) {
        const std::string kind = levelData->CatchableGuid()->Name();
        SCOPED_TRACE(kind);
        ASSERT_TRUE(sounds.calls.count(kind));
        const std::string call = sounds.calls.at(kind)->path;
        loader->LoadLevel(levelData, {3, 1.0f, 0.0f});
        // 59 steps of half a second make 29.5 seconds; the single step after them reaches 30.
        StepFrames(59, 0.5f);
        EXPECT_EQ(Played(call), 0) << "not before thirty seconds";
        Step(0.5f);
        ASSERT_EQ(Played(call), 1);
        const auto heard = std::find_if(device.played.begin(), device.played.end(),
                                        [&](const auto& voice) { return voice.path == call; });
        EXPECT_FLOAT_EQ(heard->volume, sounds.mix.at("call").volume * world.Audio().Volume());
        StepFrames(60, 0.5f);
        EXPECT_EQ(Played(call), 2) << "and again while the screen stays untouched";
        level->EndLevel();
        // A full minute, time for two more calls if the wait went on after the play.
        StepFrames(120, 0.5f);
        EXPECT_EQ(Played(call), 2) << "only during a play";
    }
}

TEST_F(SoundsTest, ATouchEndsTheCallAndStartsTheWaitOverAndAPauseHoldsTheWait) {
    Testing::StepPastTheSplash(runner);
    const auto& levelData = loader->GameLevelDatas().front();
    const std::string call = sounds.calls.at(levelData->CatchableGuid()->Name())->path;
    const auto calls = [&] { return Played(call); };
    const auto lastCallSounds = [&] {
        // Goes from the newest voice down and stops at the first call found, so an older call
        // cannot answer for it. The index is unsigned and ends at 1, before it could wrap.
        for (auto voice = device.played.size(); voice > 0; --voice) {
            if (device.played[voice - 1].path == call) {
                return device.IsPlaying(voice);
            }
        }
        return false;
    };
    loader->LoadLevel(levelData, {3, 1.0f, 0.0f});
    StepFrames(60, 0.5f);
    ASSERT_EQ(calls(), 1);
    ASSERT_TRUE(lastCallSounds());

    // A paw on an empty corner of the field (the first catchables run in
    // from the sides, lower down).
    runner.Touches().Press(
        0, {static_cast<float>(world.Screen().width) * 0.5f, static_cast<float>(world.Screen().height) * 0.8f});
    Step(0.1f);
    EXPECT_FALSE(lastCallSounds()) << "the cat answered";
    runner.Touches().Release(0);
    // 29.5 seconds since the release. Had the wait run on from the first call, the second would
    // have come by now.
    StepFrames(59, 0.5f);
    EXPECT_EQ(calls(), 1) << "the wait started over at the touch";

    level->Pause();
    // 300 seconds, ten whole waits, pass while paused.
    StepFrames(600, 0.5f);
    EXPECT_EQ(calls(), 1) << "a pause holds the wait";
    level->UnPause();
    // The 29.5 seconds from before the pause still count, so one more second takes the wait past
    // 30.
    StepFrames(2, 0.5f);
    EXPECT_EQ(calls(), 2);
}

} // namespace
