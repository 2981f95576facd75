/*
 * Plays a scripted play offscreen, then judges two pictures by the share of their pixels in given
 * colours: the one saved in the home's Pictures folder and the screenshot of the finish. No pixel
 * is both wood and cocoa, since one needs a red above 150 and the other a red below 110.
 */
#include "tests/e2e/GameProcess.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::Sdl::Colour;
using Testing::GameProcess;
using Testing::LoadScreenshot;
using Testing::ShareOf;

bool IsWood(Colour c) { // the mouse level's honey planks
    // The last condition keeps greys out: (210, 160, 90) passes, as 210 is above 150, but equal
    // channels never do.
    return c.r > 150 && c.g > 90 && c.b < 140 && c.r > c.b + 60;
}
bool IsCocoa(Colour c) { // a paw print's pads (the planks have none so dark)
    return c.r < 110 && c.g < 80 && c.b < 60 && c.r > c.b;
}

TEST(PlayPictureTest, ACatsPlayBecomesAPictureOfPawPrintsOnItsLevelThatTheOwnerSavesInThePicturesFolder) {
    GameProcess game;
    // The pictures folder as a desktop without user-dirs.dirs has it.
    const Testing::ScopedEnvironment pictures("XDG_PICTURES_DIR", nullptr);
    const Testing::ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
    const std::filesystem::path shots = game.Folder() / "shots";
    ASSERT_EQ(game.Run({"--offscreen", "--seed", "7", "--script", POUNCE_E2E_FOLDER "/picture.script", "--screenshots",
                        shots.string()}),
              0)
        << game.Output();

    const std::vector<std::filesystem::path> saved = GameProcess::FilesUnder(game.Home() / "Pictures");
    ASSERT_EQ(saved.size(), 1u) << game.Output();
    const std::string name = saved.front().filename().string();
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(name.rfind("pounce-", 0), 0u) << name;
    EXPECT_NE(name.find("-mouse.png"), std::string::npos) << name;
    EXPECT_EQ(game.CountInOutput("The picture of the play is saved: ~/Pictures/" + name), 1);

    const auto picture = LoadScreenshot(saved.front());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 1080) << "the background's own size";
    EXPECT_EQ(picture->h, 1920);
    // The square is as wide as the picture and covers the rows from 420 to 1500, so the top and
    // bottom do not count.
    EXPECT_GT(ShareOf(*picture, 540, 960, 540, IsWood), 0.5) << "the level's planks";
    const double prints = ShareOf(*picture, 540, 960, 540, IsCocoa);
    // The square has about 1.17 million pixels, so this asks for some 3500 dark ones.
    EXPECT_GT(prints, 0.003) << "the cat's paws";
    EXPECT_LT(prints, 0.5);

    const auto finish = LoadScreenshot(shots / "finish.png");
    ASSERT_TRUE(finish);
    // The picture of the play beside the coins, at the top left.
    EXPECT_GT(ShareOf(*finish, 280, 600, 150, IsWood), 0.5);
    // Here the square has 301 pixels a side, and 0.002 of it is about 181 pixels.
    EXPECT_GT(ShareOf(*finish, 280, 600, 150, IsCocoa), 0.002);
}

} // namespace
