#include "platform/sdl/TextRenderer.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/Utf8.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Engine::Sdl {
namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Marks that belong to the character before them: a line never starts
// with one.
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x0900, 0x0903) ||
           In(c, 0x093A, 0x094F) || In(c, 0x0951, 0x0957) || In(c, 0x0962, 0x0963) || c == 0x0E31 ||
           In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E) || c == 0x200C || c == 0x200D;
}

bool BreaksAroundItself(char32_t c) {
    const Script script = ScriptOf(c);
    return script == Script::Han || script == Script::Hiragana || script == Script::Katakana;
}

// Closing punctuation stays with the text before it, opening with the text
// after; small kana and the long-vowel mark never start a line.
bool IsClosing(char32_t c) {
    if (c < 0x80) {
        return std::string_view(".,!?:;)]}%").find(static_cast<char>(c)) != std::string_view::npos;
    }
    return c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF0E || c == 0xFF01 || c == 0xFF1F || c == 0x300D ||
           c == 0x300F || c == 0xFF09 || c == 0x30FC || c == 0x3063 || c == 0x30C3;
}
bool IsOpening(char32_t c) {
    return c == '(' || c == '[' || c == 0x300C || c == 0x300E || c == 0xFF08;
}

// Byte offsets after which a line may end.
std::vector<std::size_t> BreakOpportunities(const std::vector<CodePoint>& points) {
    std::vector<std::size_t> breaks;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const char32_t here = points[i].value;
        const char32_t next = points[i + 1].value;
        const bool afterSpace = IsSpace(here) && !IsSpace(next);
        // Links and compounds may break after a slash or a hyphen (not in "1/2" or "-5").
        const bool afterJoiner = (here == '/' || here == '-') && i > 0 && !IsSpace(points[i - 1].value) &&
                                 !IsSpace(next) && !(next >= '0' && next <= '9');
        const bool cjk = (BreaksAroundItself(here) || BreaksAroundItself(next)) && !IsSpace(here) && !IsSpace(next) &&
                         !IsClosing(next) && !IsOpening(here);
        if (afterSpace || afterJoiner || cjk) {
            breaks.push_back(points[i + 1].offset);
        }
    }
    return breaks;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.size() >= 3 && text.substr(text.size() - 3) == "\xE3\x80\x80") { // ideographic space
        text.remove_suffix(3);
    }
    return text;
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// Kana or Hangul in a text without a CJK language says which faces its Han
// characters want.
std::string EffectiveLanguage(std::string_view text, const std::string& language) {
    const bool namesCjk = language.rfind("ja", 0) == 0 || language.rfind("ko", 0) == 0 || language.rfind("zh", 0) == 0;
    if (namesCjk) {
        return language;
    }
    bool hasKana = false;
    bool hasHangul = false;
    for (const CodePoint& point : DecodeUtf8(text)) {
        const Script script = ScriptOf(point.value);
        hasKana = hasKana || script == Script::Hiragana || script == Script::Katakana;
        hasHangul = hasHangul || script == Script::Hangul;
    }
    return hasKana ? "ja" : hasHangul ? "ko" : language;
}

std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        paragraphs.push_back(paragraph);
        if (end == std::string_view::npos) {
            return paragraphs;
        }
        start = end + 1;
    }
}

// Marks of direction and joining shape the text but draw nothing: no face
// needs a glyph for them.
bool IsInvisibleControl(char32_t c) {
    return c < 0x20 || In(c, 0x200B, 0x200F) || In(c, 0x202A, 0x202E) || In(c, 0x2066, 0x2069) ||
           In(c, 0xFE00, 0xFE0F);
}

bool ProvidesEvery(TTF_Font* font, std::string_view run) {
    for (const CodePoint& point : DecodeUtf8(run)) {
        if (!IsInvisibleControl(point.value) && !TTF_GlyphIsProvided32(font, point.value)) {
            return false;
        }
    }
    return true;
}

FontChoice Installed(const char* family) {
    FontChoice choice;
    choice.family = family;
    return choice;
}

