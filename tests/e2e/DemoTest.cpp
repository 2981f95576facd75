/*
 * Runs the game with no arguments and no display, then checks the demo it falls back to: exit code
 * 0, a line that says so, thirteen pictures of the right size and a coin count that the wallet
 * agrees with. Run has to come first, because the output and the pictures are read once the
 * process has ended.
 */
#include "tests/e2e/GameProcess.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Testing::GameProcess;

// What the README's start command does on a machine without a display.
TEST(DemoTest, WithoutADisplayThePlainGameSaysSoAndPlaysTheDemoWithCoinsOfItsOwn) {
    GameProcess game;
    ASSERT_EQ(game.Run({}, GameProcess::Console::AsPlayed), 0) << game.Output();
    const std::string& log = game.Output();
    EXPECT_NE(log.find("No display, so no window can open here: playing the demo instead"), std::string::npos);

    const std::filesystem::path shots = game.Folder() / "pounce-demo";
    EXPECT_NE(log.find("Demo: 13 screenshots in " + shots.string()), std::string::npos) << log;
    for (const char* name : {"1-consent.png", "2-splash.png", "3-level-choice.png", "4-level-settings.png",
                             "5-gameplay.png", "6-hold-ring.png", "7-owner-gate.png", "8-pause.png", "9-finish.png",
                             "10-test-ad.png", "11-coins-doubled.png", "12-history.png", "13-paw-prints.png"}) {
        const auto picture = Testing::LoadScreenshot(shots / name);
        // An ASSERT, because the next lines read through the pointer, which is null when the
        // picture did not load.
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->w, 540) << name << ": half the game's size";
        EXPECT_EQ(picture->h, 960) << name;
    }
    const auto coins = game.NumberAfter("Coins earned: ");
    ASSERT_TRUE(coins) << log;
    EXPECT_GT(*coins, 10.0) << "the paw plays the whole timed level";
    // NumberAfter returns an optional, and an empty one equals no number, so a missing wallet line
    // fails here too.
    EXPECT_EQ(game.NumberAfter("the coin wallet holds "), *coins) << "doubled by the test ad and credited";

    // The demo's coins were kept in a folder of its own, gone with it.
    for (const std::filesystem::path& folder : {game.Home(), game.Data()}) {
        // FilesUnder leaves directories out, so an empty folder that stays behind does not count
        // as something written.
        for (const auto& left : GameProcess::FilesUnder(folder)) {
            ADD_FAILURE() << "the demo wrote " << left;
        }
    }
}

} // namespace
