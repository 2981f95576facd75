#pragma once

#include <cstddef>

namespace Testing {

/// Counts calls of the global operator new made by this thread while a
/// counting scope is open. Link AllocationCounter.cpp into the test program.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    std::size_t Count() const;

private:
    std::size_t start_;
};

} // namespace Testing
