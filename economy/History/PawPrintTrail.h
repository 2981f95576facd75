#pragma once

#include "economy/History/PawPrint.h"

#include <cstddef>
#include <vector>

namespace Game::Mechanics::History {

/// The paw prints of one play, in the order they came, at most kMostPrints
/// of them, in room made once: keeping a print takes nothing from the heap.
///
/// Every print is kept until the room is full; then every other one is let
/// go and from then on only every other print is kept (every fourth after
/// the next time, and so on), so that a long play is kept evenly from its
/// start to its end rather than cut off.
class PawPrintTrail {
public:
    static constexpr std::size_t kMostPrints = 512;

    PawPrintTrail() { prints_.reserve(kMostPrints); }

    void Add(const PawPrint& print);
    /// Empty again, every print kept as it comes.
    void Clear();
    const std::vector<PawPrint>& Prints() const { return prints_; }

private:
    std::vector<PawPrint> prints_;
    /// One print kept of every `stride_` that come.
    std::size_t stride_ = 1;
    /// Come since the last one kept.
    std::size_t passed_ = 0;
};

} // namespace Game::Mechanics::History
