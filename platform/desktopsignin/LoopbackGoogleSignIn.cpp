#include "platform/desktopsignin/LoopbackGoogleSignIn.h"

#include "platform/http/Encoding.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/ProvidedClient.h"

#include <array>

namespace Services::DesktopSignIn {
namespace {

constexpr std::chrono::minutes kRenewBeforeExpiry{5};

GoogleSignInTask Refused(GoogleSignInStatus status, const std::string& message) {
    return GoogleSignInTask::FromFault({GoogleSignInError{status, message}, message});
}

} // namespace

LoopbackGoogleSignIn::LoopbackGoogleSignIn(std::shared_ptr<const GoogleSignInConfiguration> configuration,
                                           const GoogleDesktopSettings& settings, Http::Transport& transport,
                                           Crypto& crypto, Engine::MainThreadQueue& mainThread)
    : configuration_(std::move(configuration)), settings_(settings), transport_(transport), crypto_(crypto),
      mainThread_(mainThread) {}

LoopbackGoogleSignIn::~LoopbackGoogleSignIn() {
    if (pending_) {
        pending_->source.SetCanceled();
    }
}

GoogleSignInTask LoopbackGoogleSignIn::SignIn() {
    if (!settings_.IsSetUp()) {
        return Refused(GoogleSignInStatus::DeveloperError, "Google sign-in is not set up in this build");
    }
    Interrupt();
    auto* browser = ProvidedClient<LinkOpener>("The browser for Google sign-in");
    if (!browser) {
        return Refused(GoogleSignInStatus::InternalError, "no browser to sign in with");
    }
    const std::string state = RandomText();
    const std::string codeVerifier = RandomText();
    if (state.empty() || codeVerifier.empty()) {
        return Refused(GoogleSignInStatus::InternalError, "no secure random bytes for the sign-in");
    }
    auto listener = std::make_unique<RedirectListener>();
    if (listener->Port() == 0) {
        return Refused(GoogleSignInStatus::NetworkError, "no loopback port for the browser to come back to");
    }
    const unsigned attempt = ++attempts_;
    pending_ = Pending{Source(), attempt, codeVerifier, listener->RedirectUri(), std::move(listener)};
    const GoogleSignInTask task = pending_->source.GetTask();
    browser->OpenUrl(AuthorizationUrl(state, codeVerifier, pending_->redirectUri));
    pending_->listener->Wait(state, settings_.browserWait, mainThread_,
                             lifetime_.Guard([this, attempt](Redirect redirect) { OnRedirect(attempt, redirect); }));
    return task;
}

GoogleSignInTask LoopbackGoogleSignIn::SignInSilently() {
    if (!settings_.IsSetUp()) {
        return Refused(GoogleSignInStatus::DeveloperError, "Google sign-in is not set up in this build");
    }
    if (!signedIn_ || std::chrono::system_clock::now() + kRenewBeforeExpiry >= signedIn_->idTokenExpires) {
        return Refused(GoogleSignInStatus::SignInRequired, "no Google account is signed in on this desktop");
    }
    return GoogleSignInTask::FromResult(AsRequested(signedIn_->user));
}

void LoopbackGoogleSignIn::SignOut() {
    signedIn_.reset();
}

void LoopbackGoogleSignIn::Disconnect() {
    if (signedIn_ && !signedIn_->accessToken.empty()) {
        Http::Request revoke;
        revoke.method = Http::Method::Post;
        revoke.url = settings_.revokeUrl;
        revoke.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        revoke.body = Http::EncodeFields({{"token", signedIn_->accessToken}});
        revoke.timeout = settings_.timeout;
        transport_.Send(std::move(revoke), [](Http::Response) {});
    }
    signedIn_.reset();
}

std::string LoopbackGoogleSignIn::Description() const {
    return "Google Sign-In (desktop browser)";
}

std::string LoopbackGoogleSignIn::AuthorizationUrl(const std::string& state, const std::string& codeVerifier,
                                                   const std::string& redirectUri) const {
    const Crypto::Sha256Digest challenge = crypto_.Sha256(codeVerifier);
    const bool email = configuration_->RequestEmail;
    const Http::Fields query{{"client_id", settings_.clientId},
                             {"redirect_uri", redirectUri},
                             {"response_type", "code"},
                             {"scope", email ? "openid email profile" : "openid profile"},
                             {"code_challenge", Http::Base64UrlEncode(challenge)},
                             {"code_challenge_method", "S256"},
                             {"state", state},
                             {"prompt", "select_account"}};
    return settings_.authorizationUrl + "?" + Http::EncodeFields(query);
}

std::string LoopbackGoogleSignIn::RandomText() {
    // 32 bytes: 43 characters, the most entropy a PKCE verifier wants.
    std::array<std::uint8_t, 32> bytes{};
    if (!crypto_.RandomBytes(bytes.data(), bytes.size())) {
        return {};
    }
    return Http::Base64UrlEncode(bytes);
}

void LoopbackGoogleSignIn::OnRedirect(unsigned attempt, Redirect redirect) {
    if (!pending_ || pending_->attempt != attempt) {
        return;
    }
    pending_->listener.reset();
    switch (redirect.kind) {
    case Redirect::Kind::Code:
        Exchange(redirect.code);
        return;
    case Redirect::Kind::Refused:
        if (redirect.error == "access_denied") {
            pending_->source.SetCanceled();
            pending_.reset();
            return;
        }
        Fail(GoogleSignInStatus::Error, "Google refused the sign-in: " + redirect.error);
        return;
    case Redirect::Kind::TimedOut:
        Fail(GoogleSignInStatus::Timeout, redirect.error);
        return;
    case Redirect::Kind::Failed:
        Fail(GoogleSignInStatus::InternalError, redirect.error);
        return;
    }
}

void LoopbackGoogleSignIn::Exchange(const std::string& code) {
    Http::Fields form{{"client_id", settings_.clientId},
                      {"code", code},
                      {"code_verifier", pending_->codeVerifier},
                      {"grant_type", "authorization_code"},
                      {"redirect_uri", pending_->redirectUri}};
    if (!settings_.clientSecret.empty()) {
        form.emplace_back("client_secret", settings_.clientSecret);
    }
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = settings_.tokenUrl;
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.body = Http::EncodeFields(form);
    request.timeout = settings_.timeout;
    transport_.Send(std::move(request), lifetime_.Guard([this, attempt = pending_->attempt](Http::Response response) {
        OnTokens(attempt, response);
    }));
}

void LoopbackGoogleSignIn::OnTokens(unsigned attempt, const Http::Response& response) {
    if (!pending_ || pending_->attempt != attempt) {
        return;
    }
    GoogleTokenAnswer answer = ReadTokenAnswer(response, std::chrono::system_clock::now());
    if (!answer.tokens) {
        Fail(answer.status, answer.message);
        return;
    }
    signedIn_ = std::move(answer.tokens);
    Source source = pending_->source;
    pending_.reset();
    source.SetResult(AsRequested(signedIn_->user));
}

void LoopbackGoogleSignIn::Fail(GoogleSignInStatus status, const std::string& message) {
    Source source = pending_->source;
    pending_.reset();
    source.SetFault({GoogleSignInError{status, message}, message});
}

void LoopbackGoogleSignIn::Interrupt() {
    if (pending_) {
        Fail(GoogleSignInStatus::Interrupted, "a newer sign-in took over");
    }
}

GoogleSignInUser LoopbackGoogleSignIn::AsRequested(GoogleSignInUser user) const {
    // As on a phone: the ID token only when the configuration asks for one.
    if (!configuration_->RequestIdToken) {
        user.IdToken.clear();
    }
    if (!configuration_->RequestEmail) {
        user.Email.clear();
    }
    return user;
}

} // namespace Services::DesktopSignIn
