/*
 * Sets text in many scripts and checks the outcome by size, by pixels, by logged errors and by the
 * counts of the cache. RenderSurface gives a picture whose pixels can be read, Measure and Fit
 * give sizes without one, and Render gives a cached picture for drawing. The tests follow a text
 * through choosing a face, wrapping and shrinking to a box, and then through its life in the
 * cache, where NextFrame marks the passing of time. Where exact pixels depend on the font, two
 * renderings are compared with each other instead of with fixed values.
 */
#include "platform/sdl/TextRenderer.h"

#include "tests/platform/sdl/WindowFixture.h"

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::TextAlignment;
using Engine::Sdl::TextStyle;
using Testing::InkedPixels;
using Testing::PixelAt;

class TextRendererTest : public Testing::WindowFixture {
protected:
    // Opened for every test, since the renderers the tests use or build draw with the window's
    // renderer.
    void SetUp() override { OpenWindow(); }

    static TextStyle Style(std::string language = "en", int size = 32) {
        TextStyle style;
        style.language = std::move(language);
        style.size = size;
        return style;
    }

    // Whether any pixel in columns [left, right) carries ink.
    static bool InkBetween(const SDL_Surface& surface, int left, int right, int top = 0, int bottom = -1) {
        // A negative bottom means down to the last row.
        bottom = bottom < 0 ? surface.h : bottom;
        for (int y = top; y < bottom; ++y) {
            // Columns are clamped to the picture, so a caller may ask for the last 40 columns of a
            // narrower one. Rows are not: the caller keeps them within the height.
            for (int x = std::max(left, 0); x < std::min(right, surface.w); ++x) {
                if (PixelAt(surface, x, y).a > 0) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(TextRendererTest, SetsTextInEveryLanguageOfTheGame) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "Catch the mouse!"}, {"ja", "ネズミを捕まえて"}, {"zh-TW", "抓住老鼠"}, {"ko", "쥐를 잡아라"},
        {"ar", "امسك الفأر"},       {"th", "จับหนูให้ได้"},         {"hi", "चूहे को पकड़ो"},  {"ar", "النقاط: 123"},
    };
    for (const Case& c : cases) {
        const auto surface = text->RenderSurface(c.text, Style(c.language));
        ASSERT_TRUE(surface) << c.text;
        // No line may be lower than the font size, and the ink count rules out a picture that is
        // blank or nearly so.
        EXPECT_GE(surface->h, 32) << c.text;
        EXPECT_GT(InkedPixels(*surface), 100) << c.text;
    }
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TextRendererTest, DigitsInArabicAreDrawnToTheLeftOfTheWordsAndInReadingOrder) {
    TextStyle style = Style("ar");
    style.font.family = "Noto Sans Arabic"; // one face for both, so the pictures compare exactly
    const auto digits = text->RenderSurface("123", style);
    const auto mixed = text->RenderSurface("النقاط 123", style);
    ASSERT_TRUE(digits && mixed);
    ASSERT_EQ(digits->h, mixed->h);
    // The words must add real width; otherwise a picture holding the digits alone would pass the
    // comparison.
    ASSERT_GT(mixed->w, digits->w + 40);
    for (int y = 0; y < digits->h; ++y) {
        for (int x = 0; x < digits->w; ++x) {
            // An assertion rather than an expectation, so the first differing pixel ends the test
            // instead of thousands of them being reported.
            ASSERT_EQ(PixelAt(*mixed, x, y), PixelAt(*digits, x, y))
                << "the number leads on the left, at " << x << ", " << y;
        }
    }
    EXPECT_TRUE(InkBetween(*mixed, mixed->w - 30, mixed->w)) << "the words end on the right";
}

TEST_F(TextRendererTest, ACharacterTheLabelsFaceLacksTakesTheNextFaceOfItsChainThatHasIt) {
    struct Case {
        const char* name;
        const char* family; // the label's face
        const char* language;
        const char* text;
        const char* drawnBy; // the face whose glyph it must be
    };
    const Case cases[] = {
        {"the endless sign in a Latin label", "Noto Sans", "fr", "\u221E", "Noto Sans Math"},
        {"Thai punctuation", "Noto Sans Thai", "th", "!:", "Noto Sans"},
        {"the test ad's countdown digit in Thai", "Noto Sans Thai", "th", "5", "Noto Sans"},
        {"the multiplication sign in Arabic", "Noto Sans Arabic", "ar", "\u00D7", "Noto Sans"},
        {"a Han character in a Latin label", "Noto Sans", "ja", "\u732B", "Noto Sans CJK JP"},
    };
    // Each text is set twice: with the label's own face, which has to pass it on, and directly
    // with the face that should supply the glyph. Equal width and equal ink mean the same glyph
    // was used. Heights are not compared.
    for (const Case& c : cases) {
        TextStyle label = Style(c.language);
        label.font.family = c.family;
        TextStyle expected = Style(c.language);
        expected.font.family = c.drawnBy;
        // Empty means that some face of the chain has the character, not that the label's own face
        // does.
        EXPECT_TRUE(text->MissingGlyphs(c.text, label).empty()) << c.name;
        const auto drawn = text->RenderSurface(c.text, label);
        const auto byItsFace = text->RenderSurface(c.text, expected);
        ASSERT_TRUE(drawn && byItsFace) << c.name;
        ASSERT_EQ(drawn->w, byItsFace->w) << c.name;
        EXPECT_EQ(InkedPixels(*drawn), InkedPixels(*byItsFace)) << c.name << ": the glyph of " << c.drawnBy;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TextRendererTest, ACharacterNoFaceHasIsFoundAndReportedOnce) {
    const char* privateUse = "a\U0010FFFD"; // a character no font has
    // Only the character without a glyph is listed; the letter before it is not.
    EXPECT_EQ(text->MissingGlyphs(privateUse, Style()), std::u32string(1, U'\U0010FFFD'));
    EXPECT_TRUE(text->MissingGlyphs("a\u200D\u200Fb\uFE0F", Style()).empty()) << "joiners and marks draw nothing";
    EXPECT_NE(text->Render(privateUse, Style()), nullptr);
    // Another size is another entry in the cache, so the text is set anew, yet the character must
    // not be reported again.
    EXPECT_NE(text->Render(privateUse, Style("en", 40)), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("U+10FFFD"), std::string::npos) << log.Errors()[0];
}

TEST_F(TextRendererTest, ATextTooBigForItsBoxWrapsWhereItMayThenShrinksButNeverCutsAWord) {
    struct Case {
        const char* name;
        const char* language;
        const char* text;
        bool wraps;
        int boxWidth;
        int boxHeight;
        bool shrinks;
        bool fits;
    };
    // The flags tell the outcomes apart. Shrinks means the size ended below the 52 asked for, and
    // fits means the result lies within the box. The last case has the first without the second:
    // the size goes down, but the word still does not fit.
    const Case cases[] = {
        {"fits as it is", "en", "Sign in", true, 300, 80, false, true},
        {"two lines in a tall box", "fr", "Se connecter", true, 254, 150, false, true},
        {"smaller on one line in a flat box", "ru", "Копировать ссылку", true, 300, 64, true, true},
        {"smaller when it may not wrap", "en", "12,345,678", false, 150, 80, true, true},
        {"a word too long even at half its size", "en", "Supercalifragilisticexpialidocious", true, 150, 200, true,
         false},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(c.language, 52);
        style.boxWidth = c.boxWidth;
        style.boxHeight = c.boxHeight;
        // A wrap width of 0 keeps the text on one line, so only a smaller size can make it fit.
        style.wrapWidth = c.wraps ? c.boxWidth : 0;
        const auto fitted = text->Fit(c.text, style);
        EXPECT_EQ(fitted.fits, c.fits) << c.name;
        EXPECT_EQ(fitted.fontSize < 52, c.shrinks) << c.name;
        // Half of 52, the smallest size a text may be shrunk to.
        EXPECT_GE(fitted.fontSize, 26) << c.name;
        if (c.fits) {
            EXPECT_LE(fitted.size.width, c.boxWidth) << c.name;
            EXPECT_LE(fitted.size.height, c.boxHeight) << c.name;
        }
        const auto picture = text->RenderSurface(c.text, style);
        ASSERT_TRUE(picture) << c.name;
        // Drawing has to arrive at the same size and line breaks as Fit, or a layout made from the
        // measured size would not match the picture.
        EXPECT_EQ(picture->w, fitted.size.width) << c.name << ": drawn as measured";
    }
}

TEST_F(TextRendererTest, AHugeTextIsSetUpToTheLimitInAPictureOfBoundedSize) {
    std::string huge;
    // Each round adds 13 bytes, so the loop stops after 23,077 rounds at 300,001 bytes.
    while (huge.size() < 300'000) {
        huge += "Pounce \u00E9t\u00E9 "; // two-byte characters: the limit falls inside one
    }
    TextStyle line = Style("en", 52);
    const auto wide = text->RenderSurface(huge, line);
    ASSERT_TRUE(wide);
    // On one line the text would run far wider than this, so the picture is expected to stop
    // exactly at the limit.
    EXPECT_EQ(wide->w, Engine::Sdl::TextRenderer::kLargestPicture);
    TextStyle wrapped = line;
    wrapped.wrapWidth = 1000;
    const auto tall = text->Measure(huge, wrapped);
    EXPECT_LE(tall.width, 1000);
    // Cut by hand at the same number of bytes. The cut may split a two-byte letter, whose
    // remaining half is then set as a replacement character, so the two heights may differ by
    // about a line; 80 pixels allow for one at size 52.
    const auto capped = text->Measure(huge.substr(0, Engine::Sdl::TextRenderer::kMostBytes), wrapped);
    EXPECT_GE(tall.height, capped.height - 80) << "up to the limit, give or take the cut character";
    EXPECT_LE(tall.height, capped.height);
}

TEST_F(TextRendererTest, ATextTooLongForItsBoxEvenAtItsSmallestShowsItsFirstLinesWithinTheBox) {
    std::string long_;
    // As much text as the renderer will set at all, so no size it may choose can bring it into the
    // small box.
    while (long_.size() < Engine::Sdl::TextRenderer::kMostBytes) {
        long_ += "Pounce shows ads only when you ask. ";
    }
    TextStyle style = Style("en", 32);
    style.wrapWidth = style.boxWidth = 300;
    style.boxHeight = 100;
    const auto fitted = text->Fit(long_, style);
    EXPECT_FALSE(fitted.fits);
    // Half of the 32 asked for.
    EXPECT_EQ(fitted.fontSize, 16) << "as small as it may be";
    EXPECT_LE(fitted.size.width, 300);
    EXPECT_LE(fitted.size.height, 100);
    const auto picture = text->RenderSurface(long_, style);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, fitted.size.width);
    EXPECT_EQ(picture->h, fitted.size.height) << "drawn as measured: the lines that fit";
    // With 100 pixels of height there is room for more than one line, so a picture holding only
    // the first would be wrong.
    EXPECT_GE(picture->h, 3 * 16) << "every line that fits is there";
    // Lines are dropped from the end; a text centred on the box and cut at both sides would lose
    // its beginning.
    EXPECT_TRUE(InkBetween(*picture, 0, picture->w, 0, picture->h / 4)) << "the text's start, at the top";

    style.boxHeight = 10; // lower than one line: that line is kept, as a single line may pass its box
    const auto line = text->RenderSurface(long_, style);
    ASSERT_TRUE(line);
    // Taller than the box, so the line is not cut through; the next check keeps further lines from
    // coming along with it.
    EXPECT_GT(line->h, 10);
    EXPECT_LT(line->h, 2 * 16 + 16);
}

TEST_F(TextRendererTest, BytesThatAreNotUtf8AreSetAsReplacementCharacters) {
    const std::string notUtf8[] = {
        "\xb7\xef\xff\xff",  // a stray continuation, then a cut sequence and bytes UTF-8 never has
        "Pounce \xe7\x8c",   // cut at the end
        "\xc0\xaf overlong", // an overlong '/'
        "\xed\xa0\x80 half", // half a surrogate pair
        "\xf4\x90\x80\x80",  // past U+10FFFF
    };
    // Measuring and drawing are both tried, since each takes the raw bytes. Any width above zero
    // shows that something was set in place of the bad bytes.
    for (const std::string& bytes : notUtf8) {
        TextStyle style = Style("th"); // Thai's word breaks read the text too
        style.wrapWidth = style.boxWidth = 120;
        style.boxHeight = 200;
        EXPECT_GT(text->Measure(bytes, style).width, 0) << bytes;
        EXPECT_TRUE(text->RenderSurface(bytes, style)) << bytes;
    }
    TextStyle style = Style();
    // One named face for both texts, so equal widths mean equal characters.
    style.font.family = "Noto Sans";
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the b would become part of the number. The single bad byte must be as wide as one
    // U+FFFD.
    EXPECT_EQ(text->Measure("a\xff"
                            "b",
                            style)
                  .width,
              text->Measure("a\uFFFD"
                            "b",
                            style)
                  .width);
}

TEST_F(TextRendererTest, WrapsLinesToTheWidth) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "The quick brown fox jumps over the lazy cat, twice."},
        {"ja", "猫はネズミを追いかけるのが大好きです。毎日遊びます。"}, // no spaces at all
        {"ar", "القطة تحب مطاردة الفأر في الحديقة كل يوم"},
        {"en", "Supercalifragilisticexpialidocious"}, // one word wider than the line
        {"en", "https://play.example.com/store/apps/details?id=pounce"},
        {"th", "Pounce จะแสดงโฆษณาเฉพาะเมื่อคุณขอเท่านั้น เพื่อเพิ่มเหรียญเป็นสองเท่า"}, // words, no spaces
    };
    for (const Case& c : cases) {
        TextStyle style = Style(c.language);
        // Set without a wrap width first, to show that the text is wider than 260 and really needs
        // wrapping, and to learn the height of one line.
        const auto line = text->RenderSurface(c.text, style);
        style.wrapWidth = 260;
        const auto wrapped = text->RenderSurface(c.text, style);
        ASSERT_TRUE(line && wrapped) << c.text;
        EXPECT_GT(line->w, 260) << c.text;
        // No box is set here, so nothing can be shrunk; even the single long word has to be broken
        // to stay within the width.
        EXPECT_LE(wrapped->w, 260) << c.text;
        EXPECT_GE(wrapped->h, 2 * line->h) << c.text;
    }
}

