#pragma once

namespace Engine {
class World;
}

namespace Testing::Soak {

/// What the World holds at one moment, and the process's memory.
struct WorldCensus {
    long objects = 0;
    long components = 0;
    long routines = 0;
    long tweens = 0;
    /// Handlers on every event of the game's components and controls.
    long handlers = 0;
    /// Work waiting for the main thread.
    long queued = 0;
    /// Resident memory (/proc/self/statm) and the heap in use, in KiB: the
    /// sanitizer's count of live allocations under AddressSanitizer (freed
    /// blocks it holds back do not count), the C library's otherwise.
    long residentKiB = 0;
    long heapKiB = 0;

    static WorldCensus Of(Engine::World& world);
};

} // namespace Testing::Soak
