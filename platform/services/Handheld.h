#pragma once

namespace Services {

/// The engine's generic handheld feedback on phones: the platform's default
/// short vibration. Phone players provide it; desktops do not.
class Handheld {
public:
    virtual ~Handheld() = default;
    virtual void Vibrate() = 0;
};

} // namespace Services
