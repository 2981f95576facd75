/*
 * Runs the consent flow as a chain of callbacks: creation requests an info update, its success
 * loads the form if one is required, and the form's end raises OnConsentGranted if ads may be
 * requested. The privacy options form joins the chain at that last step. The client is looked up
 * anew at each step, and a null one ends the flow there without a log line.
 */
#include "ads/UMPRequestManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

namespace Ads {

namespace {
Services::ConsentClient* Consent() {
    return Services::ProvidedClient<Services::ConsentClient>("Consent");
}
} // namespace

void UMPRequestManager::OnCreated() {
    const Services::ConsentClient::RequestParameters parameters; // the platform's defaults
    if (Services::ConsentClient* consent = Consent()) {
        consent->RequestConsentInfoUpdate(parameters,
                                          Engine::OnMainThread<&UMPRequestManager::ConsentInfo_OnUpdated>(*this));
    }
}

void UMPRequestManager::ShowPrivacyOptionsForm() {
    if (Services::ConsentClient* consent = Consent()) {
        consent->ShowPrivacyOptionsForm(Engine::OnMainThread<&UMPRequestManager::ConsentForm_OnDismissed>(*this));
    }
}

void UMPRequestManager::ConsentInfo_OnUpdated(std::optional<std::string> error) {
    if (error) {
        Engine::Log::Error(*error);
        return;
    }
    if (Services::ConsentClient* consent = Consent()) {
        consent->LoadAndShowConsentFormIfRequired(
            Engine::OnMainThread<&UMPRequestManager::ConsentForm_OnDismissed>(*this));
    }
}

void UMPRequestManager::ConsentForm_OnDismissed(std::optional<std::string> formError) {
    if (formError) {
        Engine::Log::Error(*formError);
        return;
    }
    // A form that ended without an error is not yet consent, since the user may have refused, so
    // the platform is asked before the event is raised.
    if (Services::ConsentClient* consent = Consent(); consent && consent->CanRequestAds()) {
        OnConsentGranted.Raise();
    }
}

} // namespace Ads
