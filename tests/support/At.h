#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace Testing {

/// The element at `index` of a list a fake keeps, for a test that tells
/// the fake which of its requests to answer (checked in debug builds).
template <class T>
T& At(std::vector<T>& list, int index) {
    assert(index >= 0 && static_cast<std::size_t>(index) < list.size());
    return list[static_cast<std::size_t>(index)];
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    assert(index >= 0 && static_cast<std::size_t>(index) < list.size());
    return list[static_cast<std::size_t>(index)];
}

} // namespace Testing
