/*
 * Runs an Xvfb server as a child process and learns its display number through a pipe, so the
 * constructor blocks until the number has come or the pipe has closed. Lose kills and reaps the
 * child and forgets its id, which makes a second call, or the destructor after it, do nothing.
 */
#include "tests/e2e/VirtualDisplay.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {

VirtualDisplay::VirtualDisplay() {
    // Xvfb writes the number it took to -displayfd once it takes clients,
    // so nothing here waits on a clock or guesses a free number.
    int ready[2];
    if (::pipe(ready) != 0) {
        return;
    }
    const std::string readyFile = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",    "-displayfd", readyFile.c_str(), "-nolisten", "tcp",
                          "-screen", "0",          "1280x1024x24",    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
        server_ = -1;
        ::close(ready[0]);
        return;
    }
    std::string number;
    char c = 0;
    // The parent's own write end must be closed before this loop: read reports the end only when
    // no writer is left, so a server that exits without a number ends the wait.
    while (::read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(ready[0]);
    if (!number.empty()) {
        name_ = ":" + number;
    }
}

VirtualDisplay::~VirtualDisplay() {
    Lose();
}

void VirtualDisplay::Lose() {
    if (server_ > 0) {
        ::kill(server_, SIGKILL);
        ::waitpid(server_, nullptr, 0);
        server_ = -1;
    }
}

} // namespace Testing