void Shape(TTF_Font* font, bool rightToLeft, const char* scriptTag) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, scriptTag);
}

// Copies the coverage of `source` onto `target` at (x, y), keeping the
// stronger of the two where pieces overlap. All pieces of one text share
// one colour, so this is exact where plain alpha blending would darken the
// edges against the transparent background.
void MergeInto(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(source.w, target.w - x);
    const int bottom = std::min(source.h, target.h - y);
    for (int row = top; row < bottom; ++row) {
        const auto* from = static_cast<const unsigned char*>(source.pixels) + row * source.pitch;
        auto* to = static_cast<unsigned char*>(target.pixels) + (row + y) * target.pitch;
        for (int column = left; column < right; ++column) {
            Uint32 pixel = 0;
            Uint32 under = 0;
            std::memcpy(&pixel, from + column * 4, 4);
            std::memcpy(&under, to + (column + x) * 4, 4);
            if ((pixel >> 24) > (under >> 24)) {
                std::memcpy(to + (column + x) * 4, &pixel, 4);
            }
        }
    }
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t cacheEntries, std::size_t cacheBytes)
    : renderer_(renderer), fonts_(fonts), cache_(cacheEntries, cacheBytes) {}

TTF_Font* TextRenderer::BaseFont(const TextStyle& style) {
    if (!style.font.IsEmpty()) {
        if (TTF_Font* font = fonts_.Open(style.font, style.size, style.bold, style.italic)) {
            return font;
        }
    }
    return fonts_.Open(Installed(FontLibrary::FamilyFor(Script::Latin, style.language)), style.size, style.bold,
                       style.italic);
}

TTF_Font* TextRenderer::FontFor(std::string_view run, Script script, const TextStyle& style,
                                const std::string& language) {
    if (!style.font.IsEmpty()) {
        // The label's own font serves every run whose characters it has all
        // of: an Arabic face lacks the "x" of "x1", which then takes the
        // face of its script rather than showing as a box.
        TTF_Font* own = fonts_.Open(style.font, style.size, style.bold, style.italic);
        if (own && ProvidesEvery(own, run)) {
            return own;
        }
    }
    return fonts_.Open(Installed(FontLibrary::FamilyFor(script, language)), style.size, style.bold, style.italic);
}

TextRenderer::Line TextRenderer::LayLine(std::string_view line, bool rightToLeft, const TextStyle& style,
                                         const std::string& language) {
    Line laid;
    for (const TextRun& run : SplitIntoRuns(line, rightToLeft)) {
        PlacedRun placed;
        placed.text = std::string(line.substr(run.offset, run.length));
        placed.font = FontFor(placed.text, run.script, style, language);
        if (!placed.font) {
            continue;
        }
        placed.rightToLeft = run.RightToLeft();
        placed.scriptTag = ScriptTag(run.script);
        Shape(placed.font, placed.rightToLeft, placed.scriptTag);
        int height = 0;
        TTF_SizeUTF8(placed.font, placed.text.c_str(), &placed.advance, &height);
        laid.width += placed.advance;
        laid.ascent = std::max(laid.ascent, TTF_FontAscent(placed.font));
        laid.height = std::max(laid.height, TTF_FontAscent(placed.font) - TTF_FontDescent(placed.font));
        laid.runs.push_back(std::move(placed));
    }
    if (TTF_Font* base = BaseFont(style)) {
        laid.ascent = std::max(laid.ascent, TTF_FontAscent(base));
        laid.height = std::max(laid.height, TTF_FontLineSkip(base));
    }
    return laid;
}

int TextRenderer::LineWidth(std::string_view line, bool rightToLeft, const TextStyle& style,
                            const std::string& language) {
    return LayLine(TrimEnd(line), rightToLeft, style, language).width;
}

