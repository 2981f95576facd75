#include "platform/sdl/TextRuns.h"

#include "platform/sdl/Utf8.h"

#include <algorithm>

namespace Engine::Sdl {
namespace {

// Bidirectional character types, the subset this layout resolves.
enum class Bidi {
    L,   // left-to-right letter
    R,   // right-to-left letter (Hebrew)
    AL,  // Arabic letter
    EN,  // European digit
    AN,  // Arabic-Indic digit
    ES,  // plus and minus
    ET,  // currency, percent, degree
    CS,  // separators inside numbers
    NSM, // combining mark: takes the character before it
    WS,  // white space
    ON,  // other neutral
};

struct CharClass {
    Bidi bidi;
    Script script;
};

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

CharClass ClassifyArabic(char32_t c) {
    if (In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) {
        return {Bidi::AN, Script::Arabic};
    }
    if (In(c, 0x06F0, 0x06F9)) {
        return {Bidi::EN, Script::Arabic};
    }
    if (c == 0x060C) {
        return {Bidi::CS, Script::Arabic};
    }
    if (c == 0x066A) {
        return {Bidi::ET, Script::Arabic};
    }
    if (In(c, 0x0610, 0x061A) || In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) ||
        In(c, 0x06DF, 0x06E4) || In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED)) {
        return {Bidi::NSM, Script::Arabic};
    }
    return {Bidi::AL, Script::Arabic};
}

CharClass ClassifyAscii(char32_t c) {
    if (In(c, '0', '9')) {
        return {Bidi::EN, Script::Common};
    }
    if (In(c, 'A', 'Z') || In(c, 'a', 'z')) {
        return {Bidi::L, Script::Latin};
    }
    switch (c) {
    case '+':
    case '-':
        return {Bidi::ES, Script::Common};
    case '#':
    case '$':
    case '%':
        return {Bidi::ET, Script::Common};
    case ',':
    case '.':
    case ':':
    case '/':
        return {Bidi::CS, Script::Common};
    case ' ':
    case '\t':
        return {Bidi::WS, Script::Common};
    default:
        return {Bidi::ON, Script::Common};
    }
}

CharClass ClassifyCjk(char32_t c) {
    if (In(c, 0x3040, 0x309F)) {
        return {Bidi::L, Script::Hiragana};
    }
    if (In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F)) {
        return {Bidi::L, Script::Katakana};
    }
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF)) {
        return {Bidi::L, Script::Hangul};
    }
    if (c == 0x3000) {
        return {Bidi::WS, Script::Common};
    }
    if (In(c, 0x3001, 0x3004) || In(c, 0x3008, 0x3020) || c == 0x3030 || c == 0x303D) {
        return {Bidi::ON, Script::Common};
    }
    if (In(c, 0xFF10, 0xFF19)) {
        return {Bidi::EN, Script::Han}; // full-width digits need the CJK face
    }
    if (In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A)) {
        return {Bidi::L, Script::Han};
    }
    if (In(c, 0xFF01, 0xFF65) || In(c, 0xFFE0, 0xFFEE)) {
        return {Bidi::ON, Script::Han};
    }
    if (In(c, 0x2E80, 0x2FDF) || In(c, 0x3005, 0x3007) || In(c, 0x3021, 0x303C) || In(c, 0x3400, 0x4DBF) ||
        In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x3FFFF)) {
        return {Bidi::L, Script::Han};
    }
    return {Bidi::L, Script::Other};
}

