/*
 * Decides before which characters a line may start by combining two libraries. BreaksBefore lets
 * libunibreak mark the bytes of the UTF-8 text, carries those marks over to characters and notes
 * on the way whether it met Thai. If so, AddThaiWordBreaks adds libthai's word boundaries to the
 * same vector; it sets entries and clears none.
 */
#include "platform/sdl/LineBreaks.h"

#include "platform/engine/Log.h"

#include <linebreak.h>
#include <string>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

namespace Engine::Sdl {
namespace {

bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

} // namespace

/// Opened on the first Thai text: the dictionary is a few hundred KB.
struct LineBreaker::ThaiDictionary {
    ThBrk* breaker = nullptr;
    ~ThaiDictionary() {
        if (breaker) {
            th_brk_delete(breaker);
        }
    }
};

LineBreaker::LineBreaker(std::string thaiDictionary) : thaiDictionary_(std::move(thaiDictionary)) {
    init_linebreak();
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::BreaksBefore(std::string_view text, const std::vector<CodePoint>& points,
                                            std::string_view language) {
    std::vector<bool> breaks(points.size(), false);
    if (points.empty()) {
        return breaks;
    }
    // libunibreak marks the byte that ends each character: whether a line
    // may end after it.
    std::vector<char> after(text.size());
    // The language is cut at its first hyphen: "zh-Hans" becomes "zh", and one without a hyphen
    // stays whole.
    const std::string lang(language.substr(0, language.find('-')));
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), lang.c_str(), after.data());
    bool thai = false;
    // The mark read is on a character's last byte: offset 4 with length 3 reads byte 6, which
    // decides whether the next character may start a line. The last character has no successor, so
    // the loop stops before it.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const std::size_t last = points[i].offset + points[i].length - 1;
        breaks[i + 1] = after[last] == LINEBREAK_ALLOWBREAK || after[last] == LINEBREAK_MUSTBREAK;
        thai = thai || IsThai(points[i].value);
    }
    if (thai) {
        AddThaiWordBreaks(points, breaks);
    }
    return breaks;
}

void LineBreaker::AddThaiWordBreaks(const std::vector<CodePoint>& points, std::vector<bool>& breaks) {
    // thai_ stays set even when the dictionary fails to open, so opening is tried, and its error
    // logged, once per LineBreaker.
    if (!thai_) {
        thai_ = std::make_unique<ThaiDictionary>();
        thai_->breaker = th_brk_new(thaiDictionary_.empty() ? nullptr : thaiDictionary_.c_str());
        if (!thai_->breaker) {
            Log::Error("Thai text breaks only at spaces: libthai's word dictionary (thbrk.tri, Debian libthai-data) "
                       "could not be loaded");
        }
    }
    if (!thai_->breaker) {
        return;
    }
    for (std::size_t start = 0; start < points.size();) {
        if (!IsThai(points[start].value)) {
            ++start;
            continue;
        }
        std::size_t end = start;
        std::wstring word;
        while (end < points.size() && IsThai(points[end].value)) {
            word.push_back(static_cast<wchar_t>(points[end].value));
            ++end;
        }
        std::vector<int> found(word.size());
        const int count = th_brk_wc_find_breaks(thai_->breaker, word.c_str(), found.data(), found.size());
        for (int k = 0; k < count; ++k) {
            const auto at = static_cast<std::size_t>(found[static_cast<std::size_t>(k)]);
            // Positions count from the start of the run: 3 in a run starting at 5 sets breaks[8].
            // Position 0 is left to libunibreak's verdict, and one equal to the run's length could
            // lie past the end of breaks.
            if (at > 0 && at < word.size()) {
                breaks[start + at] = true;
            }
        }
        start = end;
    }
}

} // namespace Engine::Sdl
