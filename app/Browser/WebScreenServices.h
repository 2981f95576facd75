#pragma once

#include "app/Browser/WebSavedPictures.h"
#include "platform/sdl/SdlSystemLanguages.h"
#include "platform/sdl/SystemLinks.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/services/SavedPictures.h"
#include "platform/services/ShareSheet.h"
#include "platform/web/WebShareSheet.h"

#include <filesystem>
#include <string>

namespace Game {

/// The services the screens use in a browser, provided for as long as this
/// lives: the languages the browser prefers (as SDL reads them), string
/// tables read from the page's files (which are in memory already, so at
/// once), links opened in a new tab, sharing through the Web Share API
/// or the clipboard, and the pictures of plays as downloads or shared files.
class WebScreenServices {
public:
    explicit WebScreenServices(const std::filesystem::path& assetsFolder);
    WebScreenServices(const WebScreenServices&) = delete;
    WebScreenServices& operator=(const WebScreenServices&) = delete;

    /// The selected locale's code ("en" when none).
    std::string Language() const;

    /// Gives the page the selected language: its lang and dir, and the
    /// page's own texts from the string table.
    void ShowLanguageOnPage();

private:
    std::string Localized(const std::string& key);

    Engine::Sdl::SdlSystemLanguages languages_;
    Services::FileStringTableSource strings_;
    Services::Localization localization_;
    Engine::Web::WebShareSheet shareSheet_{[this] { return Localized("share_link_copied"); }};
    Engine::Sdl::SystemLinks links_;
    WebSavedPictures pictures_;

    Services::ProvidedService<Services::Localization> providedLocalization_{localization_};
    Services::ProvidedService<Services::ShareSheet> providedShareSheet_{shareSheet_};
    Services::ProvidedService<Services::LinkOpener> providedLinkOpener_{links_};
    Services::ProvidedService<Services::SavedPictures> providedPictures_{pictures_};
};

} // namespace Game
