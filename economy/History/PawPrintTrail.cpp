#include "economy/History/PawPrintTrail.h"

#include <cassert>

namespace Game::Mechanics::History {

void PawPrintTrail::Add(const PawPrint& print) {
    if (++passed_ < stride_) {
        return;
    }
    if (prints_.size() == kMostPrints) {
        // Keeps the second of every two, so that the newest stays; this
        // print came one old stride after it, half the new one.
        std::size_t kept = 0;
        for (std::size_t i = 1; i < prints_.size(); i += 2) {
            prints_[kept++] = prints_[i];
        }
        prints_.resize(kept);
        passed_ = stride_;
        stride_ *= 2;
        return;
    }
    passed_ = 0;
    assert(prints_.size() < prints_.capacity()); // the room made at the start
    prints_.push_back(print);
}

void PawPrintTrail::Clear() {
    prints_.clear();
    stride_ = 1;
    passed_ = 0;
}

} // namespace Game::Mechanics::History
