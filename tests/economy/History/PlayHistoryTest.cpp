/*
 * Checks how a list of plays survives being stored in the preferences: how many are kept, in what
 * order, and what happens to text that cannot be read. Each test either adds plays through
 * PlayHistory or writes JSON straight under its key, then compares what Load gives back. The
 * fixture's provided preferences are the store behind both ways, and its captured log shows
 * whether a load complained. Paw prints have tests of their own, because they are stored rounded.
 */
#include "economy/History/PlayHistory.h"

#include "economy/History/PawPrintTrail.h"
#include "platform/engine/Log.h"
#include "tests/support/ProvidedPreferences.h"

#include <gtest/gtest.h>

namespace {

using Game::Mechanics::History::PawPrint;
using Game::Mechanics::History::PawPrintTrail;
using Game::Mechanics::History::PlayHistory;
using Game::Mechanics::History::PlayRecord;

PlayRecord Play(int n) {
    return {std::chrono::system_clock::from_time_t(1798100000 + n * 60), "level_" + std::to_string(n),
            30.0f + static_cast<float>(n) + 0.25f, n, 2 * n};
}

class PlayHistoryTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    Testing::ProvidedPreferences preferences;
};

TEST_F(PlayHistoryTest, KeepsTheLastThirtyPlaysOldestFirstWithEveryField) {
    EXPECT_TRUE(PlayHistory::Load().empty());
    for (int n = 1; n <= 32; ++n) {
        PlayHistory::Add(Play(n));
    }
    // Of the 32 plays added, the two oldest have been pushed out, so 3 to 32 remain.
    const std::vector<PlayRecord> plays = PlayHistory::Load();
    ASSERT_EQ(plays.size(), PlayHistory::kMostPlays);
    EXPECT_EQ(plays.front(), Play(3));
    EXPECT_EQ(plays.back(), Play(32));
    EXPECT_NE(preferences.store.GetString(PlayHistory::PLAY_HISTORY_KEY).find("\"ended\":\"2026-12-24T"),
              std::string::npos)
        << "readable in the preferences file: " << preferences.store.GetString(PlayHistory::PLAY_HISTORY_KEY);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayHistoryTest, ADamagedHistoryKeepsWhatCanBeReadAndGoesOnRecording) {
    struct Case {
        std::string stored;
        std::size_t kept;
    };
    const std::string good =
        R"({"ended":"2026-12-24T10:15:00Z","level":"level_mouse","seconds":60.0,"catches":9,"coins":9})";
    // Some numbers go past what their field's type can hold: 6.2e64 is beyond the largest float,
    // 2147483648 is one past the largest 32-bit int, and -1e305 fits a double but no int. The
    // array with two good entries shows that bad neighbours are dropped singly.
    const std::vector<Case> cases = {
        Case{"{\"ended\": ", 0},
        Case{"{\"a\": 1}", 0},
        Case{"", 0},
        Case{"[" + good + ", 7, {\"level\": 3}, " + good + "]", 2},
        Case{R"([{"ended":"yesterday","level":"x","seconds":1,"catches":1,"coins":1}])", 0},
        Case{R"([{"ended":"2026-12-24T10:15:00Z","level":"x","seconds":1,"catches":-4,"coins":1}])", 0},
        Case{R"([{"ended":"2711-12-24T10:15:00Z","level":"x","seconds":1,"catches":1,"coins":1}])", 0},
        Case{R"([{"ended":"2026-12-24T10:15:00Z","level":"x","seconds":6.2e64,"catches":1,"coins":1}])", 0},
        Case{R"([{"ended":"2026-12-24T10:15:00Z","level":"x","seconds":1,"catches":1,"coins":-1e305}])", 0},
        Case{R"([{"ended":"2026-12-24T10:15:00Z","level":"x","seconds":1,"catches":2147483648,"coins":1}])", 0}};
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.stored);
        log.Clear();
        preferences.store.SetString(PlayHistory::PLAY_HISTORY_KEY, damaged.stored);
        EXPECT_EQ(PlayHistory::Load().size(), damaged.kept);
        // One error per load, even where two entries of the same array are dropped.
        EXPECT_EQ(log.Errors().size(), 1u);
        PlayHistory::Add(Play(1));
        EXPECT_EQ(PlayHistory::Load().size(), damaged.kept + 1);
        EXPECT_EQ(PlayHistory::Load().back(), Play(1));
    }
}

