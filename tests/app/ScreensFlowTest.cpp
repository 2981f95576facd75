#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/Scripts/Fonts/FontSetter.h"
#include "ui/UrlOpener.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Engine::UI::Text;
using UI::Menu::FinishedMenu;
using UI::Menu::GameplayMenu;
using UI::Menu::SignInMenu;
using UI::Menu::LevelChoose::LevelBanner;
using UI::Menu::LevelChoose::LevelChooseMenu;

/// The authored game scene with the real assets and the headless services:
/// a player's road through the screens, by taps and drags at the places the
/// layout gives the controls.
class ScreensFlowTest : public Testing::WorldFixture {
protected:
    ScreensFlowTest() {
        // The screens as they are without the cat lock; CatLockTest has them with it.
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        Restart();
    }

    /// The scene starts over (as Home and a new start do): new screens.
    void Restart() {
        world.LoadScene(0);
        choice = world.FindComponent<LevelChooseMenu>();
        gameplay = world.FindComponent<GameplayMenu>();
        finish = world.FindComponent<FinishedMenu>();
        signIn = world.FindComponent<SignInMenu>();
        levelManager = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
    }

    void ToLevelChoice() {
        Testing::StepPastTheSplash(runner);
        ASSERT_TRUE(IsOpen(*choice));
        Step(); // the tiles' names
    }
    std::vector<LevelBanner*> Tiles() const {
        std::vector<LevelBanner*> tiles;
        for (const auto& tile : choice->SpawnedLevelBanners()) {
            tiles.push_back(tile.Get());
        }
        return tiles;
    }
    bool IsOpen(const Engine::Component& component) const { return component.GetGameObject().ActiveInHierarchy(); }
    /// The text of the label called `name` under `root` (the first one).
    static std::string LabelText(const Engine::Component& root, const std::string& name) {
        for (const Text* text : root.GetGameObject().GetComponentsInChildren<Text>(true)) {
            if (text->GetGameObject().Name() == name) {
                return text->text;
            }
        }
        return "<no label " + name + ">";
    }

    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;
    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    LevelChooseMenu* choice = nullptr;
    GameplayMenu* gameplay = nullptr;
    FinishedMenu* finish = nullptr;
    SignInMenu* signIn = nullptr;
    Mechanics::GamePlay::Level::LevelManager* levelManager = nullptr;
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Testing::UiDriver ui{runner};
};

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
    EXPECT_EQ(world.StillFor(), 0.0) << "the targets run";
}

class PlayerRoadTest : public ScreensFlowTest, public ::testing::WithParamInterface<Engine::ScreenSize> {};

