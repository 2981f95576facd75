#pragma once

#include "gameplay/Guid/GuidAsset.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace Game::Mechanics::Guid {

/// A list of identities, usable inside authored data, with its set view.
class GuidAssetList {
public:
    using Set = std::unordered_set<GuidAssetRef>; // hashed and compared by the asset itself

    // Authored.
    std::vector<GuidAssetRef> guidAssets;

    const std::vector<GuidAssetRef>& GuidAssets() const { return guidAssets; }
    /// The identities as a set, built on the first read from the list as it
    /// was then; later reads give that same set even if the list changed.
    const Set& GuidSet() const;
    /// Every identity of this list is in `compareTo` (duplicates count once;
    /// an empty list is a subset of every list).
    bool IsSubsetOf(const GuidAssetList& compareTo) const;

private:
    mutable std::optional<Set> guidSet;
};

} // namespace Game::Mechanics::Guid