CharClass Classify(char32_t c) {
    if (c < 0x80) {
        return ClassifyAscii(c);
    }
    if (c == 0x00A0) {
        return {Bidi::CS, Script::Common};
    }
    if (In(c, 0x00A2, 0x00A5) || c == 0x00B0 || c == 0x00B1 || In(c, 0x20A0, 0x20CF) || c == 0x2030) {
        return {Bidi::ET, Script::Common};
    }
    if (c == 0x00AA || c == 0x00B5 || c == 0x00BA || (In(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7) ||
        In(c, 0x1E00, 0x1EFF)) {
        return {Bidi::L, Script::Latin};
    }
    if (In(c, 0x0080, 0x00BF) || c == 0x00D7 || c == 0x00F7) {
        return {Bidi::ON, Script::Common};
    }
    if (In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x20D0, 0x20FF) || In(c, 0xFE20, 0xFE2F) ||
        c == 0x200C || c == 0x200D) {
        return {Bidi::NSM, Script::Common};
    }
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) {
        return {Bidi::L, Script::Greek};
    }
    if (In(c, 0x0400, 0x052F)) {
        return {Bidi::L, Script::Cyrillic};
    }
    if (In(c, 0x0591, 0x05C7)) {
        return {Bidi::NSM, Script::Hebrew};
    }
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) {
        return {Bidi::R, Script::Hebrew};
    }
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF)) {
        return ClassifyArabic(c);
    }
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF)) {
        return {Bidi::L, Script::Devanagari};
    }
    if (In(c, 0x0E00, 0x0E7F)) {
        return {Bidi::L, Script::Thai};
    }
    if (In(c, 0x2000, 0x200A)) {
        return {Bidi::WS, Script::Common};
    }
    if (In(c, 0x200B, 0x2BFF) || In(c, 0x1F000, 0x1FAFF)) {
        return {Bidi::ON, Script::Common}; // punctuation, symbols, arrows, emoji
    }
    return ClassifyCjk(c);
}

bool IsStrong(Bidi type) {
    return type == Bidi::L || type == Bidi::R || type == Bidi::AL;
}

// Resolves the weak types of one line in place (rules W1 to W7 of the
// bidirectional algorithm, without explicit embeddings).
void ResolveWeakTypes(std::vector<Bidi>& types, Bidi start) {
    const std::size_t n = types.size();
    Bidi lastStrong = start;
    for (std::size_t i = 0; i < n; ++i) {
        if (types[i] == Bidi::NSM) {
            types[i] = i == 0 ? start : types[i - 1];
        }
        if (IsStrong(types[i])) {
            lastStrong = types[i];
        } else if (types[i] == Bidi::EN && lastStrong == Bidi::AL) {
            types[i] = Bidi::AN;
        }
    }
    for (Bidi& type : types) {
        type = type == Bidi::AL ? Bidi::R : type;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Bidi before = types[i - 1];
        const Bidi after = types[i + 1];
        if (types[i] == Bidi::ES && before == Bidi::EN && after == Bidi::EN) {
            types[i] = Bidi::EN;
        } else if (types[i] == Bidi::CS && before == after && (before == Bidi::EN || before == Bidi::AN)) {
            types[i] = before;
        }
    }
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i;
        while (end < n && types[end] == Bidi::ET) {
            ++end;
        }
        if (end > i) {
            const bool nearDigits = (i > 0 && types[i - 1] == Bidi::EN) || (end < n && types[end] == Bidi::EN);
            std::fill(types.begin() + static_cast<std::ptrdiff_t>(i), types.begin() + static_cast<std::ptrdiff_t>(end),
                      nearDigits ? Bidi::EN : Bidi::ON);
            i = end;
        } else {
            ++i;
        }
    }
    lastStrong = start;
    for (Bidi& type : types) {
        if (type == Bidi::ES || type == Bidi::CS) {
            type = Bidi::ON;
        }
        if (IsStrong(type)) {
            lastStrong = type;
        } else if (type == Bidi::EN && lastStrong == Bidi::L) {
            type = Bidi::L;
        }
    }
}

// Digits count as right-to-left when they decide the direction of neutrals.
Bidi Strongish(Bidi type) {
    return type == Bidi::L ? Bidi::L : Bidi::R;
}
bool IsNeutral(Bidi type) {
    return type == Bidi::WS || type == Bidi::ON;
}

