#include "platform/curlhttp/CurlTransport.h"
#include "platform/firebase/FirebaseCloud.h"
#include "tests/accounts/support/AccountsFixture.h"
#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/FakeTokenService.h"
#include "tests/support/FaultInjectingProxy.h"
#include "tests/support/MemorySessionStore.h"

#include <optional>

namespace {

using nlohmann::json;
using Testing::FaultInjectingProxy;
using Kind = FaultInjectingProxy::Kind;

constexpr std::chrono::milliseconds kTimeout{800};

struct Case {
    const char* what;
    std::optional<FaultInjectingProxy::Fault> fault; // none: connections refused
    /// The requests that reach the database while the fault is played.
    int reaching = 0;
};

const Case kCases[] = {
    {"connection refused", std::nullopt},
    {"reset mid-body", FaultInjectingProxy::Breaking(Kind::ResetMidBody, R"({"currency": 12345678})")},
    {"stall past the timeout", FaultInjectingProxy::Breaking(Kind::StallMidBody, "12345678")},
    {"401, the token expired", FaultInjectingProxy::Answering(401, R"({"error":"Auth token is expired"})"), 1},
    {"403", FaultInjectingProxy::Answering(403, R"({"error":"Permission denied"})")},
    {"500", FaultInjectingProxy::Answering(500, R"({"error":"Internal server error"})")},
    {"503", FaultInjectingProxy::Answering(503, "<html>Service Unavailable</html>")},
    {"malformed JSON", FaultInjectingProxy::Answering(200, R"({"currency": 4)")},
    {"a 10 MB body", FaultInjectingProxy::Breaking(Kind::HugeBody)},
    {"a value of the wrong type", FaultInjectingProxy::Answering(200, R"({"coins":"lots"})")},
    {"a number as text that is no number", FaultInjectingProxy::Answering(200, R"("12 coins")")},
};

/// The game's account manager over the real cloud client (curl, the REST
/// calls, the session), signed in from an earlier run as "u1", with the
/// database behind a proxy that breaks what it is told to.
class AuthManagerCloudFaultsTest : public Testing::AccountsFixture {
protected:
    AuthManagerCloudFaultsTest() {
        database.SetValueAt("users/u1/currency", 40);
        SetFlag(1);
        Start();
        Settle();
        EXPECT_NE(Manager().User, nullptr);
    }

    Services::Firebase::FirebaseSettings Settings() const {
        Services::Firebase::FirebaseSettings settings;
        settings.apiKey = "test-key";
        settings.tokenUrl = tokens.Url();
        settings.databaseUrl = front.Url();
        settings.timeout = kTimeout;
        return settings;
    }

    /// Frames until no request is in flight and no answer waits for the
    /// main thread, a few frames on too: a chain of requests (a 401, the
    /// token refresh, the read again) sends its next one frames after an
    /// answer, and on a loaded machine that one can be answered before the
    /// frames end: idle then still leaves its answer in the queue, unread.
    void Settle() {
        do {
            ASSERT_TRUE(transport.WaitUntilIdle(std::chrono::seconds(30)));
            StepFrames(3);
        } while (!transport.WaitUntilIdle(std::chrono::milliseconds(0)) || !world.MainThread().Empty());
    }
    void Break(const Case& c) {
        if (c.fault) {
            front.BreakNext(1, *c.fault);
        } else {
            front.Refuse();
        }
    }
    static std::string Unsent() { return Game::Mechanics::DataStorage::GetString(AuthManager::UNSENT_COINS_OF); }
    std::size_t Puts() const {
        std::size_t puts = 0;
        for (const auto& call : database.Calls()) {
            puts += call.method == "PUT";
        }
        return puts;
    }
    void ExpectNoTokenLogged() const {
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find("r1"), std::string::npos) << line;
            for (const auto& call : database.Calls()) {
                EXPECT_EQ(line.find(call.idToken), std::string::npos) << line;
            }
        }
    }

    Testing::FakeTokenService tokens{"u1", "r1"};
    Testing::FakeRealtimeDatabase database;
    FaultInjectingProxy front{database.Port()};
    Testing::MemorySessionStore store{
        Services::Firebase::StoredSession{"u1", "cat@example.com", "Cat", "google.com", "r1"}};
    Services::Http::CurlTransport transport{world.MainThread()};
    Services::Firebase::FirebaseCloud firebase{transport, store, Settings()};

private:
    // In place of the fakes the fixture provides.
    Services::ProvidedService<Services::CloudBackend> provideBackend_{firebase};
    Services::ProvidedService<Services::CloudAuth> provideAuth_{firebase};
    Services::ProvidedService<Services::CloudDatabase> provideDatabase_{firebase};
};

TEST_F(AuthManagerCloudFaultsTest, AFailedUploadKeepsTheGameAndTheBalanceAndTheNextChangeIsUploadedOnce) {
    for (const Case& c : kCases) {
        const float before = Coins().CurrencyValue();
        const std::size_t puts = Puts();
        Break(c);
        Coins().AddValue(1);
        StepSeconds(2.1);
        Settle();
        EXPECT_EQ(Coins().CurrencyValue(), before + 1) << c.what;
        EXPECT_EQ(Puts() - puts, static_cast<std::size_t>(c.reaching)) << c.what;
        EXPECT_EQ(Unsent(), c.reaching > 0 ? "" : "u1") << c.what << ": marked until the cloud holds it";

        front.Reopen();
        Coins().AddValue(1);
        StepSeconds(2.1);
        Settle();
        EXPECT_EQ(Puts() - puts, static_cast<std::size_t>(c.reaching + 1)) << c.what << ": uploaded once";
        EXPECT_EQ(database.ValueAt("users/u1/currency"), json(before + 2)) << c.what;
        EXPECT_EQ(Coins().CurrencyValue(), before + 2) << c.what;
        EXPECT_EQ(Unsent(), "") << c.what;
    }
    EXPECT_NE(Manager().User, nullptr) << "still signed in";
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(tokens.Refreshes(), 2) << "the restored session's token, and once for the 401";
    ExpectNoTokenLogged();
}

TEST_F(AuthManagerCloudFaultsTest, AFailedOrStrangeDownloadLeavesTheLocalBalanceAndTheNextOneWorks) {
    SetFlag(0); // no uploads: every request the proxy sees is a read
    Coins().InitValue(25);
    Settle();
    for (const Case& c : kCases) {
        Break(c);
        Manager().RetriveCoins();
        Settle();
        front.Reopen();
        // A 401 is renewed and read again: the cloud's 40 then rightly wins.
        const float expected = c.reaching > 0 ? 40.0f : 25.0f;
        EXPECT_EQ(Coins().CurrencyValue(), expected) << c.what;
        Coins().InitValue(25);
        Settle();
        database.SetValueAt("users/u1/currency", 40);
    }
    Manager().RetriveCoins();
    Settle();
    EXPECT_EQ(Coins().CurrencyValue(), 40.0f) << "the service back, the cloud balance is read";
    ExpectNoTokenLogged();
}

} // namespace
