#include "accounts/AuthManager.h"

#include "accounts/Network/Sign/Apple/AppleLogin.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Container.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/engine/StringFormat.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

#include <locale>
#include <sstream>

using Game::Mechanics::DataStorage;
using Game::Mechanics::Economics::CurrencyManager;
using Game::Mechanics::Economics::CurrencyTag;
using Game::Mechanics::Economics::CurrencyWallet;

namespace {

constexpr double kUploadDelaySeconds = 2.0;
constexpr double kRemovalDelaySeconds = 2.0;
constexpr const char* kUsers = "users";
constexpr const char* kCurrency = "currency";

/// The cloud balance as a float, as the game reads it: a number, or a text
/// that is one; none reads 0. Anything else, and a number the wallet cannot
/// hold exactly (said when it would have replaced the local balance), gives
/// nothing.
std::optional<float> CloudBalance(const nlohmann::json& value) {
    double number = 0.0;
    if (value.is_null()) {
        return 0.0f;
    }
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        std::istringstream text(value.get<std::string>());
        text.imbue(std::locale::classic());
        if (!(text >> number) || !(text >> std::ws).eof()) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    const std::optional<float> held = CurrencyWallet::HeldExactly(number);
    if (!held && number > 0.0) {
        Engine::Log::Error(
            Engine::Format("The cloud's balance %.17g cannot be held exactly: the local balance stays", number));
    }
    return held;
}

} // namespace

// Creation -------------------------------------------------------------------

void AuthManager::Inject(const Engine::Container& container) {
    _menuManager = container.Resolve<Game::Accounts::IAccountScreens>();
}

void AuthManager::OnCreated() {
    // The screens injected into the survivor belonged to the first scene; a
    // later copy was injected with those of the scene now loaded.
    if (AuthManager* survivor = Instance(); survivor && survivor != this) {
        survivor->_menuManager = _menuManager;
    }
    if (!PublishInstance(*this, Lifetime::KeptAcrossLoads)) {
        return;
    }
    StartRoutine(InitFbDatabase());
}

Engine::Routine AuthManager::InitFbDatabase() {
    auto* backend = Services::ProvidedClient<Services::CloudBackend>("The cloud");
    if (!backend) {
        co_return;
    }
    const Services::Task<Services::DependencyStatus> check = backend->CheckDependencies();
    co_await check;
    if (!check.IsSucceeded()) {
        Engine::Log::Error("The cloud's dependency check failed: " +
                           (check.IsFaulted() ? check.GetFault().text : std::string("canceled")));
        co_return;
    }
    _cloudStatus = check.Result();
    if (*_cloudStatus == Services::DependencyStatus::Available) {
        InitializeFirebase();
    }
    auto* database = Services::ProvidedClient<Services::CloudDatabase>("The cloud database");
    if (!database) {
        co_return;
    }
    Services::DatabaseReference root = database->RootReference();
    if (!root.IsValid()) {
        Engine::Log::Error("The cloud database cannot be used: " + root.Error());
        co_return;
    }
    _dbReference = std::move(root);
}

void AuthManager::InitializeFirebase() {
    auth = Services::ProvidedClient<Services::CloudAuth>("The cloud's authentication");
    if (!auth) {
        return;
    }
    // The service may call from any thread; User is only touched here.
    _stateChangedHandler = auth->AddStateChangedHandler(Engine::OnMainThread<&AuthManager::Auth_StateChanged>(*this));
    Auth_StateChanged();
    CheckAppleCredentialStatus();
}

void AuthManager::Auth_StateChanged() {
    if (!auth) {
        return;
    }
    if (Services::CloudUserRef current = auth->CurrentUser(); current != User) {
        User = std::move(current);
    }
}

void AuthManager::OnFirstFrame() {
    appleSignInClient = Game::Scripts::Network::Sign::Apple::MakeAppleSignInClient();
    _configuration = Game::Accounts::MakeGoogleSignInConfiguration(webClientId);
    if (CurrencyWallet* wallet = CoinWallet()) {
        wallet->OnValueChanged.Subscribe<&AuthManager::CurrencyWalletOnOnValueChanged>(this);
        _coinWallet = wallet;
    }
}

void AuthManager::OnFrame() {
    if (appleSignInClient) {
        appleSignInClient->Update();
    }
    if (Input().GetKeyDown(Engine::KeyCode::O) && _menuManager) {
        _menuManager->OpenLevelChoiceScreen();
    }
}

