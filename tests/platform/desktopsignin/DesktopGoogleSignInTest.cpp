/*
 * Runs the desktop Google sign-in from end to end on this machine: a fake Google serves the
 * authorization, token and revocation addresses, a test browser opens the sign-in link, and the
 * redirect returns to a loopback listener belonging to the service. Sign-in tasks that need the
 * network finish through the main-thread queue, so tests pump it with Await. A TestBrowser built
 * with false records links without visiting them, which lets a test make the visits by hand, late
 * or not at all. The ProvidedService created last decides which browser the service uses.
 */
#include "platform/desktopsignin/DesktopGoogleSignIn.h"

#include "platform/curlhttp/CurlTransport.h"
#include "platform/engine/Log.h"
#include "platform/http/Encoding.h"
#include "platform/openssl/OpenSslCrypto.h"
#include "platform/services/Platform.h"
#include "tests/support/FakeGoogleAccounts.h"
#include "tests/support/TaskPump.h"
#include "tests/support/TestBrowser.h"

#include <gtest/gtest.h>

namespace {

using namespace Services;
using Services::DesktopSignIn::DesktopGoogleSignIn;
using Services::DesktopSignIn::GoogleDesktopSettings;
using Testing::Await;

constexpr const char* kClientId = "1234-desktop.apps.googleusercontent.com";

// Decodes the fields after the question mark; if a name is repeated, the last value wins. In an
// address without a question mark, find returns npos, adding 1 wraps to 0, and the whole text is
// read as fields.
std::map<std::string, std::string> QueryOf(const std::string& url) {
    std::map<std::string, std::string> query;
    for (auto& [name, value] : Http::DecodeFields(url.substr(url.find('?') + 1))) {
        query[name] = value;
    }
    return query;
}

class DesktopGoogleSignInTest : public ::testing::Test {
protected:
    // Points the service at the fake's addresses. Tests that need a faulty setup change the copy
    // they get back.
    GoogleDesktopSettings Settings() const {
        GoogleDesktopSettings settings;
        settings.clientId = kClientId;
        settings.authorizationUrl = google.AuthorizationUrl();
        settings.tokenUrl = google.TokenUrl();
        settings.revokeUrl = google.RevokeUrl();
        return settings;
    }
    /// The default instance, configured once as the account manager does.
    GoogleSignInInstance& Instance(GoogleSignInService& service) {
        // A service that already has its configuration keeps it, so a test can call this
        // repeatedly and still reach the same default instance.
        if (!service.Configuration()) {
            auto configuration = std::make_shared<GoogleSignInConfiguration>();
            // This id plays no part in the desktop flow: the link carries the client id from
            // Settings, as the first test checks.
            configuration->WebClientId = "<your client id here>";
            configuration->RequestEmail = true;
            configuration->RequestIdToken = true;
            EXPECT_FALSE(service.SetConfiguration(configuration));
        }
        return service.DefaultInstance();
    }
    // Reads the status from a faulted task. A task that has none fails the expectation and yields
    // Error, so the fault is not read where it doesn't exist.
    static GoogleSignInStatus StatusOf(const GoogleSignInTask& task) {
        EXPECT_TRUE(task.IsFaulted() && task.GetFault().inner);
        return task.IsFaulted() && task.GetFault().inner ? task.GetFault().inner->Status : GoogleSignInStatus::Error;
    }