TEST_F(TextRendererTest, AlignsEachLine) {
    TextStyle style = Style();
    style.alignment = TextAlignment::Right;
    const auto right = text->RenderSurface("A much longer line\nIt", style);
    style.alignment = TextAlignment::Left;
    const auto left = text->RenderSurface("A much longer line\nIt", style);
    ASSERT_TRUE(right && left);
    // Both texts have two lines, so the lower half holds the short second one, whose place shows
    // the alignment.
    const int half = right->h / 2;
    // For the right-aligned text the ink must be within 40 pixels of the right edge and absent
    // from the left half; the left-aligned one is checked the other way round.
    EXPECT_TRUE(InkBetween(*right, right->w - 40, right->w, half, right->h));
    EXPECT_FALSE(InkBetween(*right, 0, right->w / 2, half, right->h));
    EXPECT_TRUE(InkBetween(*left, 0, 40, half, left->h));
    EXPECT_FALSE(InkBetween(*left, left->w / 2, left->w, half, left->h));
}

TEST_F(TextRendererTest, StyleAndColourShowInThePicture) {
    TextStyle style = Style();
    style.colour = {200, 30, 60, 255};
    const auto regular = text->RenderSurface("Pounce", style);
    style.bold = true;
    const auto bold = text->RenderSurface("Pounce", style);
    ASSERT_TRUE(regular && bold);
    // Bold strokes are thicker and cover more pixels of the same word.
    EXPECT_GT(InkedPixels(*bold), InkedPixels(*regular));
    // Pixels at a glyph's edge are only partly covered and differ in alpha, so one fully covered
    // pixel with the exact colour is enough.
    bool sawSolid = false;
    for (int y = 0; y < regular->h && !sawSolid; ++y) {
        for (int x = 0; x < regular->w && !sawSolid; ++x) {
            sawSolid = PixelAt(*regular, x, y) == style.colour;
        }
    }
    EXPECT_TRUE(sawSolid) << "the glyphs' cores are the text's colour";
}

