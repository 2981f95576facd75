/*
 * Plays the game frame by frame in simulated time and gathers what went wrong. Run repeats Step
 * until the asked time is used up, then WindDown brings the player home, has the outstanding
 * answers delivered and takes a last Rest. Rest also runs during play, through the player's onRest
 * callback, and holds the wallet against the ledger. The player, the paws and the answers draw
 * from one random generator, so the order of their calls is part of what a seed reproduces.
 */
#include "tests/soak/SoakSession.h"

#include "app/Content/LevelCatalogue.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <string>

namespace Testing::Soak {
namespace {

// Both limits are in game seconds. The first is the 20 minutes spelled out in Run's message, so
// the two have to change together.
constexpr double kMostIdleSeconds = 1200.0;
constexpr double kMostWindDownSeconds = 1800.0;
// A finished answer reaches the wallet within a frame or two.
constexpr int kFramesForAnAnswer = 3;
// Long enough that every length of play should have come up.
constexpr double kSecondsForEveryLength = 3600.0;

// Rounds to whole seconds, so 29.6 reads "30 s"; zero and negative lengths read "endless".
std::string LengthName(float seconds) {
    return seconds > 0.0f ? std::to_string(std::lround(seconds)) + " s" : "endless";
}

int PlaysOf(const Player::Figures& played, float length) {
    // Negative lengths are looked up under 0, the one key for endless play. A length with no entry
    // counts as no plays.
    const auto found = played.plays.find(std::max(length, 0.0f));
    return found == played.plays.end() ? 0 : found->second;
}

Game::GameSettings WithGoogleClient(Game::GameSettings settings) {
    settings.cloud.google.clientId = "soak-desktop-client.apps.example";
    return settings;
}

} // namespace

// Members are built in the order the header declares them, not the order of this list. There
// accounts_ comes before world_, so the services are provided before the world exists and outlive
// it.
SoakSession::SoakSession(const std::string& assetsFolder, unsigned seed, double seconds)
    : seed_(seed), seconds_(seconds), random_(seed),
      screens_(assetsFolder + "/strings", {"en-US"}, Engine::Headless::HeadlessServices::Device::Fake,
               Engine::Headless::HeadlessServices::AdNetworks::AsProvided,
               Engine::Headless::HeadlessServices::Accounts::AsProvided),
      settings_(WithGoogleClient(Game::GameSettings::Load(assetsFolder))),
      ads_(world_, settings_, accounts_.preferences.store), scene_(Game::LevelCatalogue::Load(assetsFolder), settings_),
      meter_(seconds / 2.0), player_(world_, hand_, cat_, random_, ledger_, meter_, log_, screens_.device) {
    // The engine's generator is separate from random_ and needs its own seed, set before the scene
    // loads so that draws made while loading repeat as well.
    Engine::Random::Seed(seed);
    player_.onRest = [this] { Rest(); };
    world_.AddScene([this](Engine::World& world) { scene_.Build(world); });
    world_.LoadScene(0);
}

void SoakSession::Run() {
    while (Now() < seconds_) {
        Step();
        // Giving up here skips WindDown, and with it the last census; Problems still compares
        // whatever the halves have gathered.
        if (player_.IdleSeconds(Now()) > kMostIdleSeconds) {
            problems_.push_back("the player found nothing to do for 20 minutes, at " + std::to_string(Now()) + " s");
            return;
        }
    }
    WindDown();
}

// The player, the fingers and the answers act before the runner steps, so that what they do is in
// place for that same frame.
void SoakSession::Step() {
    clock_.Advance(kFrame); // the wall clock keeps pace with the game
    player_.Frame(Now());
    fingers_.BeforeFrame();
    // The player is asked through a callback whether it is quiet. After an answer it is held for
    // three frames, to give the coins time to reach the wallet before it goes on.
    if (answers_.Answer(Now(), [this] { return player_.Quiet(); })) {
        player_.Hold(kFramesForAnAnswer);
    }
    runner_.Step(kFrame);
    // Sixty frames of 1/60 s make one census per second of game time.
    if (++frames_ % 60 == 0) {
        meter_.Sample(world_, Now());
    }
}

void SoakSession::WindDown() {
    player_.GoHome();
    // One deadline covers both the way home and the wait for the services.
    const double deadline = Now() + kMostWindDownSeconds;
    auto stepFor = [this](double seconds) {
        for (const double end = Now() + seconds; Now() < end;) {
            Step();
        }
    };
    while (Now() < deadline && !player_.AtLevelChoice()) {
        Step();
    }
    // What the services still owe, and the uploads the answers set off.
    do {
        // Runs at least once, even with nothing waiting. It repeats because an answer can set off
        // a new request during the three seconds that follow. The deadline is checked between
        // passes, so the last one may overrun it by about three seconds.
        answers_.DueNow(Now());
        stepFor(3.0);
    } while (Now() < deadline && answers_.Waiting());
    // Leaves without a Rest: a census taken in the middle of something would distort the rest
    // figures of the second half.
    if (!player_.AtLevelChoice() || answers_.Waiting()) {
        problems_.push_back("the session did not come to rest at the level choice at its end");
        return;
    }
    Rest();
}

void SoakSession::Rest() {
    // What the fakes of the device write down is theirs, not the game's.
    screens_.shareSheet.sharedLinks.clear();
    screens_.linkOpener.openedUrls.clear();
    // Taken after the clearing, so that what the fakes had kept does not show up as growth of the
    // heap.
    meter_.AtRest(world_, Now());
    // The limit of five counts the other lines in problems_ too, and keeps one lasting difference
    // from being repeated at each rest.
    if (Balance() != ledger_.Expected() && problems_.size() < 5) {
        problems_.push_back("at " + std::to_string(Now()) + " s the wallet held " + std::to_string(Balance()) +
                            " coins, the ledger " + std::to_string(ledger_.Expected()));
    }
}

// NaN stands for a missing manager or coin wallet. It is unequal to any number, so Rest reports
// that case as a mismatch without a check of its own.
double SoakSession::Balance() const {
    using namespace Game::Mechanics::Economics;
    const CurrencyManager* currencies = CurrencyManager::Instance();
    const CurrencyWallet* coins = currencies ? (*currencies)[CurrencyTag::Coin] : nullptr;
    return coins ? static_cast<double>(coins->CurrencyValue()) : std::nan("");
}

std::vector<std::string> SoakSession::Problems() const {
    std::vector<std::string> problems = problems_;
    const std::vector<std::string> seen = player_.Problems();
    const std::vector<std::string> measured = meter_.Problems();
    problems.insert(problems.end(), seen.begin(), seen.end());
    problems.insert(problems.end(), measured.begin(), measured.end());
    for (const std::string& line : log_.Unexplained()) {
        problems.push_back("an error line the session did not cause: " + line);
    }
    // In a shorter session chance alone may leave a length out. The test uses the time asked for,
    // not the time reached, so a run that gave up early is still held to it.
    if (seconds_ >= kSecondsForEveryLength) {
        for (const float length : player_.PlayLengths()) {
            if (PlaysOf(player_.Counts(), length) == 0) {
                problems.push_back("no play of " + LengthName(length));
            }
        }
    }
    return problems;
}

void SoakSession::Print(std::ostream& out, double wallSeconds) const {
    const Player::Figures& played = player_.Counts();
    const CatPaws::Figures& paws = cat_.Counts();
    // Rounds the times and other floating-point values to whole numbers, in the meter's part as
    // well. The setting stays on the stream after Print returns.
    out << std::fixed << std::setprecision(0);
    out << "Soak: " << Now() << " s of game time (" << frames_ << " frames of 1/60 s), seed " << seed_ << ", in "
        << wallSeconds << " s of wall time\n";
    out << "Plays:";
    for (const float length : player_.PlayLengths()) {
        out << " " << LengthName(length) << " " << PlaysOf(played, length);
    }
    out << "; catches " << log_.Catches() << "; pauses " << played.pauses << " (resumed " << played.resumes << ", quit "
        << played.quits << ")\n";
    out << "Finishes: " << played.finishes << "; x2 offers " << played.offers << ": watched " << played.adsWatched
        << ", closed early " << played.adsClosedEarly << ", declined " << played.declined << "; play again "
        << played.playAgain << ", home (scene loads) " << played.home << "\n";
    out << "Paws: " << paws.taps << " taps, " << paws.holds << " holds, " << paws.swipes << " swipes; "
        << paws.framesWithSeveral << " frames with several paws down\n";
    out << "Sign-in screen: " << played.signInTaps << " sign-ins, " << played.signOutTaps << " sign-outs, "
        << played.removals << " removals (" << played.kept << " kept); consent answers " << played.consentAnswers
        << "; other taps " << played.otherTaps << "; level choice over a running play " << played.playsLeftRunning
        << "\n";
    out << "Services (well / badly / late):";
    // Relies on the kinds being numbered from 0 without gaps, with Count after the last.
    for (int kind = 0; kind < static_cast<int>(AccountAnswers::Kind::Count); ++kind) {
        const auto typed = static_cast<AccountAnswers::Kind>(kind);
        out << (kind == 0 ? " " : ", ") << AccountAnswers::NameOf(typed) << " "
            << answers_.Count(typed, AccountAnswers::Fate::Well) << "/"
            << answers_.Count(typed, AccountAnswers::Fate::Badly) << "/"
            << answers_.Count(typed, AccountAnswers::Fate::Late);
    }
    out << "\nCoins: the wallet holds " << Balance() << ", the ledger expects " << ledger_.Expected()
        << "; the finishes credited " << ledger_.Credited() << " in all\n";
    meter_.Print(out);
    out << "Error lines: " << log_.Errors()
        << " (Google sign-in faults: " << log_.ErrorsOf(SoakLog::Caused::GoogleSignInFault) << " lines for "
        << log_.CausedOf(SoakLog::Caused::GoogleSignInFault) << " caused)\n";
}

} // namespace Testing::Soak