    // Captures the log from before the service is made, so a test can search what was written for
    // credentials.
    Engine::LogCapture log;
    Engine::MainThreadQueue queue;
    Http::CurlTransport transport{queue};
    OpenSsl::OpenSslCrypto crypto;
    Testing::FakeGoogleAccounts google{kClientId};
    Testing::TestBrowser browser;
    // Declared after the browser it hands out, so it is destroyed first.
    Services::ProvidedService<LinkOpener> providedBrowser{browser};
};

TEST_F(DesktopGoogleSignInTest, TheBrowserSignsInWithPkceAndComesBackOnceToTheLoopbackListener) {
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    const auto task = Await(queue, Instance(service).SignIn());
    ASSERT_TRUE(task.IsSucceeded()) << (task.IsFaulted() ? task.GetFault().text : "canceled");
    const GoogleSignInUser& user = task.Result();
    EXPECT_EQ(user.UserId, "google-user-1");
    EXPECT_EQ(user.Email, "cat@example.com");
    EXPECT_EQ(user.DisplayName, "Tom Cat");
    // Position 1 is right behind the opening brace: the audience is the first claim, and its value
    // begins with the desktop client id.
    EXPECT_EQ(Http::JwtClaimsText(user.IdToken).find("\"aud\":\"1234-desktop"), 1u) << "Google's own ID token";
    EXPECT_EQ(google.Exchanges(), 1);

    ASSERT_EQ(browser.Opened().size(), 1u);
    const auto query = QueryOf(browser.Opened()[0]);
    EXPECT_EQ(browser.Opened()[0].rfind(google.AuthorizationUrl() + "?", 0), 0u);
    EXPECT_EQ(query.at("client_id"), kClientId);
    EXPECT_EQ(query.at("scope"), "openid email profile");
    EXPECT_EQ(query.at("code_challenge_method"), "S256");
    // S256 sends the SHA-256 digest of the verifier in unpadded Base64url: 32 bytes are 256 bits,
    // and at 6 bits a character that takes 43 characters. The state is held to at least the same
    // length.
    EXPECT_EQ(query.at("code_challenge").size(), 43u);
    EXPECT_GE(query.at("state").size(), 43u);
    EXPECT_EQ(query.at("redirect_uri").rfind("http://127.0.0.1:", 0), 0u);

    // The task can succeed before the browser has received its page, so the visits are read after
    // this.
    browser.Settle();
    ASSERT_EQ(browser.Visits().size(), 1u);
    EXPECT_EQ(browser.Visits()[0].status, 200);
    EXPECT_NE(browser.Visits()[0].page.find("You are signed in"), std::string::npos);
    // One shot: the listener is gone once it took the code.
    EXPECT_EQ(Testing::TestBrowser::Fetch(query.at("redirect_uri") + "/?state=" + query.at("state")).status, 0);

    // A second sign-in has a state and a verifier of its own.
    ASSERT_TRUE(Await(queue, Instance(service).SignIn()).IsSucceeded());
    const auto second = QueryOf(browser.Opened().at(1));
    EXPECT_NE(second.at("state"), query.at("state"));
    EXPECT_NE(second.at("code_challenge"), query.at("code_challenge"));
    EXPECT_EQ(google.Exchanges(), 2);

    ASSERT_EQ(google.Secrets().size(), 6u) << "two codes, two ID tokens, two access tokens";
    // Looks for each credential the fake handed out in each captured log line, covering both
    // sign-ins.
    for (const std::string& secret : google.Secrets()) {
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << "a credential in the log: " << line;
        }
    }
}

TEST_F(DesktopGoogleSignInTest, OnlyTheExpectedPathWithTheRightStateIsTaken) {
    Testing::TestBrowser watcher(false);
    const Services::ProvidedService<LinkOpener> provided(watcher);
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    // Not awaited: the sign-in has to stay open while the probes below knock on its listener.
    const auto task = Instance(service).SignIn();
    ASSERT_EQ(watcher.Opened().size(), 1u);
    const auto query = QueryOf(watcher.Opened()[0]);
    const std::string listener = query.at("redirect_uri");

    struct Probe {
        std::string target;
        int status;
    };
    // A code with a forged or missing state is turned away with 400. A path other than the
    // expected one gives 404 even with the right state, and so does the bare root without any
    // fields.
    for (const Probe& probe :
         {Probe{"/?state=forged&code=4/evil", 400}, Probe{"/?code=4/evil", 400}, Probe{"/favicon.ico", 404},
          Probe{"/other?state=" + query.at("state") + "&code=4/x", 404}, Probe{"/", 404}}) {
        EXPECT_EQ(Testing::TestBrowser::Fetch(listener + probe.target).status, probe.status) << probe.target;
        // Runs whatever a probe may have posted; a probe taken by mistake could otherwise go
        // unnoticed in the next check.
        queue.RunPosted();
        EXPECT_FALSE(task.IsCompleted()) << probe.target;
    }
    EXPECT_EQ(google.Exchanges(), 0);

    // The real authorization still goes through afterwards.
    const auto visit = Testing::TestBrowser::Fetch(watcher.Opened()[0]);
    EXPECT_EQ(visit.status, 200);
    ASSERT_TRUE(Await(queue, task).IsSucceeded());
}