TEST_P(PlayerRoadTest, FromTheLevelChoiceThroughTheSettingsToAPlayPausedResumedAndQuit) {
    world.SetScreen(GetParam());
    ToLevelChoice();
    ASSERT_EQ(Tiles().size(), loader->GameLevelDatas().size());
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
    ui.DragAcross(*settings.amountOfCatchablesSlider, 2.0f / 9.0f, 4.0f / 9.0f); // 3 -> 5 targets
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
    EXPECT_EQ(levelManager->backgroundRenderer->sprite, loader->GameLevelDatas()[1]->BackgroundImage());
    EXPECT_EQ(settings.submitButton->onClick.AttachedCount(), 0);
    Step();
    EXPECT_EQ(gameplay->timeLeftText->text, "29");
    EXPECT_EQ(gameplay->pointsText->text, "0");

    UI::PopUps::PausePopUp& pause = *gameplay->pausePopUp;
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f);
    ASSERT_TRUE(IsOpen(pause));
    EXPECT_EQ(LabelText(pause, "Title"), "Paused");
    const float left = levelManager->TimeLeft();
    StepFrames(60);
    EXPECT_EQ(levelManager->TimeLeft(), left);
    ui.TapOn(*pause.unpauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(IsOpen(pause));
    runner.StepSeconds(1.0, kFrame);
    EXPECT_LT(levelManager->TimeLeft(), left);

    ui.TapOn(*gameplay->pauseButton);
    ui.TapOn(*pause.quitButton);
    ASSERT_TRUE(IsOpen(*finish));
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    EXPECT_EQ(log.Count("EndLEvel"), 1);
    Step();
    EXPECT_EQ(LabelText(*finish, "Earned Coins Text"), std::to_string(finish->CoinsEarned()));
    EXPECT_EQ(LabelText(*finish, "Coins Caption"), "Coins earned");
    EXPECT_EQ(gameplay->pauseButton->onClick.AttachedCount(), 1);
    EXPECT_FALSE(pause.OnQuit.HasHandlers());
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerRoadTest,
                         ::testing::Values(Engine::ScreenSize{1080, 1920}, Engine::ScreenSize{1440, 3200},
                                           Engine::ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<Engine::ScreenSize>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

TEST_F(ScreensFlowTest, TheLevelChoiceSharesTheStoreLinkOpensThePrivacyPolicyAndTheSignInScreen) {
    const GameSettings settings = GameSettings::Load(kAssets);
    ASSERT_TRUE(settings.storeLinks && settings.privacyPolicy);
    ToLevelChoice();
    ui.TapOn(*choice->shareButton);
    EXPECT_EQ(services.shareSheet.sharedLinks, (std::vector<std::string>{settings.storeLinks->android}));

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
    EXPECT_TRUE(IsOpen(*choice));
    ui.TapOn(*Tiles()[0]->bannerButton);
    EXPECT_FALSE(IsOpen(*choice->levelSettingsPopUp)) << "covered by the sign-in screen";
    ui.TapOn(*signIn->closeButton);
    EXPECT_FALSE(IsOpen(*signIn));
    ui.TapOn(*Tiles()[0]->bannerButton);
    EXPECT_TRUE(IsOpen(*choice->levelSettingsPopUp));
}

TEST_F(ScreensFlowTest, TheSettingsPopUpNamesTheTappedLevelAndRemembersEachLevelsLastChoiceAcrossARestart) {
    ToLevelChoice();
    UI::PopUps::LevelSettingsPopUp* settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Fish");
    ui.DragAcross(*settings->amountOfCatchablesSlider, 2.0f / 9.0f, 6.0f / 9.0f); // 7 targets
    ui.DragAcross(*settings->playDurationSider, 1.0f / 6.0f, 5.0f / 6.0f);        // the fifth step
    Step();
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "15:00");
    ui.TapOn(*settings->submitButton);
    ASSERT_TRUE(levelManager->IsLevelRunning());
    EXPECT_EQ(levelManager->LevelDuration(), 900.0f);

    Restart(); // the preferences stay
    ToLevelChoice();
    settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[0]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Mouse");
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "3") << "a level never played shows the first positions";
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "1:00");
    ui.TapOn(*settings->closeButton);
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Level Name"), "Fish");
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "7");
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "15:00");
    ui.DragAcross(*settings->playDurationSider, 5.0f / 6.0f, 1.0f);
    Step();
    EXPECT_EQ(LabelText(*settings, "Duration Value"), "\u221E") << "endless after a quarter of an hour";

    preferences.store.SetString(UI::PopUps::LevelSettingsPopUp::ChoiceKey("level_fish"), "{\"targets\": [");
    ui.TapOn(*settings->closeButton);
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_EQ(LabelText(*settings, "Targets Value"), "3") << "a damaged choice gives the first positions";
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(ScreensFlowTest, LivelyPreyIsOnForALevelNeverPlayedAndEachLevelKeepsItsOwnChoiceAcrossARestart) {
    // Whether the play's catchables were started as lively prey.
    const auto playsLively = [this] {
        const auto* spawner = world.FindComponent<Mechanics::GamePlay::CatchablesPopulationManager>();
        EXPECT_FALSE(spawner->SpawnedList().empty());
        bool lively = true;
        for (const auto& catchable : spawner->SpawnedList()) {
            lively = lively && catchable->movement->Lively();
        }
        return lively;
    };
    ToLevelChoice();
    UI::PopUps::LevelSettingsPopUp* settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    ASSERT_TRUE(settings->livelyPreySwitch);
    EXPECT_TRUE(settings->livelyPreySwitch->IsOn()) << "on unless the owner says otherwise";
    ui.TapOn(*settings->livelyPreySwitch);
    EXPECT_FALSE(settings->livelyPreySwitch->IsOn());
    ui.TapOn(*settings->submitButton);
    ASSERT_TRUE(levelManager->IsLevelRunning());
    EXPECT_FALSE(playsLively());

    Restart(); // the preferences stay
    ToLevelChoice();
    settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[0]->bannerButton);
    Step();
    EXPECT_TRUE(settings->livelyPreySwitch->IsOn()) << "another level keeps its own";
    ui.TapOn(*settings->submitButton);
    EXPECT_TRUE(playsLively());

    Restart();
    ToLevelChoice();
    settings = choice->levelSettingsPopUp.Get();
    ui.TapOn(*Tiles()[1]->bannerButton);
    Step();
    EXPECT_FALSE(settings->livelyPreySwitch->IsOn()) << "the fish's choice, kept";
    ui.TapOn(*settings->livelyPreySwitch);
    ui.TapOn(*settings->submitButton);
    EXPECT_TRUE(playsLively());
}

