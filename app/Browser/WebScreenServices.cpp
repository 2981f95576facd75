/*
 * Builds the string tables and saved pictures on one assets folder, and passes the selected
 * language and its texts to the page.
 */
#include "app/Browser/WebScreenServices.h"

#include "platform/web/Page.h"

namespace Game {

WebScreenServices::WebScreenServices(const std::filesystem::path& assetsFolder)
    : strings_(assetsFolder / "strings"), localization_(languages_, strings_), pictures_({assetsFolder, {}}) {}

std::string WebScreenServices::Language() const {
    const Services::Locale* locale = localization_.SelectedLocale();
    return locale ? locale->code : "en";
}

void WebScreenServices::ShowLanguageOnPage() {
    // With no locale selected, the page gets "en" and left to right.
    const Services::Locale* locale = localization_.SelectedLocale();
    const bool rightToLeft = locale && locale->direction == Services::TextDirection::RightToLeft;
    Engine::Web::ShowLanguage(Language(), rightToLeft, {Localized("page_full_screen"), Localized("page_description")});
}

std::string WebScreenServices::Localized(const std::string& key) {
    const Engine::Future<Services::StringTableRef> table = localization_.GetTable();
    // Until the table has loaded, or if it failed or is null, the key itself stands in for the
    // text.
    return table.IsSucceeded() && table.Value() ? table.Value()->GetLocalizedString(key) : key;
}

} // namespace Game
