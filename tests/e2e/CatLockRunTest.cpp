#include "tests/e2e/GameProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Testing::GameProcess;

// Three minutes of a cat's random paws (taps, holds and swipes all over the
// screen, several pads at once) in an endless play, the same paws each time
// (the same seed). `lockOff` switches the cat lock off in the settings
// pop-up first.
std::string Script(bool lockOff) {
    std::string script = "0.3  tap \"Accept Button\"\n"
                         "2.5  tap \"Level Tile\"\n"
                         "2.8  tap \"Duration Slider\" 0.99 0.5\n"; // endless
    if (lockOff) {
        script += "2.9  tap \"Cat Lock Switch\"\n";
    }
    return script + "3.2  tap \"Play Button\"\n"
                    "3.5  cat 1.5\n"
                    "183.5 cat stop\n"
                    "184  screenshot end.png\n";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool Has(const std::string& line, const std::string& what) {
    return line.find(what) != std::string::npos;
}

/// What was on the screen from the play's start to the cat's leaving, each
/// change once.
std::vector<std::string> ShownDuringThePlay(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    bool playing = false;
    for (const std::string& line : lines) {
        playing = playing || Has(line, "tap Play Button");
        if (Has(line, "the cat goes")) {
            break;
        }
        if (const auto at = line.find("on screen: "); playing && at != std::string::npos) {
            shown.push_back(line.substr(at + 11));
        }
    }
    return shown;
}

int PlayWithTheCat(GameProcess& game, bool lockOff) {
    std::ofstream(game.Folder() / "cat.script") << Script(lockOff);
    return game.Run({"--offscreen", "--seed", "12", "--script", "cat.script"});
}

TEST(CatLockRunTest, WithTheLockOnThreeMinutesOfRandomPawsNeverLeaveThePlayAndThePointsAreTheCatches) {
    GameProcess game;
    ASSERT_EQ(PlayWithTheCat(game, false), 0) << game.Output();
    const std::vector<std::string> lines = Lines(game.Output());

    const std::vector<std::string> shown = ShownDuringThePlay(lines);
    ASSERT_FALSE(shown.empty());
    for (const std::string& screen : shown) {
        EXPECT_EQ(screen, "Gameplay Screen") << "no pop-up, finish, ad or share sheet";
    }
    int catches = 0;
    int checks = 0;
    bool catGone = false;
    for (const std::string& line : lines) {
        catGone = catGone || Has(line, "the cat goes");
        if (catGone) {
            break;
        }
        EXPECT_FALSE(Has(line, "EndLEvel")) << "the play never ended";
        EXPECT_FALSE(Has(line, " open!")) << "no link: " << line;
        catches += line == "Clicked on catchable !!" ? 1 : 0;
        if (const auto at = line.find("the play has "); at != std::string::npos) {
            EXPECT_EQ(std::stoi(line.substr(at + 13)), catches) << line;
            ++checks;
        }
    }
    // The floors only show that the cat played on: a loaded machine draws
    // fewer frames in the three minutes, and the cat catches less.
    EXPECT_GT(catches, 5) << "the cat caught some";
    EXPECT_GT(checks, 5);
    const auto paws = game.NumberAfter("the cat goes after ");
    ASSERT_TRUE(paws);
    EXPECT_GT(*paws, 200) << "about 1.5 paws a second for three minutes";
    EXPECT_EQ(game.NumberAfter("Coins earned: "), catches) << "credited as the game ended: a coin a catch";
}

TEST(CatLockRunTest, WithTheLockOffTheSamePawsLeaveThePlay) {
    GameProcess game;
    // Any link the cat opens goes nowhere.
    const Testing::ScopedEnvironment browser("BROWSER", "/bin/true");
    ASSERT_EQ(PlayWithTheCat(game, true), 0) << game.Output();
    const std::vector<std::string> shown = ShownDuringThePlay(Lines(game.Output()));
    bool left = false;
    for (const std::string& screen : shown) {
        left = left || screen != "Gameplay Screen";
    }
    EXPECT_TRUE(left) << "the cat paused the play, or worse";
}

} // namespace