TEST_F(TextRendererTest, TheSameTextIsSetOnceAndThenComesFromTheCache) {
    const TextStyle style = Style();
    const auto* first = text->Render("Score 10", style);
    const auto* again = text->Render("Score 10", style);
    ASSERT_NE(first, nullptr);
    // The same pointer, so the second call made no new picture.
    EXPECT_EQ(again, first);
    TextStyle red = style;
    red.colour = {255, 0, 0, 255};
    // Colour is part of what tells cached texts apart, just as the words are.
    EXPECT_NE(text->Render("Score 10", red), nullptr);
    EXPECT_NE(text->Render("Score 11", style), nullptr);
    const auto stats = text->CacheStatistics();
    // Four calls so far: the first text missed, its repeat hit, and the red one and the other
    // score missed. That makes one hit, three misses and three entries.
    EXPECT_EQ(stats.hits, 1u);
    EXPECT_EQ(stats.misses, 3u);
    EXPECT_EQ(stats.entries, 3u);
    // An empty text has no picture, so callers must be ready for null.
    EXPECT_EQ(text->Render("", style), nullptr);
}

TEST_F(TextRendererTest, TheCacheKeepsOnlyTheMostRecentTexts) {
    // Bounds of its own: at most 4 texts and 1 MiB of pictures.
    Engine::Sdl::TextRenderer small(window->Renderer(), *fonts, 4, 1u << 20);
    const TextStyle style = Style();
    // NextFrame is not called here, so it is the bound on entries that makes old texts go, not the
    // passing of frames.
    for (int frame = 0; frame < 20; ++frame) { // a counter that changes every frame
        ASSERT_NE(small.Render("Time " + std::to_string(frame), style), nullptr);
        ASSERT_NE(small.Render("Paused", style), nullptr);
    }
    const auto stats = small.CacheStatistics();
    EXPECT_LE(stats.entries, 4u);
    // Paused is drawn 20 times: one miss, then 19 hits. The changing texts never repeat, so they
    // add none.
    EXPECT_EQ(stats.hits, 19u) << "the steady label stays cached among the changing ones";
    // The oldest of the counter's texts, long pushed out by the later ones, so it has to be set
    // again.
    small.Render("Time 0", style);
    EXPECT_EQ(small.CacheStatistics().misses, stats.misses + 1) << "the oldest went";
}

