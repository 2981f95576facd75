#include "platform/sdl/TextRenderer.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/sdl/CoverageMerge.h"
#include "platform/sdl/FaceChain.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextReading.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/Threads.h"
#include "platform/sdl/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace Engine::Sdl {

// What of a text stays the same at every size it is tried at: its
// language, and each paragraph's characters, levels, scripts and break
// opportunities.
struct TextRenderer::Reading {
    // The view points into the caller's text, which must outlive the reading. Indices into the
    // paragraph's points and into breaksBefore are the same.
    struct Part {
        std::string_view text;
        Paragraph paragraph;
        std::vector<bool> breaksBefore; // empty when the text does not wrap
    };
    std::string language;
    std::vector<Part> paragraphs;
};

// One paragraph at one font size: `faces` has an entry per code point, while the two references
// borrow from the Reading, which must outlive it.
struct TextRenderer::Faced {
    std::string_view text;
    const Paragraph& paragraph;
    std::vector<int> faces;
    const std::vector<bool>& breaksBefore;

    std::size_t Count() const { return paragraph.points.size(); }
    // The span counts code points and must not be empty, since its last one is read. A last point
    // at offset 7 with length 3, in a span starting at offset 2, gives 8 bytes.
    std::string Bytes(Span span) const {
        const CodePoint& first = paragraph.points[span.first];
        const CodePoint& last = paragraph.points[span.last - 1];
        return std::string(text.substr(first.offset, last.offset + last.length - first.offset));
    }
};

using TextReading::Admitted;
using TextReading::EffectiveLanguage;
using TextReading::IsSpace;
using TextReading::Paragraphs;

namespace {

void Shape(TTF_Font* font, bool rightToLeft, Script script) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script.Tag());
}

int Width(TTF_Font* font, const std::string& text, bool rightToLeft, Script script) {
    Shape(font, rightToLeft, script);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t cacheEntries, std::size_t cacheBytes)
    : renderer_(renderer), fonts_(fonts), cache_(cacheEntries, cacheBytes) {}

TextRenderer::~TextRenderer() = default;

// The width of characters of one paragraph in logical order: the sum of
// its stretches of one level, script and face, each shaped on its own.
int TextRenderer::Advance(const Faced& paragraph, Span span, FaceChain& faces) {
    const Paragraph& read = paragraph.paragraph;
    int width = 0;
    for (std::size_t start = span.first; start < span.last;) {
        std::size_t end = start + 1;
        // SDL_ttf takes one font, direction and script per call, so a stretch ends where any of
        // them changes. Measuring whole stretches keeps the joining and kerning inside them, which
        // a sum over single characters would lose.
        while (end < span.last && read.levels[end] == read.levels[start] && read.scripts[end] == read.scripts[start] &&
               paragraph.faces[end] == paragraph.faces[start]) {
            ++end;
        }
        // A negative face means no font at all: such characters add no width here and are skipped
        // by LayLine too.
        if (paragraph.faces[start] >= 0) {
            width += Width(faces.Font(paragraph.faces[start]), paragraph.Bytes({start, end}),
                           (read.levels[start] & 1) != 0, read.scripts[start]);
        }
        start = end;
    }
    return width;
}

