#pragma once

#include "app/Content/GameSettings.h"
#include "platform/desktopads/DesktopAdMobClient.h"
#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/DesktopOrbitAdsClient.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferencesStore.h"

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game {

/// The consent platform and the two ad networks where the phone's are not
/// (the desktop and the browser alike), provided for as long as this lives: the in-game consent form (asked once,
/// answer kept in `preferences`) and test ads as the networks' test modes show them, behaving as the settings'
/// "testAds" say. Make it after the World and let it go first: the form and the ads are objects of the World.
class StandInAdServices {
public:
    StandInAdServices(Engine::World& world, const GameSettings& settings, Services::PreferencesStore& preferences);
    StandInAdServices(const StandInAdServices&) = delete;
    StandInAdServices& operator=(const StandInAdServices&) = delete;

    Services::DesktopAds::DesktopConsentClient& Consent() { return consent_; }
    /// What every overlay gets: its labels take the interface language's
    /// fonts and its canvas the language's direction, as the screens' do.
    static void DressOverlay(Engine::GameObject& overlay);

private:
    Services::DesktopAds::DesktopConsentClient consent_;
    Services::DesktopAds::DesktopAdMobClient admob_;
    Services::DesktopAds::DesktopOrbitAdsClient orbit_;

    Services::ProvidedService<Services::ConsentClient> providedConsent_{consent_};
    Services::ProvidedService<Services::AdMobClient> providedAdMob_{admob_};
    Services::ProvidedService<Services::OrbitAdsClient> providedOrbit_{orbit_};
};

} // namespace Game