std::vector<int> ResolveLevels(const std::vector<Bidi>& types, bool rightToLeft) {
    const std::size_t n = types.size();
    const Bidi embedding = rightToLeft ? Bidi::R : Bidi::L;
    std::vector<Bidi> resolved = types;
    for (std::size_t i = 0; i < n;) {
        if (!IsNeutral(resolved[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && IsNeutral(resolved[end])) {
            ++end;
        }
        const Bidi before = i > 0 ? Strongish(resolved[i - 1]) : embedding;
        const Bidi after = end < n ? Strongish(resolved[end]) : embedding;
        std::fill(resolved.begin() + static_cast<std::ptrdiff_t>(i),
                  resolved.begin() + static_cast<std::ptrdiff_t>(end), before == after ? before : embedding);
        i = end;
    }
    std::vector<int> levels(n);
    for (std::size_t i = 0; i < n; ++i) {
        switch (resolved[i]) {
        case Bidi::L:
            levels[i] = rightToLeft ? 2 : 0;
            break;
        case Bidi::R:
            levels[i] = 1;
            break;
        default: // digits
            levels[i] = 2;
            break;
        }
    }
    // Trailing white space goes back to the paragraph's own direction.
    for (std::size_t i = n; i > 0 && types[i - 1] == Bidi::WS; --i) {
        levels[i - 1] = rightToLeft ? 1 : 0;
    }
    return levels;
}

// Digits, spaces and punctuation take the script of the run they stand in,
// else of the nearest letter, so they are drawn with a matching font.
void ResolveCommonScripts(std::vector<Script>& scripts, const std::vector<int>& levels) {
    const std::size_t n = scripts.size();
    std::vector<Script> own = scripts;
    for (std::size_t i = 1; i < n; ++i) {
        if (scripts[i] == Script::Common && levels[i] == levels[i - 1]) {
            scripts[i] = scripts[i - 1];
        }
    }
    for (std::size_t i = n - 1; i > 0; --i) {
        if (scripts[i - 1] == Script::Common && levels[i - 1] == levels[i]) {
            scripts[i - 1] = scripts[i];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (scripts[i] != Script::Common) {
            continue;
        }
        Script nearest = Script::Common;
        for (std::size_t k = i; k > 0 && nearest == Script::Common; --k) {
            nearest = own[k - 1];
        }
        for (std::size_t k = i + 1; k < n && nearest == Script::Common; ++k) {
            nearest = own[k];
        }
        scripts[i] = nearest;
    }
}

void ReorderForDisplay(std::vector<TextRun>& runs) {
    int highest = 0;
    int lowestOdd = 1 << 30;
    for (const TextRun& run : runs) {
        highest = std::max(highest, run.level);
        if (run.RightToLeft()) {
            lowestOdd = std::min(lowestOdd, run.level);
        }
    }
    lowestOdd = std::min(lowestOdd, highest % 2 == 1 ? highest : highest - 1);
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < runs.size() && runs[end].level >= level) {
                ++end;
            }
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
}

} // namespace

const char* ScriptTag(Script script) {
    switch (script) {
    case Script::Latin:
        return "Latn";
    case Script::Greek:
        return "Grek";
    case Script::Cyrillic:
        return "Cyrl";
    case Script::Arabic:
        return "Arab";
    case Script::Hebrew:
        return "Hebr";
    case Script::Thai:
        return "Thai";
    case Script::Devanagari:
        return "Deva";
    case Script::Han:
        return "Hani";
    case Script::Hiragana:
        return "Hira";
    case Script::Katakana:
        return "Kana";
    case Script::Hangul:
        return "Hang";
    case Script::Common:
    case Script::Other:
        break;
    }
    return "Zyyy";
}

Script ScriptOf(char32_t character) {
    return Classify(character).script;
}

bool IsRightToLeftParagraph(std::string_view paragraph) {
    for (const CodePoint& point : DecodeUtf8(paragraph)) {
        const Bidi type = Classify(point.value).bidi;
        if (IsStrong(type)) {
            return type != Bidi::L;
        }
    }
    return false;
}

std::vector<TextRun> SplitIntoRuns(std::string_view line, bool rightToLeftParagraph) {
    const std::vector<CodePoint> points = DecodeUtf8(line);
    if (points.empty()) {
        return {};
    }
    const std::size_t n = points.size();
    std::vector<Bidi> types(n);
    std::vector<Script> scripts(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CharClass found = Classify(points[i].value);
        types[i] = found.bidi;
        scripts[i] = found.bidi == Bidi::NSM && i > 0 ? scripts[i - 1] : found.script;
    }
    ResolveWeakTypes(types, rightToLeftParagraph ? Bidi::R : Bidi::L);
    const std::vector<int> levels = ResolveLevels(types, rightToLeftParagraph);
    ResolveCommonScripts(scripts, levels);

    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < n; ++i) {
        if (runs.empty() || runs.back().level != levels[i] || runs.back().script != scripts[i]) {
            runs.push_back({points[i].offset, 0, scripts[i], levels[i]});
        }
        runs.back().length = points[i].offset + points[i].length - runs.back().offset;
    }
    ReorderForDisplay(runs);
    return runs;
}

} // namespace Engine::Sdl
