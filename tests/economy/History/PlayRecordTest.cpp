/*
 * Round-trips play records through their JSON text, with one parameterized test over records
 * picked for awkward times, lengths and names.
 */
#include "economy/History/PlayRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Game::Mechanics::History::PlayRecord;

struct Written {
    const char* name;
    PlayRecord play;
};

class WrittenPlayTest : public ::testing::TestWithParam<Written> {};

// The record a catch writes without allocating is read by the reader of
// every stored play: whatever a level's name holds, the same play comes back.
TEST_P(WrittenPlayTest, ReadsBackAsTheSamePlay) {
    const PlayRecord& play = GetParam().play;
    // The string starts out filled because the writer must replace what it finds: anything left
    // over would make the parse fail.
    std::string text = "room left over from a longer play, with \"quotes\" in it";
    Game::Mechanics::History::WritePlayRecord(play, text);
    const auto read = Game::Mechanics::History::PlayRecordFromJson(nlohmann::json::parse(text));
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, play) << text;
}

const std::chrono::system_clock::time_point kChristmas = std::chrono::system_clock::from_time_t(1798107300);

// 0.1 has no exact binary form, and 86399.984 needs all eight digits to come back as the same
// float, so a writer that shortened its numbers would fail the comparison. The first field becomes
// part of a test's name, so each is a plain word and no two are alike.
INSTANTIATE_TEST_SUITE_P(
    Plays, WrittenPlayTest,
    ::testing::Values(Written{"Plain", {kChristmas, "level_mouse", 30.25f, 7, 7}},
                      Written{"FractionsOfASecond", {kChristmas, "level_fish", 0.1f, 1, 1}},
                      Written{"ALongPlay", {kChristmas, "level_laser", 86399.984f, 90000, 90000}},
                      Written{"QuotesBackslashesAndControls", {kChristmas, "a \"b\" \\ c\n\t\x01", 1.0f, 0, 0}},
                      Written{"BeyondAscii", {kChristmas, "猫 🐭 ü", 12.5f, 3, 3}},
                      Written{"TheFirstDay", {std::chrono::system_clock::from_time_t(0), "", 0.0f, 0, 0}}),
    [](const ::testing::TestParamInfo<Written>& param) { return param.param.name; });

} // namespace
