#include "app/Desktop/EndSignals.h"

#include "platform/engine/Log.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

namespace Game {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, so lock-free: nothing else is safe there.
std::atomic<int> asked{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<bool> told{false};

void NoteTheEnd(int signal) {
    asked.store(signal);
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

void EndSignals::Catch() {
    struct sigaction action {};
    action.sa_handler = NoteTheEnd;
    sigemptyset(&action.sa_mask);
    // The second one of a kind takes its ordinary course.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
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

} // namespace Game
