/*
 * Checks how the desktop game turns its command line into options, adapts them to the machine and
 * runs from them. Arguments go through Parse, which gives either options or an error text.
 * ForThisMachine then replaces a window that cannot open with the demo, or with offscreen play for
 * a script. RunDesktop plays the world with the final options and returns the exit code. Only the
 * last test runs the game; the others need neither a display nor the scene.
 */
#include "app/Desktop/DesktopStartup.h"

#include "app/Authoring/GameScene.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdl/Handles.h"
#include "platform/services/LanguageTable.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Game::DesktopOptions;

// Puts a program name in front, because the parser gets its arguments in the form main does, where
// the first entry is not an option. The list is taken by value so that the caller's stays
// unchanged. An empty result means refusal, with the reason in error.
std::optional<DesktopOptions> Parse(std::vector<const char*> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "pounce");
    return DesktopOptions::Parse(static_cast<int>(arguments.size()), arguments.data(), error);
}

TEST(DesktopOptionsTest, ReadsTheFlags) {
    std::string error;
    const auto none = Parse({}, error);
    ASSERT_TRUE(none);
    // Without flags the screen is upright, 1080 by 1920. The --landscape flag below swaps the two
    // numbers.
    EXPECT_EQ(none->Screen(), (Engine::ScreenSize{1080, 1920}));
    EXPECT_FALSE(none->fullscreen || none->offscreen || none->headless || none->mute);

    const auto all = Parse(
        {"--landscape", "--fullscreen", "--offscreen", "--mute", "--quit-after", "2.5", "--screenshot", "out.png"},
        error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->Screen(), (Engine::ScreenSize{1920, 1080}));
    EXPECT_TRUE(all->fullscreen && all->offscreen && all->mute);
    EXPECT_EQ(all->quitAfter, 2.5);
    EXPECT_EQ(all->screenshot, "out.png");

    // The language code is typed in the wrong case on purpose: ZH-hant has to be matched
    // regardless of case and stored as zh-Hant.
    const auto scripted = Parse({"--locale", "ZH-hant", "--script", "road.script", "--screenshots", "shots", "--seed",
                                 "42", "--settings", "my-project.json"},
                                error);
    ASSERT_TRUE(scripted) << error;
    EXPECT_EQ(scripted->settings, "my-project.json");
    EXPECT_EQ(scripted->locale, "zh-Hant") << "the game's own spelling";
    EXPECT_EQ(scripted->script, "road.script");
    EXPECT_EQ(scripted->screenshotsFolder, "shots");
    EXPECT_EQ(scripted->seed, 42u);
    EXPECT_TRUE(scripted->WantsWindow()) << "a script plays in the window when there is one";
}