TEST_F(ScreensFlowTest, EveryPlayGoesIntoTheHistoryWhoseListAndChartShowItNewestFirstWithTheBestMarked) {
    // Dates in the history are local: here, universal time.
    struct UniversalTime {
        std::optional<Testing::ScopedEnvironment> zone{std::in_place, "TZ", "UTC"};
        UniversalTime() { tzset(); }
        ~UniversalTime() {
            zone.reset();
            tzset();
        }
    } universalTime;
    Testing::FakeWallClock clock;
    clock.now = std::chrono::system_clock::from_time_t(1798107300); // 2026-12-24 10:15 UTC
    UI::Menu::FinishedMenu::ResetForTests();
    auto* history = world.FindComponent<UI::Menu::HistoryMenu>();
    ASSERT_NE(history, nullptr);
    ToLevelChoice();
    ui.TapOn(*choice->historyButton);
    ASSERT_TRUE(IsOpen(*history));
    EXPECT_FALSE(IsOpen(*choice));
    EXPECT_TRUE(history->emptyNote->ActiveSelf()) << "no play yet";
    EXPECT_FALSE(history->rows[0].row->ActiveSelf());
    ui.TapOn(*history->backButton);
    ASSERT_TRUE(IsOpen(*choice));

    // Three plays of the fish: a long one the paw plays, one nobody plays, a short one.
    std::vector<int> caught;
    for (const int pawFrames : {600, 0, 200}) {
        loader->LoadLevel(loader->GameLevelDatas()[1], {3, 1.0f, 30.0f});
        Testing::PlayWithAPaw(runner, [pawFrames](int frame) { return frame <= pawFrames; });
        StepFrames(600 - pawFrames);
        ui.TapOn(*gameplay->pauseButton);
        ui.TapOn(*gameplay->pausePopUp->quitButton);
        ASSERT_TRUE(IsOpen(*finish));
        if (Engine::UI::Button* decline = Testing::UiDriver::ShownButton(world, "No Thanks Button")) {
            ui.TapOn(*decline);
        }
        caught.push_back(levelManager->Catches());
        clock.Advance(60);
    }
    ASSERT_GT(caught[0], caught[2]) << "the first is the best";
    ASSERT_EQ(caught[1], 0);
    Restart();
    history = world.FindComponent<UI::Menu::HistoryMenu>();
    ToLevelChoice();
    ui.TapOn(*choice->historyButton);
    Step(); // the level names
    ASSERT_TRUE(IsOpen(*history));
    EXPECT_FALSE(history->emptyNote->ActiveSelf());
    const auto& newest = history->rows[0];
    const auto& none = history->rows[1];
    const auto& oldest = history->rows[2];
    EXPECT_TRUE(newest.row->ActiveSelf() && oldest.row->ActiveSelf());
    EXPECT_FALSE(history->rows[3].row->ActiveSelf());
    EXPECT_EQ(oldest.date->text, "2026-12-24 10:15");
    EXPECT_EQ(newest.date->text, "2026-12-24 10:17");
    EXPECT_EQ(newest.level->label->text, "Fish");
    EXPECT_EQ(oldest.timePlayed->text, "0:10") << "ten seconds played before the quit";
    EXPECT_EQ(none.catches->text, "0");
    EXPECT_EQ(oldest.catches->text, std::to_string(caught[0]));
    EXPECT_EQ(oldest.coins->text, std::to_string(caught[0])) << "declined: a coin a catch";
    EXPECT_TRUE(oldest.best->ActiveSelf());
    EXPECT_FALSE(newest.best->ActiveSelf());

    // The chart in the list's order, spread over its whole width.
    const Engine::GameObject& chart = history->bars[0].slot->GetGameObject().GetTransform().Parent()->GetGameObject();
    const Engine::Rect width = Testing::UiDriver::RectOf(chart);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Engine::Rect slot = Testing::UiDriver::RectOf(history->bars[i].slot->GetGameObject());
        EXPECT_NEAR(slot.x, width.x + width.width * static_cast<float>(i) / 3.0f, 0.5f);
        EXPECT_NEAR(slot.width, width.width / 3.0f, 0.5f);
        EXPECT_EQ(history->bars[i].catches->text, history->rows[i].catches->text) << "labelled as its row";
        EXPECT_GE(Testing::UiDriver::RectOf(history->bars[i].bar->GetGameObject()).height, 8.0f)
            << "a play without a catch shows a stub";
    }
    const Engine::Rect best = Testing::UiDriver::RectOf(history->bars[2].bar->GetGameObject());
    const Engine::Rect column = Testing::UiDriver::RectOf(history->bars[2].slot->GetGameObject());
    EXPECT_GE(best.YMax(), column.YMax()) << "the best play stands full height";
    EXPECT_LT(Testing::UiDriver::RectOf(history->bars[0].bar->GetGameObject()).height, best.height);
    EXPECT_TRUE(history->bars[2].bestMark->GetGameObject().ActiveSelf());
    EXPECT_FALSE(history->bars[0].bestMark->GetGameObject().ActiveSelf());
    EXPECT_EQ(history->bars[2].picture->sprite, history->bestBarSprite);
    EXPECT_FALSE(history->bars[3].slot->GetGameObject().ActiveSelf());
}

