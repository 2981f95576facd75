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
    UploadCoinsOfAnEarlierRun();
}

void AuthManager::InitializeFirebase() {
    auth = Services::ProvidedClient<Services::CloudAuth>("The cloud's authentication");
    if (!auth) {
        return;
    }
    // The service may call from any thread; User is only touched here.
    _stateChangedHandler = auth->AddStateChangedHandler(Engine::OnMainThread<&AuthManager::Auth_StateChanged>(*this));
    Auth_StateChanged();
    SignedOutIfTheSessionIsGone(); // the kept session was damaged, or is missing
    CheckAppleCredentialStatus();
}

void AuthManager::Auth_StateChanged() {
    if (!auth) {
        return;
    }
    if (Services::CloudUserRef current = auth->CurrentUser(); current != User) {
        const bool ended = User && !current;
        User = std::move(current);
        if (ended) {
            SignedOutIfTheSessionIsGone(); // the service ended it (a refresh token it no longer takes)
        }
    }
}

void AuthManager::SignedOutIfTheSessionIsGone() {
    // The game's own sign-outs clear the flag themselves; this is the
    // session lost under it, which the flag and the screen must not outlive.
    if (IsSignedIn() && !(auth && auth->CurrentUser())) {
        Engine::Log::Info("The signed-in flag had no cloud session left behind it: signed out");
        DataStorage::SetInt(IS_USER_LOGED_IN, 0);
    }
}

void AuthManager::UploadCoinsOfAnEarlierRun() {
    // Once both the database and the wallet are there, whichever comes last.
    if (_earlierRunChecked || !_dbReference || !_coinWallet) {
        return;
    }
    _earlierRunChecked = true;
    UploadUnsentCoins();
}

void AuthManager::OnFirstFrame() {
    appleSignInClient = Game::Scripts::Network::Sign::Apple::MakeAppleSignInClient();
    // Without a client to poll, its step only answers a key.
    SetAnimated(appleSignInClient != nullptr);
    _configuration = Game::Accounts::MakeGoogleSignInConfiguration(webClientId);
    if (CurrencyWallet* wallet = CoinWallet()) {
        wallet->OnValueChanged.Subscribe<&AuthManager::CurrencyWalletOnOnValueChanged>(this);
        _coinWallet = wallet;
    }
    UploadCoinsOfAnEarlierRun();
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
    // Marked before the wait, and durably: a quit or a kill within it must
    // not leave the change behind.
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    if (IsSignedIn() && user && !HoldsUnsentCoinsOf(*user)) {
        DataStorage::SetString(UNSENT_COINS_OF, user->UserId);
    }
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
    const Services::DatabaseTask write = Write(user->UserId, folderName, nlohmann::json(data));
    co_await write; // an error of the write is not reported
}

Services::DatabaseTask AuthManager::Write(const std::string& userId, const std::string& folderName,
                                          nlohmann::json value) {
    const Services::DatabaseTask write =
        _dbReference->Child(kUsers).Child(userId).Child(folderName).SetValueAsync(value);
    ++_writesInFlight;
    write.ContinueWith([finished = Engine::OnMainThread<&AuthManager::Write_Finished>(*this),
                        written = Written{userId, folderName, std::move(value)}](const Services::DatabaseTask& task) {
        finished(written, task.IsSucceeded());
    });
    return write;
}

void AuthManager::Write_Finished(Written written, bool succeeded) {
    --_writesInFlight;
    // The mark goes only once the cloud holds the very balance here, and no
    // write still on its way can land over it.
    const CurrencyWallet* wallet = CoinWallet();
    if (succeeded && written.folderName == kCurrency && _writesInFlight == 0 && wallet &&
        written.value == nlohmann::json(wallet->CurrencyValue()) &&
        DataStorage::GetString(UNSENT_COINS_OF) == written.userId) {
        DataStorage::DeleteKey(UNSENT_COINS_OF);
    }
}

bool AuthManager::HoldsUnsentCoinsOf(const Services::CloudUser& user) const {
    return DataStorage::GetString(UNSENT_COINS_OF) == user.UserId;
}

bool AuthManager::UploadUnsentCoins() {
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    const CurrencyWallet* wallet = CoinWallet();
    if (!IsSignedIn() || !_dbReference || !user || !wallet || !HoldsUnsentCoinsOf(*user)) {
        return false;
    }
    Engine::Log::Info("The coins here hold a change the cloud has not had: sent now");
    Write(user->UserId, kCurrency, nlohmann::json(wallet->CurrencyValue()));
    return true;
}

Engine::RoutineHandle AuthManager::RetriveCoins() {
    return StartRoutine(DownloadCoins());
}

Engine::Routine AuthManager::DownloadCoins() {
    if (!_dbReference || !User) {
        co_return;
    }
    if (HoldsUnsentCoinsOf(*User) && UploadUnsentCoins()) {
        co_return; // the cloud's balance misses a change made here: it must not replace it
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
    // The flag first: the upload the wallet's change starts then writes
    // nothing. What the profile missed went with it.
    DataStorage::SetInt(IS_USER_LOGED_IN, 0);
    DataStorage::DeleteKey(UNSENT_COINS_OF);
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
