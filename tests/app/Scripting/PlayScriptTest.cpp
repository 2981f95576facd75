/*
 * Checks how the text of a play script becomes timed steps and how input that breaks the rules is
 * turned down. Parse works on text and gives either the steps or an error that names the line and
 * the reason, while Load starts from a file path. The error texts of Parse are compared word for
 * word, so rewording one in the parser means changing its row here too. No game world is involved.
 */
#include "app/Scripting/PlayScript.h"

#include <gtest/gtest.h>

namespace {

using Game::PlayScript;

TEST(PlayScriptTest, ReadsEveryActionWithItsTimeInTheOrderWritten) {
    // Fourteen lines give twelve steps, as the comment and the blank line add none. The text also
    // mixes in quoted names, a comment behind an action, one Windows line end and pairs of steps
    // at the same time, which must keep their written order.
    const auto script = PlayScript::Parse("# a comment line\n"
                                          "0.5 screenshot splash.png\n"
                                          "\n"
                                          "2.5 tap \"Level Tile\"   # the first one\n"
                                          "2.5 tap Slider 0.25 1\n"
                                          "3 paw\n"
                                          "3 paw every 0.3\n"
                                          "9.75 paw stop\r\n"
                                          "10 hold \"Pause Button\" 2.2\n"
                                          "13 hold Quit 2 0.1 0.9\n"
                                          "15 cat 1.5\n"
                                          "195 cat stop\n"
                                          "200 wait \"Level Tile\"\n"
                                          "200 wait gone \"Sign In Screen\"\n");
    // The value may only be read after a successful parse, so the test has to stop here on an
    // error.
    ASSERT_TRUE(script) << script.error().message;
    ASSERT_EQ(script->steps.size(), 12u);
    const auto& steps = script->steps;
    EXPECT_EQ(steps[0].action, PlayScript::Action::Screenshot);
    EXPECT_EQ(steps[0].name, "splash.png");
    EXPECT_DOUBLE_EQ(steps[0].time, 0.5);
    EXPECT_EQ(steps[1].action, PlayScript::Action::Tap);
    EXPECT_EQ(steps[1].name, "Level Tile");
    EXPECT_EQ(steps[1].at, (Engine::Vector2{0.5f, 0.5f})) << "the middle unless told";
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].at, (Engine::Vector2{0.25f, 1.0f}));
    EXPECT_EQ(steps[3].action, PlayScript::Action::Paw);
    EXPECT_EQ(steps[4].action, PlayScript::Action::PawEvery);
    // interval means something different for each action: the seconds between paws here, the
    // length of a hold, or a rate of paws per second for cat.
    EXPECT_DOUBLE_EQ(steps[4].interval, 0.3);
    EXPECT_EQ(steps[5].action, PlayScript::Action::PawStop);
    // This line ends in a carriage return and a line feed; had the return stayed on the word, stop
    // would not have been recognised.
    EXPECT_DOUBLE_EQ(steps[5].time, 9.75);
    EXPECT_EQ(steps[6].action, PlayScript::Action::Hold);
    EXPECT_EQ(steps[6].name, "Pause Button");
    EXPECT_DOUBLE_EQ(steps[6].interval, 2.2) << "the seconds of the hold";
    // For a hold the position follows the seconds, so 2 is the duration and only 0.1 and 0.9 are
    // the point.
    EXPECT_EQ(steps[7].at, (Engine::Vector2{0.1f, 0.9f}));
    EXPECT_EQ(steps[8].action, PlayScript::Action::Cat);
    EXPECT_DOUBLE_EQ(steps[8].interval, 1.5) << "paws a second";
    EXPECT_EQ(steps[9].action, PlayScript::Action::CatStop);
    EXPECT_EQ(steps[10].action, PlayScript::Action::WaitFor);
    EXPECT_EQ(steps[10].name, "Level Tile");
    // The word gone picks another action and moves the name one word on.
    EXPECT_EQ(steps[11].action, PlayScript::Action::WaitGone);
    EXPECT_EQ(steps[11].name, "Sign In Screen");
}

TEST(PlayScriptTest, AWrongLineIsRefusedWithItsNumberAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"soon screenshot a.png", "line 1: 'soon' is not a time in seconds"},
        {"-1 paw", "line 1: '-1' is not a time in seconds"},
        {"1 paw\n0.5 paw", "line 2: the steps go back in time"},
        {"1", "line 1: no action after the time"},
        {"1 jump", "line 1: unknown action 'jump'"},
        {"1 screenshot", "line 1: screenshot needs one file name"},
        {"1 tap", "line 1: tap needs an object's name, and may give X Y fractions of its rectangle"},
        {"1 tap Button 0.5", "line 1: tap needs an object's name, and may give X Y fractions of its rectangle"},
        {"1 tap Button 1.5 0", "line 1: tap's X and Y are fractions from 0 to 1"},
        {"1 tap \"Level Tile", "line 1: a quote is not closed"},
        {"1 paw every 0", "line 1: paw every needs a number of seconds above 0"},
        {"1 paw twice", "line 1: paw takes nothing, 'every SECONDS' or 'stop'"},
        {"1 hold Button", "line 1: hold needs an object's name and seconds, and may give X Y fractions"},
        {"1 hold Button 0", "line 1: hold needs a number of seconds above 0"},
        {"1 hold Button 2 0.5", "line 1: hold needs an object's name and seconds, and may give X Y fractions"},
        {"1 hold Button 2 2 0", "line 1: hold's X and Y are fractions from 0 to 1"},
        {"1 cat", "line 1: cat needs paws a second (above 0, at most 20) or 'stop'"},
        {"1 cat 0", "line 1: cat needs paws a second (above 0, at most 20) or 'stop'"},
        {"1 cat 500", "line 1: cat needs paws a second (above 0, at most 20) or 'stop'"},
        {"1 wait", "line 1: wait needs an object's name, or 'gone' and a name"},
        {"1 wait for Button", "line 1: wait needs an object's name, or 'gone' and a name"},
        {"1 screenshot ../../.bashrc", "line 1: screenshot takes a plain file name, saved in the screenshots folder"},
        {"1 screenshot /tmp/a.png", "line 1: screenshot takes a plain file name, saved in the screenshots folder"},
        {"1 screenshot ..", "line 1: screenshot takes a plain file name, saved in the screenshots folder"},
    };
    for (const Case& c : cases) {
        const auto script = PlayScript::Parse(c.text);
        // EXPECT and not ASSERT, so one failing row does not hide the rows after it.
        EXPECT_FALSE(script) << c.text;
        // An error may be read only when there is no script. If a row parses by mistake, the empty
        // text stands in and the comparison fails in the ordinary way.
        EXPECT_EQ(script ? std::string() : script.error().message, c.error) << c.text;
    }
}

TEST(PlayScriptTest, OnlyARegularFileOfASensibleSizeIsRead) {
    // None of these is a regular file: two are devices and the last is a directory. Reading
    // /dev/zero to its end would never finish, so Load has to give up on it without waiting for an
    // end.
    for (const char* file : {"/dev/zero", "/dev/null", "/"}) {
        const auto script = PlayScript::Load(file);
        EXPECT_FALSE(script) << file;
        const std::string error = script ? std::string() : script.error().message;
        // Only this part of the message is fixed; the rest may differ from file to file.
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
}

} // namespace
