/*
 * Plays levels with simulated paws and checks the prints they leave in the stored history, on the
 * finish screen's picture and in the history's picture pop-up. Paws are given as fractions of the
 * screen, and prints are read back as fractions of the level's background. The two agree in
 * portrait, while on a landscape screen the vertical fraction is drawn towards the middle. A
 * typical test loads a level, puts paws down, ends the level and then compares, since the records
 * are read after EndLevel. The last test writes its history records itself and walks through them
 * in the pop-up.
 */
#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Layout.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/PopUps/PlayPicturePopUp.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Mechanics::History::PawPrint;
using Mechanics::History::PlayHistory;
using Mechanics::History::PlayRecord;

/// The authored game with the real assets and the headless services (whose
/// saved pictures only record what they are given), without the cat lock.
class PlayPictureTest : public Testing::WorldFixture {
protected:
    // The reset and the lock preference come before LoadScene, so the scene is built with both in
    // place. The components can be looked up once the scene is loaded, and the splash is stepped
    // past last, before a test begins.
    PlayPictureTest() {
        UI::Menu::FinishedMenu::ResetForTests();
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        finish = world.FindComponent<UI::Menu::FinishedMenu>();
        Testing::StepPastTheSplash(runner);
    }

    // Turns fractions of the current screen into pixels, with y counted upwards: on 1080 x 1920,
    // At(0.5, 1.0) is (540, 1920), the middle of the top edge. It reads the size on each call, so
    // call it after SetScreen.
    Engine::Vector2 At(float x, float y) const {
        return {static_cast<float>(world.Screen().width) * x, static_cast<float>(world.Screen().height) * y};
    }
    /// A paw down for a frame and up in the next, on a finger of its own.
    void Paw(Engine::Vector2 at) { runner.Tap(at, kFrame, 7); }
    // A reference to the finish screen's own list, not a copy: its contents change when the next
    // play ends.
    const std::vector<Engine::UI::Image::Stamp>& ShownStamps() const { return finish->playPicture->prints->stamps; }

    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;
    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    UI::Menu::FinishedMenu* finish = nullptr;
    // The runner belongs to the base fixture, so it exists before this member is set up.
    Testing::UiDriver ui{runner};
};

class PawsOnEveryScreenTest : public PlayPictureTest, public ::testing::WithParamInterface<Engine::ScreenSize> {};

TEST_P(PawsOnEveryScreenTest, EveryPawOfThePlayLandsOnThePictureWhereItCameDownOnTheLevelsBackground) {
    world.SetScreen(GetParam());
    const bool landscape = GetParam().width > GetParam().height;
    // The first value is the number of catchables on the field. With zero as the third, the play
    // goes on until the test calls EndLevel.
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
    Step();
    Paw(At(0.5f, 0.5f));
    Paw(At(0.0f, 0.5f));
    // The top edge of the screen: the background's own in portrait; on a
    // landscape screen the background covers the width and its top is cropped.
    Paw(At(0.5f, 1.0f));
    // Were the paused paw kept, it would be the fourth print, and the drag's first x below would
    // read 0.3 instead of 0.2.
    level->Pause();
    Paw(At(0.3f, 0.3f)); // the owner, on the pause pop-up
    level->UnPause();
    ui.Drag(At(0.2f, 0.4f), At(0.8f, 0.4f), 60, 7);
    level->EndLevel();
    ASSERT_TRUE(finish->GetGameObject().ActiveInHierarchy());

    // The history runs from the oldest play to the newest, so the last record is the play just
    // ended.
    const std::vector<PawPrint> prints = PlayHistory::Load().back().prints;
    // Three taps and at least the drag's first print: the indexing below and begin() + 3 rely on
    // these four.
    ASSERT_GE(prints.size(), 4u);
    // On 1920 x 1080 a 9:16 background as wide as the screen is 16/9 of that width high, and the
    // screen shows 9/16 of it: (9/16) * (9/16), about 0.316 of its height. Half of that above the
    // middle puts the screen's top edge at about 0.658.
    const float topOfTheView = landscape ? 0.5f + 0.5f * (9.0f / 16.0f) * (9.0f / 16.0f) : 1.0f;
    const PawPrint expected[] = {{0.5f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.5f, topOfTheView, 0.0f}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(prints[i].x, expected[i].x, 0.002f) << i;
        EXPECT_NEAR(prints[i].y, expected[i].y, 0.002f) << i;
    }
    // The drag, 60 % of the background's width across in steps of 1 %: a
    // print where it came down, then one each time it has gone 4 % of the
    // width from the last; and nothing of the paused paw.
    const std::vector<PawPrint> drag(prints.begin() + 3, prints.end());
    // Steps of 1 % can pass the 4 % mark one step late through rounding, so the gaps are 4 or 5
    // steps: 13 prints at the fewest and 16 at the most, the first one included.
    EXPECT_GE(drag.size(), 1u + 60u / 5u);
    EXPECT_LE(drag.size(), 1u + 60u / 4u);
    EXPECT_NEAR(drag.front().x, 0.2f, 0.002f);
    for (std::size_t i = 1; i < drag.size(); ++i) {
        EXPECT_GE(drag[i].x - drag[i - 1].x, 0.04f - 0.002f) << i;
        EXPECT_LE(drag[i].x - drag[i - 1].x, 0.05f + 0.002f) << i;
        // The drag runs level at 0.4 of the screen's height. That stays 0.4 in portrait, and
        // becomes 0.5 - 0.1 * 0.316, about 0.468, in landscape.
        EXPECT_NEAR(drag[i].y, 0.5f + (0.4f - 0.5f) * (landscape ? 9.0f / 16.0f * 9.0f / 16.0f : 1.0f), 0.002f);
        EXPECT_GE(drag[i].seconds, drag[i - 1].seconds) << "in the order they came";
    }
    // Neighbouring prints of the drag may share a time, but its end must be strictly later than
    // the first tap, which shows that time really advances.
    EXPECT_GT(drag.back().seconds, prints.front().seconds);

    // The finish screen shows them on the level's background.
    EXPECT_EQ(finish->playPicture->background->sprite, loader->GameLevelDatas().front()->BackgroundImage());
    ASSERT_EQ(ShownStamps().size(), prints.size());
    // The second print is the tap on the left edge, so the stamp must sit on the picture's edge
    // too.
    EXPECT_NEAR(ShownStamps()[1].at.x, 0.0f, 0.002f);
    for (std::size_t i = 1; i < ShownStamps().size(); ++i) {
        EXPECT_GE(ShownStamps()[i].opacity, ShownStamps()[i - 1].opacity) << "the later, the bolder";
    }
    EXPECT_GE(ShownStamps().front().opacity, UI::PlayPicture::kFaintest);
    EXPECT_LE(ShownStamps().back().opacity, UI::PlayPicture::kBoldest);
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PawsOnEveryScreenTest,
                         ::testing::Values(Engine::ScreenSize{1080, 1920}, Engine::ScreenSize{1920, 1080}));