TEST_F(ScreensFlowTest, AFullHistorysChartLabelsEveryFewBarsWithTheirCatchesSideBySideNoneOverAnother) {
    const auto levels = LevelCatalogue::Load(kAssets).levels;
    for (int play = 0; play < static_cast<int>(Mechanics::History::PlayHistory::kMostPlays); ++play) {
        Mechanics::History::PlayHistory::Add({std::chrono::system_clock::from_time_t(1798107300 + play * 60),
                                              levels.front()->LevelName(), 60.0f, 1000 + play, 1000 + play});
    }
    ToLevelChoice();
    ui.TapOn(*choice->historyButton);
    auto* history = world.FindComponent<UI::Menu::HistoryMenu>();
    ASSERT_TRUE(history && IsOpen(*history));
    for (const Engine::ScreenSize screen : {Engine::ScreenSize{1080, 1920}, Engine::ScreenSize{1920, 1080}}) {
        world.SetScreen(screen);
        const Engine::Rect chart =
            Testing::UiDriver::RectOf(history->bars[0].slot->GetGameObject().GetTransform().Parent()->GetGameObject());
        std::vector<Engine::Rect> labels;
        for (std::size_t i = 0; i < history->bars.size(); ++i) {
            const Engine::UI::Text& catches = *history->bars[i].catches;
            if (catches.text.empty()) {
                continue;
            }
            SCOPED_TRACE(i);
            EXPECT_EQ(catches.text, history->rows[i].catches->text) << "labelled as its row";
            const Engine::Rect place = Testing::UiDriver::RectOf(catches.GetGameObject());
            EXPECT_TRUE(place.x >= chart.x - 0.5f && place.XMax() <= chart.XMax() + 0.5f) << "inside the chart";
            const Engine::Rect bar = Testing::UiDriver::RectOf(history->bars[i].slot->GetGameObject());
            EXPECT_NEAR(Engine::UI::Center(place).x, Engine::UI::Center(bar).x, bar.width * 0.5f) << "over its bar";
            for (const Engine::Rect& other : labels) {
                EXPECT_FALSE(place.x + 0.5f < other.XMax() && other.x + 0.5f < place.XMax()) << "over another";
            }
            labels.push_back(place);
        }
        EXPECT_GE(labels.size(), 5u) << "a label every few bars";
        EXPECT_LT(labels.size(), history->bars.size()) << "thirty labels are too narrow to read";
    }
}

