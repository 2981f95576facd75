#include "platform/engine/RoutineFramePool.h"

#include <algorithm>
#include <array>
#include <cstddef>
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
// A class that runs dry takes as many frames again as it has made, in one
// block, up to this many bytes at a time.
constexpr std::size_t kLargestBlock = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// The head of a block of frames, as aligned as the heap's blocks are, so
/// that the frames after it are too.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHead {
    BlockHead* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> made{};
    BlockHead* blocks = nullptr;
    std::size_t out = 0; // frames in use

    ~FreeLists() {
        // A routine of an object with static storage may end after the
        // thread's storage: its frame must stay, and the process's end
        // takes the blocks back.
        if (out > 0) {
            return;
        }
        while (blocks) {
            BlockHead* next = blocks->next;
            ::operator delete(blocks);
            blocks = next;
        }
    }

    /// Makes the class's next block of frames and lists them free.
    void Grow(std::size_t sizeClass) {
        const std::size_t frameBytes = (sizeClass + 1) * kGranule;
        const std::size_t count = std::clamp(made[sizeClass], std::size_t{1}, kLargestBlock / frameBytes);
        auto* block = static_cast<BlockHead*>(::operator new(sizeof(BlockHead) + count * frameBytes));
        block->next = blocks;
        blocks = block;
        std::byte* frames = reinterpret_cast<std::byte*>(block + 1);
        for (std::size_t i = count; i-- > 0;) {
            auto* frame = reinterpret_cast<FreeBlock*>(frames + i * frameBytes);
            frame->next = heads[sizeClass];
            heads[sizeClass] = frame;
        }
        made[sizeClass] += count;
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
        if (!freeLists.heads[sizeClass]) {
            freeLists.Grow(sizeClass);
        }
        FreeBlock* frame = freeLists.heads[sizeClass];
        freeLists.heads[sizeClass] = frame->next;
        ++freeLists.out;
        return frame;
    }
#endif
    return ::operator new(size);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
#ifndef POUNCE_PLAIN_FRAMES
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        auto* block = static_cast<FreeBlock*>(frame);
        block->next = freeLists.heads[sizeClass];
        freeLists.heads[sizeClass] = block;
        --freeLists.out;
        return;
    }
#else
    (void)size;
#endif
    ::operator delete(frame);
}

} // namespace Engine