// A counter's old texts are let go once they have not been drawn for a
// while, long before they would fill the cache; a label drawn every frame
// stays.
TEST_F(TextRendererTest, TextsNotDrawnForAWhileAreLetGoAndOnesDrawnEveryFrameStay) {
    const TextStyle style = Style();
    // Frames 0, 1 and 2 each draw a count of their own, and from frame 3 on it stays at Coins 3.
    // With Paused that makes five texts, three of them no longer drawn.
    for (std::uint64_t frame = 0; frame <= Engine::Sdl::TextCache::kUnusedFrames; ++frame) {
        ASSERT_NE(text->Render(frame < 3 ? "Coins " + std::to_string(frame) : "Coins 3", style), nullptr);
        ASSERT_NE(text->Render("Paused", style), nullptr);
        text->NextFrame();
    }
    EXPECT_EQ(text->CacheStatistics().entries, 5u) << "not yet: the first count was drawn kUnusedFrames ago";
    // One step further only Coins 0 is too old. Coins 1 was drawn a frame later and has one more
    // frame to go.
    text->NextFrame();
    const auto stats = text->CacheStatistics();
    EXPECT_EQ(stats.entries, 4u) << "the first count went";
    EXPECT_GT(stats.bytesLetGo, 0u);
    // Entries alone would not show which texts stayed; drawing these two without a new miss does.
    text->Render("Paused", style);
    text->Render("Coins 3", style);
    EXPECT_EQ(text->CacheStatistics().misses, stats.misses) << "drawn every frame, still there";
}

