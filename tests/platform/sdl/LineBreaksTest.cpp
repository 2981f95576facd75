/*
 * Checks where a line of text may break and that a missing Thai dictionary only costs the Thai
 * word breaks. Each expected string carries a "|" at every allowed break, so a case shows the
 * whole result at once. The text is decoded to code points first, and the breaker answers with one
 * flag for each of them.
 */
#include "platform/sdl/LineBreaks.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Sdl::DecodeUtf8;
using Engine::Sdl::LineBreaker;

// The text with a "|" wherever a line may break.
std::string Marked(LineBreaker& breaker, const std::string& text, const char* language = "en") {
    const auto points = DecodeUtf8(text);
    const std::vector<bool> breaks = breaker.BreaksBefore(text, points, language);
    std::string marked;
    // breaks[i] speaks of the gap before code point i, while offset and length count bytes of the
    // UTF-8 text, so a Thai or Japanese character is copied whole.
    for (std::size_t i = 0; i < points.size(); ++i) {
        marked += (breaks[i] ? "|" : "") + text.substr(points[i].offset, points[i].length);
    }
    return marked;
}

TEST(LineBreaksTest, LinesBreakWhereTheLanguagesRulesAllow) {
    struct Case {
        const char* name;
        const char* language;
        std::string text;
        std::string marked;
    };
    const Case cases[] = {
        {"after spaces, never before punctuation", "en", "Sign in, cat!", "Sign |in, |cat!"},
        {"after a hyphen, numbers whole", "en", "cat-like 1,000 x2", "cat-|like |1,000 |x2"},
        {"between CJK characters, never before closing marks", "ja", "猫です。毎日", "猫|で|す。|毎|日"},
        {"Thai between the words of the dictionary", "th", "จะแสดงโฆษณาเฉพาะเมื่อคุณขอ", "จะ|แสดง|โฆษณา|เฉพาะ|เมื่อ|คุณ|ขอ"},
        {"Thai beside Latin", "th", "Pounce จะแสดงโฆษณา", "Pounce |จะ|แสดง|โฆษณา"},
    };
    LineBreaker breaker;
    for (const Case& c : cases) {
        EXPECT_EQ(Marked(breaker, c.text, c.language), c.marked) << c.name;
    }
    // No code points, no flags: the result is empty, without a lone entry for the end of the text.
    EXPECT_TRUE(breaker.BreaksBefore("", {}, "en").empty());
}

TEST(LineBreaksTest, WithoutLibthaisDictionaryThaiBreaksOnlyAtSpacesAndSaysSoOnce) {
    Engine::LogCapture log;
    // A path that does not exist makes the dictionary fail to load, whatever is installed on the
    // machine.
    LineBreaker breaker("/nonexistent/thbrk.tri");
    EXPECT_EQ(Marked(breaker, "จะแสดง โฆษณา", "th"), "จะแสดง |โฆษณา");
    EXPECT_EQ(Marked(breaker, "เฉพาะเมื่อ", "th"), "เฉพาะเมื่อ");
    // Two Thai texts went through the same breaker, yet there is one error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("thbrk.tri"), std::string::npos) << log.Errors()[0];
}

} // namespace
