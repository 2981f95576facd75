/*
 * Finished plays must reach the history screen, where a list of rows and a bar chart show them
 * under the same index, 0 being the newest. The first test makes three plays through taps,
 * restarts the game and reads rows and bars back. The second fills the store directly up to its
 * limit and measures the chart's labels on an upright and a wide screen. Dates come from a fake
 * clock read in the process's time zone, so both are set before a play is recorded.
 */
#include "tests/app/support/ScreensFlow.h"

namespace {

using namespace Game;
using Testing::ScreensFlowTest;

TEST_F(ScreensFlowTest, EveryPlayGoesIntoTheHistoryWhoseListAndChartShowItNewestFirstWithTheBestMarked) {
    // Dates in the history are local: here, universal time.
    struct UniversalTime {
        // Held in an optional so that the destructor can end the override before it calls tzset().
        // A plain member would be destroyed only after the destructor's body, so tzset() would
        // read UTC once more and leave it in force for later tests.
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
    // A round lasts 600 frames, ten seconds, however long the paw plays: 600 + 0, 0 + 600 and 200
    // + 400. With equal times, the catches are what set the plays apart.
    for (const int pawFrames : {600, 0, 200}) {
        loader->LoadLevel(loader->GameLevelDatas()[1], {3, 1.0f, 30.0f});
        Testing::PlayWithAPaw(runner, [pawFrames](int frame) { return frame <= pawFrames; });
        StepFrames(600 - pawFrames);
        ui.TapOn(*gameplay->pauseButton);
        ui.TapOn(*gameplay->pausePopUp->quitButton);
        ASSERT_TRUE(IsOpen(*finish));
        // The offer need not be on screen, so it is declined where it shows. The coins check below
        // relies on this: a declined play pays one coin a catch.
        if (Engine::UI::Button* decline = Testing::UiDriver::ShownButton(world, "No Thanks Button")) {
            ui.TapOn(*decline);
        }
        caught.push_back(levelManager->Catches());
        // A minute between plays dates them 10:15, 10:16 and 10:17, which tells the rows apart.
        clock.Advance(60);
    }
    // The checks on the best mark and on the stub bar mean nothing unless the paw's plays really
    // came out in this order, so the test stops here if they did not.
    ASSERT_GT(caught[0], caught[2]) << "the first is the best";
    ASSERT_EQ(caught[1], 0);
    Restart();
    history = world.FindComponent<UI::Menu::HistoryMenu>();
    ToLevelChoice();
    ui.TapOn(*choice->historyButton);
    Step(); // the level names
    ASSERT_TRUE(IsOpen(*history));
    EXPECT_FALSE(history->emptyNote->ActiveSelf());
    // Newest first turns the order of play round: row 0 is the third play (200 paw frames), row 1
    // the one without a paw, and row 2 the first (600).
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
        // Three bars share the chart equally: if it were 900 wide, the slots would begin 0, 300
        // and 600 from its left edge and be 300 wide. Half a unit is left for rounding.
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
    // The counts climb from 1000, so a label needs at least four digits, which makes crowding
    // likely, and the last play added is the best.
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
            // A bar without a label has an empty text. Skipping it keeps the list to labels that
            // can be seen, which the overlap check and the two counts at the end depend on.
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
                // Two spans overlap when both begin before the other ends. Half a unit is
                // forgiven: 100 to 140 beside 140 to 180 passes, because 140.5 is not less than
                // 140.
                EXPECT_FALSE(place.x + 0.5f < other.XMax() && other.x + 0.5f < place.XMax()) << "over another";
            }
            labels.push_back(place);
        }
        EXPECT_GE(labels.size(), 5u) << "a label every few bars";
        EXPECT_LT(labels.size(), history->bars.size()) << "thirty labels are too narrow to read";
    }
}

} // namespace
