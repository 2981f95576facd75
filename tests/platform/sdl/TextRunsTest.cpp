/*
 * Checks how a line of mixed scripts is cut into runs and put in drawing order, without a window
 * or a font. ReadParagraph takes the text and settles its base direction, LineRuns then gives the
 * runs of a range of its points, and Drawn turns them into pieces that can be compared with the
 * expected ones. Runs refer to the line by byte offset and length.
 */
#include "platform/sdl/TextRuns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Sdl::ReadParagraph;
using Engine::Sdl::Script;
using Engine::Sdl::TextRun;

struct Piece {
    std::string text;
    Script script;
    bool rightToLeft;
    bool operator==(const Piece&) const = default;
};

// Lets the test framework print a piece readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << '"' << piece.text << "\" " << Engine::Sdl::ScriptTag(piece.script)
               << (piece.rightToLeft ? " rtl" : " ltr");
}

// A paragraph that is all one line, as runs in drawing order.
std::vector<TextRun> WholeLine(const std::string& line) {
    const Engine::Sdl::Paragraph paragraph = ReadParagraph(line);
    // The range counts the paragraph's points, not bytes, so its end is the number of points and
    // not the length of the string.
    return Engine::Sdl::LineRuns(paragraph, 0, paragraph.points.size());
}

// The runs of a line as drawn from left to right.
std::vector<Piece> Drawn(const std::string& line) {
    std::vector<Piece> pieces;
    for (const auto& run : WholeLine(line)) {
        // Offset and length are bytes of the UTF-8 line, so they can cut the original string
        // directly.
        pieces.push_back({line.substr(run.offset, run.length), run.script, run.RightToLeft()});
    }
    return pieces;
}

struct Case {
    const char* name;
    std::string line;
    std::vector<Piece> drawn;
};

TEST(TextRunsTest, SplitsLinesIntoRunsOfOneScriptAndDirectionInDrawingOrder) {
    // Pieces are listed from left to right as drawn, so in a right-to-left line the first piece is
    // the end of the text. In "السعر 1,000.50" the number comes first and reads left to right, yet
    // carries the Arabic script of the words beside it. The space stays with the words. Digits
    // take a neighbour's script; "12:30" has no letters and stays Common.
    const Case cases[] = {
        {"plain English", "Hello, cat!", {{"Hello, cat!", Script::Latin, false}}},
        {"Arabic alone", "مرحبا بالقطة", {{"مرحبا بالقطة", Script::Arabic, true}}},
        {"digits after Arabic are drawn to its left, in reading order",
         "النقاط: 123",
         {{"123", Script::Arabic, false}, {"النقاط: ", Script::Arabic, true}}},
        {"a number with separators stays whole",
         "السعر 1,000.50",
         {{"1,000.50", Script::Arabic, false}, {"السعر ", Script::Arabic, true}}},
        {"a percent sign stays with its number in Hebrew",
         "מחיר 50%",
         {{"50%", Script::Hebrew, false}, {"מחיר ", Script::Hebrew, true}}},
        {"Arabic-Indic digits read left to right too",
         "لديك ٣٤٥ نقطة",
         {{" نقطة", Script::Arabic, true}, {"٣٤٥", Script::Arabic, false}, {"لديك ", Script::Arabic, true}}},
        {"Latin words inside Arabic stay intact and in order",
         "العب Pounce now مجانا",
         {{" مجانا", Script::Arabic, true}, {"Pounce now", Script::Latin, false}, {"العب ", Script::Arabic, true}}},
        {"the x2 of an Arabic caption stays x2, on the left",
         "شاهد: x2",
         {{"x2", Script::Latin, false}, {"شاهد: ", Script::Arabic, true}}},
        {"brackets pair up in right-to-left text", "العب (مجانا)", {{"العب (مجانا)", Script::Arabic, true}}},
        {"Arabic inside an English sentence",
         "Say مرحبا to the cat",
         {{"Say ", Script::Latin, false}, {"مرحبا", Script::Arabic, true}, {" to the cat", Script::Latin, false}}},
        {"Japanese: kanji and kana are separate scripts",
         "猫がすき",
         {{"猫", Script::Han, false}, {"がすき", Script::Hiragana, false}}},
        {"Thai", "สวัสดีแมว", {{"สวัสดีแมว", Script::Thai, false}}},
        {"Devanagari keeps its marks", "नमस्ते बिल्ली", {{"नमस्ते बिल्ली", Script::Devanagari, false}}},
        {"digits and punctuation alone", "12:30", {{"12:30", Script::Common, false}}},
        {"Korean with a number", "점수 42", {{"점수 42", Script::Hangul, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.line), c.drawn) << c.name;
    }
}

TEST(TextRunsTest, TheFirstLetterWithADirectionSetsTheParagraphs) {
    // Digits do not settle the direction, so the Arabic word decides here although the line starts
    // with a number and ends in Latin. A line without letters, as in the last case, reads left to
    // right.
    EXPECT_TRUE(ReadParagraph("123 مرحبا abc").rightToLeft);
    EXPECT_FALSE(ReadParagraph("abc مرحبا").rightToLeft);
    EXPECT_TRUE(ReadParagraph("שלום").rightToLeft);
    EXPECT_FALSE(ReadParagraph("42 !").rightToLeft);
}

TEST(TextRunsTest, RunsCoverEveryByteOfTheLineEvenMalformedOnes) {
    // Seven bytes: 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte character that the bracket
    // does not complete. Both must still belong to a run, or the lengths would add up to less than
    // seven.
    const std::string line = "ab\xFF\xC3(cd";
    std::size_t covered = 0;
    for (const auto& run : WholeLine(line)) {
        covered += run.length;
    }
    EXPECT_EQ(covered, line.size());
    EXPECT_TRUE(WholeLine("").empty());
}

} // namespace
