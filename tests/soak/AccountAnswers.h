#pragma once

#include "tests/soak/CoinLedger.h"
#include "tests/soak/SoakLog.h"
#include "tests/support/AccountServices.h"

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Testing::Soak {

/// The far side of the fake account services: every request the game makes
/// (a Google or Apple sign-in, the cloud sign-in, a balance written, read
/// or removed) is answered after a while, well, badly (a fault or a
/// cancellation) or late (a minute or so on, across plays and scene
/// loads), sometimes from a thread of its own. The cloud keeps what was
/// written per user, so a later sign-in brings it back.
///
/// An answer that changes the wallet (a balance read, a removal) waits for
/// a quiet moment, when no play or finish can credit coins in the same
/// frames, so that the ledger knows which came first. The others come when
/// they come: a sign-in may end in the middle of a play and open the level
/// choice over it, as on a phone.
class AccountAnswers {
public:
    enum class Kind { GoogleSignIn, CloudSignIn, Write, Read, Removal, AppleLogin, AppleState, Count };
    enum class Fate { Well, Badly, Late };

    AccountAnswers(AccountServices& services, std::mt19937& random, CoinLedger& ledger, SoakLog& log)
        : services_(services), random_(random), ledger_(ledger), log_(log) {}

    /// Notes new requests and answers those due by `now` (unscaled
    /// seconds); `quiet` says whether coins can be credited in the next
    /// frames (asked only when it matters). True when an answer may change
    /// the wallet.
    bool Answer(double now, const std::function<bool()>& quiet);
    /// Everything still waiting is due now: the session is ending.
    void DueNow(double now);
    bool Waiting() const { return !pending_.empty(); }

    /// How many requests of a kind met each fate.
    int Count(Kind kind, Fate fate) const {
        return counts_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(fate)];
    }
    static const char* NameOf(Kind kind);

private:
    struct Pending {
        Kind kind;
        int index;
        double due;
        bool well;
    };

    void NoteNew(double now);
    void Note(Kind kind, int index, double now);
    void Forget();
    static bool NeedsQuiet(const Pending& pending);
    void Deliver(const Pending& pending);
    void DeliverGoogle(const Pending& pending);
    void DeliverCloudSignIn(const Pending& pending);
    void DeliverWrite(const Pending& pending);
    void DeliverRead(const Pending& pending);
    void DeliverRemoval(const Pending& pending);
    void DeliverApple(const Pending& pending);
    FakeAppleSignInClient* AppleClient() const;
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    AccountServices& services_;
    std::mt19937& random_;
    CoinLedger& ledger_;
    SoakLog& log_;
    std::vector<Pending> pending_;
    std::size_t googleSeen_ = 0;
    std::size_t signInsSeen_ = 0;
    std::size_t requestsSeen_ = 0;
    std::size_t appleLoginsSeen_ = 0;
    std::size_t appleStatesSeen_ = 0;
    /// The cloud's balance per user id, as written.
    std::map<std::string, double> balances_;
    std::array<std::array<int, 3>, static_cast<std::size_t>(Kind::Count)> counts_{};
};

} // namespace Testing::Soak
