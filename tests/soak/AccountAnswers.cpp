/*
 * Plays the remote end of the account services in a soak run. Each call to Answer first scans the
 * fakes' request lists for new entries, draws a fate and a due time for each and queues them, then
 * delivers those that are due by calling back into the fakes. A queued answer refers to its
 * request by its index in the fake's list, so the lists are emptied only when the queue is.
 * Deliveries that affect the wallet also update the ledger, so that it holds the balance the game
 * should end up with.
 */
#include "tests/soak/AccountAnswers.h"

#include "tests/support/OtherThread.h"

#include <optional>
#include <string_view>

namespace Testing::Soak {
namespace {

using Request = FakeCloud::Request;

constexpr double kWellShare = 0.6;
constexpr double kBadlyShare = 0.2; // the rest is late
constexpr double kOtherThreadShare = 0.25;
constexpr const char* kGoogleUser = "google-user";
constexpr const char* kAppleUser = "apple-user";

/// The user id of a path "/users/<id>/...".
std::string UserInPath(std::string_view path) {
    constexpr std::string_view kUsers = "/users/";
    if (path.substr(0, kUsers.size()) != kUsers) {
        return {};
    }
    path.remove_prefix(kUsers.size());
    return std::string(path.substr(0, path.find('/')));
}

AccountAnswers::Kind KindOf(Request::Kind kind) {
    switch (kind) {
    case Request::Kind::Set:
        return AccountAnswers::Kind::Write;
    case Request::Kind::Get:
        return AccountAnswers::Kind::Read;
    // Remove leaves the switch for the return below, so the function returns a value on every path
    // without needing a default case.
    case Request::Kind::Remove:
        break;
    }
    return AccountAnswers::Kind::Removal;
}

} // namespace

const char* AccountAnswers::NameOf(Kind kind) {
    // The names follow the order of the Kind enumerators, and Count itself has none, so it must
    // not be passed.
    static constexpr const char* kNames[] = {"Google sign-ins", "cloud sign-ins", "balance writes", "balance reads",
                                             "removals",        "Apple sign-ins", "Apple checks"};
    return kNames[static_cast<std::size_t>(kind)];
}

bool AccountAnswers::Answer(double now, const std::function<bool()>& quiet) {
    NoteNew(now);
    bool changed = false;
    // Filled at most once per call, and only when a due answer needs quiet. The skip test below
    // reads it only for such answers, so it is set by then.
    std::optional<bool> isQuiet;
    for (std::size_t i = 0; i < pending_.size();) {
        // A copy, because the entry is erased before it is delivered, perhaps on another thread.
        const Pending pending = pending_[i];
        if (pending.due <= now && NeedsQuiet(pending) && !isQuiet) {
            isQuiet = quiet();
        }
        // One answer that changes the wallet a frame, and only when quiet.
        if (pending.due > now || (NeedsQuiet(pending) && (!*isQuiet || changed))) {
            ++i;
            continue;
        }
        // The index stays put after an erase, as the next entry has moved into this place.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        changed = changed || NeedsQuiet(pending);
        if (Chance(kOtherThreadShare)) {
            OnOtherThread([this, pending] { Deliver(pending); });
        } else {
            Deliver(pending);
        }
    }
    if (pending_.empty()) {
        Forget();
    }
    return changed;
}

// New requests are noted first so that they are brought forward too. Nothing is delivered here:
// Answer must still be called, repeatedly if several answers need quiet, since it lets just one of
// those through per call.
void AccountAnswers::DueNow(double now) {
    NoteNew(now);
    for (Pending& pending : pending_) {
        pending.due = now;
    }
}

// Each counter tells how many entries of its list have been noted, so a request is queued once
// however often this runs.
void AccountAnswers::NoteNew(double now) {
    for (; googleSeen_ < services_.google.requests.size(); ++googleSeen_) {
        Note(Kind::GoogleSignIn, static_cast<int>(googleSeen_), now);
    }
    for (; signInsSeen_ < services_.cloud.signIns.size(); ++signInsSeen_) {
        Note(Kind::CloudSignIn, static_cast<int>(signInsSeen_), now);
    }
    for (; requestsSeen_ < services_.cloud.requests.size(); ++requestsSeen_) {
        Note(KindOf(services_.cloud.requests[requestsSeen_].kind), static_cast<int>(requestsSeen_), now);
    }
    if (FakeAppleSignInClient* apple = AppleClient()) {
        for (; appleLoginsSeen_ < apple->logins.size(); ++appleLoginsSeen_) {
            Note(Kind::AppleLogin, static_cast<int>(appleLoginsSeen_), now);
        }
        for (; appleStatesSeen_ < apple->stateQueries.size(); ++appleStatesSeen_) {
            Note(Kind::AppleState, static_cast<int>(appleStatesSeen_), now);
        }
    }
}

void AccountAnswers::Note(Kind kind, int index, double now) {
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    // A roll of 0.7 is not below 0.6 but is below 0.8, so it means Badly.
    const Fate fate = roll < kWellShare ? Fate::Well : roll < kWellShare + kBadlyShare ? Fate::Badly : Fate::Late;
    const double wait = fate == Fate::Late ? std::uniform_real_distribution<double>(10.0, 90.0)(random_)
                                           : std::uniform_real_distribution<double>(0.05, 1.5)(random_);
    // Half of the late answers succeed, which brings the successes to 0.6 + 0.2 * 0.5 = 0.7 of all
    // requests. The count below goes by the drawn fate, so a late failure counts as late.
    pending_.push_back({kind, index, now + wait, fate == Fate::Well || (fate == Fate::Late && Chance(0.5))});
    ++counts_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(fate)];
}

