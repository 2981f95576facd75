// The languages a desktop states (LANGUAGE, a list separated by colons, and
// LANG; the input is the two, split at the first NUL): whatever they say,
// the game speaks one of its own languages, never a crash.
#include "platform/services/LanguageTable.h"
#include "platform/services/Localization.h"
#include "platform/services/PosixSystemLanguages.h"
#include "platform/services/StringTableSource.h"

#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <string>

namespace {

/// No tables: only the choice of a language is fuzzed.
class NoTables final : public Services::StringTableSource {
public:
    void Load(const std::string&, std::function<void(Services::StringTableLoad)>) override {}
};

} // namespace

POUNCE_FUZZ_TARGET(input) {
    const std::size_t split = input.find('\0');
    const std::string language(input.substr(0, split));
    const std::string lang(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    if (lang.find('\0') != std::string::npos) {
        return; // the environment holds no NUL
    }
    setenv("LANGUAGE", language.c_str(), 1);
    setenv("LANG", lang.c_str(), 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    NoTables tables;
    const Services::PosixSystemLanguages system;
    const Services::Localization localization(system, tables);
    const Services::Locale* selected = localization.SelectedLocale();
    Fuzz::Require(selected != nullptr, "a language is always selected");
    bool shipped = false;
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        shipped = shipped || &locale == selected || locale.code == selected->code;
    }
    Fuzz::Require(shipped, "one of the game's own");
}
