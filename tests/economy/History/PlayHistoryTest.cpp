/*
 * Checks the list of recent plays kept as JSON text under a single preferences key. Add appends a
 * play and drops the oldest beyond the limit, SetLastCoins rewrites the newest entry, and Load
 * reads back what is valid. Damaged text costs only the entries that cannot be read, and recording
 * goes on afterwards.
 */
#include "economy/History/PlayHistory.h"

#include "platform/engine/Log.h"
#include "tests/support/ProvidedPreferences.h"

#include <gtest/gtest.h>

namespace {

using Game::Mechanics::History::PlayHistory;
using Game::Mechanics::History::PlayRecord;

// Plays differ in every field, so a mixed-up one shows. Times are whole seconds, as the stored
// text has no fractions, and a quarter is exact in binary, so 33.25 for play 3 survives the round
// trip and can be compared exactly.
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
    // 32 plays are two more than fit, so 1 and 2 drop out and play 3 becomes the oldest.
    for (int n = 1; n <= 32; ++n) {
        PlayHistory::Add(Play(n));
    }
    const std::vector<PlayRecord> plays = PlayHistory::Load();
    ASSERT_EQ(plays.size(), PlayHistory::kMostPlays);
    EXPECT_EQ(plays.front(), Play(3));
    EXPECT_EQ(plays.back(), Play(32));
    EXPECT_NE(preferences.store.GetString(PlayHistory::PLAY_HISTORY_KEY).find("\"ended\":\"2026-12-24T"),
              std::string::npos)
        << "readable in the preferences file: " << preferences.store.GetString(PlayHistory::PLAY_HISTORY_KEY);

    PlayHistory::SetLastCoins(64);
    EXPECT_EQ(PlayHistory::Load().back().coins, 64);
    // Index 28 is play 3 + 28 = 31, the one before last, which keeps its 62 coins.
    EXPECT_EQ(PlayHistory::Load()[28].coins, Play(31).coins);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayHistoryTest, ADamagedHistoryKeepsWhatCanBeReadAndGoesOnRecording) {
    struct Case {
        std::string stored;
        std::size_t kept;
    };
    const std::string good =
        R"({"ended":"2026-12-24T10:15:00Z","level":"level_mouse","seconds":60.0,"catches":9,"coins":9})";
    // A bad entry is skipped without losing its neighbours: the fourth case keeps both good ones
    // around a number and an incomplete object. The later cases parse as JSON but hold values out
    // of range, such as 2147483648 catches, one more than a 32-bit int can hold.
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
        // One line per load, however many entries are bad; the mixed case has two.
        EXPECT_EQ(log.Errors().size(), 1u);
        PlayHistory::Add(Play(1));
        EXPECT_EQ(PlayHistory::Load().size(), damaged.kept + 1);
        EXPECT_EQ(PlayHistory::Load().back(), Play(1));
    }
}

} // namespace
