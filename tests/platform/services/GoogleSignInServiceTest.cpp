/*
 * Checks how a sign-in service ties its configuration record to its one default instance: records
 * may be swapped until the instance is made, and after that only the very same record is accepted.
 * CountingService overrides CreateInstance to note how often it is called and with which record.
 * The tests drive SetConfiguration and DefaultInstance and compare the results with those notes.
 */
#include "platform/services/GoogleSignInService.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Services::GoogleSignInConfiguration;
using Services::GoogleSignInStatus;

class CountingService final : public Services::GoogleSignInService {
public:
    int instancesMade = 0;
    std::shared_ptr<const GoogleSignInConfiguration> madeWith;

protected:
    std::unique_ptr<Services::GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const GoogleSignInConfiguration> configuration) override {
        ++instancesMade;
        // Keeps the pointer and not a copy of the record, so that tests can compare identity and
        // see later changes to its fields.
        madeWith = std::move(configuration);
        return std::make_unique<Instance>();
    }

private:
    class Instance final : public Services::GoogleSignInInstance {
    public:
        // No test here signs in; a cancelled task is enough to fill the interface.
        Services::GoogleSignInTask SignIn() override { return Services::GoogleSignInTask::FromCanceled(); }
        Services::GoogleSignInTask SignInSilently() override { return Services::GoogleSignInTask::FromCanceled(); }
        void SignOut() override {}
        void Disconnect() override {}
        std::string Description() const override { return "counting"; }
    };
};

TEST(GoogleSignInServiceTest, AnotherRecordIsRefusedOnceTheDefaultInstanceExistsEvenWithTheSameFields) {
    CountingService service;
    const auto first = std::make_shared<GoogleSignInConfiguration>(GoogleSignInConfiguration{"id", true, true, false});
    // Equal fields at another address, so only a comparison of pointers can tell the two records
    // apart.
    const auto twin = std::make_shared<GoogleSignInConfiguration>(*first);
    EXPECT_FALSE(service.SetConfiguration(twin)) << "before the instance any record is accepted";
    EXPECT_FALSE(service.SetConfiguration(first));

    Services::GoogleSignInInstance& instance = service.DefaultInstance();
    EXPECT_EQ(service.madeWith, first);
    EXPECT_FALSE(service.SetConfiguration(first)) << "the same record again";

    const auto refused = service.SetConfiguration(twin);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status, GoogleSignInStatus::DeveloperError);
    EXPECT_EQ(service.Configuration(), first) << "a refused record changes nothing";
    EXPECT_EQ(&service.DefaultInstance(), &instance);
    EXPECT_EQ(service.instancesMade, 1);
}

TEST(GoogleSignInServiceTest, FlagsChangedInPlaceOnTheRecordSetAreWhatTheInstanceReads) {
    CountingService service;
    const auto record = std::make_shared<GoogleSignInConfiguration>();
    static_cast<void>(service.SetConfiguration(record)); // taken: there is no instance yet
    service.DefaultInstance();
    // Configuration() gives the record itself, so a flag changed after the instance was made shows
    // through the pointer CreateInstance was given.
    service.Configuration()->UseGameSignIn = true;
    EXPECT_TRUE(service.madeWith->UseGameSignIn);
}

TEST(GoogleSignInServiceTest, AnInstanceAskedForBeforeAnyConfigurationGetsAnEmptyRecord) {
    CountingService service;
    service.DefaultInstance();
    // Even with nothing set, CreateInstance is given a record and not null.
    ASSERT_TRUE(service.madeWith);
    EXPECT_TRUE(service.madeWith->WebClientId.empty());
}

} // namespace
