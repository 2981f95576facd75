/*
 * Plays the assembled game through its screens with simulated taps and drags and checks what a
 * player would then see. Each test first calls ToLevelChoice, because the tiles and the pop-up it
 * works with are there only once that screen has opened. Input goes in through ui, time passes
 * through Step, StepFrames or runner, and the outcome is read from label texts, the level manager,
 * the world's time scale, the recording services and the log. Two tests look instead at what
 * surrounds the flow: text keys, font setters and the face used in Japanese.
 */
#include "tests/app/support/ScreensFlow.h"

namespace {

using namespace Game;
using Engine::UI::Text;
using Testing::ScreensFlowTest;

// Nothing on the level choice or its pop-up moves by itself: with nobody
// touching them the game may sleep (World::StillFor); a play runs every frame.
TEST_F(ScreensFlowTest, ScreensNobodyTouchesAreStillAndAPlayIsNot) {
    ToLevelChoice();
    StepFrames(60); // what opening it set going has ended
    EXPECT_GT(world.StillFor(), 1.0) << "the level choice waits for a tap";
    ui.TapOn(*Tiles()[0]->bannerButton);
    UI::PopUps::LevelSettingsPopUp& settings = *choice->levelSettingsPopUp;
    ASSERT_TRUE(IsOpen(settings));
    StepFrames(60);
    EXPECT_GT(world.StillFor(), 1.0) << "so does its settings pop-up";
    ui.TapOn(*settings.submitButton);
    ASSERT_TRUE(levelManager->IsLevelRunning());
    StepFrames(60);
    // Sixty frames have just run, so an exact 0 means stillness does not build up at all during a
    // play, not that too little time went by.
    EXPECT_EQ(world.StillFor(), 0.0) << "the targets run";
}

// Takes the screen size as its parameter, so one and the same walk has to work in upright and wide
// layouts.
class PlayerRoadTest : public ScreensFlowTest, public ::testing::WithParamInterface<Engine::ScreenSize> {};

TEST_P(PlayerRoadTest, FromTheLevelChoiceThroughTheSettingsToAPlayPausedResumedAndQuit) {
    // Set before the walk starts, so each later tap and drag meets the layout of this size.
    world.SetScreen(GetParam());
    ToLevelChoice();
    ASSERT_EQ(Tiles().size(), loader->GameLevelDatas().size());
    // The walk goes on with the second tile; stopping here keeps Tiles()[1] from reading past the
    // end of a shorter list.
    ASSERT_GE(Tiles().size(), 2u);
    EXPECT_EQ(Tiles()[0]->LevelName()->text, "Mouse");
    EXPECT_EQ(Tiles()[1]->LevelName()->text, "Fish");
    EXPECT_EQ(LabelText(*choice, "Title"), "Choose a level");

    ui.TapOn(*Tiles()[1]->bannerButton);
    UI::PopUps::LevelSettingsPopUp& settings = *choice->levelSettingsPopUp;
    ASSERT_TRUE(IsOpen(settings));
    EXPECT_EQ(LabelText(settings, "Targets Value"), "3");
    EXPECT_EQ(LabelText(settings, "Speed Value"), "\u00D7"
                                                  "1");
    EXPECT_EQ(LabelText(settings, "Duration Value"), "1:00");
    // A fraction f of this track stands for 1 + 9f targets: 2/9 is the 3 shown above, where the
    // handle is gripped, and 4/9 is 5.
    ui.DragAcross(*settings.amountOfCatchablesSlider, 2.0f / 9.0f, 4.0f / 9.0f); // 3 -> 5 targets
    // With step 3 at 0.75 the track has four intervals, so the drag starts at 0.5, step 2, which
    // is the single speed shown before.
    ui.DragAcross(*settings.speedSlider, 0.5f, 0.75f);                           // step 3
    ui.DragAcross(*settings.playDurationSider, 0.25f, 0.0f);                     // step 0
    Step();
    EXPECT_EQ(LabelText(settings, "Targets Value"), "5");
    EXPECT_EQ(LabelText(settings, "Speed Value"), "\u00D7"
                                                  "1.5");
    EXPECT_EQ(LabelText(settings, "Duration Value"), "0:30");

    ui.TapOn(*settings.submitButton);
    ASSERT_TRUE(IsOpen(*gameplay));
    EXPECT_FALSE(IsOpen(*choice));
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_EQ(levelManager->LevelDuration(), 30.0f);
    // The picture of entry 1 proves that the tapped level was started and not simply the first
    // one.
    EXPECT_EQ(levelManager->backgroundRenderer->sprite, loader->GameLevelDatas()[1]->BackgroundImage());
    // With no handler left behind, opening the pop-up again cannot stack a second one that would
    // start the level twice on one tap.
    EXPECT_EQ(settings.submitButton->onClick.AttachedCount(), 0);
    Step();
    // A little under 30 s is left after one frame; showing 29 means the label drops the fraction
    // and does not round to the nearest second.
    EXPECT_EQ(gameplay->timeLeftText->text, "29");
    EXPECT_EQ(gameplay->pointsText->text, "0");

    UI::PopUps::PausePopUp& pause = *gameplay->pausePopUp;
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f);
    ASSERT_TRUE(IsOpen(pause));
    EXPECT_EQ(LabelText(pause, "Title"), "Paused");
    // Taken while paused and compared exactly after sixty frames: at time scale 0 no frame may
    // take anything off the countdown.
    const float left = levelManager->TimeLeft();
    StepFrames(60);
    EXPECT_EQ(levelManager->TimeLeft(), left);
    ui.TapOn(*pause.unpauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(IsOpen(pause));
    runner.StepSeconds(1.0, kFrame);
    EXPECT_LT(levelManager->TimeLeft(), left);

    // This time the pause is left by quitting, so the way out that does not pass the unpause
    // button must also set the time scale back to 1, or the finish screen would open in frozen
    // time.
    ui.TapOn(*gameplay->pauseButton);
    ui.TapOn(*pause.quitButton);
    ASSERT_TRUE(IsOpen(*finish));
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    EXPECT_EQ(log.Count("EndLEvel"), 1);
    Step();
    EXPECT_EQ(LabelText(*finish, "Earned Coins Text"), std::to_string(finish->CoinsEarned()));
    EXPECT_EQ(LabelText(*finish, "Coins Caption"), "Coins earned");
    // The pause has been opened twice by now, once resumed and once quit. One handler on the
    // button and none on OnQuit show that the subscriptions do not pile up from one pause to the
    // next.
    EXPECT_EQ(gameplay->pauseButton->onClick.AttachedCount(), 1);
    EXPECT_FALSE(pause.OnQuit.HasHandlers());
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerRoadTest,
                         ::testing::Values(Engine::ScreenSize{1080, 1920}, Engine::ScreenSize{1440, 3200},
                                           Engine::ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<Engine::ScreenSize>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence a form such as 1080x1920.
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

TEST_F(ScreensFlowTest, TheLevelChoiceSharesTheStoreLinkOpensThePrivacyPolicyAndTheSignInScreen) {
    const GameSettings settings = GameSettings::Load(kAssets);
    // The expected links come from the same assets the game uses, so a changed link needs no
    // change here. Both parts are optional and are dereferenced below, so the test stops if one is
    // absent.
    ASSERT_TRUE(settings.storeLinks && settings.privacyPolicy);
    ToLevelChoice();
    ui.TapOn(*choice->shareButton);
    // Comparing the whole list also proves that one tap shares exactly once.
    EXPECT_EQ(services.shareSheet.sharedLinks, (std::vector<std::string>{settings.storeLinks->android}));

    // The loop keeps the last link it finds; with none, the pointer stays null and the test ends
    // before the tap.
    const UI::UrlOpener* privacy = nullptr;
    for (const auto* link : choice->GetGameObject().GetComponentsInChildren<UI::UrlOpener>()) {
        privacy = link;
    }
    ASSERT_NE(privacy, nullptr);
    ui.TapOn(*privacy);
    EXPECT_EQ(services.linkOpener.openedUrls, (std::vector<std::string>{settings.privacyPolicy->android}));
    EXPECT_EQ(log.Count("Link Privacy Policy open!"), 1);

    ui.TapOn(*choice->signInButton);
    ASSERT_TRUE(IsOpen(*signIn));
    // The sign-in screen lies over the level choice, which stays open beneath it. The same tile is
    // therefore tapped twice: covered, where nothing may open, and uncovered, where the pop-up
    // must, which shows that the cover made the difference.
    EXPECT_TRUE(IsOpen(*choice));
    ui.TapOn(*Tiles()[0]->bannerButton);
    EXPECT_FALSE(IsOpen(*choice->levelSettingsPopUp)) << "covered by the sign-in screen";
    ui.TapOn(*signIn->closeButton);
    EXPECT_FALSE(IsOpen(*signIn));
    ui.TapOn(*Tiles()[0]->bannerButton);
    EXPECT_TRUE(IsOpen(*choice->levelSettingsPopUp));
}

TEST_F(ScreensFlowTest, EveryTextKeyOfTheScreensIsInTheEnglishTableAndEveryLabelHasAFontSetter) {
    ToLevelChoice(); // the tiles exist now
    // Read straight from the file, so the test asks whether a key is in the table and not what a
    // label ends up showing.
    const Services::StringTableLoad english =
        Services::FileStringTableSource::ReadFile(std::string(kAssets) + "/strings/en.json");
    ASSERT_TRUE(english.found) << english.error;

    std::set<std::string> keys = {"level_mouse",     "level_fish",  "level_ladybug",
                                  "level_butterfly", "level_laser", "level_lizard"};
    for (const auto& level : loader->GameLevelDatas()) {
        keys.insert(level->LevelName());
    }
    // Both are filled over all root objects before they are compared, because a setter under one
    // root may cover a text under another.
    std::set<const Text*> covered;
    std::vector<const Text*> labels;
    for (const Engine::GameObject* root : world.RootObjects()) {
        // Passing true takes in inactive objects too, so the labels of screens that are closed at
        // this moment are checked as well.
        for (const UI::LocalizedLabel* label : root->GetComponentsInChildren<UI::LocalizedLabel>(true)) {
            if (!label->key.empty()) { // empty: given when it shows (the settings pop-up's level name)
                keys.insert(label->key);
            }
        }
        for (const auto* setter : root->GetComponentsInChildren<Scripts::Fonts::FontSetter>(true)) {
            for (const auto& text : setter->texts) {
                covered.insert(text.Get());
            }
        }
        for (const Text* text : root->GetComponentsInChildren<Text>(true)) {
            labels.push_back(text);
        }
    }
    // The six names above cannot reach this number alone, so a walk that found no labels fails
    // here instead of passing unnoticed.
    EXPECT_GT(keys.size(), 20u);
    for (const std::string& key : keys) {
        EXPECT_TRUE(english.entries.count(key)) << key;
    }
    for (const Text* label : labels) {
        EXPECT_TRUE(covered.count(label)) << label->GetGameObject().Name() << " has no font setter";
    }
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ScreensFlowTest, InJapaneseEveryShownLabelTakesTheJapaneseFace) {
    // Made before ToLevelChoice so that the screens come up under ja-JP, and kept as a local so
    // that it outlives the last check.
    Engine::Headless::HeadlessServices japanese(std::string(kAssets) + "/strings", {"ja-JP"});
    ToLevelChoice();
    for (const Text* text : choice->GetGameObject().GetComponentsInChildren<Text>(true)) {
        ASSERT_TRUE(text->font) << text->GetGameObject().Name();
        EXPECT_EQ(text->font->family, "Noto Sans CJK JP") << text->GetGameObject().Name();
        EXPECT_EQ(text->font->faceIndex, 0);
    }
    EXPECT_EQ(Tiles()[0]->LevelName()->text, "ネズミ") << "the Japanese table's name of the first level";
}

} // namespace
