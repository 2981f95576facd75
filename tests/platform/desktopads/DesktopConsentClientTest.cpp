/*
 * Takes a player through the desktop consent form: run the consent flow, tap a button on the
 * overlay, then check the callbacks, the stored choice and whether ads may be requested. The
 * answer lives in the fixture's preferences store, so a second client over the same store behaves
 * like the next start of the game. The consent update has to be requested before the form.
 * Completions arrive as an optional error, and an empty one means success.
 */
#include "platform/desktopads/DesktopConsentClient.h"

#include "tests/platform/desktopads/DesktopAdsFixture.h"
#include "tests/support/UiBuilder.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Services::DesktopAds::DesktopConsentClient;
using Choice = DesktopConsentClient::Choice;

class DesktopConsentClientTest : public Testing::DesktopAdsFixture {
protected:
    /// The flow a consent manager runs; every completion is recorded.
    void RunConsentFlow() {
        consent.RequestConsentInfoUpdate({}, [this](std::optional<std::string> error) { updates.push_back(error); });
        consent.LoadAndShowConsentFormIfRequired([this](std::optional<std::string> error) { forms.push_back(error); });
        Step();
    }

    DesktopConsentClient consent{world, preferences};
    // Holds one entry per completion, so comparing the whole vector also catches a callback that
    // ran twice.
    std::vector<std::optional<std::string>> updates;
    std::vector<std::optional<std::string>> forms;
};

TEST_F(DesktopConsentClientTest, TheFirstTimeTheFormAsksAndItsAnswerIsKept) {
    RunConsentFlow();
    EXPECT_EQ(updates, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(forms.empty()) << "waiting for an answer";
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_TRUE(Shows("Your privacy"));

    Tap("Accept Button");
    EXPECT_EQ(forms, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(preferences.GetString(DesktopConsentClient::kChoiceKey), "granted");
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.Form(), nullptr);
    Step();
    EXPECT_EQ(ShownButton("Accept Button"), nullptr);

    // The next start: answered already, so no form.
    DesktopConsentClient nextRun(world, preferences);
    std::vector<std::optional<std::string>> nextForms;
    nextRun.RequestConsentInfoUpdate({}, [](std::optional<std::string>) {});
    // Completes within the call, as no frame is stepped before the check: with a stored answer
    // there is nothing to wait for.
    nextRun.LoadAndShowConsentFormIfRequired([&](std::optional<std::string> error) { nextForms.push_back(error); });
    EXPECT_EQ(nextForms, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(nextRun.Form(), nullptr);
    EXPECT_EQ(nextRun.StoredChoice(), Choice::Granted);
}

TEST_F(DesktopConsentClientTest, DecliningStillLetsAdsBeRequestedButNotPersonalised) {
    RunConsentFlow();
    Tap("Decline Button");
    EXPECT_EQ(preferences.GetString(DesktopConsentClient::kChoiceKey), "denied");
    EXPECT_EQ(consent.StoredChoice(), Choice::Denied);
    EXPECT_TRUE(consent.CanRequestAds()) << "as the consent platform does: non-personalised ads";
}

TEST_F(DesktopConsentClientTest, ThePrivacyOptionsFormChangesTheAnswerAtAnyTime) {
    RunConsentFlow();
    Tap("Accept Button");
    int dismissed = 0;
    // A clean dismissal adds 1 and one with an error 100, so the 2 expected below means that both
    // callbacks ran without an error.
    consent.ShowPrivacyOptionsForm([&](std::optional<std::string> error) { dismissed += error ? 100 : 1; });
    consent.ShowPrivacyOptionsForm([&](std::optional<std::string> error) { dismissed += error ? 100 : 1; });
    Step();
    std::vector<Engine::UI::Button*> buttons;
    world.FindComponents(buttons);
    int declines = 0;
    for (const Engine::UI::Button* button : buttons) {
        // The comparison adds 0 or 1. Objects being destroyed are left out, since the overlay of
        // the first answer may still be in the world.
        declines += button->GetGameObject().Name() == "Decline Button" && !button->GetGameObject().IsDestroying();
    }
    EXPECT_EQ(declines, 1) << "one form for both requests";
    Tap("Decline Button");
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(consent.StoredChoice(), Choice::Denied);
}

TEST_F(DesktopConsentClientTest, TheFormBeforeTheUpdateIsAnError) {
    std::optional<std::string> error;
    // No update was requested on this client, so the error has to come back within the call; no
    // frame is stepped here.
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<std::string> formError) { error = formError; });
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(consent.Form(), nullptr);
}

TEST_F(DesktopConsentClientTest, TheFormTakesEveryTapUntilItIsAnswered) {
    Testing::UiBuilder ui(world);
    Engine::GameObject& screen = ui.Canvas("screen", nullptr, 10);
    int clicks = 0;
    // The same tap at (540, 1800) is made twice. It reaches this button once the form is gone,
    // which proves that the form blocked the first one and that the tap had not simply missed.
    Engine::UI::Button& beneath = ui.Button("beneath", screen, {0, 0, 1080, 1920});
    beneath.onClick.Attach([&] { ++clicks; });
    RunConsentFlow();
    Testing::UiDriver(runner).Tap({540, 1800});
    EXPECT_EQ(clicks, 0);
    Tap("Accept Button");
    // Gives the answered form time to leave the world before the second tap.
    StepFrames(2);
    Testing::UiDriver(runner).Tap({540, 1800});
    EXPECT_EQ(clicks, 1);
}

} // namespace