TEST_F(ScreensFlowTest, TheVolumeSliderAndTheBuzzSwitchStoreTheOwnersSettingsAndTheVolumeIsHeardAtOnce) {
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    auto* volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
    auto* buzz = Testing::UiDriver::ShownToggle(world, "Buzz Switch");
    ASSERT_TRUE(volume && buzz);
    EXPECT_EQ(volume->Value(), 8.0f) << "the default volume until the owner says otherwise";
    EXPECT_FLOAT_EQ(world.Audio().Volume(), 0.64f);
    EXPECT_TRUE(buzz->IsOn());
    EXPECT_EQ(LabelText(*choice->levelSettingsPopUp, "Sound Value"), "8");

    ui.DragAcross(*volume, 0.8f, 0.0f);
    EXPECT_EQ(volume->Value(), 0.0f);
    EXPECT_EQ(world.Audio().Volume(), 0.0f) << "silent at once";
    EXPECT_EQ(preferences.store.GetFloat("soundVolume"), 0.0f);
    EXPECT_EQ(preferences.store.GetString("soundState"), "false") << "an older build stays silent too";
    ui.TapOn(*buzz);
    EXPECT_EQ(preferences.store.GetString("vibrationState"), "false");
    const auto& settings = *choice->levelSettingsPopUp;
    EXPECT_EQ(LabelText(settings, "Pause Length Value"), "0:15") << "a paused play goes on after 15 s, as it comes";
    auto* pauseLength = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Pause Length Slider");
    ASSERT_NE(pauseLength, nullptr);
    ui.Tap(Testing::UiDriver::PointAcross(*pauseLength, 0.02f));
    EXPECT_EQ(preferences.store.GetInt(UI::CatLock::PAUSE_SECONDS_KEY), 5);
    EXPECT_EQ(LabelText(settings, "Pause Length Value"), "0:05");

    Restart(); // Home: with the stored settings
    EXPECT_EQ(world.Audio().Volume(), 0.0f);
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->Value(), 0.0f);
    EXPECT_FALSE(Testing::UiDriver::ShownToggle(world, "Buzz Switch")->IsOn());
    EXPECT_EQ(LabelText(*choice->levelSettingsPopUp, "Pause Length Value"), "0:05");
    ui.Tap(Testing::UiDriver::PointAcross(*volume, 0.5f));
    EXPECT_EQ(volume->Value(), 5.0f);
    EXPECT_FLOAT_EQ(world.Audio().Volume(), 0.25f) << "half way sounds about half as loud";
    EXPECT_EQ(preferences.store.GetString("soundState"), "true");
    ui.Tap(Testing::UiDriver::PointAcross(*volume, 0.99f));
    EXPECT_EQ(world.Audio().Volume(), 1.0f) << "the loudest: the mix as authored";
}

