#pragma once

#include "platform/headless/FakeDeviceInfo.h"
#include "platform/headless/FixedSystemLanguages.h"
#include "platform/headless/InstantAdMobClient.h"
#include "platform/headless/InstantConsentClient.h"
#include "platform/headless/InstantOrbitAdsClient.h"
#include "platform/headless/RecordingLinkOpener.h"
#include "platform/headless/RecordingSavedPictures.h"
#include "platform/headless/RecordingShareSheet.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StringTableSource.h"
#include "platform/services/UnconfiguredAccounts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Headless {

/// The device services the screens need, as fakes, provided to the game
/// for as long as this lives: an Android device (unless the device is left
/// to what is provided already), a recording share sheet, link opener and
/// saved pictures,
/// a localization with the given system languages over the given string
/// tables (read at once), (unless left to what is provided already) a
/// consent platform that needs no form and ad networks whose ads load and
/// are watched in no time, and (likewise) account services with nothing
/// set up: no cloud, no Google client, no Sign in with Apple.
class HeadlessServices {
public:
    enum class Device { Fake, AsProvided };
    enum class AdNetworks { Fake, AsProvided };
    enum class Accounts { NotSetUp, AsProvided };

    HeadlessServices(std::unique_ptr<Services::StringTableSource> strings,
                     std::vector<std::string> systemLanguages = {"en-US"}, Device deviceChoice = Device::Fake,
                     AdNetworks adsChoice = AdNetworks::Fake, Accounts accountsChoice = Accounts::NotSetUp);
    /// String tables from `<stringsFolder>/<code>.json`.
    explicit HeadlessServices(const std::string& stringsFolder, std::vector<std::string> systemLanguages = {"en-US"},
                              Device deviceChoice = Device::Fake, AdNetworks adsChoice = AdNetworks::Fake,
                              Accounts accountsChoice = Accounts::NotSetUp);
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    FakeDeviceInfo device;
    RecordingShareSheet shareSheet;
    RecordingLinkOpener linkOpener;
    RecordingSavedPictures pictures;
    FixedSystemLanguages languages;
    InstantConsentClient consent;
    InstantAdMobClient admob;
    InstantOrbitAdsClient orbit;

    Services::Localization& Localization() { return *localization_; }
    const Services::Localization& Localization() const { return *localization_; }

private:
    std::unique_ptr<Services::StringTableSource> strings_;
    std::unique_ptr<Services::Localization> localization_;
    std::optional<Services::ProvidedService<Services::DeviceInfo>> providedDevice_;
    std::optional<Services::ProvidedService<Services::ConsentClient>> providedConsent_;
    std::optional<Services::ProvidedService<Services::AdMobClient>> providedAdMob_;
    std::optional<Services::ProvidedService<Services::OrbitAdsClient>> providedOrbit_;
    Services::ProvidedService<Services::ShareSheet> providedShareSheet_{shareSheet};
    Services::ProvidedService<Services::LinkOpener> providedLinkOpener_{linkOpener};
    Services::ProvidedService<Services::SavedPictures> providedPictures_{pictures};
    std::unique_ptr<Services::ProvidedService<Services::Localization>> providedLocalization_;
    std::optional<Services::UnconfiguredAccounts> accounts_;
};

} // namespace Engine::Headless
