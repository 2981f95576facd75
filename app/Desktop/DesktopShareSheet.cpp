/*
 * Passes a link or a file to the window's sheet while one is attached, and to the log otherwise.
 * Both share calls reach the sheet through Labelled(), which sets its labels anew each time, so a
 * language chosen since the last share shows at the next one.
 */
#include "app/Desktop/DesktopShareSheet.h"

#include "platform/engine/Log.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "platform/services/HomeRelativePath.h"
#include "platform/services/Localization.h"

namespace Game {

void DesktopShareSheet::ShareLink(const std::string& link) {
    if (!overlay_) {
        log_.ShareLink(link);
        return;
    }
    Labelled().Show({}, link);
}

void DesktopShareSheet::ShareFile(const std::filesystem::path& file) {
    if (!overlay_) {
        Engine::Log::Info("Sharing the file " + Services::HomeRelativePath(file));
        return;
    }
    Labelled().ShowFile({}, file);
}

// Dereferences overlay_ without a check, so callers test it for null first.
Engine::Sdl::ShareSheetOverlay& DesktopShareSheet::Labelled() {
    Engine::Sdl::ShareSheetLabels labels;
    if (const Services::Locale* locale = localization_.SelectedLocale()) {
        labels.language = locale->code;
        labels.rightToLeft = locale->direction == Services::TextDirection::RightToLeft;
    }
    // The screens have asked for the table long before anyone can tap share;
    // should it still be on its way, the sheet speaks English this once.
    const Engine::Future<Services::StringTableRef> table = localization_.GetTable();
    // A table still pending, failed or null leaves the three texts at their ShareSheetLabels
    // defaults; the language code and direction set above still apply.
    if (table.IsSucceeded() && table.Value()) {
        const Services::StringTable& strings = *table.Value();
        labels.title = strings.GetLocalizedString("share_sheet_title");
        labels.copyLink = strings.GetLocalizedString("share_sheet_copy_link");
        labels.open = strings.GetLocalizedString("share_sheet_open");
    }
    overlay_->SetLabels(std::move(labels));
    return *overlay_;
}

} // namespace Game
