/*
 * Checks that a list of identities builds its set once and compares sets by the asset objects
 * themselves.
 */
#include "gameplay/Guid/GuidAssetList.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Game::Mechanics::Guid;

// Each call makes a new identity, even for a name used before.
GuidAssetRef Asset(const char* name) {
    return std::make_shared<GuidAsset>(name);
}

TEST(GuidAssetListTest, TheSetIsBuiltOnTheFirstReadAndKeptAfterwards) {
    const GuidAssetRef mouse = Asset("mouse");
    GuidAssetList list;
    // The same asset listed twice counts once in the set.
    list.guidAssets = {mouse, mouse};
    EXPECT_EQ(list.GuidSet().size(), 1u);
    list.guidAssets.push_back(Asset("fish"));
    EXPECT_EQ(list.GuidSet().size(), 1u) << "later changes of the list do not show";
    EXPECT_EQ(list.GuidAssets().size(), 3u);
}

TEST(GuidAssetListTest, IsSubsetOfComparesTheIdentitiesThemselves) {
    const GuidAssetRef mouse = Asset("mouse");
    const GuidAssetRef fish = Asset("fish");
    struct Case {
        std::vector<GuidAssetRef> mine;
        std::vector<GuidAssetRef> theirs;
        bool subset;
    };
    // An empty list is a subset of everything, while repeats and order do not matter. In the last
    // case the names match but the assets differ, so it is no subset.
    const Case cases[] = {
        {{}, {}, true},
        {{}, {mouse}, true},
        {{mouse}, {mouse, fish}, true},
        {{mouse, mouse, fish}, {fish, mouse}, true},
        {{mouse, fish}, {mouse}, false},
        {{mouse}, {}, false},
        {{mouse}, {Asset("mouse")}, false},
    };
    for (const Case& c : cases) {
        GuidAssetList mine;
        mine.guidAssets = c.mine;
        GuidAssetList theirs;
        theirs.guidAssets = c.theirs;
        EXPECT_EQ(mine.IsSubsetOf(theirs), c.subset) << c.mine.size() << " in " << c.theirs.size();
    }
}

} // namespace
