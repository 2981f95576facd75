#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
// A number rather than a flag, so that closing a nested counter leaves the outer one counting.
thread_local int openCounters = 0;
} // namespace

void* operator new(std::size_t size) {
    if (openCounters > 0) {
        ++allocations;
    }
    // malloc(0) may return null, which would pass for a failure.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The standard library asks for some memory without exceptions (a stable
// sort's buffer); that memory is freed by the delete below, so it comes
// from the same heap, and is counted as any other.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (openCounters > 0) {
        ++allocations;
    }
    return std::malloc(size ? size : 1);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace Testing {

AllocationCounter::AllocationCounter() : start_(allocations) {
    ++openCounters;
}
AllocationCounter::~AllocationCounter() {
    --openCounters;
}
std::size_t AllocationCounter::Count() const {
    return allocations - start_;
}

} // namespace Testing
