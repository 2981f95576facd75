#pragma once

namespace Engine::Web {

/// Keeps the screen on (the Screen Wake Lock API) while held; the browser
/// drops the lock whenever the page is hidden, and it is taken again when
/// the page shows while still held. Silently nothing where the browser
/// has no wake lock.
class WakeLock {
public:
    WakeLock() = default;
    ~WakeLock();
    WakeLock(const WakeLock&) = delete;
    WakeLock& operator=(const WakeLock&) = delete;

    /// Takes or releases the lock; repeating the same wish does nothing.
    void Hold(bool held);
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

} // namespace Engine::Web
