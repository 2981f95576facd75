/*
 * Runs ReadLevelChoice over a table of stored texts and compares each result with the expected
 * choice. A field that is absent, of the wrong type or beyond a float's range falls back to the
 * authored value on its own, while text that is no JSON object gives no choice at all.
 */
#include "ui/PopUps/LevelChoice.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Game::UI::PopUps::LevelChoice;
using Game::UI::PopUps::ReadLevelChoice;

TEST(LevelChoiceTest, AKeptChoiceReadsAsPositionsTheSlidersCanTakeElseTheAuthoredOnes) {
    const LevelChoice authored{3.0f, 1.0f, 2.0f, true};
    struct Case {
        std::string stored;
        std::optional<LevelChoice> read;
    };
    // In the second case only targets and lively are stored, so {4, 1, 2, false} takes its 1 and 2
    // from the authored choice.
    const Case cases[] = {
        {Game::UI::PopUps::LevelChoiceText({7.0f, 0.0f, 5.0f, false}), LevelChoice{7.0f, 0.0f, 5.0f, false}},
        {R"({"targets": 4, "lively": false})", LevelChoice{4.0f, 1.0f, 2.0f, false}},
        // Kept before the switch was there, or no switch's value: as authored.
        {R"({"targets": 4, "speed": 2.5, "duration": 1})", LevelChoice{4.0f, 2.5f, 1.0f, true}},
        {R"({"lively": 0})", authored},
        {R"({"lively": "false"})", authored},
        {R"({"targets": 4, "speed": 2.5, "duration": -1})", LevelChoice{4.0f, 2.5f, -1.0f}}, // the sliders clamp
        {R"({"speed": 2})", LevelChoice{3.0f, 2.0f, 2.0f}},
        {R"({"targets": "5", "speed": null, "duration": [1]})", authored},
        // The fuzzer's finding: beyond a float, it read as infinite.
        {R"({"targets": 555555555555555555555555555555555555598})", authored},
        {R"({"targets": -1e300, "duration": 1e39})", authored},
        {R"({"targets": [)", std::nullopt},
        {"[]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLevelChoice(c.stored, authored), c.read) << c.stored;
    }
}

} // namespace