TEST_F(DesktopGoogleSignInTest, AUserWhoSaysNoCancelsAndABrowserThatNeverComesBackTimesOut) {
    google.SetAnswer(Testing::FakeGoogleAccounts::Answer::Deny);
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    // A refusal by the user ends as a cancellation, not as a fault, so callers can tell it from an
    // error.
    EXPECT_TRUE(Await(queue, Instance(service).SignIn()).IsCanceled());

    GoogleDesktopSettings impatient = Settings();
    // The browser below doesn't visit the link, so this shortened wait is what ends the sign-in.
    impatient.browserWait = std::chrono::milliseconds(200);
    Testing::TestBrowser nobody(false);
    const Services::ProvidedService<LinkOpener> provided(nobody);
    DesktopGoogleSignIn waiting(impatient, transport, crypto, queue);
    const auto timedOut = Await(queue, Instance(waiting).SignIn());
    EXPECT_EQ(StatusOf(timedOut), GoogleSignInStatus::Timeout);
    EXPECT_EQ(Testing::TestBrowser::Fetch(QueryOf(nobody.Opened()[0]).at("redirect_uri") + "/").status, 0)
        << "the listener closed";
    // Covers both halves of the test: neither the refusal nor the timeout got as far as exchanging
    // a code.
    EXPECT_EQ(google.Exchanges(), 0);
}

TEST_F(DesktopGoogleSignInTest, ANewSignInInterruptsTheOneStillWaiting) {
    Testing::TestBrowser watcher(false);
    const Services::ProvidedService<LinkOpener> provided(watcher);
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    GoogleSignInInstance& instance = Instance(service);
    const auto first = instance.SignIn();
    const auto second = instance.SignIn();
    // Read without pumping the queue, so the second SignIn has to fault the first task within its
    // own call.
    EXPECT_EQ(StatusOf(first), GoogleSignInStatus::Interrupted);
    EXPECT_FALSE(second.IsCompleted());
    // The first listener is closed; its link leads nowhere now.
    EXPECT_EQ(Testing::TestBrowser::Fetch(watcher.Opened()[0]).status, 0);
    EXPECT_EQ(Testing::TestBrowser::Fetch(watcher.Opened()[1]).status, 200);
    EXPECT_TRUE(Await(queue, second).IsSucceeded());
}

TEST_F(DesktopGoogleSignInTest, ARefusedCodeOrAnUnreachableTokenEndpointFaultsWithoutQuotingTheCode) {
    GoogleDesktopSettings wrongToken = Settings();
    // The browser part still succeeds and yields a code; the exchange fails because the fake has
    // its token endpoint elsewhere.
    wrongToken.tokenUrl = google.TokenUrl() + "-elsewhere";
    DesktopGoogleSignIn refused(wrongToken, transport, crypto, queue);
    const auto task = Await(queue, Instance(refused).SignIn());
    ASSERT_TRUE(task.IsFaulted());
    // The code was issued by now and is among these secrets, so a fault text that quoted the
    // failed request would be caught.
    for (const std::string& secret : google.Secrets()) {
        EXPECT_EQ(task.GetFault().text.find(secret), std::string::npos);
    }

    GoogleDesktopSettings nowhere = Settings();
    // Nothing listens on this port, so the exchange gets no reply at all. That is reported as
    // NetworkError.
    nowhere.tokenUrl = "http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort()) + "/token";
    DesktopGoogleSignIn unreachable(nowhere, transport, crypto, queue);
    EXPECT_EQ(StatusOf(Await(queue, Instance(unreachable).SignIn())), GoogleSignInStatus::NetworkError);
}