TEST_F(TextRendererTest, AScreenOfTextsBeyondTheCachesBoundsIsSetOnceThenDrawnFromItFrameAfterFrame) {
    // The screen below shows six texts at once, more than the 4 entries allowed here.
    Engine::Sdl::TextRenderer small(window->Renderer(), *fonts, 4, 1u << 20);
    TextStyle style = Style("en", 40);
    style.wrapWidth = 400;
    std::vector<std::string> labels;
    for (const char* word : {"Mouse ", "Fish ", "Ladybug ", "Butterfly ", "Laser ", "Lizard "}) {
        labels.emplace_back(std::string(word) + std::string(600, 'm')); // six, each a big picture
    }
    for (int frame = 0; frame < 5; ++frame) {
        // Marks the start of a frame. What was drawn in the last frame has to survive until this
        // one draws it again; dropping it at the bound would mean setting the whole screen anew
        // every time.
        small.NextFrame();
        for (const std::string& label : labels) {
            ASSERT_NE(small.Render(label, style), nullptr);
        }
    }
    EXPECT_EQ(small.CacheStatistics().misses, 6u) << "each set once, however far past the bounds";
    // Five frames of six labels are 30 calls, less the 6 misses.
    EXPECT_EQ(small.CacheStatistics().hits, 24u);

    small.NextFrame(); // another screen: what the last one drew goes, as the bounds say
    ASSERT_NE(small.Render("Paused", style), nullptr);
    // By count alone three of the labels could have stayed beside Paused, but the bound on bytes
    // applies as well and their pictures are big.
    EXPECT_EQ(small.CacheStatistics().entries, 1u);
    EXPECT_GT(small.CacheStatistics().bytes, 0u);
}

