/*
 * Drives the consent flow from the scene load up to the start of the ad networks, against a
 * consent client that answers when the test says so. Answers arrive on another thread and a Step
 * follows, because the flow must wait for the main thread before it moves on. A table of outcomes
 * runs through one test body, and a second test loads the scene again.
 */
#include "ads/UMPRequestManager.h"

#include "tests/ads/support/MediatorFixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ConsentCase {
    const char* name;
    // Empty means that the stage succeeds; a text is passed to its completion as the error.
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    bool canRequestAds;
    std::vector<std::string> errors;
    bool formAsked;
    bool networksStarted;
};
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsentFlowTest : public Testing::MediatorFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlowTest, OutcomeOfTheFlow) {
    const ConsentCase& c = GetParam();
    consent.canRequestAds = c.canRequestAds;
    LoadScene();
    EXPECT_EQ(consent.updateRequests, 1) << "asked when the consent manager is created";
    int grants = 0;
    // Possible only after LoadScene, since building the scene is what sets consentManager.
    consentManager->OnConsentGranted.Subscribe([&] { ++grants; });

    OnOtherThread([&] { consent.CompleteUpdate(c.updateError); });
    EXPECT_EQ(consent.formRequests, 0) << "nothing happens off the main thread";
    Step();
    EXPECT_EQ(consent.formRequests, c.formAsked ? 1 : 0);
    // When the update fails no form is pending, and CompleteForm would stop at its assert, so this
    // part is skipped.
    if (consent.HasPendingForm()) {
        OnOtherThread([&] { consent.CompleteForm(c.formError); });
        EXPECT_TRUE(journal.empty());
        Step();
    }
    // A few more frames give a late or repeated grant the time to show up in the counts below.
    StepFrames(3);

    EXPECT_EQ(log.Errors(), c.errors);
    EXPECT_EQ(grants, c.networksStarted ? 1 : 0);
    const std::vector<std::string> started{"first Init", "second Init"};
    EXPECT_EQ(journal, c.networksStarted ? started : std::vector<std::string>{});
    if (c.errors.empty()) {
        EXPECT_TRUE(log.Texts().empty()) << "a refusal is not logged";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentFlowTest,
    ::testing::Values(ConsentCase{"Granted", std::nullopt, std::nullopt, true, {}, true, true},
                      ConsentCase{"UpdateFails", "Consent info update failed: no network", std::nullopt, true,
                                  {"Consent info update failed: no network"}, false, false},
                      ConsentCase{"FormFails", std::nullopt, "Form unavailable", true, {"Form unavailable"}, true,
                                  false},
                      ConsentCase{"AdsMayNotBeRequested", std::nullopt, std::nullopt, false, {}, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

class ConsentManagerTest : public Testing::MediatorFixture {};

TEST_F(ConsentManagerTest, EveryLoadOfTheSceneAsksForConsentAgain) {
    LoadScene();
    GrantConsent();
    world.LoadScene(0);
    EXPECT_EQ(consent.updateRequests, 2);
}

} // namespace