TEST_F(DesktopGoogleSignInTest, WithoutAClientIdSignInIsNotSetUpAndNoBrowserOpens) {
    GoogleDesktopSettings none = Settings();
    none.clientId.clear();
    DesktopGoogleSignIn service(none, transport, crypto, queue);
    const auto task = Instance(service).SignIn();
    // Checked without Await: a missing client id is found before there is anything to wait for.
    ASSERT_TRUE(task.IsCompleted()) << "at once";
    EXPECT_EQ(StatusOf(task), GoogleSignInStatus::DeveloperError);
    EXPECT_EQ(StatusOf(Instance(service).SignInSilently()), GoogleSignInStatus::DeveloperError);
    EXPECT_TRUE(browser.Opened().empty());
}

TEST_F(DesktopGoogleSignInTest, ASilentSignInFindsTheAccountOfThisRunUntilSignOutAndDisconnectRevokes) {
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    GoogleSignInInstance& instance = Instance(service);
    EXPECT_EQ(StatusOf(instance.SignInSilently()), GoogleSignInStatus::SignInRequired);
    const auto signedIn = Await(queue, instance.SignIn());
    ASSERT_TRUE(signedIn.IsSucceeded());
    // Needs no pumping either: the account comes from the sign-in this service has just completed.
    const auto silent = instance.SignInSilently();
    ASSERT_TRUE(silent.IsSucceeded());
    EXPECT_EQ(silent.Result().UserId, signedIn.Result().UserId);
    EXPECT_EQ(browser.Opened().size(), 1u) << "no browser for a silent sign-in";

    instance.SignOut();
    EXPECT_EQ(StatusOf(instance.SignInSilently()), GoogleSignInStatus::SignInRequired);

    // Signing out forgot the account, so a new sign-in is needed to have a token that Disconnect
    // can revoke.
    ASSERT_TRUE(Await(queue, instance.SignIn()).IsSucceeded());
    instance.Disconnect();
    // Disconnect is not awaited here, so the test pumps until the fake has seen the revocation
    // before reading which token was sent. It is the access token.
    EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return google.Revoked().size() == 1u; }));
    EXPECT_EQ(google.Revoked()[0].rfind("ya29.fake-access-", 0), 0u);
    EXPECT_EQ(StatusOf(instance.SignInSilently()), GoogleSignInStatus::SignInRequired);
}

TEST_F(DesktopGoogleSignInTest, AGameSignInGetsNoIdTokenAndAConfigurationWithoutEmailNoEmail) {
    DesktopGoogleSignIn service(Settings(), transport, crypto, queue);
    // Set directly, without the Instance helper, which would install a configuration asking for
    // the email and the ID token.
    auto configuration = std::make_shared<GoogleSignInConfiguration>();
    configuration->UseGameSignIn = true;
    ASSERT_FALSE(service.SetConfiguration(configuration));
    const auto task = Await(queue, service.DefaultInstance().SignIn());
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(task.Result().IdToken.empty());
    EXPECT_TRUE(task.Result().Email.empty());
    EXPECT_EQ(task.Result().UserId, "google-user-1");
    // Leaving out the email request removes "email" from the scope of the first test, "openid
    // email profile". The openid part stays, so the empty ID token above is withheld from the
    // result, not left out of the request.
    EXPECT_EQ(QueryOf(browser.Opened()[0]).at("scope"), "openid profile");
}

} // namespace
