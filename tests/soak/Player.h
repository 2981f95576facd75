#pragma once

#include "platform/engine/Ref.h"
#include "tests/soak/CatPaws.h"
#include "tests/soak/CoinLedger.h"
#include "tests/soak/Hand.h"
#include "tests/soak/SoakLog.h"
#include "tests/soak/SoakMeter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Engine::Headless {
class FakeDeviceInfo;
}
namespace Game::UI::Menu {
class GameplayMenu;
}

namespace Testing::Soak {

/// The player and the cat, through the screens as they show: the player
/// looks at what is open and taps what a player would, with a moment's
/// thought between taps: levels with settings of every kind, pauses,
/// resumes and quits, the x2 offer watched, closed early or declined, play
/// again or home, the consent form, and the sign-in screen with its
/// sign-ins, sign-outs and removals. During a play the cat paws.
///
/// Each scene load (the way home) is on an Android phone or an iPhone, as
/// it falls, so that both sign-in screens are played.
class Player {
public:
    struct Figures {
        /// Plays started, by their length in seconds (0: endless).
        std::map<float, int> plays;
        int pauses = 0;
        int resumes = 0;
        int quits = 0;
        int finishes = 0;
        int offers = 0;
        int adsWatched = 0;
        int adsClosedEarly = 0;
        int declined = 0;
        int playAgain = 0;
        int home = 0;
        int signInTaps = 0;
        int signOutTaps = 0;
        int removals = 0;
        int kept = 0;
        int consentAnswers = 0;
        int otherTaps = 0; // share, privacy links, a settings pop-up closed
        /// The level choice opened over a play that went on (a sign-in ended during it).
        int playsLeftRunning = 0;
    };

    Player(Engine::World& world, Hand& hand, CatPaws& cat, std::mt19937& random, CoinLedger& ledger, SoakMeter& meter,
           const SoakLog& log, Engine::Headless::FakeDeviceInfo& device)
        : world_(world), hand_(hand), cat_(cat), random_(random), ledger_(ledger), meter_(meter), log_(log),
          device_(device) {}

    /// Called at every rest, the level choice open and nothing under way.
    std::function<void()> onRest;

    /// Looks, and acts when a moment has passed; call before every frame.
    void Frame(double now);
    /// Touches nothing for a few frames (an answer of the services is landing).
    void Hold(int frames) { heldFrames_ = std::max(heldFrames_, frames); }
    /// From now on heads for the level choice and stays there.
    void GoHome() { homeward_ = true; }
    /// At the level choice with nothing open or running.
    bool AtLevelChoice() const { return Showing() == Screen::LevelChoice && !LevelRunning(); }
    /// Nothing can credit coins in the next few frames: no finish or ad
    /// under way, no play about to end.
    bool Quiet() const;

    const Figures& Counts() const { return figures_; }
    /// What a player saw go wrong, one line each.
    const std::vector<std::string>& Problems() const { return problems_; }
    /// Seconds since anything last changed on the screen or was tapped.
    double IdleSeconds(double now) const { return now - lastProgress_; }
    /// The lengths of play the level settings offer, in seconds by the
    /// duration slider's step (0 or less: endless), as the scene has them.
    std::vector<float> PlayLengths() const;

private:
    enum class Screen { Other, Consent, Ad, SignIn, Finish, Gameplay, Pause, LevelChoice, Settings };
    enum class AdPlan { Watch, CloseEarly };

    Screen Showing() const;
    bool LevelRunning() const;
    /// The gameplay screen is up (the cat's time), read every frame.
    bool Playing();
    void Decide(double now);

    // Before a play.
    void OnConsent();
    void OnLevelChoice(double now);
    void OnSettings();
    void StartedPlay(float length, double now);
    // During a play and at its finish.
    void OnPlay(double now);
    void OnPause(double now);
    void OnFinish();
    void OnAd();
    void Book();
    void LeaveFinish();
    // On the sign-in screen.
    void OnSignIn();

    bool Tap(const std::string& name);
    void Wait(double low, double high);
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    /// The next play's length, as a step of the duration slider: every
    /// length once a round, in a shuffled order, so that each comes up.
    int NextDurationStep(int steps);

    Engine::World& world_;
    Hand& hand_;
    CatPaws& cat_;
    std::mt19937& random_;
    CoinLedger& ledger_;
    SoakMeter& meter_;
    const SoakLog& log_;
    Engine::Headless::FakeDeviceInfo& device_;

    Figures figures_;
    std::vector<std::string> problems_;
    double now_ = 0.0;
    double nextDecision_ = 0.0;
    double lastProgress_ = 0.0;
    int heldFrames_ = 0;
    bool homeward_ = false;

    Engine::Ref<Game::UI::Menu::GameplayMenu> gameplay_;
    Screen screen_ = Screen::Other;
    double screenSince_ = 0.0;
    bool rested_ = false;
    std::vector<std::pair<std::string, float>> slides_; // settings still to set
    std::vector<int> durationDeck_;                     // the lengths left in this round
    bool settingsPlanned_ = false;

    // The play under way, or the last one.
    float playLength_ = 0.0f; // seconds; 0 or less is endless
    double playStarted_ = 0.0;
    double endlessLength_ = 0.0;
    bool quitting_ = false;
    int catchesAtStart_ = 0;
    bool booked_ = true;
    bool offerSeen_ = false;
    bool watched_ = false;
    AdPlan adPlan_ = AdPlan::Watch;
};

} // namespace Testing::Soak