TEST_F(TextRendererTest, AFamilyThatIsNotInstalledFallsBackOnTheGamesOwnFileElseIsReportedOnce) {
    std::filesystem::create_directories(assets.Path() / "fonts");
    // A bold file under another name, so that its use shows in the ink. The test needs this font
    // installed at this path, as copy_file throws when the source is missing.
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", assets.Path() / "fonts/Own.ttf");
    TextStyle shipped = Style();
    // The family does not exist, so the file among the assets must be used, and that counts as no
    // error.
    shipped.font = {"Pounce Missing Sans", "fonts/Own.ttf", 0};
    TextStyle regular = Style();
    regular.font.family = "Noto Sans";
    const auto own = text->RenderSurface("Hello", shipped);
    ASSERT_TRUE(own);
    EXPECT_GT(InkedPixels(*own), InkedPixels(*text->RenderSurface("Hello", regular))) << "the bold file";
    EXPECT_TRUE(log.Errors().empty());

    TextStyle missing = Style();
    // This time no file is named, so another face has to step in and the error is logged.
    missing.font.family = "Pounce Missing Sans";
    EXPECT_NE(text->Render("Hello", missing), nullptr);
    // A different text, so it is not answered from the cache and the family is looked up for a
    // second label. There must still be one error.
    EXPECT_NE(text->Render("Hello again", missing), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // message begins.
    EXPECT_EQ(log.Errors()[0].rfind("Font family Pounce Missing Sans is not installed", 0), 0u) << log.Errors()[0];
}

} // namespace

