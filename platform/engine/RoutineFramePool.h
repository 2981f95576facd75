#pragma once

#include <cstddef>

namespace Engine {

/// Memory for coroutine frames, recycled by size class so that routines
/// started and ended over and over stop touching the heap once warmed up.
/// A class that runs dry doubles the frames it has (in blocks of at most
/// 64 KiB), so that a play whose routines alive at once creep up to a new
/// most touches the heap rarely, and frames made together lie together.
/// Per thread; routines only run on the main thread. Sanitizer builds use
/// the plain heap so that use-after-free stays visible.
class RoutineFramePool {
public:
    /// False in sanitizer builds, where every frame comes from the heap.
    static bool Recycles();
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

} // namespace Engine
