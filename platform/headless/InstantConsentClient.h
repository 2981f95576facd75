#pragma once

#include "platform/services/ConsentClient.h"

namespace Engine::Headless {

/// A consent platform for which the user's situation needs no form: every
/// request completes at once, and ads may be requested.
class InstantConsentClient final : public Services::ConsentClient {
public:
    int updateRequests = 0;
    int privacyFormRequests = 0;

    void RequestConsentInfoUpdate(const RequestParameters&, UpdateCompletion onComplete) override {
        ++updateRequests;
        onComplete(std::nullopt);
    }
    void LoadAndShowConsentFormIfRequired(FormCompletion onComplete) override { onComplete(std::nullopt); }
    bool CanRequestAds() const override { return true; }
    void ShowPrivacyOptionsForm(FormCompletion onComplete) override {
        ++privacyFormRequests;
        onComplete(std::nullopt);
    }
};

} // namespace Engine::Headless
