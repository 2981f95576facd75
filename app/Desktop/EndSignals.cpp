#include "app/Desktop/EndSignals.h"

#include "platform/engine/Log.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <semaphore.h>
#include <string>

namespace Game {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, so lock-free: nothing else is safe there.
std::atomic<int> asked{0};
static_assert(std::atomic<int>::is_always_lock_free);
// The signals noted so far, one bit each: the second of a kind ends the process.
std::atomic<unsigned> noted{0};
std::atomic<bool> told{false};
std::atomic<EndSignals::LastWords> lastWordsSaid{nullptr};
std::atomic<bool> watched{false};
std::atomic<bool> watchEnds{false};

// sem_post is the handler's one way to wake a thread.
// Never destroyed: a watch may still wait on it while the process exits.
struct Semaphore {
    Semaphore() { sem_init(&semaphore, 0, 0); }
    sem_t semaphore{};
} woken;

void NoteTheEnd(int signal) {
    const int reason = errno; // the interrupted code may be about to read it
    const unsigned bit = 1u << static_cast<unsigned>(signal);
    if (noted.fetch_or(bit) & bit) {
        if (const EndSignals::LastWords lastWords = lastWordsSaid.load()) {
            lastWords();
        }
        // Delivered once this handler returns: the ordinary end.
        struct sigaction ordinary {};
        ordinary.sa_handler = SIG_DFL;
        sigemptyset(&ordinary.sa_mask);
        sigaction(signal, &ordinary, nullptr);
        raise(signal);
        return;
    }
    asked.store(signal);
    sem_post(&woken.semaphore);
    errno = reason;
}

const char* NameOf(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

} // namespace

void EndSignals::Catch(LastWords lastWords) {
    lastWordsSaid.store(lastWords);
    struct sigaction action {};
    action.sa_handler = NoteTheEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
}

bool EndSignals::EndAsked() {
    const int signal = asked.load();
    if (signal == 0) {
        return false;
    }
    if (!told.exchange(true)) {
        Engine::Log::Info(std::string(NameOf(signal)) + " asks the game to end: the play's points are credited");
    }
    return true;
}

EndSignals::Watch::Watch(std::function<void()> onEnd) {
    [[maybe_unused]] const bool first = !watched.exchange(true);
    assert(first && "one Watch at a time");
    watchEnds.store(false);
    thread_ = std::thread([onEnd = std::move(onEnd)] {
        for (;;) {
            while (sem_wait(&woken.semaphore) != 0 && errno == EINTR) {
            }
            if (watchEnds.load()) {
                return;
            }
            if (EndAsked()) { // else a wake left over from an earlier watch's end
                onEnd();
            }
        }
    });
}

EndSignals::Watch::~Watch() {
    watchEnds.store(true);
    sem_post(&woken.semaphore);
    thread_.join();
    watched.store(false);
}

} // namespace Game
