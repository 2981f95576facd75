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
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false"); // taps, not holds
        world.SetAudioOutput(&device);
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    }
    ~SoundsTest() override { world.SetAudioOutput(nullptr); }

    int Played(const std::string& path) const {
        return static_cast<int>(std::count_if(device.played.begin(), device.played.end(),
                                              [&](const auto& voice) { return voice.path == path; }));
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    const SoundCatalogue sounds = SoundCatalogue::Load(kAssets);
    const LevelCatalogue catalogue = LevelCatalogue::Load(kAssets);
    GameScene scene{catalogue, GameSettings::Load(kAssets), sounds};
    Testing::RecordingAudioOutput device{&world.Time()};
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    Testing::UiDriver ui{runner};
};

TEST_F(SoundsTest, EveryKindOfCatchableHasACatchSoundAndEveryKindOfSoundIsMixed) {
    ASSERT_FALSE(catalogue.catchables.kinds.empty());
    for (const CatchableKind& kind : catalogue.catchables.kinds) {
        ASSERT_TRUE(kind.catchSound) << kind.kind;
        EXPECT_EQ(kind.catchSound->kind, "catch");
        for (const auto& squeak : kind.sounds) {
            EXPECT_EQ(squeak->kind, "squeak");
        }
    }
    for (const char* kind : {"squeak", "catch", "button", "coin", "jingle"}) {
        ASSERT_TRUE(sounds.mix.count(kind)) << kind;
        EXPECT_GT(sounds.mix.at(kind).voices, 0) << kind;
        EXPECT_LT(sounds.mix.at(kind).volume, 1.0f) << kind << ": headroom for the others";
    }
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
    for (int frame = 1; level->IsLevelRunning(); ++frame) {
        paw.Lift();
        if (frame % 6 == 0) {
            paw.Pounce();
        }
        const int pointsBefore = level->EarnedPoints();
        const int catchesBefore = Played(catchSound);
        Step();
        EXPECT_EQ(Played(catchSound) - catchesBefore, level->EarnedPoints() - pointsBefore)
            << "one catch sound per catch, in the frame of the catch";
    }
    EXPECT_GT(Played(catchSound), 0);
    EXPECT_EQ(Played(sounds.jingle->path), 1) << "the finish screen opened";

    Engine::UI::Button* decline = Testing::UiDriver::ShownButton(world, "No Thanks Button");
    ASSERT_NE(decline, nullptr);
    ui.TapOn(*decline);
    int mostClinks = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        int clinking = 0;
        for (Engine::AudioOutput::Voice voice = 1; voice <= device.played.size(); ++voice) {
            clinking += device.IsPlaying(voice) && device.played[voice - 1].path == sounds.coin->path ? 1 : 0;
        }
        mostClinks = std::max(mostClinks, clinking);
    }
    EXPECT_EQ(Played(sounds.coin->path), std::min(level->EarnedPoints(), 15)) << "one clink per coin that lands";
    EXPECT_EQ(mostClinks, sounds.mix.at("coin").voices) << "never more at once than the coin's voices";
}

} // namespace