void AuthManager::OnDestroyed() {
    if (_coinWallet) {
        _coinWallet->OnValueChanged.Unsubscribe<&AuthManager::CurrencyWalletOnOnValueChanged>(this);
    }
    // Only while it is still provided: a service that went first took its
    // handlers with it.
    if (auth && _stateChangedHandler != 0 && Services::Platform::Find<Services::CloudAuth>() == auth) {
        auth->RemoveStateChangedHandler(_stateChangedHandler);
    }
}

std::optional<AuthManager::SignInUnavailable> AuthManager::SignInUnavailableReason() const {
    if (!_cloudStatus) {
        return std::nullopt; // still being checked
    }
    if (*_cloudStatus == Services::DependencyStatus::UnavailableNotSetUp) {
        return SignInUnavailable::NotSetUp;
    }
    if (*_cloudStatus != Services::DependencyStatus::Available || !auth) {
        return SignInUnavailable::NotOnThisDevice;
    }
    if (webClientId.empty() && !appleSignInClient) {
        return SignInUnavailable::NotSetUp;
    }
    return std::nullopt;
}

// The cloud profile -------------------------------------------------------------

bool AuthManager::IsSignedIn() const {
    return DataStorage::GetInt(IS_USER_LOGED_IN) == 1;
}

CurrencyWallet* AuthManager::CoinWallet() const {
    CurrencyManager* currencies = CurrencyManager::Instance();
    return currencies ? (*currencies)[CurrencyTag::Coin] : nullptr;
}

void AuthManager::CurrencyWalletOnOnValueChanged(CurrencyWallet&, float e) {
    StartRoutine(UpdateData(e, kCurrency));
}

template <class T>
Engine::Routine AuthManager::UpdateData(T data, std::string folderName) {
    if (!IsSignedIn()) {
        co_return; // this change is never written
    }
    co_await Engine::WaitForSeconds{kUploadDelaySeconds};
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    if (!_dbReference || !user) {
        co_return;
    }
    const Services::DatabaseTask write =
        _dbReference->Child(kUsers).Child(user->UserId).Child(folderName).SetValueAsync(nlohmann::json(data));
    co_await write; // an error of the write is not reported
}

Engine::RoutineHandle AuthManager::RetriveCoins() {
    return StartRoutine(DownloadCoins());
}

Engine::Routine AuthManager::DownloadCoins() {
    if (!_dbReference || !User) {
        co_return;
    }
    const Services::DatabaseReadTask read =
        _dbReference->Child(kUsers).Child(User->UserId).Child(kCurrency).GetValueAsync();
    co_await read;
    if (!read.IsSucceeded()) {
        co_return;
    }
    const std::optional<float> balance = CloudBalance(read.Result().value);
    if (!balance || !(*balance > 0.0f)) {
        co_return;
    }
    if (CurrencyWallet* wallet = CoinWallet()) {
        wallet->InitValue(*balance);
    }
}

Engine::Routine AuthManager::AfterSignIn() {
    // The service has its user by the time a sign-in completes; its state
    // change may still be on its way to the main thread.
    Auth_StateChanged();
    Engine::RoutineHandle download = RetriveCoins();
    if (download.IsRunning()) {
        co_await Engine::WaitUntil{[&download] { return !download.IsRunning(); }};
    }
    if (_menuManager) {
        _menuManager->OpenLevelChoiceScreen();
    }
}

void AuthManager::RemoveGameUser() {
    StartRoutine(RemoveGameUserAccount());
}

Engine::Routine AuthManager::RemoveGameUserAccount() {
    co_await Engine::WaitForSeconds{kRemovalDelaySeconds};
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    if (!_dbReference || !user) {
        co_return;
    }
    const Services::DatabaseTask removal = _dbReference->Child(kUsers).Child(user->UserId).RemoveValueAsync();
    co_await removal;
    // The flag first: the upload the wallet's change starts then writes nothing.
    DataStorage::SetInt(IS_USER_LOGED_IN, 0);
    if (CurrencyWallet* wallet = CoinWallet()) {
        wallet->InitValue(0.0f);
    }
    // Signed out as the flag now says, and the kept session goes with the
    // account; an upload still waiting out its two seconds then finds no
    // user and cannot write the removed profile back.
    EndCloudSession();
}

void AuthManager::EndCloudSession() {
    if (auth) {
        auth->SignOut(); // the service's state change clears User
    }
}