std::vector<TextRenderer::Span> TextRenderer::Wrap(const Faced& paragraph, int width, std::size_t mostLines,
                                                   FaceChain& faces, bool& cutWords, bool& more) {
    const std::size_t n = paragraph.Count();
    const auto& points = paragraph.paragraph.points;
    std::vector<Span> lines;
    // True once there are `mostLines`.
    auto endLine = [&](std::size_t first, std::size_t last) {
        while (last > first && IsSpace(points[last - 1].value)) {
            --last;
        }
        lines.push_back({first, last});
        return lines.size() == mostLines;
    };
    more = true; // until the paragraph's end is reached
    std::size_t lineFirst = 0;
    int lineWidth = 0; // of the line's words so far, with the spaces after them
    for (std::size_t first = 0; first < n;) {
        // One word: up to the next break opportunity, its spaces apart.
        std::size_t last = first + 1;
        while (last < n && !paragraph.breaksBefore[last]) {
            ++last;
        }
        std::size_t inked = last;
        while (inked > first && IsSpace(points[inked - 1].value)) {
            --inked;
        }
        const int word = Advance(paragraph, {first, inked}, faces);
        const int spaces = Advance(paragraph, {inked, last}, faces);
        if (lineFirst < first && lineWidth + word > width) {
            if (endLine(lineFirst, first)) {
                return lines;
            }
            lineFirst = first;
            lineWidth = 0;
        }
        if (lineFirst == first && word > width) {
            // Wider than a line alone: cut between its characters, keeping
            // marks on the letter they sit on.
            cutWords = true;
            for (std::size_t at = first; at < inked;) {
                std::size_t next = at + 1;
                while (next < inked && IsMark(points[next].value)) {
                    ++next;
                }
                const int piece = Advance(paragraph, {at, next}, faces);
                if (lineFirst < at && lineWidth + piece > width) {
                    if (endLine(lineFirst, at)) {
                        return lines;
                    }
                    lineFirst = at;
                    lineWidth = 0;
                }
                lineWidth += piece;
                at = next;
            }
            lineWidth += spaces;
        } else {
            lineWidth += word + spaces;
        }
        first = last;
    }
    endLine(lineFirst, n);
    more = false;
    return lines;
}

TextRenderer::Line TextRenderer::LayLine(const Faced& paragraph, Span line, FaceChain& faces) {
    Line laid;
    for (const TextRun& run : LineRuns(paragraph.paragraph, line.first, line.last, paragraph.faces)) {
        if (run.face < 0) {
            continue;
        }
        PlacedRun placed;
        placed.text = std::string(paragraph.text.substr(run.offset, run.length));
        placed.font = faces.Font(run.face);
        placed.rightToLeft = run.RightToLeft();
        placed.script = run.script;
        placed.advance = Width(placed.font, placed.text, placed.rightToLeft, run.script);
        laid.width += placed.advance;
        laid.ascent = std::max(laid.ascent, TTF_FontAscent(placed.font));
        laid.height = std::max(laid.height, TTF_FontAscent(placed.font) - TTF_FontDescent(placed.font));
        laid.runs.push_back(std::move(placed));
    }
    if (const int main = faces.MainFace(); main >= 0) {
        laid.ascent = std::max(laid.ascent, TTF_FontAscent(faces.Font(main)));
        laid.height = std::max(laid.height, TTF_FontLineSkip(faces.Font(main)));
    }
    return laid;
}

TextRenderer::Reading TextRenderer::Read(std::string_view text, const TextStyle& style) {
    Reading reading;
    reading.language = EffectiveLanguage(text, style.language);
    for (std::string_view paragraphText : Paragraphs(text)) {
        Reading::Part& part = reading.paragraphs.emplace_back();
        part.text = paragraphText;
        part.paragraph = ReadParagraph(paragraphText);
        // Lay wraps on this same condition. A reading made without a wrap width has no break
        // table, so it must not be laid out with one.
        if (style.wrapWidth > 0) {
            part.breaksBefore = breaker_.BreaksBefore(paragraphText, part.paragraph.points, reading.language);
        }
    }
    return reading;
}

