#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/LineBreaks.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/TextStyle.h"

#include <future>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Engine::Sdl {

class FontLibrary;
class FaceChain;

/// Sets text in any of the game's languages (bytes that are not UTF-8 show
/// as U+FFFD, replaced before any library reads them). Every character takes the
/// first face of its chain that has its glyph (the text's own face, its
/// script's Noto face, Noto Sans, the symbol faces), so nothing shows as a
/// box while any installed face has it. FriBidi orders each paragraph;
/// every run of one script, direction and face is shaped by HarfBuzz
/// (Arabic joined right to left, Thai and Devanagari clusters, CJK faces by
/// language) and the runs are placed in reading order. Lines wrap where
/// the line breaking rules allow (LineBreaker), inside a word only when the
/// word alone is too wide. A text with a box shrinks to fit it; one too big
/// for it even at its smallest size is cut at the box's foot (a single
/// line is kept whole), and a text without a box at the largest picture's.
///
/// Laying out costs time in proportion to the text's length, at most to
/// what the box holds: each stretch between two break opportunities is
/// measured once, and lines that would lie below the foot are never laid
/// out. Set texts are cached.
///
/// FriBidi, libunibreak and libthai rather than ICU, which does all of it:
/// the browser build compiles every library with emscripten, and ICU with
/// its data adds several megabytes to the page; these are small C libraries,
/// and HarfBuzz comes with SDL_ttf anyway.
///
/// A screen's new texts may be set ahead (SetAhead): on a worker thread,
/// while the caller draws what lies under them, and taken from there when
/// drawn. The fonts are only ever used by one thread at a time: every call
/// that uses them waits for the worker first.
class TextRenderer {
public:
    static constexpr std::size_t kCacheEntries = 256;
    static constexpr std::size_t kCacheBytes = 64u << 20;
    /// A longer text is set up to here (a whole character); the string
    /// tables refuse longer texts already.
    static constexpr std::size_t kMostBytes = 4096;
    /// No picture is wider or higher than this: beyond, it is cut off.
    static constexpr int kLargestPicture = 8192;
    /// A text shrinks into its box down to this share of its size.
    static constexpr float kSmallestShare = 0.5f;

    /// What a text in a box came to.
    struct Fitting {
        ScreenSize size{0, 0}; // the text's extent
        int fontSize = 0;      // the size it is set at
        bool fits = true;      // false: too big even at the smallest size, or a word is cut
    };

    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t cacheEntries = kCacheEntries,
                 std::size_t cacheBytes = kCacheBytes);
    ~TextRenderer();

    /// A text to set, in its style.
    struct Request {
        std::string_view text;
        TextStyle style;
    };

    /// Sets those of `texts` that are not cached on a worker thread, when
    /// there are at least two (the first frame of a screen), while the
    /// caller draws other things; Render takes them from there, waiting for
    /// the worker if it is not done. The font library must be this
    /// renderer's alone meanwhile. Without threads (a web page), nothing:
    /// Render sets each when asked.
    void SetAhead(const std::vector<Request>& texts);

    /// The text's picture, set on first use and then taken from the cache;
    /// nullptr for empty text or when no font can be opened.
    const Picture* Render(std::string_view text, const TextStyle& style);
    /// The text set afresh, bypassing the cache (ARGB8888, transparent
    /// background); nullptr for empty text.
    SurfacePtr RenderSurface(std::string_view text, const TextStyle& style);
    /// The size the text takes, in pixels.
    ScreenSize Measure(std::string_view text, const TextStyle& style);
    /// How the text fits its style's box (when it has none: its size).
    Fitting Fit(std::string_view text, const TextStyle& style);
    /// The characters of the text that no face of their chain has: they
    /// show as the font's missing-glyph box. Invisible controls (joiners,
    /// direction marks) need no glyph.
    std::u32string MissingGlyphs(std::string_view text, const TextStyle& style);

    TextCache::Stats CacheStatistics() const { return cache_.Statistics(); }
    void ClearCache() { cache_.Clear(); }
    /// A new frame begins: what the last one drew may make room for what
    /// this one draws, and what was not drawn for a while goes
    /// (TextCache::NextFrame).
    void NextFrame();

private:
    struct PlacedRun {
        TTF_Font* font = nullptr;
        std::string text;
        bool rightToLeft = false;
        Script script;
        int advance = 0;
    };
    struct Line {
        std::vector<PlacedRun> runs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0;
        int height = 0;
        int fontSize = 0;
        bool cutWords = false;     // a word was wider than the line
        bool cutAtTheFoot = false; // lines that would lie below the lowest allowed were left out
        std::u32string missing;
    };
    /// A text read once for all the sizes it is tried at.
    struct Reading;
    /// A paragraph with the face of every character.
    struct Faced;
    /// Characters [first, last) of a paragraph.
    struct Span {
        std::size_t first = 0;
        std::size_t last = 0;
    };

    /// A text set on the worker.
    struct SetText {
        std::string text;
        TextStyle style;
        SurfacePtr surface;
    };

    /// Waits for the texts being set ahead, if any, and keeps them for Render.
    void FinishAhead();
    SurfacePtr SetSurface(std::string_view text, const TextStyle& style);

    Reading Read(std::string_view text, const TextStyle& style);
    /// Lines below `lowest` pixels (but the first) are left out.
    Layout Lay(const Reading& reading, const TextStyle& style, int lowest);
    Layout LayInBox(std::string_view text, const TextStyle& style);
    static bool Fits(const Layout& layout, const TextStyle& style);
    Line LayLine(const Faced& paragraph, Span line, FaceChain& faces);
    /// At most `mostLines`; `more` says whether the paragraph goes on.
    std::vector<Span> Wrap(const Faced& paragraph, int width, std::size_t mostLines, FaceChain& faces, bool& cutWords,
                           bool& more);
    int Advance(const Faced& paragraph, Span span, FaceChain& faces);
    void ReportMissing(const std::u32string& missing, std::string_view text);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    LineBreaker breaker_;
    TextCache cache_;
    std::unordered_set<char32_t> reported_;
    std::vector<SetText> setAhead_;
    /// Last: the worker ends before anything it uses goes.
    std::future<std::vector<SetText>> ahead_;
};

} // namespace Engine::Sdl
