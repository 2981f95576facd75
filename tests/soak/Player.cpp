/*
 * Plays the game as a person would: sees which screen is up, waits a random while, then makes one
 * choice there through the hand. Frame runs every frame, but Decide runs only once the time set by
 * the last Wait has come, so every handler ends by calling Wait. StartedPlay and Book bracket a
 * play: the catches between them are what the ledger is credited with. Once homeward_ is set, the
 * handlers leave their screens and start no new play.
 */
#include "tests/soak/Player.h"

#include "gameplay/Level/LevelManager.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/headless/FakeDeviceInfo.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/PausePopUp.h"

#include <algorithm>
#include <cmath>

namespace Testing::Soak {
namespace {

// With less than this left, a play may end and credit its coins within the next frames, so Quiet
// says no.
constexpr float kSecondsBeforeAnEnd = 1.0f;
// Later problems are dropped once this many are kept.
constexpr std::size_t kMostProblems = 10;
// Closing an ad this close to its reward could earn it after all.
constexpr float kSafelyEarly = 0.5f;

template <class T>
bool IsShown(const Engine::World& world) {
    const T* found = world.FindComponent<T>();
    // A component can be found while its object is hidden or being destroyed, and neither counts
    // as shown.
    return found && found->GetGameObject().ActiveInHierarchy() && !found->GetGameObject().IsDestroying();
}

} // namespace

void Player::Frame(double now) {
    // Tap, Wait and the handlers measure from now_, so it is set before anything else.
    now_ = now;
    // The cat comes before the returns below, so its paws go on while the player is held or busy.
    // On the way home it stops.
    if (!homeward_ && Playing()) {
        cat_.Play();
    }
    if (heldFrames_ > 0) {
        --heldFrames_;
        return;
    }
    if (hand_.AnswerGate()) {
        return; // the owner's answer first: it asks only for a few seconds
    }
    if (!hand_.IsBusy() && now >= nextDecision_) {
        Decide(now);
    }
}

bool Player::Playing() {
    // gameplay_ is looked up in Decide, not here, so the cat joins a new play only after the
    // player's next decision.
    return gameplay_ && gameplay_->GetGameObject().ActiveInHierarchy();
}

// The first match wins, so the order matters: with an ad up over a finish menu that is still
// active, the answer is Ad. The pop-ups count only together with their menu.
Player::Screen Player::Showing() const {
    if (const auto* ad = world_.FindComponent<Services::DesktopAds::TestAdOverlay>();
        ad && !ad->GetGameObject().IsDestroying()) {
        return Screen::Ad;
    }
    if (hand_.Reachable("Accept Button")) {
        return Screen::Consent;
    }
    if (IsShown<Game::UI::Menu::SignInMenu>(world_)) {
        return Screen::SignIn;
    }
    if (IsShown<Game::UI::Menu::FinishedMenu>(world_)) {
        return Screen::Finish;
    }
    if (IsShown<Game::UI::Menu::GameplayMenu>(world_)) {
        return IsShown<Game::UI::PopUps::PausePopUp>(world_) ? Screen::Pause : Screen::Gameplay;
    }
    if (IsShown<Game::UI::Menu::LevelChoose::LevelChooseMenu>(world_)) {
        return IsShown<Game::UI::PopUps::LevelSettingsPopUp>(world_) ? Screen::Settings : Screen::LevelChoice;
    }
    return Screen::Other;
}

bool Player::LevelRunning() const {
    const auto* level = world_.FindComponent<Game::Mechanics::GamePlay::Level::LevelManager>();
    return level && level->IsLevelRunning();
}

bool Player::Quiet() const {
    const auto* level = world_.FindComponent<Game::Mechanics::GamePlay::Level::LevelManager>();
    const bool running = level && level->IsLevelRunning();
    // On the menus a level left running could still credit coins, so they are quiet only without
    // one. In a play, 0.8 s left is not quiet, while an endless one is. Finish, ad, pause and the
    // rest fall to the default, as coins may be credited or a play ended from there.
    switch (Showing()) {
    case Screen::LevelChoice:
    case Screen::Settings:
    case Screen::SignIn:
        return !running;
    case Screen::Gameplay:
        // A play credits nothing until it ends, and no paw can quit it
        // without the pause pop-up first.
        return running && (level->IsLevelEndless() || level->TimeLeft() > kSecondsBeforeAnEnd);
    default:
        return false;
    }
}

void Player::Decide(double now) {
    gameplay_ = world_.FindComponent<Game::UI::Menu::GameplayMenu>();
    // A new screen uses up this decision: its state is reset and the player acts at the next one.
    // screen_ still holds the old screen until it is assigned below, which is how leaving a play
    // for the menus is noticed.
    if (const Screen showing = Showing(); showing != screen_) {
        const bool fromPlay = screen_ == Screen::Gameplay || screen_ == Screen::Pause;
        const bool toMenus = showing == Screen::LevelChoice || showing == Screen::Settings || showing == Screen::SignIn;
        figures_.playsLeftRunning += fromPlay && toMenus && LevelRunning() ? 1 : 0;
        screen_ = showing; // a moment to look at the new screen
        screenSince_ = lastProgress_ = now;
        rested_ = settingsPlanned_ = false;
        return Wait(0.3, 1.2);
    }
    switch (screen_) {
    case Screen::Consent:
        return OnConsent();
    case Screen::Ad:
        return OnAd();
    case Screen::SignIn:
        return OnSignIn();
    case Screen::Finish:
        return OnFinish();
    case Screen::Gameplay:
        return OnPlay(now);
    case Screen::Pause:
        return OnPause(now);
    case Screen::LevelChoice:
        return OnLevelChoice(now);
    case Screen::Settings:
        return OnSettings();
    case Screen::Other:
        break;
    }
    Wait(0.2, 0.5); // the splash, or a screen on its way
}

void Player::OnConsent() {
    figures_.consentAnswers += Tap(Chance(0.8) ? "Accept Button" : "Decline Button") ? 1 : 0;
    Wait(0.5, 1.5);
}

void Player::OnLevelChoice(double now) {
    if (!rested_ && now - screenSince_ < 1.0) {
        return Wait(1.0, 1.5); // the screen settles: a moment to compare with any other
    }
    // onRest runs at most once per visit, since only a change of screen clears rested_. It comes
    // before the homeward check so that the last visit is reported too.
    if (!rested_ && AtLevelChoice()) {
        rested_ = true;
        if (onRest) {
            onRest();
        }
    }
    if (homeward_) {
        return Wait(0.5, 1.0);
    }
    // Out of 100 rolls, 50 tap a level, 35 open the sign-in, 5 try a link and 10 just wait. A roll
    // of 87 tries a link.
    const int roll = Pick(0, 99);
    if (roll < 50) {
        hand_.TapAny("Level Tile", random_);
        // TapAny goes straight to the hand, past Player::Tap, so progress is noted here.
        lastProgress_ = now;
    } else if (roll < 85) {
        Tap("Sign In Button");
    } else if (roll < 90) {
        static constexpr const char* kLinks[] = {"Privacy Choices", "Share Button", "Privacy Policy"};
        figures_.otherTaps += Tap(kLinks[Pick(0, 2)]) ? 1 : 0;
    } else {
        return Wait(1.0, 5.0); // the player looks on
    }
    Wait(0.5, 2.0);
}

void Player::OnSettings() {
    // The plan is made once per opening. The sliders for targets and speed are each left alone one
    // time in five.
    if (!settingsPlanned_) {
        settingsPlanned_ = true;
        slides_.clear();
        const std::pair<const char*, int> ranges[] = {{"Targets Slider", Pick(1, 10)}, {"Speed Slider", Pick(0, 4)}};
        for (const auto& [name, value] : ranges) {
            if (Chance(0.8)) {
                slides_.emplace_back(name, static_cast<float>(value));
            }
        }
        // The duration is always planned. Being last in the list it is slid first, as slides are
        // taken from the back.
        slides_.emplace_back("Duration Slider",
                             static_cast<float>(NextDurationStep(static_cast<int>(PlayLengths().size()))));
    }
    if (!slides_.empty()) {
        // One slide per decision, as the finger needs frames to finish. A slide that fails is
        // dropped, not tried again.
        hand_.Slide(slides_.back().first, slides_.back().second);
        slides_.pop_back();
        return Wait(0.3, 1.0);
    }
    if (homeward_ || Chance(0.1)) {
        figures_.otherTaps += Tap("Close Button") ? 1 : 0;
        return Wait(0.5, 1.0);
    }
    // The values are read back from the sliders instead of the plan, so what is recorded is what
    // the sliders hold even if a slide failed.
    const auto* targets = dynamic_cast<const Engine::UI::Slider*>(hand_.Reachable("Targets Slider"));
    const auto* duration = dynamic_cast<const Engine::UI::Slider*>(hand_.Reachable("Duration Slider"));
    if (targets && duration && Tap("Play Button")) {
        meter_.Asked(static_cast<int>(targets->Value()));
        const auto step = static_cast<std::size_t>(std::lround(duration->Value()));
        const std::vector<float> lengths = PlayLengths();
        // A step beyond the list counts as length 0, an endless play.
        StartedPlay(step < lengths.size() ? lengths[step] : 0.0f, now_);
    }
    Wait(0.5, 1.0);
}

std::vector<float> Player::PlayLengths() const {
    const auto* values = world_.FindComponent<Game::UI::PopUps::LevelSettingsSlidersValues>();
    return values ? values->durationValues : std::vector<float>{};
}

int Player::NextDurationStep(int steps) {
    // Steps are dealt like cards, so each comes up once before any repeats: with three steps a
    // deck of 2, 0, 1 deals 1, 0, 2 and is then shuffled anew. With no steps the deck stays empty
    // and the answer is 0.
    if (durationDeck_.empty()) {
        for (int step = 0; step < steps; ++step) {
            durationDeck_.push_back(step);
        }
        std::shuffle(durationDeck_.begin(), durationDeck_.end(), random_);
    }
    if (durationDeck_.empty()) {
        return 0;
    }
    const int step = durationDeck_.back();
    durationDeck_.pop_back();
    return step;
}

void Player::StartedPlay(float length, double now) {
    // Negative lengths become 0, so every endless play is counted under one key.
    playLength_ = std::max(length, 0.0f);
    ++figures_.plays[playLength_];
    playStarted_ = now;
    // An endless play has no end of its own, so the player draws when to quit it, 20 to 600 s on.
    endlessLength_ = playLength_ == 0.0f ? std::uniform_real_distribution<double>(20.0, 600.0)(random_) : 0.0;
    quitting_ = false;
    // The log's count runs on across plays, so its value now is the base that Book subtracts.
    catchesAtStart_ = log_.Catches();
    booked_ = offerSeen_ = watched_ = false;
}

bool Player::Tap(const std::string& name) {
    if (!hand_.Tap(name)) {
        return false;
    }
    lastProgress_ = now_;
    return true;
}

// The wait counts from this frame's time, and a later call replaces an earlier one.
void Player::Wait(double low, double high) {
    nextDecision_ = now_ + std::uniform_real_distribution<double>(low, high)(random_);
}

// The player during a play and at its finish: pauses, quits, the x2 offer
// and the ways out, each finish's coins put in the ledger.

void Player::OnPlay(double now) {
    const bool endlessOver = playLength_ == 0.0f && now - playStarted_ > endlessLength_;
    if (homeward_ || endlessOver || Chance(0.1)) {
        if (Tap("Pause Button")) {
            ++figures_.pauses;
            // This tells OnPause to quit at once. A pause made on a whim leaves it false and will
            // mostly be resumed.
            quitting_ = homeward_ || endlessOver;
        }
    }
    Wait(2.0, 12.0);
}

void Player::OnPause(double now) {
    if (!quitting_ && !homeward_ && now - screenSince_ < 2.0) {
        return Wait(1.0, 6.0); // a pause the cat made, or a breather
    }
    if (quitting_ || homeward_ || Chance(0.2)) {
        figures_.quits += Tap("Quit Button") ? 1 : 0;
    } else {
        figures_.resumes += Tap("Resume Button") ? 1 : 0;
    }
    Wait(0.3, 1.0);
}

void Player::OnFinish() {
    // Booking waits for a way out to be reachable, because only then is it settled whether an ad
    // was watched. Booked while the offer still stood, the coins would go in undoubled.
    if (!booked_ && (hand_.Reachable("Play Again Button") || hand_.Reachable("Home Button"))) {
        Book();
    }
    if (!hand_.Reachable("X2 Button")) {
        return booked_ ? LeaveFinish() : Wait(0.2, 0.5);
    }
    // The offer may be looked at over many decisions but counts once per finish.
    figures_.offers += offerSeen_ ? 0 : 1;
    offerSeen_ = true;
    // A button that is shown but takes no tap gets up to 8 s before the offer is declined.
    if (!hand_.CanTap("X2 Button") && !homeward_ && now_ - screenSince_ < 8.0) {
        return Wait(0.5, 1.0); // its ad is still loading
    }
    if (homeward_ || !hand_.CanTap("X2 Button") || Chance(0.35)) {
        figures_.declined += Tap("No Thanks Button") ? 1 : 0;
    } else {
        adPlan_ = Chance(0.7) ? AdPlan::Watch : AdPlan::CloseEarly;
        Tap("X2 Button");
    }
    Wait(0.3, 1.5);
}

void Player::OnAd() {
    const auto* ad = world_.FindComponent<Services::DesktopAds::TestAdOverlay>();
    // Only an ad closed with no time left counts as watched and doubles the coins. A player who
    // meant to close early but has 0.5 s or less left waits for this too.
    if (ad->SecondsLeft() <= 0.0f && Tap("Close Button")) {
        watched_ = true;
        ++figures_.adsWatched;
    } else if (adPlan_ == AdPlan::CloseEarly && ad->SecondsLeft() > kSafelyEarly &&
               (Tap("Skip Button") || Tap("Close Button"))) {
        ++figures_.adsClosedEarly;
    }
    Wait(0.2, 0.6);
}

void Player::Book() {
    // With 12 catches at the start and 19 now, 7 points are credited, or 14 coins if the ad was
    // watched.
    const int points = log_.Catches() - catchesAtStart_;
    ledger_.Credit(points, watched_);
    booked_ = true;
    ++figures_.finishes;
    const auto* finish = world_.FindComponent<Game::UI::Menu::FinishedMenu>();
    const std::string expected = std::to_string(watched_ ? 2 * points : points);
    // The text is compared digit for digit, so the label must hold the bare number.
    if (finish->earnedCoinsText && finish->earnedCoinsText->text != expected && problems_.size() < kMostProblems) {
        problems_.push_back("a finish showed " + finish->earnedCoinsText->text + " coins earned for " +
                            std::to_string(points) + " catches" + (watched_ ? ", its ad watched" : ""));
    }
}

void Player::LeaveFinish() {
    if (homeward_ || Chance(0.45)) {
        // The next scene is on a phone of either kind.
        device_.platform = Chance(0.5) ? Services::RuntimePlatform::Android : Services::RuntimePlatform::IPhonePlayer;
        figures_.home += Tap("Home Button") ? 1 : 0;
    } else if (Tap("Play Again Button")) {
        ++figures_.playAgain;
        // The same length is played again, with a fresh base for the catches and the finish flags
        // cleared.
        StartedPlay(playLength_, now_);
    }
    Wait(0.5, 2.0);
}

// The player on the sign-in screen: signs in and out with Google or Apple,
// removes the account or keeps it, and closes the screen.

void Player::OnSignIn() {
    // The questions that can stand over this screen, first the removal and then a message, are
    // answered before anything else is chosen.
    if (hand_.Reachable("Remove Button")) {
        const bool remove = !homeward_ && Chance(0.7);
        if (Tap(remove ? "Remove Button" : "Keep Button")) {
            // Both arms name a counter, so the increment goes to the one that matches the button
            // tapped.
            ++(remove ? figures_.removals : figures_.kept);
        }
        return Wait(0.5, 2.0);
    }
    if (hand_.Reachable("OK Button")) {
        Tap("OK Button");
        return Wait(0.5, 1.5);
    }
    if (homeward_) {
        Tap("Close Button");
        return Wait(0.5, 1.5);
    }
    struct Choice {
        const char* name;
        int weight;
        // A pointer to the member of Figures that a successful tap adds to.
        int Figures::*count;
    };
    static constexpr Choice kChoices[] = {
        {"Google Sign In Button", 30, &Figures::signInTaps},   {"Apple Sign In Button", 20, &Figures::signInTaps},
        {"Google Sign Out Button", 12, &Figures::signOutTaps}, {"Apple Sign Out Button", 12, &Figures::signOutTaps},
        {"Remove Account Button", 12, &Figures::otherTaps},    {"Close Button", 15, &Figures::otherTaps},
    };
    std::vector<const Choice*> open;
    int total = 0;
    for (const Choice& choice : kChoices) {
        // Only what can be tapped now takes part, so the weights are relative to one another and
        // total changes with the state of the screen.
        if (hand_.CanTap(choice.name)) {
            open.push_back(&choice);
            total += choice.weight;
        }
    }
    // Each weight is taken off the roll until it drops below zero. With weights 30, 20 and 15 open
    // and a roll of 40, the first leaves 10 and the second -10, so the second is tapped. With
    // nothing open the loop does not run.
    for (int roll = total > 0 ? Pick(0, total - 1) : -1; const Choice* choice : open) {
        if ((roll -= choice->weight) < 0) {
            figures_.*choice->count += Tap(choice->name) ? 1 : 0;
            break;
        }
    }
    Wait(1.0, 12.0); // a sign-in takes a moment
}

} // namespace Testing::Soak
