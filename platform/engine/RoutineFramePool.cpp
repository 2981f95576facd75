/*
 * Keeps released frames on per-thread linked lists, one for each 64-byte size class, and reuses
 * them before asking the heap. Both calls work out the class from the size, so a frame must be
 * released with the size it was allocated with. Larger frames, and all frames when
 * POUNCE_PLAIN_FRAMES is defined, go straight to the heap.
 */
#include "platform/engine/RoutineFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define POUNCE_PLAIN_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POUNCE_PLAIN_FRAMES 1
#endif
#endif

namespace Engine {
namespace {

#ifndef POUNCE_PLAIN_FRAMES
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64; // frames up to 4 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};

    // Idle blocks return to the heap when their thread ends.
    ~FreeLists() {
        for (FreeBlock*& head : heads) {
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }
};

thread_local FreeLists freeLists;

// Rounds up: 64 bytes give class 0, 65 give class 1.
std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}
#endif

} // namespace

bool RoutineFramePool::Recycles() {
#ifndef POUNCE_PLAIN_FRAMES
    return true;
#else
    return false;
#endif
}

void* RoutineFramePool::Allocate(std::size_t size) {
#ifndef POUNCE_PLAIN_FRAMES
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        if (FreeBlock* block = freeLists.heads[sizeClass]) {
            freeLists.heads[sizeClass] = block->next;
            return block;
        }
        // Takes the full size of the class, 128 bytes for a request of 100, so the block can later
        // serve any frame of that class.
        return ::operator new((sizeClass + 1) * kGranule);
    }
#endif
    return ::operator new(size);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
#ifndef POUNCE_PLAIN_FRAMES
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        // The link is written into the dead frame itself, so the list needs no memory of its own.
        auto* block = static_cast<FreeBlock*>(frame);
        block->next = freeLists.heads[sizeClass];
        freeLists.heads[sizeClass] = block;
        return;
    }
#else
    (void)size;
#endif
    ::operator delete(frame);
}

} // namespace Engine
