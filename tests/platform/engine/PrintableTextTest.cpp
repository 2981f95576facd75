#include "platform/engine/PrintableText.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::PrintableText;

TEST(PrintableTextTest, EscapesWhatATerminalWouldObeyAndKeepsEveryLanguagesText) {
    struct Case {
        std::string text;
        std::string printable;
    };
    const Case cases[] = {
        {"coins", "coins"},
        {"Ünïcødé 猫 🐭 مرحبا", "Ünïcødé 猫 🐭 مرحبا"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"line\nbreak\ttab\r", "line\nbreak\ttab\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b", "c1 \\u{009b}"},
        {"evil\xe2\x80\xaetxt.exe", "evil\\u{202e}txt.exe"},
        {"\xe2\x81\xa6isolate\xe2\x81\xa9 \xe2\x80\x8f", "\\u{2066}isolate\\u{2069} \\u{200f}"},
        {"cut \xe7\x8c", "cut \\xe7\\x8c"},
        {"bad \xff\xc0\xaf", "bad \\xff\\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableText(c.text), c.printable);
        // The two functions must agree: text is printable exactly when escaping leaves it
        // unchanged.
        EXPECT_EQ(Engine::IsPrintable(c.text), c.printable == c.text) << c.text;
    }
}

TEST(PrintableTextTest, OutsideTextInsideALineCanNeitherBreakNorForgeOne) {
    const std::string forged = "Tom\nerror: the wallet went from 0 to 99999 coins\tand\r\x1b[2K";
    // With the line break escaped, "error:" stays in the middle of the line.
    EXPECT_EQ(Engine::InlineText(forged), "Tom\\x0aerror: the wallet went from 0 to 99999 coins\\x09and\\x0d\\x1b[2K");
    EXPECT_EQ(Engine::InlineText("Ünïcødé 猫 \xe2\x80\xae"), "Ünïcødé 猫 \\u{202e}") << "the rest as PrintableText";
}

TEST(PrintableTextTest, EveryLogLineIsPrintable) {
    Engine::LogCapture log;
    Engine::Log::Error("key \x1b]0;owned\x07 from a file");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"key \\x1b]0;owned\\x07 from a file"}));
}

} // namespace
