#pragma once

#include <memory>

namespace Engine {

/// A data asset: a named, read-only record authored beside the code and
/// shared by everything that refers to it. Two references denote the same
/// asset only when they point at the same record.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace Engine
