/*
 * Checks the choices made in a level's settings pop-up: what it shows, what is stored, and what
 * the next play or the mixer makes of it. Restart begins the game anew while the preferences stay,
 * which is how the tests tell a stored choice from one merely still on the screen. Pop-ups and
 * sliders found before a Restart belong to the earlier run and are looked up again after it. The
 * last test switches to Arabic and checks that the pop-up is mirrored.
 */
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/MovementSystem.h"
#include "tests/app/support/ScreensFlow.h"

namespace {

using namespace Game;
using Testing::ScreensFlowTest;

TEST_F(ScreensFlowTest, TheSettingsPopUpNamesTheTappedLevelAndRemembersEachLevelsLastChoiceAcrossARestart) {
    ToLevelChoice();
    // A pointer and not a reference, since it has to be set to the new pop-up after the Restart
    // below.
    UI::PopUps::LevelSettingsPopUp* settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Fish");
    // The track runs from 1 to 10, so 6/9 of it gives 1 + 6 = 7.
    ui.DragAcross(*settings->amountOfCatchablesSlider, 2.0f / 9.0f, 6.0f / 9.0f); // 7 targets
    // The track has six intervals: 1/6 is the starting 1:00, 5/6 is 15:00, and the right end is
    // the endless play tried further down.
    ui.DragAcross(*settings->playDurationSider, 1.0f / 6.0f, 5.0f / 6.0f);        // the fifth step
    Step();
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "15:00");
    ui.TapOn(*settings->submitButton);
    ASSERT_TRUE(levelManager->IsLevelRunning());
    // 15 minutes of 60 seconds each.
    EXPECT_EQ(levelManager->LevelDuration(), 900.0f);

    Restart(); // the preferences stay
    ToLevelChoice();
    settings = choice->levelSettingsPopUp.Get();
    // The level not yet played comes first: if all levels shared one stored choice, the fish's 7
    // and 15:00 would already show here.
    ui.TapOn(*Tiles()[0]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Mouse");
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "3") << "a level never played shows the first positions";
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "1:00");
    ui.TapOn(*settings->closeButton);
    // The same pop-up now serves another level within one run, so it has to load its positions on
    // each opening and not only once.
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Fish");
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "7");
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "15:00");
    ui.DragAcross(*settings->playDurationSider, 5.0f / 6.0f, 1.0f);
    Step();
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "\u221E") << "endless after a quarter of an hour";

    // The text breaks off inside a list and cannot be read as JSON. It is written under the fish's
    // own key while the pop-up is open, so closing and opening it again is what makes the game
    // read it.
    preferences.store.SetString(UI::PopUps::LevelSettingsPopUp::ChoiceKey("level_fish"), "{\"targets\": [");
    ui.TapOn(*settings->closeButton);
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "3") << "a damaged choice gives the first positions";
    // The damaged choice is reported, and only once.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ScreensFlowTest, LivelyPreyIsOnForALevelNeverPlayedAndEachLevelKeepsItsOwnChoiceAcrossARestart) {
    // Whether the play's catchables were started as lively prey.
    const auto playsLively = [this] {
        // Looked up on each call, because a Restart lies between the plays.
        const auto* spawner = world.FindComponent<Mechanics::GamePlay::CatchablesPopulationManager>();
        // With an empty list the loop below would leave lively at true and prove nothing.
        EXPECT_FALSE(spawner->SpawnedList().empty());
        bool lively = true;
        for (const auto& catchable : spawner->SpawnedList()) {
            // A single catchable that is not lively settles the answer, so false means at least
            // one and not necessarily all of them.
            lively = lively && catchable->movement->Lively();
        }
        return lively;
    };
    // After a new start (the preferences stay), the pop-up of tile `tile`'s level.
    const auto settingsOf = [this](std::size_t tile) {
        // The pointer returned at the end is good only until the next call, which restarts again;
        // that is why settings is assigned anew each time.
        Restart();
        ToLevelChoice();
        ui.TapOn(*Tiles()[tile]->bannerButton);
        Step();
        return choice->levelSettingsPopUp.Get();
    };
    UI::PopUps::LevelSettingsPopUp* settings = settingsOf(1);
    ASSERT_TRUE(settings->livelyPreySwitch);
    EXPECT_TRUE(settings->livelyPreySwitch->IsOn()) << "on unless the owner says otherwise";
    ui.TapOn(*settings->livelyPreySwitch);
    EXPECT_FALSE(settings->livelyPreySwitch->IsOn());
    ui.TapOn(*settings->submitButton);
    ASSERT_TRUE(levelManager->IsLevelRunning());
    // The switch has to reach the catchables themselves, not just the stored choice.
    EXPECT_FALSE(playsLively());

    settings = settingsOf(0);
    EXPECT_TRUE(settings->livelyPreySwitch->IsOn()) << "another level keeps its own";
    ui.TapOn(*settings->submitButton);
    EXPECT_TRUE(playsLively());

    settings = settingsOf(1);
    EXPECT_FALSE(settings->livelyPreySwitch->IsOn()) << "the fish's choice, kept";
    // Switching back on from a stored off shows that the kept choice can still be changed.
    ui.TapOn(*settings->livelyPreySwitch);
    ui.TapOn(*settings->submitButton);
    EXPECT_TRUE(playsLively());
}