TextRenderer::Layout TextRenderer::Lay(const Reading& reading, const TextStyle& style, int lowest) {
    FaceChain faces(fonts_, style, reading.language);
    Layout layout;
    layout.fontSize = style.size;
    // Every line is at least as high as the main face's line skip: no more
    // lines than that can lie above the foot.
    const int main = faces.MainFace();
    const int lineSkip = main >= 0 ? std::max(1, TTF_FontLineSkip(faces.Font(main))) : 1;
    for (const Reading::Part& part : reading.paragraphs) {
        Faced paragraph{part.text, part.paragraph, {}, part.breaksBefore};
        const auto& points = paragraph.paragraph.points;
        paragraph.faces.resize(points.size(), -1);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const char32_t c = points[i].value;
            if (i > 0 && (IsMark(c) || IsInvisibleControl(c))) {
                paragraph.faces[i] = paragraph.faces[i - 1]; // one cluster, one face
                continue;
            }
            paragraph.faces[i] =
                IsInvisibleControl(c) ? faces.MainFace() : faces.FaceFor(c, paragraph.paragraph.scripts[i]);
            if (paragraph.faces[i] < 0) {
                layout.missing.push_back(c);
                paragraph.faces[i] = faces.MainFace(); // its missing-glyph box
            }
        }
        std::vector<Span> lines{{0, points.size()}};
        bool more = false;
        if (style.wrapWidth > 0) {
            const auto mostLines = static_cast<std::size_t>(std::max(0, lowest - layout.height) / lineSkip) + 1;
            lines = Wrap(paragraph, style.wrapWidth, mostLines, faces, layout.cutWords, more);
        }
        for (const Span line : lines) {
            Line laid = LayLine(paragraph, line, faces);
            if (!layout.lines.empty() && layout.height > lowest - laid.height) {
                layout.cutAtTheFoot = true;
                return layout;
            }
            layout.width = std::max(layout.width, laid.width);
            layout.height += laid.height;
            layout.lines.push_back(std::move(laid));
        }
        if (more) {
            layout.cutAtTheFoot = true;
            return layout;
        }
    }
    return layout;
}

// A single line fits by its width: its line box (the face's ascent and
// descent, more than twice the size in the Arabic face) may pass the box
// while the glyphs stay inside. Lines on top of each other must fit by
// their height too.
bool TextRenderer::Fits(const Layout& layout, const TextStyle& style) {
    return layout.width <= style.boxWidth && !layout.cutWords && !layout.cutAtTheFoot &&
           (layout.lines.size() <= 1 || layout.height <= style.boxHeight);
}

TextRenderer::Layout TextRenderer::LayInBox(std::string_view given, const TextStyle& style) {
    fonts_.Trim(); // no font of an earlier layout is in use now
    // The reading holds views of it: it outlives the reading.
    const std::string text = Admitted(given, kMostBytes);
    if (!style.HasBox()) {
        return Lay(Read(text, style), style, kLargestPicture);
    }
    TextStyle sized = style;
    if (sized.wrapWidth > 0) {
        sized.wrapWidth = std::min(sized.wrapWidth, style.boxWidth);
    }
    // Only the faces and the lines change with the size tried.
    const Reading reading = Read(text, sized);
    auto fits = [&style](const Layout& laid) { return Fits(laid, style); };
    // Laid out no lower than the box: a text that does not fit shows its
    // first lines, and what lies below the foot costs nothing.
    Layout layout = Lay(reading, sized, style.boxHeight);
    if (fits(layout)) {
        return layout;
    }
    // The largest size that fits, between the smallest allowed and the
    // style's own (which did not).
    int low = std::max(1, static_cast<int>(std::floor(static_cast<float>(style.size) * kSmallestShare)));
    int high = style.size - 1;
    sized.size = low;
    Layout best = Lay(reading, sized, style.boxHeight);
    if (!fits(best)) {
        return best;
    }
    while (low < high) {
        sized.size = (low + high + 1) / 2;
        Layout tried = Lay(reading, sized, style.boxHeight);
        if (fits(tried)) {
            low = sized.size;
            best = std::move(tried);
        } else {
            high = sized.size - 1;
        }
    }
    return best;
}

void TextRenderer::ReportMissing(const std::u32string& missing, std::string_view text) {
    for (const char32_t c : missing) {
        // insert tells whether the character is new, so each one is logged once in this renderer's
        // life, however often its text is drawn.
        if (reported_.insert(c).second) {
            Log::Error(Format("No installed font has U+%04X, shown as a box in \"%.*s\"", static_cast<unsigned>(c),
                              static_cast<int>(std::min<std::size_t>(text.size(), 80)), text.data()));
        }
    }
}