// A screen's new texts are set on a worker while what lies under them is
// drawn: each comes out as the picture setting it when drawn makes, in
// every script's shaping, and a text already cached or asked for twice is
// set once.
TEST_F(TextRendererTest, TextsSetAheadAreThePicturesOfTextsSetWhenDrawn) {
    using Request = Engine::Sdl::TextRenderer::Request;
    // A text that goes through wrapping, the box and centring, so that the worker has to honour
    // the whole style and not just the words.
    TextStyle wrapped = Style("en", 40);
    wrapped.wrapWidth = wrapped.boxWidth = 300;
    wrapped.boxHeight = 200;
    wrapped.alignment = TextAlignment::Center;
    const std::vector<Request> shown = {{"Accept", Style()},
                                        {"May our ad partners use data from this device to choose ads?", wrapped},
                                        {"จับหนูให้ได้", Style("th")},
                                        {"النقاط: 123", Style("ar", 48)}};
    // Cached before the others are asked for, so SetAhead meets a text that it need not set.
    ASSERT_NE(text->Render("Accept", Style()), nullptr);
    std::vector<Request> asked = shown;
    // The same text and style twice in one request.
    asked.push_back(shown[1]);
    text->SetAhead(asked);

    // A second renderer with a cache of its own, so its pictures are set at the moment they are
    // drawn and owe nothing to SetAhead.
    Engine::Sdl::TextRenderer whenDrawn(window->Renderer(), *fonts);
    // Pictures are textures and are not read directly: each is drawn alone at the top-left over
    // black, and the frame is read back.
    const auto pixelsOf = [this](const Engine::Sdl::Picture& picture) {
        SDL_SetRenderDrawColor(window->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window->Renderer());
        const SDL_Rect to{0, 0, picture.width, picture.height};
        SDL_RenderCopy(window->Renderer(), picture.texture, nullptr, &to);
        const auto frame = window->ReadPixels();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Colour c = PixelAt(*frame, x, y);
                // Packs the four channels into one number, red highest, so that whole pictures
                // compare as lists. Opaque red becomes 0xFF0000FF.
                pixels.push_back(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a);
            }
        }
        return pixels;
    };
    // Every text drawn before the other renderer, on the same fonts, sets any.
    std::vector<const Engine::Sdl::Picture*> setAhead;
    for (const Request& request : shown) {
        // The pointers are used after all texts have been drawn, so this relies on the cache
        // keeping the earlier ones while the later are fetched.
        setAhead.push_back(text->Render(request.text, request.style));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Request& request = shown[i];
        const auto* ahead = setAhead[i];
        const auto* drawn = whenDrawn.Render(request.text, request.style);
        ASSERT_TRUE(ahead && drawn) << request.text;
        // Sizes come first: lists of pixels from pictures of different shape would say little
        // about what went wrong.
        ASSERT_EQ(ahead->width, drawn->width) << request.text;
        ASSERT_EQ(ahead->height, drawn->height) << request.text;
        EXPECT_EQ(pixelsOf(*ahead), pixelsOf(*drawn)) << request.text;
    }
    const auto stats = text->CacheStatistics();
    // Four texts and four misses, though Accept was drawn, asked for and drawn again, and the
    // question was asked for twice. The drawing calls above must therefore have found what
    // SetAhead made.
    EXPECT_EQ(stats.entries, shown.size());
    EXPECT_EQ(stats.misses, shown.size()) << "the text cached before and the one asked for twice were set once";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
