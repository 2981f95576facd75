/*
 * Stores each initialization, load and show in the order of arrival, and leaves it to the test to
 * call the stored listener. Loads and shows are answered by index, counted from 0, and the
 * listener runs on the calling thread. Answering removes nothing, so an index keeps its meaning
 * and one show can get several answers in turn, such as start, click and complete.
 */
#pragma once

#include "platform/services/OrbitAdsClient.h"
#include "tests/support/At.h"

#include <cassert>
#include <string>
#include <vector>

namespace Testing {

/// Keeps every request with its listener; the test answers them in any
/// order, on any thread.
class FakeOrbitAdsClient final : public Services::OrbitAdsClient {
public:
    struct Initialization {
        std::string gameId;
        bool testMode = false;
        InitializationListener listener;
    };
    struct LoadRequest {
        std::string placementId;
        LoadListener listener;
    };
    struct ShowRequest {
        std::string placementId;
        ShowListener listener;
    };

    std::vector<Initialization> initializations;
    std::vector<LoadRequest> loads;
    std::vector<ShowRequest> shows;

    void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) override {
        initializations.push_back({gameId, testMode, std::move(listener)});
    }
    void Load(const std::string& placementId, LoadListener listener) override {
        loads.push_back({placementId, std::move(listener)});
    }
    // Reports nothing by itself: the test plays out the show with StartShow, ClickShow,
    // CompleteShow or FailShow on its index.
    void Show(const std::string& placementId, ShowListener listener) override {
        shows.push_back({placementId, std::move(listener)});
    }

    int LoadCount() const { return static_cast<int>(loads.size()); }
    int ShowCount() const { return static_cast<int>(shows.size()); }

    // Answers the latest initialization, so one made before it, for example by an earlier scene
    // load, stays unanswered.
    void CompleteInitialization() { LastInitialization().listener.OnInitializationComplete(); }
    void FailInitialization() {
        LastInitialization().listener.OnInitializationFailed(InitializationError::InvalidGameId, "unknown game");
    }
    void CompleteLoad(int index) {
        const LoadRequest& load = At(loads, index);
        load.listener.OnLoadCompleted(load.placementId);
    }
    void FailLoad(int index) {
        const LoadRequest& load = At(loads, index);
        // The listener gets back the placement it asked for, as stored with the request, so a test
        // needs to give only the index.
        load.listener.OnLoadFailed(load.placementId, LoadError::NoFill, "no fill");
    }
    void FailShow(int index) {
        const ShowRequest& show = At(shows, index);
        show.listener.OnShowFailed(show.placementId, ShowError::NotReady, "not ready");
    }
    void StartShow(int index) {
        const ShowRequest& show = At(shows, index);
        show.listener.OnShowStart(show.placementId);
    }
    void ClickShow(int index) {
        const ShowRequest& show = At(shows, index);
        show.listener.OnShowClick(show.placementId);
    }
    // The state is handed on unchanged, so the test decides how the show ended.
    void CompleteShow(int index, ShowCompletionState state) {
        const ShowRequest& show = At(shows, index);
        show.listener.OnShowComplete(show.placementId, state);
    }

private:
    const Initialization& LastInitialization() const {
        assert(!initializations.empty());
        return initializations.back();
    }
};

} // namespace Testing