TEST_F(PlayHistoryTest, APlaysPawPrintsComeBackToWithinAPixelAndAPlayKeptBeforeThemHasNone) {
    PlayRecord play = Play(1); // 31.25 seconds
    play.prints = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, play.secondsPlayed}, {0.3f, 0.71f, 12.5f}, {2.0f, -1.0f, 99.0f}};
    PlayHistory::Add(play);
    const std::vector<PawPrint> back = PlayHistory::Load().back().prints;
    // Values out of range come back held to the nearest edge: x 2.0 as 1, y -1.0 as 0, and 99
    // seconds as the play's 31.25. The order stays as given and is not sorted by time.
    const std::vector<PawPrint> held = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, play.secondsPlayed}, {0.3f, 0.71f, 12.5f}, {1.0f, 0.0f, play.secondsPlayed}};
    ASSERT_EQ(back.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        // Each tolerance is half a step on a scale of 1023, 2047 or 511 steps; for the seconds
        // that is 31.25 / 511 / 2, about 0.03.
        EXPECT_NEAR(back[i].x, held[i].x, 0.5f / 1023.0f) << "a pixel of a 1080-wide picture is 1/1080";
        EXPECT_NEAR(back[i].y, held[i].y, 0.5f / 2047.0f);
        EXPECT_NEAR(back[i].seconds, held[i].seconds, 0.5f * play.secondsPlayed / 511.0f);
    }

    preferences.store.SetString(
        PlayHistory::PLAY_HISTORY_KEY,
        R"([{"ended":"2026-12-24T10:15:00Z","level":"level_mouse","seconds":60.0,"catches":9,"coins":9}])");
    ASSERT_EQ(PlayHistory::Load().size(), 1u);
    EXPECT_TRUE(PlayHistory::Load().front().prints.empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayHistoryTest, PrintsThatCannotBeReadAreLeftOutAndThePlayIsKept) {
    // Five characters hold one print, so this is the length of one print more than the limit.
    const std::string tooMany(5 * (PawPrintTrail::kMostPrints + 1), 'A');
    // A number, a length that is no multiple of five, a character that cannot be read, an array
    // instead of a string, and one print too many.
    for (const std::string& prints : {std::string("7"), std::string("\"ABCD\""), std::string("\"AB!DE\""),
                                      std::string("[\"AAAAA\"]"), "\"" + tooMany + "\""}) {
        SCOPED_TRACE(prints.substr(0, 20));
        log.Clear();
        preferences.store.SetString(PlayHistory::PLAY_HISTORY_KEY,
                                    R"([{"ended":"2026-12-24T10:15:00Z","level":"level_mouse","seconds":60.0,)"
                                    R"("catches":9,"coins":9,"prints":)" +
                                        prints + "}]");
        const std::vector<PlayRecord> plays = PlayHistory::Load();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays.front().catches, 9);
        EXPECT_TRUE(plays.front().prints.empty());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(PlayHistoryTest, ThirtyPlaysWithFullPicturesStayAFewPercentOfThePreferencesFilesLimit) {
    for (int n = 1; n <= static_cast<int>(PlayHistory::kMostPlays); ++n) {
        PlayRecord play = Play(n);
        for (std::size_t i = 0; i < PawPrintTrail::kMostPrints; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(PawPrintTrail::kMostPrints);
            play.prints.push_back({along, 1.0f - along, along * play.secondsPlayed});
        }
        PlayHistory::Add(play);
    }
    EXPECT_EQ(PlayHistory::Load().back().prints.size(), PawPrintTrail::kMostPrints);
    // 96 KiB over thirty plays leaves about 3.2 KiB for each, prints included.
    EXPECT_LT(preferences.store.GetString(PlayHistory::PLAY_HISTORY_KEY).size(), 96u * 1024u)
        << "the preferences file holds at most 1 MiB, and is written whole at every change";
}

} // namespace
