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
    void SetUp() override { OpenWindow(); }

    static TextStyle Style(std::string language = "en", int size = 32) {
        TextStyle style;
        style.language = std::move(language);
        style.size = size;
        return style;
    }

    // Whether any pixel in columns [left, right) carries ink.
    static bool InkBetween(const SDL_Surface& surface, int left, int right, int top = 0, int bottom = -1) {
        bottom = bottom < 0 ? surface.h : bottom;
        for (int y = top; y < bottom; ++y) {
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
        EXPECT_GE(surface->h, 32) << c.text;
        EXPECT_GT(InkedPixels(*surface), 100) << c.text;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TextRendererTest, DigitsInArabicAreDrawnToTheLeftOfTheWordsAndInReadingOrder) {
    TextStyle style = Style("ar");
    style.font.family = "Noto Sans Arabic"; // one face for both, so the pictures compare exactly
    const auto digits = text->RenderSurface("123", style);
    const auto mixed = text->RenderSurface("النقاط 123", style);
    ASSERT_TRUE(digits && mixed);
    ASSERT_EQ(digits->h, mixed->h);
    ASSERT_GT(mixed->w, digits->w + 40);
    for (int y = 0; y < digits->h; ++y) {
        for (int x = 0; x < digits->w; ++x) {
            ASSERT_EQ(PixelAt(*mixed, x, y), PixelAt(*digits, x, y))
                << "the number leads on the left, at " << x << ", " << y;
        }
    }
    EXPECT_TRUE(InkBetween(*mixed, mixed->w - 30, mixed->w)) << "the words end on the right";
}

TEST_F(TextRendererTest, ACharacterTheLabelsFontLacksTakesTheFaceOfItsScriptNotABox) {
    TextStyle arabic = Style("ar");
    arabic.font.family = "Noto Sans Arabic"; // has the digit, not the multiplication sign
    const auto labelled = text->RenderSurface("\u00D71", arabic);
    const auto plain = text->RenderSurface("\u00D71", Style("ar"));
    ASSERT_TRUE(labelled && plain);
    EXPECT_EQ(InkedPixels(*labelled), InkedPixels(*plain)) << "the same glyph of Noto Sans";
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
    };
    for (const Case& c : cases) {
        TextStyle style = Style(c.language);
        const auto line = text->RenderSurface(c.text, style);
        style.wrapWidth = 260;
        const auto wrapped = text->RenderSurface(c.text, style);
        ASSERT_TRUE(line && wrapped) << c.text;
        EXPECT_GT(line->w, 260) << c.text;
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
    const int half = right->h / 2;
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
    EXPECT_GT(InkedPixels(*bold), InkedPixels(*regular));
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
    EXPECT_EQ(again, first);
    TextStyle red = style;
    red.colour = {255, 0, 0, 255};
    EXPECT_NE(text->Render("Score 10", red), nullptr);
    EXPECT_NE(text->Render("Score 11", style), nullptr);
    const auto stats = text->CacheStatistics();
    EXPECT_EQ(stats.hits, 1u);
    EXPECT_EQ(stats.misses, 3u);
    EXPECT_EQ(stats.entries, 3u);
    EXPECT_EQ(text->Render("", style), nullptr);
}

TEST_F(TextRendererTest, TheCacheKeepsOnlyTheMostRecentTexts) {
    Engine::Sdl::TextRenderer small(window->Renderer(), *fonts, 4, 1u << 20);
    const TextStyle style = Style();
    for (int frame = 0; frame < 20; ++frame) { // a counter that changes every frame
        ASSERT_NE(small.Render("Time " + std::to_string(frame), style), nullptr);
        ASSERT_NE(small.Render("Paused", style), nullptr);
    }
    const auto stats = small.CacheStatistics();
    EXPECT_LE(stats.entries, 4u);
    EXPECT_EQ(stats.hits, 19u) << "the steady label stays cached among the changing ones";
    small.Render("Time 0", style);
    EXPECT_EQ(small.CacheStatistics().misses, stats.misses + 1) << "the oldest went";
}

TEST_F(TextRendererTest, AFamilyThatIsNotInstalledFallsBackOnTheGamesOwnFileElseIsReportedOnce) {
    std::filesystem::create_directories(assets.Path() / "fonts");
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", assets.Path() / "fonts/Own.ttf");
    TextStyle shipped = Style();
    shipped.font = {"Pounce Missing Sans", "fonts/Own.ttf", 0};
    TextStyle regular = Style();
    regular.font.family = "Noto Sans";
    const auto own = text->RenderSurface("Hello", shipped);
    ASSERT_TRUE(own);
    EXPECT_GT(InkedPixels(*own), InkedPixels(*text->RenderSurface("Hello", regular))) << "the bold file";
    EXPECT_TRUE(log.Errors().empty());

    TextStyle missing = Style();
    missing.font.family = "Pounce Missing Sans";
    EXPECT_NE(text->Render("Hello", missing), nullptr);
    EXPECT_NE(text->Render("Hello again", missing), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("Font family Pounce Missing Sans is not installed", 0), 0u) << log.Errors()[0];
}

} // namespace