SurfacePtr TextRenderer::RenderSurface(std::string_view text, const TextStyle& style) {
    FinishAhead();
    return SetSurface(text, style);
}

SurfacePtr TextRenderer::SetSurface(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    const Layout layout = LayInBox(text, style);
    ReportMissing(layout.missing, text);
    if (layout.width <= 0 || layout.height <= 0) {
        return nullptr;
    }
    const int width = std::min(layout.width, kLargestPicture);
    const int height = std::min(layout.height, kLargestPicture);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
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
            if (x < width && top < height) { // what lies past the picture's edge is not set at all
                Shape(run.font, run.rightToLeft, run.script);
                SurfacePtr piece(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), colour));
                if (piece && piece->format->format == SDL_PIXELFORMAT_ARGB8888) {
                    MergeInto(*surface, *piece, x, top + line.ascent - TTF_FontAscent(run.font));
                }
            }
            x += run.advance;
        }
        top += line.height;
    }
    return surface;
}

ScreenSize TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    return Fit(text, style).size;
}

TextRenderer::Fitting TextRenderer::Fit(std::string_view text, const TextStyle& style) {
    FinishAhead();
    if (text.empty()) {
        return {{0, 0}, style.size, true};
    }
    const Layout layout = LayInBox(text, style);
    return {{layout.width, layout.height}, layout.fontSize, !style.HasBox() || Fits(layout, style)};
}

std::u32string TextRenderer::MissingGlyphs(std::string_view text, const TextStyle& style) {
    // Every character, below any foot too.
    TextStyle unboxed = style;
    unboxed.wrapWidth = unboxed.boxWidth = unboxed.boxHeight = 0;
    FinishAhead();
    fonts_.Trim();
    const std::string admitted = Admitted(text, kMostBytes);
    return Lay(Read(admitted, unboxed), unboxed, std::numeric_limits<int>::max()).missing;
}

const Picture* TextRenderer::Render(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    if (const Picture* cached = cache_.Find(text, style)) {
        return cached;
    }
    FinishAhead();
    SurfacePtr surface;
    const auto ahead = std::find_if(setAhead_.begin(), setAhead_.end(),
                                    [&](const SetText& set) { return set.text == text && set.style == style; });
    if (ahead != setAhead_.end()) {
        surface = std::move(ahead->surface);
        setAhead_.erase(ahead);
    } else {
        surface = SetSurface(text, style);
    }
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

// Setting a screen's new texts on a worker while the caller draws what lies
// under them.
void TextRenderer::SetAhead(const std::vector<Request>& texts) {
    if constexpr (!kHasThreads) {
        return;
    }
    FinishAhead();
    std::vector<SetText> toSet;
    for (const Request& request : texts) {
        const bool asked = std::any_of(toSet.begin(), toSet.end(), [&](const SetText& set) {
            return set.text == request.text && set.style == request.style;
        });
        if (!request.text.empty() && !asked && !cache_.Holds(request.text, request.style)) {
            toSet.push_back({std::string(request.text), request.style, nullptr});
        }
    }
    if (toSet.size() < 2) {
        return; // one text alone is set when drawn: a thread would cost more than it spares
    }
    ahead_ = std::async(std::launch::async, [this, toSet = std::move(toSet)]() mutable {
        for (SetText& set : toSet) {
            set.surface = SetSurface(set.text, set.style);
        }
        return std::move(toSet);
    });
}

void TextRenderer::FinishAhead() {
    if (ahead_.valid()) {
        setAhead_ = ahead_.get();
    }
}

void TextRenderer::NextFrame() {
    // What was set ahead and not drawn after all is not kept.
    FinishAhead();
    setAhead_.clear();
    cache_.NextFrame();
}

} // namespace Engine::Sdl
