/*
 * Runs one browser sign-in at a time. SignIn opens a listener, sends the browser to the
 * authorization page and returns a task; the listener's outcome arrives in OnRedirect, a code goes
 * through Exchange to the token endpoint, and OnTokens ends the task. `pending_` holds the attempt
 * through both waits, and the callbacks carry its number so that one from an earlier attempt is
 * ignored. `signedIn_` outlasts the attempt and serves silent sign-ins.
 */
#include "platform/desktopsignin/LoopbackGoogleSignIn.h"

#include "platform/desktopsignin/GoogleCodeFlow.h"
#include "platform/http/Encoding.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/ProvidedClient.h"

#include <array>

namespace Services::DesktopSignIn {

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
        return NotSetUpSignIn();
    }
    // Comes before the remaining checks, so the earlier sign-in ends even when this one then fails
    // for want of a browser or a port.
    Interrupt();
    auto* browser = ProvidedClient<LinkOpener>("The browser for Google sign-in");
    if (!browser) {
        return RefusedSignIn(GoogleSignInStatus::InternalError, "no browser to sign in with");
    }
    const std::string state = RandomText();
    const std::string codeVerifier = RandomText();
    if (state.empty() || codeVerifier.empty()) {
        return RefusedSignIn(GoogleSignInStatus::InternalError, "no secure random bytes for the sign-in");
    }
    auto listener = std::make_unique<RedirectListener>();
    if (listener->Port() == 0) {
        return RefusedSignIn(GoogleSignInStatus::NetworkError, "no loopback port for the browser to come back to");
    }
    const unsigned attempt = ++attempts_;
    // The members are initialized from left to right, so RedirectUri() is read before the listener
    // is moved away.
    pending_ = Pending{GoogleSignInSource(), attempt, codeVerifier, listener->RedirectUri(), std::move(listener)};
    const GoogleSignInTask task = pending_->source.GetTask();
    // The socket has been listening since the listener's constructor, so a browser that returns
    // before Wait starts its thread is queued, not turned away.
    browser->OpenUrl(AuthorizationUrl(state, codeVerifier, pending_->redirectUri));
    pending_->listener->Wait(state, settings_.browserWait, mainThread_,
                             lifetime_.Guard([this, attempt](Redirect redirect) { OnRedirect(attempt, redirect); }));
    return task;
}

GoogleSignInTask LoopbackGoogleSignIn::SignInSilently() {
    return SilentSignIn(settings_, *configuration_, signedIn_, "no Google account is signed in on this desktop");
}

void LoopbackGoogleSignIn::SignOut() {
    // Only the local copy goes; Google's access stays granted, unlike after Disconnect.
    signedIn_.reset();
}

void LoopbackGoogleSignIn::Disconnect() {
    DisconnectAccount(settings_, transport_, signedIn_);
}

std::string LoopbackGoogleSignIn::Description() const {
    return "Google Sign-In (desktop browser)";
}

std::string LoopbackGoogleSignIn::AuthorizationUrl(const std::string& state, const std::string& codeVerifier,
                                                   const std::string& redirectUri) const {
    // The hash is taken over the verifier's text, not its 32 raw bytes, because that text is what
    // Exchange sends and the endpoint hashes to compare.
    const Crypto::Sha256Digest challenge = crypto_.Sha256(codeVerifier);
    return DesktopSignIn::AuthorizationUrl(settings_, *configuration_,
                                           {{"redirect_uri", redirectUri},
                                            {"code_challenge", Http::Base64UrlEncode(challenge)},
                                            {"code_challenge_method", "S256"},
                                            {"state", state}});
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
    // The redirect of attempt 1 may already be queued on the main thread when attempt 2 replaces
    // it; 1 is then compared with 2 and dropped, and the new sign-in goes on.
    if (!pending_ || pending_->attempt != attempt) {
        return;
    }
    // Joins the listener's thread, which has no work left once it has posted this outcome, and
    // frees the port before the exchange.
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
    // `pending_` stays set while the request runs, so a newer SignIn can still interrupt it and
    // OnTokens can compare the attempt.
    transport_.Send(
        TokenRequest(settings_, code, pending_->codeVerifier, pending_->redirectUri),
        lifetime_.Guard([this, attempt = pending_->attempt](Http::Response response) { OnTokens(attempt, response); }));
}

void LoopbackGoogleSignIn::OnTokens(unsigned attempt, const Http::Response& response) {
    if (!pending_ || pending_->attempt != attempt) {
        return;
    }
    GoogleSignInSource source = pending_->source;
    pending_.reset();
    FinishSignIn(source, response, *configuration_, signedIn_);
}

// Needs a pending sign-in, which the callers check first. The source is copied out and `pending_`
// emptied, listener included, before the fault is set, so whatever reacts to the fault finds no
// sign-in under way.
void LoopbackGoogleSignIn::Fail(GoogleSignInStatus status, const std::string& message) {
    GoogleSignInSource source = pending_->source;
    pending_.reset();
    source.SetFault(GoogleSignInFault(status, message));
}

void LoopbackGoogleSignIn::Interrupt() {
    if (pending_) {
        Fail(GoogleSignInStatus::Interrupted, "a newer sign-in took over");
    }
}

} // namespace Services::DesktopSignIn