std::vector<std::string_view> TextRenderer::Wrap(std::string_view paragraph, bool rightToLeft, const TextStyle& style,
                                                 const std::string& language) {
    if (style.wrapWidth <= 0 || LineWidth(paragraph, rightToLeft, style, language) <= style.wrapWidth) {
        return {TrimEnd(paragraph)};
    }
    const std::vector<CodePoint> points = DecodeUtf8(paragraph);
    std::vector<std::size_t> breaks = BreakOpportunities(points);
    breaks.push_back(paragraph.size());

    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t fitted = 0; // the furthest break from `start` that still fits
    auto fits = [&](std::size_t end) {
        return LineWidth(paragraph.substr(start, end - start), rightToLeft, style, language) <= style.wrapWidth;
    };
    auto startLineAt = [&](std::size_t end) {
        lines.push_back(TrimEnd(paragraph.substr(start, end - start)));
        start = static_cast<std::size_t>(TrimStart(paragraph.substr(end)).data() - paragraph.data());
        fitted = start;
    };
    std::size_t next = 0;
    while (next < breaks.size()) {
        const std::size_t end = breaks[next];
        if (end <= start || fits(end)) {
            fitted = std::max(fitted, end);
            ++next;
            continue;
        }
        if (fitted > start) {
            startLineAt(fitted); // and try this break again on the new line
            continue;
        }
        // One word wider than the line: cut it between characters.
        std::size_t cut = start;
        for (const CodePoint& point : points) {
            if (point.offset <= start || point.offset >= end || IsMark(point.value)) {
                continue;
            }
            if (!fits(point.offset)) {
                break;
            }
            cut = point.offset;
        }
        if (cut == start) { // not even one character fits: give it a line of its own
            for (const CodePoint& point : points) {
                if (point.offset > start && !IsMark(point.value)) {
                    cut = point.offset;
                    break;
                }
            }
            cut = cut == start ? end : cut;
        }
        startLineAt(cut);
    }
    if (start < paragraph.size()) {
        lines.push_back(TrimEnd(paragraph.substr(start)));
    }
    return lines;
}

TextRenderer::Layout TextRenderer::Lay(std::string_view text, const TextStyle& style) {
    fonts_.Trim();
    const std::string language = EffectiveLanguage(text, style.language);
    Layout layout;
    for (std::string_view paragraph : Paragraphs(text)) {
        const bool rightToLeft = IsRightToLeftParagraph(paragraph);
        for (std::string_view line : Wrap(paragraph, rightToLeft, style, language)) {
            layout.lines.push_back(LayLine(line, rightToLeft, style, language));
            layout.width = std::max(layout.width, layout.lines.back().width);
            layout.height += layout.lines.back().height;
        }
    }
    return layout;
}

SurfacePtr TextRenderer::RenderSurface(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    const Layout layout = Lay(text, style);
    if (layout.width <= 0 || layout.height <= 0) {
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    const SDL_Color colour{style.colour.r, style.colour.g, style.colour.b, style.colour.a};
    int top = 0;
    for (const Line& line : layout.lines) {
        int x = 0;
        if (style.alignment == TextAlignment::Center) {
            x = (layout.width - line.width) / 2;
        } else if (style.alignment == TextAlignment::Right) {
            x = layout.width - line.width;
        }
        for (const PlacedRun& run : line.runs) {
            Shape(run.font, run.rightToLeft, run.scriptTag);
            SurfacePtr piece(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), colour));
            if (piece && piece->format->format == SDL_PIXELFORMAT_ARGB8888) {
                MergeInto(*surface, *piece, x, top + line.ascent - TTF_FontAscent(run.font));
            }
            x += run.advance;
        }
        top += line.height;
    }
    return surface;
}

ScreenSize TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return {0, 0};
    }
    const Layout layout = Lay(text, style);
    return {layout.width, layout.height};
}

const Picture* TextRenderer::Render(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    if (const Picture* cached = cache_.Find(text, style)) {
        return cached;
    }
    const SurfacePtr surface = RenderSurface(text, style);
    if (!surface) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return cache_.Insert(text, style, std::move(texture), surface->w, surface->h);
}

} // namespace Engine::Sdl
