/*
 * Signs a player in to Google by leaving the page and finishing on the page that comes back. The
 * service reads the returned answer once, when it is built, and lends it by reference to the
 * instance it makes. SignIn() either spends that answer through Finish(), which sends the code off
 * for tokens and leaves OnTokens() to end the task, or sends the page to Google. pending_ holds
 * the task under way and doubles as the busy flag.
 */
#include "platform/web/RedirectGoogleSignIn.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {
namespace {

using Services::GoogleSignInStatus;
using Services::GoogleSignInTask;
using Services::RefusedSignIn;
namespace SignIn = Services::DesktopSignIn;

// What js/signin.js found in the address the page was opened with.
std::optional<ReturnedSignIn> TakeReturned() {
    const int length = pounce_google_take_redirect(nullptr, 0);
    if (length == 0) {
        return std::nullopt;
    }
    // The length leaves out the terminator: a text of 10 characters needs a buffer of 11, and the
    // resize below drops the extra byte again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    pounce_google_take_redirect(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return ReadReturnedSignIn(text);
}

} // namespace

RedirectGoogleSignIn::RedirectGoogleSignIn(SignIn::GoogleDesktopSettings settings, Services::Http::Transport& transport)
    : settings_(std::move(settings)), transport_(transport), returned_(TakeReturned()) {}

std::unique_ptr<Services::GoogleSignInInstance>
RedirectGoogleSignIn::CreateInstance(std::shared_ptr<const Services::GoogleSignInConfiguration> configuration) {
    return std::make_unique<RedirectGoogleSignInInstance>(std::move(configuration), settings_, transport_, returned_);
}

RedirectGoogleSignInInstance::RedirectGoogleSignInInstance(
    std::shared_ptr<const Services::GoogleSignInConfiguration> configuration,
    const SignIn::GoogleDesktopSettings& settings, Services::Http::Transport& transport,
    std::optional<ReturnedSignIn>& returned)
    : configuration_(std::move(configuration)), settings_(settings), transport_(transport), returned_(returned) {}

RedirectGoogleSignInInstance::~RedirectGoogleSignInInstance() {
    if (pending_) {
        pending_->SetCanceled();
    }
}

GoogleSignInTask RedirectGoogleSignInInstance::SignIn() {
    if (!settings_.IsSetUp()) {
        return Services::NotSetUpSignIn();
    }
    if (pending_) {
        return RefusedSignIn(GoogleSignInStatus::Interrupted, "a sign-in is already on its way");
    }
    if (returned_) {
        // Moved out and cleared before use, so one answer serves one sign-in: HasReturned() turns
        // false, and a later SignIn() takes the redirect.
        ReturnedSignIn returned = std::move(*returned_);
        returned_.reset();
        return Finish(std::move(returned));
    }
    // The page leaves for Google's; the sign-in ends on the page Google
    // sends back, so this task only ends if the page stays (canceled then).
    pending_.emplace();
    const GoogleSignInTask task = pending_->GetTask();
    pounce_google_redirect(SignIn::AuthorizationUrl(settings_, *configuration_).c_str());
    return task;
}

GoogleSignInTask RedirectGoogleSignInInstance::Finish(ReturnedSignIn returned) {
    if (returned.code.empty()) {
        if (returned.error == "access_denied") {
            return GoogleSignInTask::FromCanceled();
        }
        return RefusedSignIn(GoogleSignInStatus::Error, "Google refused the sign-in: " + returned.error);
    }
    pending_.emplace();
    // Taken before Send(), because OnTokens() empties pending_ and would leave no task to read if
    // the answer came during the call.
    const GoogleSignInTask task = pending_->GetTask();
    transport_.Send(SignIn::TokenRequest(settings_, returned.code, returned.codeVerifier, returned.redirectUri),
                    lifetime_.Guard([this](Services::Http::Response response) { OnTokens(response); }));
    return task;
}

void RedirectGoogleSignInInstance::OnTokens(const Services::Http::Response& response) {
    if (!pending_) {
        return;
    }
    const Services::GoogleSignInSource source = *pending_;
    // Emptied before the task is finished, so a SignIn() started in reaction to its end is not
    // refused as Interrupted.
    pending_.reset();
    SignIn::FinishSignIn(source, response, *configuration_, signedIn_);
}

GoogleSignInTask RedirectGoogleSignInInstance::SignInSilently() {
    return SignIn::SilentSignIn(settings_, *configuration_, signedIn_, "no Google account is signed in on this page");
}

void RedirectGoogleSignInInstance::SignOut() {
    signedIn_.reset();
}

void RedirectGoogleSignInInstance::Disconnect() {
    SignIn::DisconnectAccount(settings_, transport_, signedIn_);
}

std::string RedirectGoogleSignInInstance::Description() const {
    return "Google Sign-In (browser redirect)";
}

} // namespace Engine::Web
