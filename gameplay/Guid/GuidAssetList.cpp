/*
 * Builds the set on first use and keeps it, then tests for a subset by looking up each of this
 * list's identities in the other list's set.
 */
#include "gameplay/Guid/GuidAssetList.h"

#include <algorithm>

namespace Game::Mechanics::Guid {

const GuidAssetList::Set& GuidAssetList::GuidSet() const {
    if (!guidSet) {
        guidSet.emplace(guidAssets.begin(), guidAssets.end());
    }
    return *guidSet;
}

bool GuidAssetList::IsSubsetOf(const GuidAssetList& compareTo) const {
    const Set& other = compareTo.GuidSet();
    const Set& mine = GuidSet();
    return std::all_of(mine.begin(), mine.end(), [&](const GuidAssetRef& guid) { return other.count(guid) > 0; });
}

} // namespace Game::Mechanics::Guid
