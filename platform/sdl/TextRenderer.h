#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

class FontLibrary;

/// Sets text in any of the game's languages: every line is split into runs
/// of one script and direction, each shaped by HarfBuzz with its own font,
/// script and direction (Arabic joined right to left, Thai and Devanagari
/// clusters, CJK faces by language), and the runs are placed in reading
/// order. Lines wrap at spaces, between CJK characters, and inside a word
/// only when the word alone is too wide. Set texts are cached.
class TextRenderer {
public:
    static constexpr std::size_t kCacheEntries = 256;
    static constexpr std::size_t kCacheBytes = 64u << 20;

    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t cacheEntries = kCacheEntries,
                 std::size_t cacheBytes = kCacheBytes);

    /// The text's picture, set on first use and then taken from the cache;
    /// nullptr for empty text or when no font can be opened.
    const Picture* Render(std::string_view text, const TextStyle& style);
    /// The text set afresh, bypassing the cache (ARGB8888, transparent
    /// background); nullptr for empty text.
    SurfacePtr RenderSurface(std::string_view text, const TextStyle& style);
    /// The size the text takes, in pixels.
    ScreenSize Measure(std::string_view text, const TextStyle& style);

    TextCache::Stats CacheStatistics() const { return cache_.Statistics(); }
    void ClearCache() { cache_.Clear(); }

private:
    struct PlacedRun {
        TTF_Font* font = nullptr;
        std::string text;
        bool rightToLeft = false;
        const char* scriptTag = "Zyyy";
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
    };

    Layout Lay(std::string_view text, const TextStyle& style);
    Line LayLine(std::string_view line, bool rightToLeft, const TextStyle& style, const std::string& language);
    int LineWidth(std::string_view line, bool rightToLeft, const TextStyle& style, const std::string& language);
    std::vector<std::string_view> Wrap(std::string_view paragraph, bool rightToLeft, const TextStyle& style,
                                       const std::string& language);
    TTF_Font* FontFor(std::string_view run, Script script, const TextStyle& style, const std::string& language);
    TTF_Font* BaseFont(const TextStyle& style);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextCache cache_;
};

} // namespace Engine::Sdl
