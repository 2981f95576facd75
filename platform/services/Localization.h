#pragma once

#include "platform/engine/Future.h"
#include "platform/services/LanguageTable.h"
#include "platform/services/Locale.h"
#include "platform/services/StringTable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Services {

class StringTableSource;
class SystemLanguages;

/// The game's interface language and its texts.
///
/// The available locales are the rows of the languages table unless others
/// are given.
/// The selected locale is taken, when the service is made, from the
/// system's preferred languages: the first one that maps to an available
/// locale ("en-GB" -> en, "pt-BR" -> pt, "zh-TW"/"zh-HK"/"zh-Hant" ->
/// zh-Hant, "zh-CN"/"zh" -> zh-Hans), else English.
///
/// String tables are loaded on first request and handed over complete, as a
/// future completed on the main thread; every table falls back on the
/// English one for keys it lacks, and a locale without a table of its own
/// shows the English one (with one error line).
class Localization {
public:
    /// The language whose table fills the gaps of every other, and the one
    /// selected when the system prefers none the game has.
    static constexpr const char* kFallbackLanguage = "en";

    Localization(const SystemLanguages& systemLanguages, StringTableSource& source,
                 std::vector<Locale> availableLocales = ShippedLocales());
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    const std::vector<Locale>& AvailableLocales() const { return available_; }
    /// The available locale of that code (letter case aside), or nullptr.
    const Locale* GetLocale(std::string_view code) const;
    /// Never null while any locale is available.
    const Locale* SelectedLocale() const { return selected_; }
    /// `locale` must be one of AvailableLocales().
    void SetSelectedLocale(const Locale& locale);
    /// The available locale a system language tag maps to, or nullptr.
    const Locale* LocaleForSystemLanguage(std::string_view tag) const;

    /// The table of the selected locale.
    Engine::Future<StringTableRef> GetTable();
    Engine::Future<StringTableRef> GetTable(const Locale& locale);

private:
    struct Tables;

    std::vector<Locale> available_;
    const Locale* selected_ = nullptr;
    std::shared_ptr<Tables> tables_;
};

} // namespace Services
