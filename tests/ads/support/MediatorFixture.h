#pragma once

#include "ads/GlobalAdsManager.h"
#include "ads/UMPRequestManager.h"
#include "tests/ads/support/AdsFixture.h"
#include "tests/ads/support/StubAds.h"

#include <string>
#include <vector>

namespace Testing {

/// Which of the two stub networks has a rewarded ad, and which is the default.
struct NetworkSetup {
    bool firstHasAd = true;
    bool secondHasAd = true;
    enum class Default { None, First, Second } defaultManager = Default::None;
};

/// The game scene's ad part: the mediator with two stub networks below it
/// (each with its ad below it, if any), kept across loads, and the scene's
/// own consent manager. Every load of the scene builds all of it again.
class MediatorFixture : public AdsFixture {
protected:
    MediatorFixture() {
        world.AddScene([this](Engine::World& w) { BuildScene(w); });
    }

    void LoadScene(NetworkSetup setup = {}) {
        setup_ = setup;
        world.LoadScene(0);
    }

    /// The consent platform answers the flow well, from its own thread.
    void GrantConsent() {
        OnOtherThread([this] { consent.CompleteUpdate(); });
        Step();
        OnOtherThread([this] { consent.CompleteForm(); });
        Step();
    }

    static Ads::GlobalAdsManager* Mediator() { return Ads::GlobalAdsManager::Instance(); }

    int LiveMediators() const {
        int live = 0;
        for (const auto& mediator : built) {
            live += mediator ? 1 : 0;
        }
        return live;
    }

    std::vector<std::string> journal;                      // "<network> Init", in order
    std::vector<Engine::Ref<Ads::GlobalAdsManager>> built; // the mediator of every build
    // Of the latest build:
    StubAdsManager* first = nullptr;
    StubAdsManager* second = nullptr;
    StubRewardAd* firstAd = nullptr;
    StubRewardAd* secondAd = nullptr;
    Ads::UMPRequestManager* consentManager = nullptr;

private:
    StubAdsManager& AddNetwork(Engine::World& w, Engine::GameObject& parent, const char* name, bool hasAd,
                               StubRewardAd*& ad) {
        auto& object = w.CreateObject(name, &parent.GetTransform());
        auto& manager = object.AddComponent<StubAdsManager>();
        manager.journal = &journal;
        ad = nullptr;
        if (hasAd) {
            ad = &w.CreateObject(std::string(name) + " ad", &object.GetTransform()).AddComponent<StubRewardAd>();
            manager.rewardAd = *ad;
        }
        return manager;
    }

    void BuildScene(Engine::World& w) {
        auto& root = w.CreateObject("ads");
        auto& mediator = root.AddComponent<Ads::GlobalAdsManager>();
        first = &AddNetwork(w, root, "first", setup_.firstHasAd, firstAd);
        second = &AddNetwork(w, root, "second", setup_.secondHasAd, secondAd);
        consentManager = &w.CreateObject("consent").AddComponent<Ads::UMPRequestManager>();

        mediator.allAdsManagers = {*first, *second};
        mediator.uMPRequestManager = *consentManager;
        if (setup_.defaultManager == NetworkSetup::Default::First) {
            mediator.defaultAdsManager = *first;
        } else if (setup_.defaultManager == NetworkSetup::Default::Second) {
            mediator.defaultAdsManager = *second;
        }
        built.emplace_back(mediator);
    }

    NetworkSetup setup_;
};

} // namespace Testing
