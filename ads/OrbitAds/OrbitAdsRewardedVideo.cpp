/*
 * Loads and shows one ad unit through the SDK, keeping readiness as a flag that the load callbacks
 * set and clear. Init picks the unit identifier and starts the first load. ShowAd stores the
 * caller's handler in OnResultShowedAd, and a later show callback sends the outcome there. Init
 * has to come first: until it has run, ShowAd answers with a failure and leaves the SDK alone.
 */
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"

#include "ads/OrbitAds/ForRunningPlatform.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

#include <utility>

namespace Ads::OrbitAds {

namespace {
Services::OrbitAdsClient* Orbit() {
    return Services::ProvidedClient<Services::OrbitAdsClient>("Orbit Ads");
}
} // namespace

void OrbitAdsRewardedVideo::Init() {
    started = true;
    adUnitId = ForRunningPlatform(androidAdUnitId, iosAdUnitId);
    LoadAd();
}

void OrbitAdsRewardedVideo::LoadAd() {
    Services::OrbitAdsClient::LoadListener listener;
    listener.OnLoadCompleted = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnLoadCompleted>(*this);
    listener.OnLoadFailed = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnLoadFailed>(*this);
    // Without a client no load starts and neither callback runs, so isAdReady keeps its value.
    if (Services::OrbitAdsClient* orbit = Orbit()) {
        orbit->Load(adUnitId, std::move(listener));
    }
}

void OrbitAdsRewardedVideo::ShowAd(AdsResultHandler onResultAd) {
    if (!started) {
        // The user's consent has not allowed a request yet: the SDK is not
        // asked for anything.
        if (onResultAd) {
            onResultAd(AdsResultData(AdsResult::Failed, "ad show failed"));
        }
        return;
    }
    // The earlier handler hears of it before this show starts.
    OnResultShowedAd.Send(AdsResultData(AdsResult::Failed, "OnResultShowedAd != null"));
    // Stored only after the Send above: set earlier, the new handler would itself receive that
    // Failed result.
    OnResultShowedAd.Set(std::move(onResultAd));
    // Cleared ahead of the load, whose completion sets it again.
    isAdReady = false;
    LoadAd();

    Services::OrbitAdsClient::ShowListener listener;
    listener.OnShowFailed = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnShowFailed>(*this);
    listener.OnShowStart = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnShowStart>(*this);
    listener.OnShowClick = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnShowClick>(*this);
    listener.OnShowComplete = Engine::OnMainThread<&OrbitAdsRewardedVideo::OnShowComplete>(*this);
    if (Services::OrbitAdsClient* orbit = Orbit()) {
        orbit->Show(adUnitId, std::move(listener));
    }
}

void OrbitAdsRewardedVideo::OnLoadCompleted(const std::string&) {
    // Set before the event is raised, so subscribers run with the flag already up.
    isAdReady = true;
    onAdLoaded.Raise(*this, AdLoadedEventArgs{});
}

void OrbitAdsRewardedVideo::OnLoadFailed(const std::string&, Services::OrbitAdsClient::LoadError, const std::string&) {
    isAdReady = false;
}

void OrbitAdsRewardedVideo::OnShowFailed(const std::string&, Services::OrbitAdsClient::ShowError, const std::string&) {
    // Only reports the outcome: ShowAd had already asked for the next load before this show.
    OnResultShowedAd.Send(AdsResultData(AdsResult::Failed, "ad show failed"));
}

void OrbitAdsRewardedVideo::OnShowStart(const std::string&) {}

void OrbitAdsRewardedVideo::OnShowClick(const std::string&) {}

void OrbitAdsRewardedVideo::OnShowComplete(const std::string&, Services::OrbitAdsClient::ShowCompletionState state) {
    using State = Services::OrbitAdsClient::ShowCompletionState;
    switch (state) {
    case State::Skipped:
        OnResultShowedAd.Send(AdsResultData(AdsResult::Skiped, "ad show skiped"));
        break;
    case State::Completed:
        OnResultShowedAd.Send(AdsResultData(AdsResult::Completed, "ad show completed"));
        break;
    case State::Unknown:
        break; // the handler stays pending until the next show replaces it
    }
    // Runs after all three states, so an Unknown ending also asks for another load.
    LoadAd();
}

} // namespace Ads::OrbitAds
