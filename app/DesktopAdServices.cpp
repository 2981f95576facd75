#include "app/DesktopAdServices.h"

#include "app/Authoring/UiAuthoringTools.h"

namespace Game {
namespace {

/// The overlays' labels take the font of the interface language, as the
/// screens' do.
void WithScreenFonts(Engine::GameObject& overlay) {
    Authoring::AddFontSetter(overlay, Authoring::UiFonts::Noto());
}

} // namespace

DesktopAdServices::DesktopAdServices(Engine::World& world, const GameSettings& settings,
                                     Services::PreferencesStore& preferences)
    : consent_(world, preferences, WithScreenFonts), admob_(world, settings.ads.testAds, &consent_, WithScreenFonts),
      orbit_(world, settings.ads.testAds, &consent_, WithScreenFonts) {}

} // namespace Game