// The background covers the screen's view whichever way it is turned, and
// a paw in the very frame of a turn lands where the background lies then.
TEST_F(PlayPictureTest, APawRightAfterATurnMidPlayLandsWhereItCameDownOnTheBackground) {
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
    Step();
    // The same crop as in the test above: about 0.658 for the top edge, and 1 - 0.658 = 0.342 for
    // the bottom one.
    const float landscapeTop = 0.5f + 0.5f * (9.0f / 16.0f) * (9.0f / 16.0f);
    // Portrait, landscape twice, then portrait again, so both directions of a turn are covered.
    // The third value of each expected print is its time, which is not compared here.
    const struct {
        Engine::ScreenSize screen;
        float x;
        float y;
        PawPrint expected;
    } paws[] = {
        {{1080, 1920}, 0.5f, 1.0f, {0.5f, 1.0f, 0.0f}},
        {{1920, 1080}, 0.5f, 1.0f, {0.5f, landscapeTop, 0.0f}},
        {{1920, 1080}, 0.25f, 0.0f, {0.25f, 1.0f - landscapeTop, 0.0f}},
        {{1080, 1920}, 0.25f, 0.0f, {0.25f, 0.0f, 0.0f}},
    };
    for (const auto& paw : paws) {
        // No frame is stepped between the turn and the paw: a print placed by the layout of the
        // frame before would miss its expected height.
        world.SetScreen(paw.screen);
        Paw(At(paw.x, paw.y));
    }
    level->EndLevel();

    const std::vector<PawPrint> prints = PlayHistory::Load().back().prints;
    ASSERT_EQ(prints.size(), std::size(paws));
    for (std::size_t i = 0; i < prints.size(); ++i) {
        EXPECT_NEAR(prints[i].x, paws[i].expected.x, 0.002f) << i;
        EXPECT_NEAR(prints[i].y, paws[i].expected.y, 0.002f) << i;
    }
}

