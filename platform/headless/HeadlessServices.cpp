/*
 * Builds the fakes and the localization and provides them to the game, leaving out the groups a
 * test wants left as they are.
 */
#include "platform/headless/HeadlessServices.h"

#include "platform/services/FileStringTableSource.h"

namespace Engine::Headless {

// The localization takes references to `languages` and `*strings_`, so both must be declared
// before it and outlive it.
HeadlessServices::HeadlessServices(std::unique_ptr<Services::StringTableSource> strings,
                                   std::vector<std::string> systemLanguages, Device deviceChoice, AdNetworks adsChoice,
                                   Accounts accountsChoice)
    : languages(std::move(systemLanguages)), strings_(std::move(strings)),
      localization_(std::make_unique<Services::Localization>(languages, *strings_)),
      providedLocalization_(std::make_unique<Services::ProvidedService<Services::Localization>>(*localization_)) {
    // With `AsProvided` the optional stays empty: the fake still exists as a member but is not
    // offered to the game.
    if (deviceChoice == Device::Fake) {
        providedDevice_.emplace(device);
    }
    if (adsChoice == AdNetworks::Fake) {
        providedConsent_.emplace(consent);
        providedAdMob_.emplace(admob);
        providedOrbit_.emplace(orbit);
    }
    if (accountsChoice == Accounts::NotSetUp) {
        accounts_.emplace();
    }
}

HeadlessServices::HeadlessServices(const std::string& stringsFolder, std::vector<std::string> systemLanguages,
                                   Device deviceChoice, AdNetworks adsChoice, Accounts accountsChoice)
    : HeadlessServices(std::make_unique<Services::FileStringTableSource>(stringsFolder), std::move(systemLanguages),
                       deviceChoice, adsChoice, accountsChoice) {}

// Members go in reverse order, so each provided service is withdrawn before the fake or
// localization it refers to is destroyed.
HeadlessServices::~HeadlessServices() = default;

} // namespace Engine::Headless
