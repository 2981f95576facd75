#include "accounts/AuthManager.h"

#include "accounts/CloudBalance.h"
#include "accounts/Network/Sign/Apple/AppleLogin.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Container.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/engine/PrintableText.h"
#include "platform/services/Platform.h"
#include "platform/services/ProvidedClient.h"

using Game::Accounts::GoogleSignInKind;
using Game::Mechanics::DataStorage;
using Game::Mechanics::Economics::CurrencyManager;
using Game::Mechanics::Economics::CurrencyTag;
using Game::Mechanics::Economics::CurrencyWallet;
using Game::Scripts::Network::Sign::Apple::LoginWithAppleId;
using Game::Scripts::Network::Sign::Apple::Utf8Text;

namespace {

constexpr double kUploadDelaySeconds = 2.0;
constexpr double kRemovalDelaySeconds = 2.0;
constexpr const char* kUsers = "users";
constexpr const char* kCurrency = "currency";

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
    if (IsSignedIn() && user) {
        _unsentCoins.Mark(user->UserId);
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
    _unsentCoins.Sent();
    write.ContinueWith([finished = Engine::OnMainThread<&AuthManager::Write_Finished>(*this),
                        written = Written{userId, folderName, std::move(value)}](const Services::DatabaseTask& task) {
        finished(written, task.IsSucceeded());
    });
    return write;
}

void AuthManager::Write_Finished(Written written, bool succeeded) {
    const CurrencyWallet* wallet = CoinWallet();
    _unsentCoins.Answered(written.userId, succeeded && written.folderName == kCurrency && wallet &&
                                              written.value == nlohmann::json(wallet->CurrencyValue()));
}

bool AuthManager::UploadUnsentCoins() {
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    const CurrencyWallet* wallet = CoinWallet();
    if (!IsSignedIn() || !_dbReference || !user || !wallet || !_unsentCoins.Of(user->UserId)) {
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
    if (_unsentCoins.Of(User->UserId) && UploadUnsentCoins()) {
        co_return; // the cloud's balance misses a change made here: it must not replace it
    }
    const Services::DatabaseReadTask read =
        _dbReference->Child(kUsers).Child(User->UserId).Child(kCurrency).GetValueAsync();
    co_await read;
    if (!read.IsSucceeded()) {
        co_return;
    }
    const std::optional<float> balance = Game::Accounts::CloudBalanceOverTheLocal(read.Result().value);
    if (CurrencyWallet* wallet = CoinWallet(); wallet && balance) {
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
    _unsentCoins.Forget();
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

// Google sign-in: Google Sign-In gives an ID token, which signs in to the cloud.

void AuthManager::SignInWithGoogle() {
    OnSignIn();
}

void AuthManager::OnSignIn() {
    StartGoogleSignIn(GoogleSignInKind::Interactive);
}

void AuthManager::OnSignInSilently() {
    StartGoogleSignIn(GoogleSignInKind::Silent);
}

void AuthManager::OnGamesSignIn() {
    StartGoogleSignIn(GoogleSignInKind::Games);
}

void AuthManager::StartGoogleSignIn(GoogleSignInKind kind) {
    if (!_configuration) {
        return; // before the first frame
    }
    if (const auto signIn = Game::Accounts::StartGoogleSignIn(_configuration, kind)) {
        signIn->ContinueWith(Engine::OnMainThread<&AuthManager::OnAuthenticationFinished>(*this));
    }
}

void AuthManager::OnAuthenticationFinished(const Services::GoogleSignInTask& task) {
    if (task.IsFaulted()) {
        Engine::Log::Error(Game::Accounts::SignInFaultReport(task, auth != nullptr));
        return;
    }
    if (task.IsCanceled()) {
        return;
    }
    const Services::GoogleSignInUser& user = task.Result();
    Game::Mechanics::DataStorage::SetInt(IS_USER_LOGED_IN, 1);
    // Fixed log text: keep it letter for letter. The player's name and
    // e-mail never go to the log, the Google account's id in their place.
    Engine::Log::Info("Welcome: " + Engine::InlineText(user.UserId) + "!");
    SignInWithGoogleOnFirebase(user.IdToken);
}

void AuthManager::SignInWithGoogleOnFirebase(const std::string& idToken) {
    if (!auth) {
        return;
    }
    auth->SignInWithCredential(Services::AuthCredential::Google(idToken))
        .ContinueWith(Engine::OnMainThread<&AuthManager::GoogleCloudSignIn_Finished>(*this));
}

void AuthManager::GoogleCloudSignIn_Finished(const CloudSignInTask& task) {
    if (task.IsFaulted()) {
        const auto& error = task.GetFault().inner;
        if (error && error->code != Services::AuthErrorCode::None) {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info("\n[AuthManager], [SignInWithGoogleOnFirebase] : Error code = " +
                              std::to_string(static_cast<int>(error->code)) +
                              " Message = " + Engine::InlineText(error->message));
        }
        return;
    }
    StartRoutine(AfterSignIn());
}

void AuthManager::SignOutFromGoogle() {
    OnSignOut();
}

void AuthManager::OnSignOut() {
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->SignOut();
    }
    // Signed out of Google, the player is signed out of the game: the
    // screen offers the sign-in again, and the cloud session, kept token
    // and all, ends. The coins here stay.
    Game::Mechanics::DataStorage::SetInt(IS_USER_LOGED_IN, 0);
    EndCloudSession();
}

void AuthManager::OnDisconnect() {
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->Disconnect();
    }
}

// Sign in with Apple: the identity token and authorization code, with the raw
// nonce of their own request, sign in to the cloud as "apple.com".

void AuthManager::SignInWithApple() {
    // The client answers inside its Update, in this manager's per-frame
    // step, and dies with the manager: the callbacks may hold `this`.
    LoginWithAppleId(
        appleSignInClient.get(),
        [this](const Services::AppleIdCredential& credential, const std::string& rawNonce) {
            AppleLogin_Succeeded(credential, rawNonce);
        },
        [](const Services::AppleError&) {});
}

void AuthManager::AppleLogin_Succeeded(const Services::AppleIdCredential& credential, const std::string& rawNonce) {
    const std::string identityToken = Utf8Text(credential.identityToken);
    DataStorage::SetInt(IS_USER_LOGED_IN, 1);
    const std::string authorizationCode = Utf8Text(credential.authorizationCode);
    SignInWithAppleOnFirebase(identityToken, rawNonce, authorizationCode);
}

void AuthManager::SignInWithAppleOnFirebase(const std::string& appleIdToken, const std::string& rawNonce,
                                            const std::string& authorizationCode) {
    if (!auth) {
        return;
    }
    auth->SignInWithCredential(Services::AuthCredential::OAuth("apple.com", appleIdToken, rawNonce, authorizationCode))
        .ContinueWith(Engine::OnMainThread<&AuthManager::AppleCloudSignIn_Finished>(*this));
}

void AuthManager::AppleCloudSignIn_Finished(const CloudSignInTask& task) {
    if (!task.IsSucceeded()) {
        return;
    }
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("User signed in successfully");
    StartRoutine(AfterSignIn());
}

void AuthManager::SignOutFromApple() {
    DataStorage::DeleteKey(IS_USER_LOGED_IN);
    User = nullptr;
    EndCloudSession(); // the session, kept token and all, would outlive the sign-out otherwise
}

void AuthManager::SignInWithAppleSilently() {
    if (!appleSignInClient) {
        return;
    }
    appleSignInClient->QuickLogin(
        {}, [](const Services::AppleCredential&) {}, [](const Services::AppleError&) {});
}

void AuthManager::CheckAppleCredentialStatus() {
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    if (!user || !appleSignInClient) {
        return;
    }
    appleSignInClient->GetCredentialState(
        user->UserId, [](Services::AppleCredentialState) {},
        // Fixed log text: keep it letter for letter.
        [](const Services::AppleError&) { Engine::Log::Info("Checking credential status filed"); });
}