// Turned while the picture shows, on the finish screen or the history's pop-up,
// the picture keeps the background's shape and every print its place on it.
TEST_F(PlayPictureTest, ThePictureKeepsTheBackgroundsShapeAndThePrintsTheirPlacesWhicheverWayTheScreenTurns) {
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
    Paw(At(0.25f, 0.25f));
    Paw(At(0.75f, 0.75f));
    level->EndLevel();
    const Engine::Sprite& background = *loader->GameLevelDatas().front()->BackgroundImage();
    // Cast before dividing, as a whole-number division would give 0 for a background taller than
    // wide.
    const float shape = static_cast<float>(background.pixelWidth) / static_cast<float>(background.pixelHeight);

    // Takes the picture as a parameter so that the finish screen and the pop-up go through the
    // same turns. A failed ASSERT in here leaves the lambda, not the test. The last size is
    // portrait, which is how the screen is left for the taps that follow.
    const auto checkTurns = [&](const UI::PlayPicture& picture) {
        for (const Engine::ScreenSize screen :
             {Engine::ScreenSize{1920, 1080}, Engine::ScreenSize{844, 390}, Engine::ScreenSize{1080, 1920}}) {
            SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
            world.SetScreen(screen);
            // The turn needs a frame before the rectangles are measured.
            Step();
            const Engine::Rect ground = Testing::UiDriver::RectOf(picture.background->GetGameObject());
            EXPECT_NEAR(ground.width / ground.height, shape, 0.01f);
            std::vector<Engine::Vector2> drawn;
            for (const Engine::UI::UiElement& element : Engine::UI::CollectDrawList(world)) {
                // The prints are one image drawn once per stamp, so the elements of that image are
                // matched with the stamps by index.
                if (element.image == picture.prints.Get()) {
                    drawn.push_back(Engine::UI::Center(element.rect));
                }
            }
            ASSERT_EQ(drawn.size(), picture.prints->stamps.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const Engine::Vector2 at = picture.prints->stamps[i].at;
                // A stamp at 0.25 on a ground that starts at x = 100 and is 400 wide must be
                // centred on 200, within half a pixel.
                EXPECT_NEAR(drawn[i].x, ground.x + ground.width * at.x, 0.5f) << i;
                EXPECT_NEAR(drawn[i].y, ground.y + ground.height * at.y, 0.5f) << i;
            }
        }
    };
    ASSERT_EQ(finish->playPicture->prints->stamps.size(), 2u);
    checkTurns(*finish->playPicture);

    ui.TapOn(*finish->toMainButton);
    Testing::StepPastTheSplash(runner);
    auto* history = world.FindComponent<UI::Menu::HistoryMenu>();
    ui.TapOn(*world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>()->historyButton);
    Step();
    ui.TapOn(*history->picturesButton);
    ASSERT_EQ(history->picturePopUp->picture->prints->stamps.size(), 2u);
    checkTurns(*history->picturePopUp->picture);
}

TEST_F(PlayPictureTest, EachPlayHasAPictureOfItsOwnAndThePlayAfterStartsAgainFromNoPrint) {
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
    Paw(At(0.3f, 0.3f));
    Paw(At(0.7f, 0.7f));
    level->EndLevel();
    EXPECT_EQ(ShownStamps().size(), 2u);

    // Plays the same level again without going back to the choice. Prints left over from the first
    // play would make three stamps here instead of one.
    loader->LoadLastLevel();
    Paw(At(0.5f, 0.5f));
    level->EndLevel();
    ASSERT_EQ(ShownStamps().size(), 1u);
    EXPECT_NEAR(ShownStamps().front().at.x, 0.5f, 0.002f);
    const std::vector<PlayRecord> plays = PlayHistory::Load();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].prints.size(), 2u);
    EXPECT_EQ(plays[1].prints.size(), 1u);
}

