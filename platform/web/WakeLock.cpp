#include "platform/web/WakeLock.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

EM_JS(void, WantWakeLock, (int wanted), {
    if (!navigator.wakeLock) {
        return;
    }
    let lock = Module.pounceWakeLock;
    if (!lock) {
        lock = Module.pounceWakeLock = {wanted : false, sentinel : null};
        const take = () => {
            if (!lock.wanted || lock.sentinel || document.visibilityState != "visible") {
                return;
            }
            navigator.wakeLock.request("screen").then(
                (sentinel) => {
                    lock.sentinel = sentinel;
                    sentinel.addEventListener("release", () => { lock.sentinel = null; });
                    if (!lock.wanted) {
                        sentinel.release();
                    }
                },
                (error) => console.info("The screen may dim: " + error));
        };
        lock.take = take;
        document.addEventListener("visibilitychange", take);
    }
    lock.wanted = wanted != 0;
    if (lock.wanted) {
        lock.take();
    } else if (lock.sentinel) {
        lock.sentinel.release();
    }
});

} // namespace

WakeLock::~WakeLock() {
    Hold(false);
}

void WakeLock::Hold(bool held) {
    if (held != held_) {
        held_ = held;
        WantWakeLock(held ? 1 : 0);
    }
}

} // namespace Engine::Web