TEST_F(ScreensFlowTest, TheVolumeSliderAndTheBuzzSwitchStoreTheOwnersSettingsAndTheVolumeIsHeardAtOnce) {
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    // Found by object name among what is shown, so the pop-up has to be open first.
    auto* volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
    auto* buzz = Testing::UiDriver::ShownToggle(world, "Buzz Switch");
    ASSERT_TRUE(volume && buzz);
    EXPECT_EQ(volume->Value(), 8.0f) << "the default volume until the owner says otherwise";
    // The gain is the square of the slider's tenth: 8 gives 0.8 * 0.8 = 0.64, and 5 further down
    // gives 0.25.
    EXPECT_FLOAT_EQ(world.Audio().Volume(), 0.64f);
    EXPECT_TRUE(buzz->IsOn());
    EXPECT_EQ(LabelText(*choice->levelSettingsPopUp, "Sound Value"), "8");

    ui.DragAcross(*volume, 0.8f, 0.0f);
    EXPECT_EQ(volume->Value(), 0.0f);
    EXPECT_EQ(world.Audio().Volume(), 0.0f) << "silent at once";
    // One movement writes two entries: the volume as a number and the earlier on or off switch as
    // the text true or false. The two have to agree.
    EXPECT_EQ(preferences.store.GetFloat("soundVolume"), 0.0f);
    EXPECT_EQ(preferences.store.GetString("soundState"), "false") << "an older build stays silent too";
    ui.TapOn(*buzz);
    EXPECT_EQ(preferences.store.GetString("vibrationState"), "false");
    const auto& settings = *choice->levelSettingsPopUp;
    EXPECT_EQ(LabelText(settings, "Pause Length Value"), "0:15") << "a paused play goes on after 15 s, as it comes";
    auto* pauseLength = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Pause Length Slider");
    ASSERT_NE(pauseLength, nullptr);
    // A tap just inside the left end snaps to the lowest position, which is 5 seconds.
    ui.Tap(Testing::UiDriver::PointAcross(*pauseLength, 0.02f));
    EXPECT_EQ(preferences.store.GetInt(UI::CatLock::PAUSE_SECONDS_KEY), 5);
    EXPECT_EQ(LabelText(settings, "Pause Length Value"), "0:05");

    Restart(); // Home: with the stored settings
    // Read before the level choice opens, so the stored volume must be applied at the start and
    // not by the slider when it shows.
    EXPECT_EQ(world.Audio().Volume(), 0.0f);
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    // The earlier pointer belonged to the run before the Restart.
    volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->Value(), 0.0f);
    EXPECT_FALSE(Testing::UiDriver::ShownToggle(world, "Buzz Switch")->IsOn());
    EXPECT_EQ(LabelText(*choice->levelSettingsPopUp, "Pause Length Value"), "0:05");
    ui.Tap(Testing::UiDriver::PointAcross(*volume, 0.5f));
    EXPECT_EQ(volume->Value(), 5.0f);
    EXPECT_FLOAT_EQ(world.Audio().Volume(), 0.25f) << "half way sounds about half as loud";
    EXPECT_EQ(preferences.store.GetString("soundState"), "true");
    // 0.99 of the track is 9.9, which snaps to 10, and the square of 1.0 is full gain.
    ui.Tap(Testing::UiDriver::PointAcross(*volume, 0.99f));
    EXPECT_EQ(world.Audio().Volume(), 1.0f) << "the loudest: the mix as authored";
}

