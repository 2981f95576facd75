/*
 * Registers four device services with a scene's container as lookups.
 */
#include "platform/services/ScreenServices.h"

#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/services/SavedPictures.h"
#include "platform/services/ShareSheet.h"

namespace Services {

void BindScreenServices(Engine::Container& container) {
    // The function is bound, not its result, so a service provided after this call is still found
    // when a screen resolves it.
    container.BindLookup<Localization, &Platform::Reference<Localization>>();
    container.BindLookup<ShareSheet, &Platform::Reference<ShareSheet>>();
    container.BindLookup<LinkOpener, &Platform::Reference<LinkOpener>>();
    container.BindLookup<SavedPictures, &Platform::Reference<SavedPictures>>();
}

} // namespace Services
