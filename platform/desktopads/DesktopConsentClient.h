#pragma once

#include "platform/desktopads/TestAdSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/PreferencesStore.h"

#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Services::DesktopAds {

/// The consent platform of a desktop, as Google's consent platform behaves
/// for a user who must be asked: the first time, an in-game form asks
/// whether the ad partners may use data from this device to choose ads
/// (Accept) or not (Decline). The answer is kept in the preferences store,
/// so the form shows only until it was answered; the privacy options form
/// (the level choice's "Privacy choices") shows it again to change it.
///
/// As with the real platform, either answer lets ads be requested: a
/// declined user gets non-personalised ads. Before any answer, ads may not
/// be requested.
class DesktopConsentClient final : public ConsentClient {
public:
    enum class Choice { None, Granted, Denied };

    /// Where the answer is kept: "granted" or "denied".
    static constexpr const char* kChoiceKey = "consentChoice";

    DesktopConsentClient(Engine::World& world, PreferencesStore& preferences, OverlayDressing dressing = {});
    ~DesktopConsentClient() override;
    DesktopConsentClient(const DesktopConsentClient&) = delete;
    DesktopConsentClient& operator=(const DesktopConsentClient&) = delete;

    void RequestConsentInfoUpdate(const RequestParameters& parameters, UpdateCompletion onComplete) override;
    void LoadAndShowConsentFormIfRequired(FormCompletion onComplete) override;
    bool CanRequestAds() const override;
    void ShowPrivacyOptionsForm(FormCompletion onComplete) override;

    Choice StoredChoice() const;
    /// The form on screen, if any.
    Engine::GameObject* Form() const { return form_.Get(); }

private:
    void ShowForm(FormCompletion onComplete);
    void Answer(Choice choice);

    Engine::World& world_;
    PreferencesStore& preferences_;
    OverlayDressing dressing_;
    bool updated_ = false;
    Engine::Ref<Engine::GameObject> form_;
    // Everyone waiting for the form on screen to be answered.
    std::vector<FormCompletion> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Services::DesktopAds
