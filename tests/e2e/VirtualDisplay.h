#pragma once

#include <string>
#include <sys/types.h>

namespace Testing {

/// An X server of the test's own (Xvfb, at a display number it picks free),
/// which the test can take away under a game, as a logout does.
class VirtualDisplay {
public:
    VirtualDisplay();
    /// A server still running is stopped.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", or empty when no server could start.
    const std::string& Name() const { return name_; }
    /// The server goes at once, every client's connection with it.
    void Lose();

private:
    pid_t server_ = -1;
    std::string name_;
};

} // namespace Testing
