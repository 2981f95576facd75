/*
 * Picks the interface language and hands out its string table. The constructor walks the system's
 * preferred languages until one maps to an available locale. GetTable then asks the shared Tables,
 * which answers from what is loaded or queues the request behind a single load. Tables other than
 * English wait for the English one and are built on top of it. Load completions hold Tables weakly
 * and do nothing once it is gone.
 */
#include "platform/services/Localization.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/StringTableSource.h"
#include "platform/services/SystemLanguages.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Services {
namespace {

constexpr const char* kEnglish = Localization::kFallbackLanguage;

using Engine::SameLetters;

// Splits at dashes and underscores: "zh_Hant-TW" gives "zh", "Hant" and "TW". Even an empty tag
// gives one, empty, entry, so callers may use front().
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> subtags;
    std::string current;
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            subtags.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    subtags.push_back(current);
    return subtags;
}

} // namespace

/// The loaded tables and the requests waiting for one. Shared with the
/// source's pending completions, which find it gone if the service went first.
struct Localization::Tables : std::enable_shared_from_this<Tables> {
    using Ready = std::function<void(StringTableRef)>;

    explicit Tables(StringTableSource& source_) : source(source_) {}

    // Calls `ready` with the table of `code`, before returning when it is already loaded,
    // otherwise when its load finishes.
    void WithTable(const std::string& code, Ready ready) {
        if (const auto it = loaded.find(code); it != loaded.end()) {
            ready(it->second);
            return;
        }
        std::vector<Ready>& queue = waiting[code];
        queue.push_back(std::move(ready));
        // Only the first request starts a load; later ones join the queue. The request is queued
        // beforehand because a source that completes at once runs Finish inside StartLoad, and a
        // request added after that would stay waiting.
        if (queue.size() == 1) {
            StartLoad(code);
        }
    }

    void StartLoad(const std::string& code) {
        const std::weak_ptr<Tables> weak = shared_from_this();
        if (code == kEnglish) {
            source.Load(code, [weak](StringTableLoad load) {
                if (const auto self = weak.lock()) {
                    if (!load.found) {
                        Engine::Log::Error("Localization: no English string table (" + load.error +
                                           "); texts show their keys");
                    }
                    // A table is made even when the load failed, so that everyone waiting for
                    // English, other languages included, still gets an answer.
                    self->Finish(kEnglish, std::make_shared<const StringTable>(kEnglish, std::move(load.entries)));
                }
            });
            return;
        }
        // English first: every other table falls back on it.
        WithTable(kEnglish, [weak, code](StringTableRef english) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            self->source.Load(code, [weak, code, english](StringTableLoad load) {
                const auto owner = weak.lock();
                if (!owner) {
                    return;
                }
                if (!load.found) {
                    Engine::Log::Error("Localization: no string table for \"" + code + "\" (" + load.error +
                                       "); showing English");
                    // English is stored under this code as well, so later requests are served from
                    // it without another load or error line.
                    owner->Finish(code, english);
                    return;
                }
                owner->Finish(code, std::make_shared<const StringTable>(code, std::move(load.entries), english));
            });
        });
    }

    void Finish(const std::string& code, StringTableRef table) {
        // Stored before the callbacks run, so one that asks for the same code again is answered at
        // once.
        loaded[code] = table;
        // The queue is moved out and its entry erased first, so that callbacks adding new requests
        // cannot change the list being walked.
        std::vector<Ready> ready = std::move(waiting[code]);
        waiting.erase(code);
        for (Ready& handOver : ready) {
            handOver(table);
        }
    }

    // Held by reference: the source must outlive the loads started through it.
    StringTableSource& source;
    std::map<std::string, StringTableRef> loaded;
    std::map<std::string, std::vector<Ready>> waiting;
};

// selected_ points into available_, which is not changed after construction, and the service
// cannot be copied, so the pointer stays valid for its lifetime.
Localization::Localization(const SystemLanguages& systemLanguages, StringTableSource& source,
                           std::vector<Locale> availableLocales)
    : available_(std::move(availableLocales)), tables_(std::make_shared<Tables>(source)) {
    for (const std::string& language : systemLanguages.PreferredLanguages()) {
        if ((selected_ = LocaleForSystemLanguage(language))) {
            break;
        }
    }
    if (!selected_) {
        selected_ = GetLocale(kEnglish);
    }
    // Without an English row the first locale is taken; an empty list leaves the selection null,
    // which GetTable answers with an error.
    if (!selected_ && !available_.empty()) {
        selected_ = &available_.front();
    }
}

Localization::~Localization() = default;

const Locale* Localization::GetLocale(std::string_view code) const {
    for (const Locale& locale : available_) {
        if (SameLetters(locale.code, code)) {
            return &locale;
        }
    }
    return nullptr;
}

void Localization::SetSelectedLocale(const Locale& locale) {
    for (const Locale& available : available_) {
        // Compares addresses, so a copy of an available locale is refused even with the same code,
        // and the selection stays as it was.
        if (&available == &locale) {
            selected_ = &available;
            return;
        }
    }
    Engine::Log::Error("Localization: \"" + locale.code + "\" is not an available locale");
}

// Goes from the most exact match to the loosest: the whole tag, then script or region for Chinese,
// then the language alone. "fr_FR.UTF-8@euro" is cut to "fr_FR" and, with no "fr-FR" row, ends at
// "fr".
const Locale* Localization::LocaleForSystemLanguage(std::string_view tag) const {
    // POSIX locale names carry an encoding and a modifier: "fr_FR.UTF-8@euro".
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    if (tag.empty() || tag == "C" || tag == "POSIX") {
        return nullptr;
    }
    std::string dashed(tag);
    std::replace(dashed.begin(), dashed.end(), '_', '-');
    if (const Locale* exact = GetLocale(dashed)) {
        return exact;
    }
    const std::vector<std::string> subtags = Subtags(dashed);
    if (SameLetters(subtags.front(), "zh")) {
        // The script is searched through all subtags before any region is looked at, so
        // "zh-Hans-HK" gives zh-Hans in spite of its region.
        for (const std::string& subtag : subtags) {
            if (SameLetters(subtag, "Hant")) {
                return GetLocale("zh-Hant");
            }
            if (SameLetters(subtag, "Hans")) {
                return GetLocale("zh-Hans");
            }
        }
        for (const std::string& subtag : subtags) {
            if (SameLetters(subtag, "TW") || SameLetters(subtag, "HK") || SameLetters(subtag, "MO")) {
                return GetLocale("zh-Hant");
            }
        }
        // Plain "zh" and regions not named above, such as "zh-SG", end here.
        return GetLocale("zh-Hans");
    }
    return GetLocale(subtags.front());
}

Engine::Future<StringTableRef> Localization::GetTable() {
    if (!selected_) {
        Engine::Promise<StringTableRef> none;
        none.SetError("no locale is available");
        return none.GetFuture();
    }
    return GetTable(*selected_);
}

Engine::Future<StringTableRef> Localization::GetTable(const Locale& locale) {
    Engine::Promise<StringTableRef> promise;
    // For a table already loaded, the promise is set before its future is taken.
    tables_->WithTable(locale.code, [promise](StringTableRef table) mutable { promise.SetValue(std::move(table)); });
    return promise.GetFuture();
}

} // namespace Services