TEST_F(PlayPictureTest, TheOwnerGoesThroughThePicturesNewestFirstAndSavesOrSharesThePictureShown) {
    // File names are in local time: here, universal time.
    std::optional<Testing::ScopedEnvironment> zone{std::in_place, "TZ", "UTC"};
    // Changing TZ in the environment is not enough by itself: tzset makes the C library read it
    // again.
    tzset();
    const auto at = [](std::time_t seconds) { return std::chrono::system_clock::from_time_t(seconds); };
    // Added from the oldest to the newest, at 10:15:00, 10:16:00, 10:16:30 and 10:17:00. Between
    // them they cover a full record, a play without prints and a level that is not in the
    // catalogue.
    PlayHistory::Add({at(1798107300), "level_fish", 30.0f, 4, 4, {{0.1f, 0.2f, 1.0f}, {0.3f, 0.4f, 20.0f}}});
    PlayHistory::Add({at(1798107360), "level_mouse", 60.0f, 0, 0, {}});
    PlayHistory::Add({at(1798107390), "level_gone", 10.0f, 1, 1, {{0.5f, 0.5f, 5.0f}}});
    PlayHistory::Add({at(1798107420), "level_lizard", 10.0f, 1, 1, {{0.5f, 0.5f, 5.0f}}});

    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    auto* history = world.FindComponent<UI::Menu::HistoryMenu>();
    ui.TapOn(*choice->historyButton);
    Step();
    ui.TapOn(*history->picturesButton);
    UI::PopUps::PlayPicturePopUp& pictures = *history->picturePopUp;
    ASSERT_TRUE(pictures.GetGameObject().ActiveInHierarchy());
    const auto shownLevel = [&] {
        Step(); // the level's name
        return pictures.level->label->text;
    };
    EXPECT_EQ(pictures.date->text, "2026-12-24 10:17") << "the newest first";
    EXPECT_EQ(pictures.picture->prints->stamps.size(), 1u);
    EXPECT_FALSE(pictures.newerButton->GetGameObject().ActiveSelf()) << "nothing newer";
    EXPECT_TRUE(pictures.olderButton->GetGameObject().ActiveSelf());

    ui.TapOn(*pictures.saveButton);
    // The headless service lists saved and shared pictures together in the order they came, so the
    // share further down is entry 1.
    ASSERT_EQ(services.pictures.passed.size(), 1u);
    EXPECT_EQ(services.pictures.passed[0].name, "pounce-2026-12-24-10-17-lizard");
    Step();
    EXPECT_EQ(pictures.outcome->label->text, "Saved to ~/Pictures/pounce-2026-12-24-10-17-lizard.png");

    // The pop-up opened on the lizard: one tap leads to the missing level, the next to the mouse
    // and a third to the fish.
    ui.TapOn(*pictures.olderButton);
    EXPECT_FALSE(pictures.saveButton->interactable) << "a level the game no longer has: no background to keep";
    ui.TapOn(*pictures.olderButton);
    EXPECT_EQ(shownLevel(), "Mouse");
    EXPECT_FALSE(pictures.outcome->GetGameObject().ActiveSelf()) << "the line was about the other picture";
    EXPECT_FALSE(pictures.saveButton->interactable) << "a play without prints has no picture to keep";
    EXPECT_FALSE(pictures.shareButton->interactable);

    ui.TapOn(*pictures.olderButton);
    EXPECT_EQ(shownLevel(), "Fish");
    EXPECT_FALSE(pictures.olderButton->GetGameObject().ActiveSelf()) << "the oldest";
    EXPECT_TRUE(pictures.newerButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(pictures.picture->background->sprite, loader->GameLevelDatas()[1]->BackgroundImage());
    ui.TapOn(*pictures.shareButton);
    ASSERT_EQ(services.pictures.passed.size(), 2u);
    const auto& shared = services.pictures.passed[1];
    EXPECT_TRUE(shared.shared);
    EXPECT_EQ(shared.name, "pounce-2026-12-24-10-15-fish");
    EXPECT_EQ(shared.picture.background, loader->GameLevelDatas()[1]->BackgroundImage()->path);
    EXPECT_EQ(shared.picture.stamp, "ui/paw_print.svg");
    ASSERT_EQ(shared.picture.stamps.size(), 2u);
    EXPECT_NEAR(shared.picture.stamps[1].x, 0.3f, 0.002f);
    EXPECT_NEAR(shared.picture.stamps[1].y, 0.4f, 0.002f);
    // From the faintest at the play's start to the boldest at its end.
    const float span = UI::PlayPicture::kBoldest - UI::PlayPicture::kFaintest;
    // The opacity follows the print's time over the play's 30 seconds: the print at 1 s gets 1/30
    // of the span above the faintest, the one at 20 s gets 2/3 of it.
    EXPECT_NEAR(shared.picture.stamps[0].opacity, UI::PlayPicture::kFaintest + span * 1.0f / 30.0f, 0.002f);
    EXPECT_NEAR(shared.picture.stamps[1].opacity, UI::PlayPicture::kFaintest + span * 20.0f / 30.0f, 0.002f);

    // From here the service refuses pictures, and the outcome line must say so instead of naming a
    // file.
    services.pictures.failing = true;
    ui.TapOn(*pictures.saveButton);
    Step();
    EXPECT_EQ(pictures.outcome->label->text, "The picture could not be saved.");

    ui.TapOn(*pictures.closeButton);
    EXPECT_FALSE(pictures.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(history->GetGameObject().ActiveInHierarchy());

    // A hand-edited history may name anything: the file's name keeps to
    // letters, digits and dashes, and to a length a file may have.
    using UI::PopUps::PlayPicturePopUp;
    // The "level_" prefix goes, and the whole run of slashes and dots becomes a single dash, as
    // does the space.
    EXPECT_EQ(PlayPicturePopUp::FileNameOf({at(1798107300), "level_mouse/../../x y", 1.0f, 0, 0}),
              "pounce-2026-12-24-10-15-mouse-x-y");
    const std::string named = PlayPicturePopUp::FileNameOf({at(1798107300), std::string(500, 'a'), 1.0f, 0, 0});
    EXPECT_TRUE(Services::IsPictureFileName(named)) << named;
    // Puts the old zone back before the second tzset, which would otherwise read UTC again.
    zone.reset();
    tzset();
}

} // namespace