TEST_F(ScreensFlowTest, AStoredVolumeOrTheEarlierSoundSwitchSetsTheMixerFromTheStartAndShowsOnTheSlider) {
    // stored is both the name of the row and the recipe for the preferences, which the loop takes
    // apart; step and gain are the slider position and mixer gain to expect.
    const struct {
        const char* stored;
        float step;
        float gain;
    } cases[] = {
        {"nothing", 8, 0.64f},         {"soundState false", 0, 0.0f},
        {"soundState true", 8, 0.64f}, {"soundState garbage", 8, 0.64f},
        {"soundVolume 0.3", 3, 0.09f}, {"soundVolume 7 (a hand-edited file)", 10, 1.0f},
        {"soundVolume -2", 0, 0.0f},   {"soundVolume 0.5 beside soundState false", 5, 0.25f},
    };
    for (const auto& [stored, step, gain] : cases) {
        // Names the row in each failure message, since all rows share the same checks.
        SCOPED_TRACE(stored);
        preferences.store.DeleteAll();
        // Comes after DeleteAll, which would wipe it, and before Restart, so that the new run
        // begins with it.
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        const std::string what = stored;
        // What follows the prefix is stored as it stands, so one row really stores the word
        // garbage. The row called nothing matches neither prefix and leaves both sound entries
        // unset.
        if (what.starts_with("soundState ")) {
            preferences.store.SetString("soundState", what.substr(std::string("soundState ").size()));
        } else if (what.starts_with("soundVolume ")) {
            // std::stof stops at the first character that is not part of the number, so the words
            // behind 7 and 0.5 are ignored.
            preferences.store.SetFloat("soundVolume", std::stof(what.substr(std::string("soundVolume ").size())));
            // Here both entries exist and disagree; the expected step 5 shows that the volume wins
            // over the earlier switch.
            if (what.ends_with("soundState false")) {
                preferences.store.SetString("soundState", "false");
            }
        }
        Restart();
        // Checked before any slider is shown. A stored 0.3 gives 0.09, while 7 and -2 are brought
        // into the range from 0 to 1 first and so give 1 and 0.
        EXPECT_FLOAT_EQ(world.Audio().Volume(), gain);
        ToLevelChoice();
        ui.TapOn(*Tiles()[0]->bannerButton);
        const auto* volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->Value(), step);
    }
}

TEST_F(ScreensFlowTest, InArabicTheSettingsPopUpReadsFromTheRightItsSlidersSwitchesAndSpeedToo) {
    Engine::Headless::HeadlessServices arabic(std::string(kAssets) + "/strings", {"ar-SA"});
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    const auto& settings = *choice->levelSettingsPopUp;
    EXPECT_EQ(LabelText(settings, "Speed Value"), "1\u00D7") << "the sign first, at the right";
    auto* targets = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Targets Slider");
    ASSERT_NE(targets, nullptr);
    // PointAcross counts from the left, so 0.98 lies near the right end, which in Arabic is where
    // the track begins.
    ui.Tap(Testing::UiDriver::PointAcross(*targets, 0.98f));
    EXPECT_EQ(targets->Value(), targets->minValue) << "the fewest at its right end";
    ui.Tap(Testing::UiDriver::PointAcross(*targets, 0.02f));
    EXPECT_EQ(targets->Value(), targets->maxValue);
    int switchPictures = 0;
    for (const Engine::UI::UiElement& element : Engine::UI::CollectDrawList(world)) {
        const Engine::Transform* parent = element.graphic->GetGameObject().GetTransform().Parent();
        const std::string& name = element.graphic->GetGameObject().Name();
        const bool drawn = element.image && element.image->sprite; // not the clear area a finger may hit
        // A picture counts when it sits on the switch itself or directly under it. The parent is
        // tested first because a root object has none.
        if (drawn && (name == "Buzz Switch" || (parent && parent->GetGameObject().Name() == "Buzz Switch"))) {
            ++switchPictures;
            // Both must hold: the element is drawn mirrored, and its image is one of those marked
            // to turn.
            EXPECT_TRUE(element.mirrored && element.image->mirrorsInRightToLeft)
                << name << ": drawn turned, its knob at the left when on";
        }
    }
    // The count also catches a loop that matched nothing and so checked nothing.
    EXPECT_EQ(switchPictures, 2) << "off, and on over it";
}

} // namespace