TEST_F(ScreensFlowTest, AStoredVolumeOrTheEarlierSoundSwitchSetsTheMixerFromTheStartAndShowsOnTheSlider) {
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
        SCOPED_TRACE(stored);
        preferences.store.DeleteAll();
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        const std::string what = stored;
        if (what.starts_with("soundState ")) {
            preferences.store.SetString("soundState", what.substr(std::string("soundState ").size()));
        } else if (what.starts_with("soundVolume ")) {
            preferences.store.SetFloat("soundVolume", std::stof(what.substr(std::string("soundVolume ").size())));
            if (what.ends_with("soundState false")) {
                preferences.store.SetString("soundState", "false");
            }
        }
        Restart();
        EXPECT_FLOAT_EQ(world.Audio().Volume(), gain);
        ToLevelChoice();
        ui.TapOn(*Tiles()[0]->bannerButton);
        const auto* volume = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Sound Slider");
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->Value(), step);
    }
}

TEST_F(ScreensFlowTest, EveryTextKeyOfTheScreensIsInTheEnglishTableAndEveryLabelHasAFontSetter) {
    ToLevelChoice(); // the tiles exist now
    const Services::StringTableLoad english =
        Services::FileStringTableSource::ReadFile(std::string(kAssets) + "/strings/en.json");
    ASSERT_TRUE(english.found) << english.error;

    std::set<std::string> keys = {"level_mouse",     "level_fish",  "level_ladybug",
                                  "level_butterfly", "level_laser", "level_lizard"};
    for (const auto& level : loader->GameLevelDatas()) {
        keys.insert(level->LevelName());
    }
    std::set<const Text*> covered;
    std::vector<const Text*> labels;
    for (const Engine::GameObject* root : world.RootObjects()) {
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
    EXPECT_GT(keys.size(), 20u);
    for (const std::string& key : keys) {
        EXPECT_TRUE(english.entries.count(key)) << key;
    }
    for (const Text* label : labels) {
        EXPECT_TRUE(covered.count(label)) << label->GetGameObject().Name() << " has no font setter";
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ScreensFlowTest, InArabicTheSettingsPopUpReadsFromTheRightItsSlidersSwitchesAndSpeedToo) {
    Engine::Headless::HeadlessServices arabic(std::string(kAssets) + "/strings", {"ar-SA"});
    ToLevelChoice();
    ui.TapOn(*Tiles()[0]->bannerButton);
    const auto& settings = *choice->levelSettingsPopUp;
    EXPECT_EQ(LabelText(settings, "Speed Value"), "1\u00D7") << "the sign first, at the right";
    auto* targets = Testing::UiDriver::Shown<Engine::UI::Slider>(world, "Targets Slider");
    ASSERT_NE(targets, nullptr);
    ui.Tap(Testing::UiDriver::PointAcross(*targets, 0.98f));
    EXPECT_EQ(targets->Value(), targets->minValue) << "the fewest at its right end";
    ui.Tap(Testing::UiDriver::PointAcross(*targets, 0.02f));
    EXPECT_EQ(targets->Value(), targets->maxValue);
    int switchPictures = 0;
    for (const Engine::UI::UiElement& element : Engine::UI::CollectDrawList(world)) {
        const Engine::Transform* parent = element.graphic->GetGameObject().GetTransform().Parent();
        const std::string& name = element.graphic->GetGameObject().Name();
        const bool drawn = element.image && element.image->sprite; // not the clear area a finger may hit
        if (drawn && (name == "Buzz Switch" || (parent && parent->GetGameObject().Name() == "Buzz Switch"))) {
            ++switchPictures;
            EXPECT_TRUE(element.mirrored && element.image->mirrorsInRightToLeft)
                << name << ": drawn turned, its knob at the left when on";
        }
    }
    EXPECT_EQ(switchPictures, 2) << "off, and on over it";
}

TEST_F(ScreensFlowTest, InJapaneseEveryShownLabelTakesTheJapaneseFace) {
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
