/*
 * Splits a paragraph into stretches that can each be shaped in one go. A first step decodes the
 * whole paragraph and fixes each character's script and embedding level, because both depend on
 * neighbours that may end up on another line. A second step takes one line of that result,
 * reorders it for display and cuts it wherever script, level, face or adjacency changes. The
 * paragraph is only read in the second step, so it can be cut into lines again and again.
 * Character indices are used throughout, and turn into byte offsets only when a run is closed.
 */
#include "platform/sdl/TextRuns.h"

#include <algorithm>
#include <cassert>
#include <fribidi.h>
#include <hb.h>

namespace Engine::Sdl {
namespace {

Script FromHarfBuzz(hb_script_t script) {
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ||
        script == HB_SCRIPT_INVALID) {
        return Script();
    }
    // HarfBuzz writes exactly four letters and no terminator, so the view below needs its explicit
    // length.
    char tag[4];
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    return Script(std::string_view(tag, 4));
}

// Digits, spaces and punctuation take the script of the letters they
// stand among at their level, else of the nearest letter, so that they
// are shaped and drawn with a matching face.
void ResolveCommonScripts(std::vector<Script>& scripts, const std::vector<std::uint8_t>& levels) {
    const std::size_t n = scripts.size();
    // The last two passes look for real letters here, since the first two overwrite `scripts`.
    const std::vector<Script> own = scripts;
    // Runs forward so that a script spreads over several common characters in a row. With levels
    // 0, 1, 1 and scripts Latn, Zyyy, Arab the middle one is skipped here, and the backward pass
    // gives it Arab.
    for (std::size_t i = 1; i < n; ++i) {
        if (scripts[i].IsCommon() && levels[i] == levels[i - 1]) {
            scripts[i] = scripts[i - 1];
        }
    }
    for (std::size_t i = n; i > 1; --i) {
        if (scripts[i - 2].IsCommon() && levels[i - 2] == levels[i - 1]) {
            scripts[i - 2] = scripts[i - 1];
        }
    }
    // What is left has no letter beside it at its own level, such as digits at level 2 after
    // Arabic letters at level 1: they take Arab here. Levels no longer count.
    Script last;
    for (std::size_t i = 0; i < n; ++i) {
        if (!own[i].IsCommon()) {
            last = own[i];
        } else if (scripts[i].IsCommon()) {
            scripts[i] = last;
        }
    }
    // Only common characters before the first letter are still open. A text without letters stays
    // Common.
    Script next;
    for (std::size_t i = n; i > 0; --i) {
        if (!own[i - 1].IsCommon()) {
            next = own[i - 1];
        } else if (scripts[i - 1].IsCommon()) {
            scripts[i - 1] = next;
        }
    }
}

} // namespace

Script ScriptOf(char32_t character) {
    return FromHarfBuzz(hb_unicode_script(hb_unicode_funcs_get_default(), character));
}

bool IsMark(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        // Their general category is format, not mark, so the cases above miss them.
        return character == 0x200C || character == 0x200D; // the joiners
    }
}

Paragraph ReadParagraph(std::string_view text) {
    Paragraph paragraph;
    paragraph.points = DecodeUtf8(text);
    const std::size_t n = paragraph.points.size();
    std::vector<FriBidiChar> characters(n);
    paragraph.scripts.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        characters[i] = paragraph.points[i].value;
        // Taking the stored script of the character before lets several marks in a row pass on
        // their letter's script. A mark at the very start becomes Common.
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), characters[i]);
        // A mark belongs to the letter it sits on.
        paragraph.scripts[i] = script == HB_SCRIPT_INHERITED && i > 0 ? paragraph.scripts[i - 1] : FromHarfBuzz(script);
    }
    paragraph.bidiTypes.resize(n);
    paragraph.levels.assign(n, 0);
    if (n == 0) {
        return paragraph;
    }
    const auto length = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bidi_types(characters.data(), length, paragraph.bidiTypes.data());
    fribidi_get_bracket_types(characters.data(), length, paragraph.bidiTypes.data(), brackets.data());
    // Lets the text decide: FriBidi replaces this with the direction it finds.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    std::vector<FriBidiLevel> levels(n, 0);
    if (fribidi_get_par_embedding_levels_ex(paragraph.bidiTypes.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return paragraph; // out of memory: all left to right, one level
    }
    paragraph.rightToLeft = FRIBIDI_IS_RTL(direction);
    std::transform(levels.begin(), levels.end(), paragraph.levels.begin(),
                   [](FriBidiLevel level) { return static_cast<std::uint8_t>(level); });
    ResolveCommonScripts(paragraph.scripts, paragraph.levels);
    return paragraph;
}

