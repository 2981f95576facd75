/*
 * Asks the player whether ads may be personalised and keeps the answer as text in the preferences
 * store, which is read again on each query instead of being cached. RequestConsentInfoUpdate has
 * to come first: it sets the flag without which LoadAndShowConsentFormIfRequired reports an error.
 * Both ways to the form end in ShowForm, which queues the completion and builds an overlay only if
 * none is up. A button press then goes to Answer, which saves the choice, removes the form and
 * runs the queued completions.
 */
#include "platform/desktopads/DesktopConsentClient.h"

#include "platform/desktopads/OverlayKit.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Services::DesktopAds {
namespace {

using Engine::UI::Color;

// These two words are what is stored on the device. Change one and answers saved earlier no longer
// match in StoredChoice, so those players are asked again.
constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color kPanel = Color::FromRgb(0xFFF6E5);
constexpr Color kInk = Color::FromRgb(0x2D2D2D);
constexpr Color kAccept = Color::FromRgb(0x2E7D32);
constexpr Color kDecline = Color::FromRgb(0x5F6B7A);

} // namespace

DesktopConsentClient::DesktopConsentClient(Engine::World& world, PreferencesStore& preferences,
                                           OverlayDressing dressing)
    : world_(world), preferences_(preferences), dressing_(std::move(dressing)) {}

// The button callbacks hold their own share of this flag, so a press on a form that is still up
// reads false and leaves the destroyed client alone.
DesktopConsentClient::~DesktopConsentClient() {
    *alive_ = false;
}

void DesktopConsentClient::RequestConsentInfoUpdate(const RequestParameters&, UpdateCompletion onComplete) {
    // Nothing to fetch on a desktop: the stored answer is all there is.
    updated_ = true;
    // Runs before this call returns, so the caller must be ready for its completion at once;
    // nullopt means no error.
    onComplete(std::nullopt);
}

void DesktopConsentClient::LoadAndShowConsentFormIfRequired(FormCompletion onComplete) {
    if (!updated_) {
        onComplete(std::string("Consent form: the consent information was not updated first"));
        return;
    }
    // A stored refusal counts as an answer too, so neither "granted" nor "denied" brings the form
    // up here.
    if (StoredChoice() != Choice::None) {
        onComplete(std::nullopt);
        return;
    }
    ShowForm(std::move(onComplete));
}

bool DesktopConsentClient::CanRequestAds() const {
    return StoredChoice() != Choice::None;
}

// Checks neither the update flag nor the stored choice, because its purpose is to let an existing
// answer be changed.
void DesktopConsentClient::ShowPrivacyOptionsForm(FormCompletion onComplete) {
    ShowForm(std::move(onComplete));
}

DesktopConsentClient::Choice DesktopConsentClient::StoredChoice() const {
    const std::string stored = preferences_.GetString(kChoiceKey);
    if (stored == kGranted) {
        return Choice::Granted;
    }
    if (stored == kDenied) {
        return Choice::Denied;
    }
    // Any other text counts as not yet asked: ads stay blocked and the form is required.
    return Choice::None;
}

void DesktopConsentClient::ShowForm(FormCompletion onComplete) {
    // Queued before the check for an open form, so a request that arrives while one is up is
    // completed by the same answer.
    waiting_.push_back(std::move(onComplete));
    if (form_) {
        return; // one form: its answer completes every request
    }
    Engine::GameObject& root = MakeOverlay(world_, "Consent Form", kShade);
    // Upright a tall panel; on a landscape screen a wide one, its message in
    // fewer, longer lines.
    Engine::GameObject& panel = Element(world_, root, "Panel", {0.5f, 0.5f}, {900, 1100});
    OnLandscape(panel, {0.5f, 0.5f}, {1500, 900}, {});
    panel.AddComponent<Engine::UI::Image>().color = kPanel;
    OverlayLabel(world_, panel, "Title", {0.5f, 1.0f}, {800, 130}, {0, -110}, 68.0f, kInk, "consent_title",
                 "Your privacy");
    Engine::UI::Text& message =
        OverlayLabel(world_, panel, "Message", {0.5f, 0.5f}, {780, 600}, {0, 90}, 44.0f, kInk, "consent_message",
                     "Pounce shows an ad only when you ask for one, to double your coins. May our ad partners use "
                     "data from this device to choose those ads for you? You can change your answer at any time "
                     "under Privacy choices.");
    OnLandscape(message.GetGameObject(), {0.5f, 0.5f}, {1300, 420}, {0, 50});
    const std::shared_ptr<bool> alive = alive_;
    Engine::UI::Button& decline = OverlayButton(world_, panel, "Decline Button", {0.5f, 0.0f}, {360, 140}, {-200, 140},
                                                kDecline, "consent_decline", "Decline", [this, alive] {
                                                    if (*alive) {
                                                        Answer(Choice::Denied);
                                                    }
                                                });
    OnLandscape(decline.GetGameObject(), {0.5f, 0.0f}, {360, 140}, {-220, 120});
    Engine::UI::Button& accept = OverlayButton(world_, panel, "Accept Button", {0.5f, 0.0f}, {360, 140}, {200, 140},
                                               kAccept, "consent_accept", "Accept", [this, alive] {
                                                   if (*alive) {
                                                       Answer(Choice::Granted);
                                                   }
                                               });
    OnLandscape(accept.GetGameObject(), {0.5f, 0.0f}, {360, 140}, {220, 120});
    // Comes after the last element is added, so the dressing finds every label and button in
    // place.
    if (dressing_) {
        dressing_(root);
    }
    form_ = root;
}

void DesktopConsentClient::Answer(Choice choice) {
    // Stored before any completion runs, so a completion that calls CanRequestAds already sees the
    // new answer.
    preferences_.SetString(kChoiceKey, choice == Choice::Granted ? kGranted : kDenied);
    preferences_.Save();
    if (form_) {
        world_.Destroy(*form_);
    }
    form_.Reset();
    // Taken out of the member first: a completion may ask for the form again, and that would push
    // into the very list being looped over. With form_ reset as well, such a request builds a new
    // form and waits for its own answer.
    const std::vector<FormCompletion> waiting = std::move(waiting_);
    waiting_.clear();
    for (const FormCompletion& completion : waiting) {
        completion(std::nullopt);
    }
}

} // namespace Services::DesktopAds
