/*
 * Checks how a line of UTF-8 text is cut into runs of one script and one direction, and in what
 * order those runs are drawn. WholeLine reads the text as a paragraph and asks for the runs of its
 * full range; Drawn turns them into Pieces, which a table of cases compares with the expected
 * ones. Two more tests look at the paragraph's direction and at the bytes covered when the text is
 * malformed or empty.
 */
#include "platform/sdl/TextRuns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Sdl::ReadParagraph;
using Engine::Sdl::TextRun;

struct Piece {
    std::string text;
    std::string script; // its tag
    bool rightToLeft;
    bool operator==(const Piece&) const = default;
};

// Lets a failed comparison print readable pieces; it sits in Piece's own namespace so that
// GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << '"' << piece.text << "\" " << piece.script << (piece.rightToLeft ? " rtl" : " ltr");
}

// A paragraph that is all one line, as runs in drawing order.
std::vector<TextRun> WholeLine(const std::string& line) {
    const Engine::Sdl::Paragraph paragraph = ReadParagraph(line);
    // The end is given in points, not in bytes, so line.size() would not do for text beyond ASCII.
    return Engine::Sdl::LineRuns(paragraph, 0, paragraph.points.size());
}

// The runs of a line as drawn from left to right.
std::vector<Piece> Drawn(const std::string& line) {
    std::vector<Piece> pieces;
    for (const auto& run : WholeLine(line)) {
        // offset and length count bytes of the original line: in "Say مرحبا to the cat" the Arabic
        // run starts at byte 4 and is 10 bytes long.
        pieces.push_back({line.substr(run.offset, run.length), run.script.Tag(), run.RightToLeft()});
    }
    return pieces;
}

struct Case {
    const char* name;
    std::string line;
    std::vector<Piece> drawn;
};

TEST(TextRunsTest, SplitsLinesIntoRunsOfOneScriptAndDirectionInDrawingOrder) {
    const Case cases[] = {
        {"plain English", "Hello, cat!", {{"Hello, cat!", "Latn", false}}},
        {"Arabic alone", "مرحبا بالقطة", {{"مرحبا بالقطة", "Arab", true}}},
        {"digits after Arabic are drawn to its left, in reading order",
         "النقاط: 123",
         {{"123", "Arab", false}, {"النقاط: ", "Arab", true}}},
        {"a number with separators stays whole",
         "السعر 1,000.50",
         {{"1,000.50", "Arab", false}, {"السعر ", "Arab", true}}},
        {"a percent sign stays with its number in Hebrew",
         "מחיר 50%",
         {{"50%", "Hebr", false}, {"מחיר ", "Hebr", true}}},
        {"Arabic-Indic digits read left to right too",
         "لديك ٣٤٥ نقطة",
         {{" نقطة", "Arab", true}, {"٣٤٥", "Arab", false}, {"لديك ", "Arab", true}}},
        {"Latin words inside Arabic stay intact and in order",
         "العب Pounce now مجانا",
         {{" مجانا", "Arab", true}, {"Pounce now", "Latn", false}, {"العب ", "Arab", true}}},
        {"the x2 of an Arabic caption stays x2, on the left",
         "شاهد: x2",
         {{"x2", "Latn", false}, {"شاهد: ", "Arab", true}}},
        {"brackets pair up in right-to-left text", "العب (مجانا)", {{"العب (مجانا)", "Arab", true}}},
        {"Arabic inside an English sentence",
         "Say مرحبا to the cat",
         {{"Say ", "Latn", false}, {"مرحبا", "Arab", true}, {" to the cat", "Latn", false}}},
        {"Japanese: kanji and kana are separate scripts",
         "猫がすき",
         {{"猫", "Hani", false}, {"がすき", "Hira", false}}},
        {"Thai", "สวัสดีแมว", {{"สวัสดีแมว", "Thai", false}}},
        {"Devanagari keeps its marks", "नमस्ते बिल्ली", {{"नमस्ते बिल्ली", "Deva", false}}},
        {"digits and punctuation alone", "12:30", {{"12:30", "Zyyy", false}}},
        {"Korean with a number", "점수 42", {{"점수 42", "Hang", false}}},
        {"a script no language of the game is in keeps its own tag", "კატა 7", {{"კატა 7", "Geor", false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(c.line), c.drawn) << c.name;
    }
}

TEST(TextRunsTest, TheFirstLetterWithADirectionSetsTheParagraphs) {
    // The leading digits set nothing, so the Arabic letter decides and the later Latin ones change
    // nothing; with no letter at all, as in "42 !", the paragraph reads left to right.
    EXPECT_TRUE(ReadParagraph("123 مرحبا abc").rightToLeft);
    EXPECT_FALSE(ReadParagraph("abc مرحبا").rightToLeft);
    EXPECT_TRUE(ReadParagraph("שלום").rightToLeft);
    EXPECT_FALSE(ReadParagraph("42 !").rightToLeft);
}

TEST(TextRunsTest, RunsCoverEveryByteOfTheLineEvenMalformedOnes) {
    // Seven bytes: 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which the
    // bracket is not. The bracket also ends the hex escape, which would otherwise swallow the c
    // and d.
    const std::string line = "ab\xFF\xC3(cd";
    std::size_t covered = 0;
    for (const auto& run : WholeLine(line)) {
        covered += run.length;
    }
    EXPECT_EQ(covered, line.size());
    EXPECT_TRUE(WholeLine("").empty());
}

} // namespace