std::vector<TextRun> LineRuns(const Paragraph& paragraph, std::size_t first, std::size_t last,
                              const std::vector<int>& faces) {
    assert(first <= last && last <= paragraph.points.size());
    assert(faces.empty() || faces.size() == paragraph.points.size());
    const std::size_t n = last - first;
    if (n == 0) {
        return {};
    }
    // A copy, because FriBidi resets the levels of white space at the line's end, which depends on
    // where this line breaks.
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiStrIndex> visual(n); // visual position -> character of the line
    for (std::size_t i = 0; i < n; ++i) {
        levels[i] = static_cast<FriBidiLevel>(paragraph.levels[first + i]);
        // FriBidi permutes this array in place, so it must start as the identity.
        visual[i] = static_cast<FriBidiStrIndex>(i);
    }
    const FriBidiParType direction = paragraph.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // No flags: marks stay after their letters, as HarfBuzz wants them. A
    // failure (out of memory) leaves the line in logical order.
    const FriBidiLevel reordered =
        fribidi_reorder_line(0, paragraph.bidiTypes.data() + first, static_cast<FriBidiStrIndex>(n), 0, direction,
                             levels.data(), nullptr, visual.data());
    if (reordered == 0) {
        for (std::size_t i = 0; i < n; ++i) {
            visual[i] = static_cast<FriBidiStrIndex>(i);
        }
    }

    std::vector<TextRun> runs;
    std::size_t runFirst = 0; // the run's lowest character, in the line
    std::size_t runLast = 0;
    // Takes the run's lowest and highest character in logical order, whichever way it reads.
    // Hebrew letters of two bytes at offsets 3, 5 and 7 give offset 3 and length 7 + 2 - 3 = 6.
    auto close = [&](std::size_t low, std::size_t high, int level) {
        const CodePoint& start = paragraph.points[first + low];
        const CodePoint& end = paragraph.points[first + high];
        runs.push_back({start.offset, end.offset + end.length - start.offset, paragraph.scripts[first + low], level,
                        faces.empty() ? 0 : faces[first + low]});
    };
    for (std::size_t v = 0; v < n; ++v) {
        const auto i = static_cast<std::size_t>(visual[v]);
        if (v > 0) {
            const auto previous = static_cast<std::size_t>(visual[v - 1]);
            const bool rightToLeft = (levels[previous] & 1) != 0;
            // Within a right-to-left run logical indices fall by one from left to right. Two Latin
            // letters, a space and three Hebrew letters are visited as 0, 1, 2, 5, 4, 3: the step
            // from 2 to 5 closes the first run, and 5, 4, 3 become the second.
            const bool follows = rightToLeft ? i + 1 == previous : i == previous + 1;
            const std::size_t at = first + i;
            const std::size_t before = first + previous;
            if (follows && levels[i] == levels[previous] && paragraph.scripts[at] == paragraph.scripts[before] &&
                (faces.empty() || faces[at] == faces[before])) {
                runFirst = std::min(runFirst, i);
                runLast = std::max(runLast, i);
                continue;
            }
            close(runFirst, runLast, levels[previous]);
        }
        runFirst = runLast = i;
    }
    // The loop closes a run only when the next one starts, so the last is still open; n > 0 makes
    // the index valid.
    close(runFirst, runLast, levels[static_cast<std::size_t>(visual[n - 1])]);
    return runs;
}

} // namespace Engine::Sdl
