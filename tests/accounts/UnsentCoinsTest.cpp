/*
 * Follows the mark that names the user whose cloud balance misses a coin change, through uploads,
 * a quit, a later start and a sign-in. A change sets the mark at once and is written about two
 * seconds later; the mark goes only when the cloud has confirmed the balance now held. Leftovers
 * of an earlier run are put into the storage before Start. The fake cloud records requests and
 * leaves them open until answered by index, so answers can come in any order.
 */
#include "tests/accounts/support/CloudProfileFixture.h"

#include <string>
#include <vector>

namespace {

using CloudProfileTest = Testing::CloudProfileFixture;
using Kind = Testing::FakeCloud::Request::Kind;
using Services::DependencyStatus;

// Coins not yet in the cloud ------------------------------------------------------

TEST_F(CloudProfileTest, AChangeStaysMarkedUntilTheCloudHoldsThatVeryBalanceAndNoWriteCanLandOverIt) {
    StartSignedIn();
    Coins().AddValue(6);
    EXPECT_EQ(Unsent(), "u1") << "at once, not two seconds later";
    StepSeconds(2.1);
    Coins().AddValue(1);
    StepSeconds(2.1);
    // Each write carries the whole balance, not the difference: 6, then 6 + 1 = 7. The first is
    // still unanswered when the second goes out.
    ASSERT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 6.0", "/users/u1/currency = 7.0"}));

    OnOtherThread([&] { cloud.SucceedWrite(1); });
    Step();
    EXPECT_EQ(Unsent(), "u1") << "the 6, still under way, may land after the 7";
    OnOtherThread([&] { cloud.SucceedWrite(0); });
    Step();
    EXPECT_EQ(Unsent(), "u1") << "the last one answered holds 6, not the 7 here";

    // The balance is now 8, and its write, index 2, is the one that fails.
    Coins().AddValue(1);
    StepSeconds(2.1);
    cloud.FailWrite(2);
    Step();
    EXPECT_EQ(Unsent(), "u1") << "a failed write changes nothing";
    Coins().AddValue(1);
    StepSeconds(2.1);
    // No other write is open by now, and this one holds the present balance, 6 + 1 + 1 + 1 = 9, so
    // the mark is cleared.
    cloud.SucceedWrite(3);
    Step();
    EXPECT_EQ(Unsent(), "");
}

TEST_F(CloudProfileTest, TheQuitSendsAChangeStillWaitingOutItsTwoSecondsAndOnlyThat) {
    StartSignedIn();
    EXPECT_FALSE(Manager().UploadUnsentCoins()) << "nothing to send";
    Coins().AddValue(6);
    // Well short of the two seconds, so the write seen below comes from UploadUnsentCoins and not
    // from the timer.
    StepSeconds(0.5);
    EXPECT_TRUE(Manager().UploadUnsentCoins());
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 6.0"}));
    cloud.SucceedWrite(0);
    Step();
    EXPECT_EQ(Unsent(), "");
    EXPECT_FALSE(Manager().UploadUnsentCoins());
    // Of the three upload calls only the middle one made a request.
    EXPECT_EQ(cloud.requests.size(), 1u);
}

// What an earlier run left: the sign-in flag and the user named by the mark, with whether a write
// must follow.
struct EarlierRunCase {
    const char* name;
    int flag;
    const char* unsentOf;
    bool sent; // at once, at the start
};

class EarlierRunTest : public CloudProfileTest, public ::testing::WithParamInterface<EarlierRunCase> {};

TEST_P(EarlierRunTest, TheStartOfTheSessionSendsWhatAnEarlierRunLeftUnsentBeforeAnythingElse) {
    // The leftovers, the flag and the current user must all be in place before Start, which acts
    // on them.
    LeftByAnEarlierRun(106, GetParam().unsentOf);
    SetFlag(GetParam().flag);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    EXPECT_EQ(Writes(),
              GetParam().sent ? std::vector<std::string>{"/users/u1/currency = 106.0"} : std::vector<std::string>{});
    // Sent or not, the local balance of 106 is kept.
    EXPECT_EQ(Coins().CurrencyValue(), 106.0f);
}

// The service knows u1 in all three cases. A write needs both the flag at 1 and a mark naming u1;
// the second case lacks the matching mark, the third the flag.
INSTANTIATE_TEST_SUITE_P(Marks, EarlierRunTest,
                         ::testing::Values(EarlierRunCase{"OfTheUserSignedIn", 1, "u1", true},
                                           EarlierRunCase{"OfAnotherUser", 1, "u2", false},
                                           EarlierRunCase{"SignedOutSince", 0, "u1", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CloudProfileTest, TheUnsentChangeWaitsForADatabaseThatComesLate) {
    LeftByAnEarlierRun(106, "u1");
    SetFlag(1);
    // With no instant status the dependency check stays open until the test answers it below.
    cloud.instantDependencyStatus.reset();
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    EXPECT_TRUE(cloud.requests.empty());
    OnOtherThread([&] { cloud.dependencyChecks.at(0).SetResult(DependencyStatus::Available); });
    Step();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 106.0"}));
}

// The user who signs in, the full list of requests this must cause, and the coins held at the end.
// A write is listed with its value, a read by its path alone.
struct SignInCase {
    const char* name;
    const char* user;
    std::vector<std::string> requests;
    float coins;
};

class SignInWithUnsentCoinsTest : public CloudProfileTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInWithUnsentCoinsTest, OnlyTheCloudOfTheUserTheyBelongToIsSentThemInsteadOfReadOverThem) {
    LeftByAnEarlierRun(106, "u1");
    Start(); // signed out since
    SignInWithGoogleAs(GetParam().user);
    // Collected before a read is answered, so the list holds just what the sign-in itself asked
    // for.
    std::vector<std::string> requests;
    for (const auto& request : cloud.requests) {
        requests.push_back(request.path + (request.kind == Kind::Set ? " = " + request.value.dump() : ""));
    }
    // Only the other user's sign-in reads: the 40 from that cloud then replaces the 106 here. For
    // the same user there is no read to answer.
    if (!cloud.RequestsOf(Kind::Get).empty()) {
        cloud.SucceedRead(0, 40);
        StepFrames(2);
    }
    EXPECT_EQ(requests, GetParam().requests);
    EXPECT_EQ(Coins().CurrencyValue(), GetParam().coins);
    // The screen opens once in both cases; for the same user it does so although the write is
    // still unanswered.
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(Users, SignInWithUnsentCoinsTest,
                         ::testing::Values(SignInCase{"TheSame", "u1", {"/users/u1/currency = 106.0"}, 106.0f},
                                           // Another account's cloud is never written with coins that are not its own.
                                           SignInCase{"Another", "u2", {"/users/u2/currency"}, 40.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

// Removal ----------------------------------------------------------------------

} // namespace