void AccountAnswers::Forget() {
    // Every request is answered: the fakes need not keep them any longer.
    services_.google.requests.clear();
    services_.cloud.signIns.clear();
    services_.cloud.requests.clear();
    // The counters must return to zero together with the lists. One left at 3 would make the next
    // three requests go unnoticed.
    googleSeen_ = signInsSeen_ = requestsSeen_ = 0;
    if (FakeAppleSignInClient* apple = AppleClient()) {
        apple->logins.clear();
        apple->stateQueries.clear();
    }
    appleLoginsSeen_ = appleStatesSeen_ = 0;
}

// Outcome plays no part here: a failed read waits for quiet as well, and a failed removal has to,
// since it still empties the ledger.
bool AccountAnswers::NeedsQuiet(const Pending& pending) {
    return pending.kind == Kind::Read || pending.kind == Kind::Removal;
}

void AccountAnswers::Deliver(const Pending& pending) {
    switch (pending.kind) {
    case Kind::GoogleSignIn:
        return DeliverGoogle(pending);
    case Kind::CloudSignIn:
        return DeliverCloudSignIn(pending);
    case Kind::Write:
        return DeliverWrite(pending);
    case Kind::Read:
        return DeliverRead(pending);
    case Kind::Removal:
        return DeliverRemoval(pending);
    // Both Apple kinds end up here and are told apart in DeliverApple.
    default:
        return DeliverApple(pending);
    }
}

void AccountAnswers::DeliverGoogle(const Pending& pending) {
    FakeGoogleSignIn& google = services_.google;
    if (pending.well) {
        google.Succeed(pending.index);
        return;
    }
    // The three ways to fail are equally likely. The two faults are put down in the log as caused
    // on purpose, the cancellation is not.
    switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
    case 0:
        log_.Cause(SoakLog::Caused::GoogleSignInFault);
        return google.Fail(pending.index, Services::GoogleSignInStatus::NetworkError, "the network is down");
    case 1:
        log_.Cause(SoakLog::Caused::GoogleSignInFault);
        return google.FailWithoutInner(pending.index, "no answer");
    default:
        return google.Cancel(pending.index); // the player backed out
    }
}

void AccountAnswers::DeliverCloudSignIn(const Pending& pending) {
    FakeCloud& cloud = services_.cloud;
    if (pending.well) {
        // The provider decides the user, so Google and Apple sign-ins keep separate balances in
        // the cloud.
        const bool apple =
            cloud.signIns[static_cast<std::size_t>(pending.index)].credential.ProviderId() == "apple.com";
        cloud.SucceedSignIn(pending.index, apple ? kAppleUser : kGoogleUser);
        return;
    }
    switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
    case 0:
        return cloud.FailSignIn(pending.index, Services::AuthErrorCode::InvalidCredential, "the token was refused");
    case 1:
        return cloud.FailSignInWithoutCode(pending.index, "no answer");
    default:
        return cloud.CancelSignIn(pending.index);
    }
}

void AccountAnswers::DeliverWrite(const Pending& pending) {
    FakeCloud& cloud = services_.cloud;
    // A failed write leaves the stored balance as it was, so a later read returns the older value.
    if (!pending.well) {
        return cloud.FailWrite(pending.index);
    }
    const Request& request = cloud.requests[static_cast<std::size_t>(pending.index)];
    balances_[UserInPath(request.path)] = request.value.get<double>();
    cloud.SucceedWrite(pending.index);
}

void AccountAnswers::DeliverRead(const Pending& pending) {
    FakeCloud& cloud = services_.cloud;
    if (!pending.well) {
        return Chance(0.5) ? cloud.FailRead(pending.index) : cloud.CancelRead(pending.index);
    }
    const auto balance = balances_.find(UserInPath(cloud.requests[static_cast<std::size_t>(pending.index)].path));
    if (balance == balances_.end()) {
        return cloud.SucceedRead(pending.index, nullptr); // a user new to the cloud
    }
    // A stored zero is still sent to the game, but leaves the ledger alone.
    if (balance->second > 0.0) {
        // The detour through float rounds the expected balance to single precision: 16777217 would
        // be expected as 16777216.
        ledger_.Replace(static_cast<float>(balance->second)); // the cloud's balance wins
    }
    cloud.SucceedRead(pending.index, balance->second);
}

void AccountAnswers::DeliverRemoval(const Pending& pending) {
    FakeCloud& cloud = services_.cloud;
    // Removed or not, the account's coins go.
    ledger_.Replace(0.0);
    if (!pending.well) {
        // The cloud's stored balance survives a failed removal, so a later read for that user can
        // bring the coins back.
        return cloud.FailWrite(pending.index);
    }
    balances_.erase(UserInPath(cloud.requests[static_cast<std::size_t>(pending.index)].path));
    cloud.SucceedWrite(pending.index);
}

void AccountAnswers::DeliverApple(const Pending& pending) {
    // The pointer needs no check because Apple answers are queued only after a client was found.
    FakeAppleSignInClient& apple = *AppleClient();
    if (pending.kind == Kind::AppleLogin) {
        return pending.well ? apple.AnswerLogin(pending.index, FakeAppleSignInClient::MakeCredential())
                            : apple.FailLogin(pending.index, Services::AppleAuthorizationErrorCode::Canceled);
    }
    return pending.well ? apple.AnswerState(pending.index, Services::AppleCredentialState::Authorized)
                        : apple.FailState(pending.index);
}

FakeAppleSignInClient* AccountAnswers::AppleClient() const {
    // The count is checked first, so the last client is asked for only once one has been made.
    return services_.apple.clientsMade > 0 ? &services_.apple.LastClient() : nullptr;
}

} // namespace Testing::Soak
