#pragma once

#include "accounts/AuthManager.h"
#include "accounts/IAccountScreens.h"
#include "economy/DataStorage.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/AccountServices.h"
#include "tests/support/CoinWallet.h"
#include "tests/support/OtherThread.h"
#include "tests/support/WorldFixture.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// The screens of one loaded scene, as the account manager sees them: each
/// opening is noted with the number of the scene load it belongs to.
class RecordingAccountScreens final : public Engine::Component, public Game::Accounts::IAccountScreens {
public:
    std::vector<int>* openedInScene = nullptr; // the fixture's, outlives every scene
    int scene = 0;

    void OpenLevelChoiceScreen() override { openedInScene->push_back(scene); }
};

class AccountsInstaller final : public Engine::Installer {
public:
    Engine::Ref<RecordingAccountScreens> screens;
    Engine::Ref<AuthManager> authManager;

    void InstallBindings(Engine::Container& container) override {
        container.BindInstance<Game::Accounts::IAccountScreens>(*screens);
        container.BindInstance(*authManager);
    }
};

/// A headless world whose scene holds the coin wallet (kept across loads),
/// an account manager and recording screens, over fake cloud, Google, Apple
/// and crypto services. The scene is loaded by Start, so that a test can set
/// the services up first; Reload loads it again, as the finish screen's way
/// home does.
class AccountsFixture : public AccountServices, public WorldFixture {
protected:
    static constexpr const char* kFlagKey = "AppleUserId";
    static constexpr const char* kCoinKey = "coins"; // MakeCoinWallet's

    AccountsFixture() {
        world.AddScene([this](Engine::World& w) { BuildScene(w); });
    }

    void Start() {
        world.LoadScene(0);
        Step(); // first frame: the Apple client, the configuration, the wallet
    }
    void Reload() {
        world.LoadScene(0);
        Step();
    }

    AuthManager& Manager() const {
        AuthManager* manager = AuthManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    Game::Mechanics::Economics::CurrencyWallet& Coins() const {
        return *(
            *Game::Mechanics::Economics::CurrencyManager::Instance())[Game::Mechanics::Economics::CurrencyTag::Coin];
    }
    int Flag() const { return Game::Mechanics::DataStorage::GetInt(kFlagKey); }
    void SetFlag(int value) const { Game::Mechanics::DataStorage::SetInt(kFlagKey, value); }

    /// The manager's Google sign-in, answered well at once, and its cloud
    /// sign-in as `userId`: the first of each unless told.
    void SignInWithGoogleAs(const std::string& userId, int index = 0) {
        Manager().SignInWithGoogle();
        google.Succeed(index);
        Step();
        cloud.SucceedSignIn(index, userId);
        Step();
    }

    static void OnOtherThread(const std::function<void()>& work) { Testing::OnOtherThread(work); }
    void StepSeconds(double seconds) { runner.StepSeconds(seconds, kFrame); }

    /// No captured line holds any of the credentials the fakes hand out.
    void ExpectNoCredentialLogged() const {
        for (const std::string& line : log.Texts()) {
            for (const char* secret : {"google-id-token-secret", "apple-identity-token", "apple-auth-code"}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
    }

    std::string webClientId = "web-client-id.apps.example";

    /// The scene load each level-choice opening was asked in (1: the first).
    std::vector<int> levelChoiceOpenedInScene;
    int scenesLoaded = 0;

private:
    void BuildScene(Engine::World& w) {
        ++scenesLoaded;
        MakeCoinWallet(w);
        auto& screens = w.CreateObject("screens").AddComponent<RecordingAccountScreens>();
        screens.openedInScene = &levelChoiceOpenedInScene;
        screens.scene = scenesLoaded;
        auto& manager = w.CreateObject("Auth Manager").AddComponent<AuthManager>();
        manager.webClientId = webClientId;
        auto& installer = w.CreateObject("installer").AddComponent<AccountsInstaller>();
        installer.screens = screens;
        installer.authManager = manager;
    }
};

} // namespace Testing
