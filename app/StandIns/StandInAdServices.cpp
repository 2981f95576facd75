/*
 * Builds the consent form first and hands its address to both ad clients, so consent_ must stay
 * declared before them; all three dress their overlays through the same function.
 */
#include "app/StandIns/StandInAdServices.h"

#include "app/Authoring/UiAuthoringTools.h"

namespace Game {

void StandInAdServices::DressOverlay(Engine::GameObject& overlay) {
    Authoring::AddFontSetter(overlay, Authoring::UiFonts::Offered());
}

StandInAdServices::StandInAdServices(Engine::World& world, const GameSettings& settings,
                                     Services::PreferencesStore& preferences)
    : consent_(world, preferences, DressOverlay), admob_(world, settings.ads.testAds, &consent_, DressOverlay),
      orbit_(world, settings.ads.testAds, &consent_, DressOverlay) {}

} // namespace Game
