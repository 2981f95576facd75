/*
 * Puts a ReadOnlyCloud in front of a fake cloud and checks what gets through. Changes have to come
 * back already faulted, with one log line and no request at the fake, while reads, sign-ins and
 * sign-outs reach it and their results come back through the front. The fake records what reaches
 * it and answers a pending sign-in or read when a test tells it to.
 */
#include "platform/services/ReadOnlyCloud.h"

#include "platform/engine/Log.h"
#include "tests/support/FakeCloud.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Services::DatabaseErrorCode;
using Services::DatabaseReference;
using Testing::FakeCloud;

DatabaseReference Profile(Services::CloudDatabase& database) {
    return database.RootReference().Child("users").Child("u1");
}

class ReadOnlyCloudTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    FakeCloud cloud;
    // One fake serves as both the account side and the database, so whatever the front lets
    // through shows up in a single place. It is declared first because the front is built from it.
    Services::ReadOnlyCloud front{cloud, cloud};
};

// The function makes one change and tells whether its task had already failed when the call
// returned; the line is the full log text expected for it.
struct ChangeCase {
    const char* name;
    std::function<bool(Services::ReadOnlyCloud&)> refusedAtOnce;
    const char* line;
};

// The fixture is a ::testing::Test already, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReadOnlyCloudChangeTest : public ReadOnlyCloudTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ReadOnlyCloudChangeTest, EveryChangeOfTheCloudIsRefusedAtOnceWithOneLineAndNothingSent) {
    // Somebody has to be signed in, or a deletion that got through would leave no trace, and the
    // check of the user's id below would dereference null.
    cloud.SetCurrentUser(FakeCloud::MakeUser("u1"));
    EXPECT_TRUE(GetParam().refusedAtOnce(front));
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_EQ(cloud.CurrentUser()->UserId, "u1") << "no account deleted, nobody signed out";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{GetParam().line}));
}

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, ReadOnlyCloudChangeTest,
    ::testing::Values(
        ChangeCase{"Write",
                   [](Services::ReadOnlyCloud& front) {
                       const auto write = Profile(front).Child("currency").SetValueAsync(12);
                       // The fault is looked at only once the task is known to have one.
                       return write.IsFaulted() && write.GetFault().inner->code == DatabaseErrorCode::ReadOnly;
                   },
                   "The cloud is left as it is, this copy of the game plays without saving: the write to "
                   "/users/u1/currency is not sent to the cloud"},
        ChangeCase{"Removal",
                   [](Services::ReadOnlyCloud& front) {
                       const auto removal = Profile(front).RemoveValueAsync();
                       return removal.IsFaulted() && removal.GetFault().inner->code == DatabaseErrorCode::ReadOnly;
                   },
                   "The cloud is left as it is, this copy of the game plays without saving: the removal of /users/u1 "
                   "is not sent to the cloud"},
        ChangeCase{"AccountDeletion",
                   [](Services::ReadOnlyCloud& front) { return front.DeleteCurrentUser().IsFaulted(); },
                   "The cloud is left as it is, this copy of the game plays without saving: the deletion of the "
                   "account is not sent to the cloud"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ReadOnlyCloudTest, ReadsSignInsAndTheSessionOfThisRunGoThrough) {
    int stateChanges = 0;
    const auto handler = front.AddStateChangedHandler([&] { ++stateChanges; });
    const auto signIn = front.SignInWithCredential(Services::AuthCredential::Google("id-token"));
    ASSERT_EQ(cloud.signIns.size(), 1u);
    // The sign-in stays open until the fake answers it; the task handed out by the front then
    // completes as well.
    cloud.SucceedSignIn(0, "u1");
    EXPECT_TRUE(signIn.IsSucceeded());
    EXPECT_EQ(front.CurrentUser()->UserId, "u1");

    const auto read = Profile(front).Child("currency").GetValueAsync();
    ASSERT_EQ(cloud.requests.size(), 1u);
    EXPECT_EQ(cloud.requests[0].path, "/users/u1/currency");
    cloud.SucceedRead(0, 40);
    EXPECT_EQ(read.Result().value, 40);

    front.SignOut();
    EXPECT_EQ(cloud.signOuts, 1);
    EXPECT_EQ(front.CurrentUser(), nullptr);
    // One change for the sign-in and one for the sign-out.
    EXPECT_EQ(stateChanges, 2);
    front.RemoveStateChangedHandler(handler);
    // A further change of user after the handler is removed must leave the count at two.
    cloud.SetCurrentUser(FakeCloud::MakeUser("u2"));
    EXPECT_EQ(stateChanges, 2);
    EXPECT_TRUE(log.Texts().empty());
}

/// A database whose address in the settings cannot be used.
class UnusableDatabase final : public Services::CloudDatabase {
public:
    // The root is all that the test below asks of this class; the other overrides are there
    // because the interface needs them, and they return canceled tasks.
    DatabaseReference RootReference() override { return DatabaseReference::Invalid("not an https address"); }
    Services::DatabaseTask Set(const Services::DatabasePath&, const nlohmann::json&) override { return Unused(); }
    Services::DatabaseReadTask Get(const Services::DatabasePath&) override {
        return Services::DatabaseReadTask::FromCanceled();
    }
    Services::DatabaseTask Remove(const Services::DatabasePath&) override { return Unused(); }

private:
    static Services::DatabaseTask Unused() { return Services::DatabaseTask::FromCanceled(); }
};

TEST_F(ReadOnlyCloudTest, TheRootIsTheDatabasesOwnVerdict) {
    UnusableDatabase unusable;
    Services::ReadOnlyCloud unusableFront{cloud, unusable};
    const DatabaseReference root = unusableFront.RootReference();
    ASSERT_FALSE(root.IsValid());
    EXPECT_EQ(root.Error(), "not an https address");
    // The same front over a usable database gives a valid root, so the error above came from the
    // database and not from the front.
    EXPECT_TRUE(front.RootReference().IsValid());
}

} // namespace
