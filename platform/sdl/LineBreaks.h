#pragma once

#include "platform/sdl/Utf8.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

/// Where a line may end: the Unicode line breaking rules (libunibreak:
/// after spaces, between CJK characters but not before closing punctuation
/// or small kana, after hyphens, ...) and, inside Thai, which writes no
/// spaces between words, at the word boundaries of libthai's dictionary.
///
/// libthai's dictionary is the file `thbrk.tri` (Debian: libthai-data,
/// /usr/share/libthai; `LIBTHAI_DICTDIR` names another folder). Without
/// it Thai breaks only where the text has spaces, and one error line
/// says so. A browser build ships that file in its virtual file system
/// and names it here.
class LineBreaker {
public:
    /// `thaiDictionary`: the dictionary file; empty: libthai's own search.
    explicit LineBreaker(std::string thaiDictionary = {});
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// For each character of `points` (decoded from `text`), whether a line
    /// may start with it; never the first.
    std::vector<bool> BreaksBefore(std::string_view text, const std::vector<CodePoint>& points,
                                   std::string_view language);

private:
    struct ThaiDictionary;
    void AddThaiWordBreaks(const std::vector<CodePoint>& points, std::vector<bool>& breaks);

    std::string thaiDictionary_;
    std::unique_ptr<ThaiDictionary> thai_;
};

} // namespace Engine::Sdl
