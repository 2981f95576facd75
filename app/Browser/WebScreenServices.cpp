/*
 * Joins the string tables under the assets folder to the localization, and answers lookups with
 * English or the bare key when nothing is selected or loaded.
 */
#include "app/Browser/WebScreenServices.h"

namespace Game {

WebScreenServices::WebScreenServices(const std::filesystem::path& assetsFolder)
    : strings_(assetsFolder / "strings"), localization_(languages_, strings_) {}

std::string WebScreenServices::Language() const {
    const Services::Locale* locale = localization_.SelectedLocale();
    return locale ? locale->code : "en";
}

std::string WebScreenServices::Localized(const std::string& key) {
    // The future is not waited for: an unfinished, failed or null table gives the key back as the
    // text.
    const Engine::Future<Services::StringTableRef> table = localization_.GetTable();
    return table.IsSucceeded() && table.Value() ? table.Value()->GetLocalizedString(key) : key;
}

} // namespace Game
