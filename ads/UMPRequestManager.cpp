#include "ads/UMPRequestManager.h"

#include "ads/MainThreadCallback.h"
#include "ads/ProvidedClient.h"
#include "platform/engine/Log.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/Platform.h"

namespace Ads {

namespace {
Services::ConsentClient* Consent() {
    return ProvidedClient<Services::ConsentClient>("Consent");
}
} // namespace

void UMPRequestManager::OnCreated() {
    const Services::ConsentClient::RequestParameters parameters; // the platform's defaults
    if (Services::ConsentClient* consent = Consent()) {
        consent->RequestConsentInfoUpdate(parameters, OnMainThread<&UMPRequestManager::ConsentInfo_OnUpdated>(*this));
    }
}

void UMPRequestManager::ShowPrivacyOptionsForm() {
    if (Services::ConsentClient* consent = Consent()) {
        consent->ShowPrivacyOptionsForm(OnMainThread<&UMPRequestManager::ConsentForm_OnDismissed>(*this));
    }
}

void UMPRequestManager::ConsentInfo_OnUpdated(std::optional<std::string> error) {
    if (error) {
        Engine::Log::Error(*error);
        return;
    }
    if (Services::ConsentClient* consent = Consent()) {
        consent->LoadAndShowConsentFormIfRequired(OnMainThread<&UMPRequestManager::ConsentForm_OnDismissed>(*this));
    }
}

void UMPRequestManager::ConsentForm_OnDismissed(std::optional<std::string> formError) {
    if (formError) {
        Engine::Log::Error(*formError);
        return;
    }
    if (Services::ConsentClient* consent = Consent(); consent && consent->CanRequestAds()) {
        OnConsentGranted.Raise();
    }
}

} // namespace Ads
