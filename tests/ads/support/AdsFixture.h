#pragma once

#include "ads/AdsResultData.h"
#include "platform/services/Platform.h"
#include "tests/ads/support/FakeAdMobClient.h"
#include "tests/ads/support/FakeConsentClient.h"
#include "tests/ads/support/FakeDeviceInfo.h"
#include "tests/ads/support/FakeOrbitAdsClient.h"
#include "tests/support/OtherThread.h"
#include "tests/support/WorldFixture.h"

#include <functional>
#include <thread>
#include <vector>

namespace Testing {

/// Every result a handler received, with the thread it was called on.
class ResultRecorder {
public:
    Ads::AdsResultHandler Handler() {
        return [this](Ads::AdsResultData result) {
            results.push_back(std::move(result));
            threads.push_back(std::this_thread::get_id());
        };
    }

    std::vector<Ads::AdsResultData> results;
    std::vector<std::thread::id> threads;
};

/// A headless world with fake consent, ad networks and device provided as
/// the platform's services.
class AdsFixture : public WorldFixture {
protected:
    static void OnOtherThread(const std::function<void()>& work) { Testing::OnOtherThread(work); }

    const std::thread::id mainThread = std::this_thread::get_id();

    FakeDeviceInfo device;
    FakeConsentClient consent;
    FakeAdMobClient admob;
    FakeOrbitAdsClient orbit;

private:
    Services::ProvidedService<Services::DeviceInfo> provideDevice_{device};
    Services::ProvidedService<Services::ConsentClient> provideConsent_{consent};
    Services::ProvidedService<Services::AdMobClient> provideAdMob_{admob};
    Services::ProvidedService<Services::OrbitAdsClient> provideOrbit_{orbit};
};

} // namespace Testing