// The word after --demo is its folder unless it is a flag. So "--demo shots" fills shots, while
// "--demo --mute" keeps pounce-demo and still mutes.
TEST(DesktopOptionsTest, TheDemoTakesAnOptionalFolder) {
    std::string error;
    const auto plain = Parse({"--demo"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(plain->demo);
    EXPECT_EQ(plain->demoFolder, "pounce-demo");
    EXPECT_FALSE(plain->WantsWindow());
    const auto named = Parse({"--demo", "shots", "--locale", "ja"}, error);
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->demoFolder, "shots");
    EXPECT_EQ(named->locale, "ja");
    const auto flagged = Parse({"--demo", "--mute"}, error);
    ASSERT_TRUE(flagged) << error;
    EXPECT_EQ(flagged->demoFolder, "pounce-demo");
    EXPECT_TRUE(flagged->mute);
}

TEST(DesktopOptionsTest, RejectsWhatItDoesNotKnow) {
    // The numbers fail for different reasons: soon is no number, -1 is negative, 1e999 is too
    // large for a double, inf and nan are not finite, and 2e6 is an ordinary number above the
    // accepted limit. In the last entry both options are valid alone but not together.
    const std::vector<std::vector<const char*>> wrong = {{"--bogus"},
                                                         {"--quit-after"},
                                                         {"--quit-after", "soon"},
                                                         {"--quit-after", "-1"},
                                                         {"--quit-after", "1e999"},
                                                         {"--quit-after", "inf"},
                                                         {"--quit-after", "nan"},
                                                         {"--quit-after", "2e6"},
                                                         {"--screenshot"},
                                                         {"--locale", "xx"},
                                                         {"--locale"},
                                                         {"--seed", "-3"},
                                                         {"--seed", "many"},
                                                         {"--script"},
                                                         {"--demo", "--script", "road.script"}};
    for (const auto& arguments : wrong) {
        // A new string for each case, so a message left by the one before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(Parse(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

// Compares whole messages, so any change of wording has to be made here too. That includes the
// list of language codes, which grows with each language added.
TEST(DesktopOptionsTest, AnOptionWithoutItsValueNamesItselfAndWhatItNeeds) {
    struct Case {
        std::vector<const char*> arguments;
        std::string error;
    };
    // In the second case a flag follows --script and must not be taken for the file. In the last,
    // the option without its value comes after a valid flag, and the message must still name the
    // right one.
    const std::vector<Case> cases = {
        {{"--locale"}, "--locale needs a language code (en fr de es pt it ru tr ja zh-Hans zh-Hant ko ar th hi)"},
        {{"--script", "--offscreen"}, "--script needs the script file to play"},
        {{"--seed"}, "--seed needs a whole number of 0 or more"},
        {{"--quit-after"}, "--quit-after needs a number of seconds above 0"},
        {{"--screenshot"}, "--screenshot needs a file name for the picture (FILE.png)"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--settings"}, "--settings needs a settings file (FILE.json)"},
        {{"--offscreen", "--screenshots"}, "--screenshots needs a folder"},
    };
    for (const Case& wrong : cases) {
        std::string error;
        EXPECT_FALSE(Parse(wrong.arguments, error)) << wrong.error;
        EXPECT_EQ(error, wrong.error);
    }
    std::string error;
    const auto asked = Parse({"--help", "--verbose", "--data-dir", "data"}, error);
    ASSERT_TRUE(asked) << error;
    EXPECT_TRUE(asked->help && asked->verbose);
    EXPECT_EQ(asked->dataDir, "data");
    EXPECT_NE(std::string(DesktopOptions::Usage()).find("--data-dir FOLDER"), std::string::npos);
    // A script plays without a person, whereas --offscreen alone only says where the picture goes.
    EXPECT_TRUE(Parse({"--script", "road.script"}, error)->PlaysByItself());
    EXPECT_FALSE(Parse({"--offscreen"}, error)->PlaysByItself());
}

// The usage text reads the languages table: a language added there is named
// by --help, and the codes wrap under the descriptions, within the console.
TEST(DesktopOptionsTest, TheUsageNamesEveryLanguageOfTheTableWithinAHundredColumns) {
    std::vector<Services::Locale> languages = Services::ShippedLocales();
    // Neither code is in the shipped table. The second has ten characters, which tests the
    // wrapping with a longer code than the usual two.
    for (const char* code : {"bn", "sw-Latn-TZ"}) {
        // Copying an existing entry fills the other fields with usable values; only the code has
        // to differ.
        Services::Locale added = languages.front();
        added.code = code;
        languages.push_back(added);
    }
    const std::string usage = DesktopOptions::Usage(languages);
    // Looks for the code with its surroundings, since short codes such as "it" also occur inside
    // ordinary words. A code follows a space or the opening bracket and ends with a comma, or with
    // the closing bracket if it is the last.
    const auto named = [&](const std::string& code, char after) {
        return usage.find(" " + code + after) != std::string::npos ||
               usage.find("(" + code + after) != std::string::npos;
    };
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_TRUE(named(languages[i].code, i + 1 == languages.size() ? ')' : ',')) << languages[i].code << "\n"
                                                                                     << usage;
    }
    std::size_t lineStart = 0;
    // Walks the text line by line, including a last line without a line break. For "ab\ncd" it
    // checks "ab" from 0, moves to 3, finds no further break, checks "cd" and stops because the
    // start is now the text's length.
    for (std::size_t end = usage.find('\n'); lineStart < usage.size(); end = usage.find('\n', lineStart)) {
        const std::string line = usage.substr(lineStart, end == std::string::npos ? end : end - lineStart);
        EXPECT_LE(line.size(), 100u) << line;
        lineStart = end == std::string::npos ? usage.size() : end + 1;
    }
    // The form without arguments must give the same text as the one handed the shipped table.
    EXPECT_EQ(DesktopOptions::Usage(), DesktopOptions::Usage(Services::ShippedLocales()));
}

/// The real game scene from the source tree's assets.
class DesktopStartupTest : public ::testing::Test {
protected:
    DesktopStartupTest() : scene(Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)) {}

    // Registers the scene and plays it until the options end the run. Every call adds another
    // scene to the same world, so a test should call it once.
    int Run(const DesktopOptions& options) {
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        return Game::RunDesktop(world, options, POUNCE_SOURCE_ASSETS);
    }

    // The order of these members matters. The log comes first and so also captures what loading
    // the levels reports; the world comes last and is destroyed first, while the scene its
    // callback uses still exists.
    Engine::LogCapture log;
    Game::GameScene scene;
    Engine::World world{{1080, 1920}};
};

// All three variables are cleared so that the result is the same on a developer's desktop as on a
// machine without a screen.
TEST(ForThisMachineTest, WithoutADisplayAWindowBecomesTheDemoAndAScriptPlaysOffscreen) {
    const Engine::LogCapture log;
    const Testing::ScopedEnvironment x11("DISPLAY", nullptr);
    const Testing::ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    const Testing::ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
    // Default options ask for a window, which is what the demo replaces here.
    const DesktopOptions window = Game::ForThisMachine({});
    EXPECT_TRUE(window.demo);
    EXPECT_TRUE(log.Contains("No display, so no window can open here: playing the demo instead "
                             "(scripts/play.sh --demo [FOLDER] plays it on purpose)."));
    // A script has its own thing to play, so it keeps its course and only moves offscreen instead
    // of giving way to the demo.
    DesktopOptions scripted;
    scripted.script = "road.script";
    const DesktopOptions offscreen = Game::ForThisMachine(scripted);
    EXPECT_TRUE(offscreen.offscreen);
    EXPECT_FALSE(offscreen.demo);

    DesktopOptions headless;
    headless.headless = true;
    EXPECT_FALSE(Game::ForThisMachine(headless).demo) << "asked for no window: nothing to replace";
}

TEST(ForThisMachineTest, WithADisplayTheOptionsStandAsGiven) {
    // Setting DISPLAY is enough for the options to stand; the test starts no display server.
    const Testing::ScopedEnvironment x11("DISPLAY", ":0");
    const DesktopOptions options = Game::ForThisMachine({});
    EXPECT_FALSE(options.demo || options.offscreen);
}

TEST_F(DesktopStartupTest, OffscreenItRunsTheGameAndSavesTheLastFrame) {
    // Cleared so that a driver chosen in the surrounding environment cannot take the place of the
    // offscreen one.
    const Testing::ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
    // SDL's dummy driver plays no sound and needs no sound device.
    const Testing::ScopedEnvironment sound("SDL_AUDIODRIVER", "dummy");
    const Testing::TempFolder folder;
    DesktopOptions options;
    options.offscreen = true;
    options.quitAfter = 1.0; // the first frame draws every picture for the first time: slow under sanitizers
    options.screenshot = (folder.Path() / "last.png").string();
    EXPECT_EQ(Run(options), 0);
    // More than one frame shows that the game kept running and did not stop after its first
    // picture.
    EXPECT_GT(world.Time().FrameCount(), 1);
    EXPECT_GE(world.ActiveSceneIndex(), 0);
    // The pointer frees the surface at the end of the test. IMG_Load gives null when the file is
    // absent or unreadable, so the size is checked only after the assertion.
    Engine::Sdl::SurfacePtr saved(IMG_Load(options.screenshot.c_str()));
    ASSERT_TRUE(saved) << IMG_GetError();
    EXPECT_EQ(saved->w, 1080);
    EXPECT_EQ(saved->h, 1920);
}

} // namespace
