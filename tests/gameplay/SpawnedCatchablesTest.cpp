/*
 * Checks that a list of spawned catchables keeps its spawn order while entries are removed, added
 * again, destroyed and cleared. The fixture makes twelve catchables and an empty list; Listed
 * reads the list back by iterating it, and Pick builds the expected sequence from indices. The
 * single test runs as one chain, so each step starts from what the previous one left.
 */
#include "gameplay/SpawnedCatchables.h"

#include "gameplay/CatchableObject.h"
#include "tests/support/WorldFixture.h"

#include <vector>

namespace {

using Game::Mechanics::GamePlay::CatchableObject;
using Game::Mechanics::GamePlay::SpawnedCatchables;

class SpawnedCatchablesTest : public Testing::WorldFixture {
protected:
    SpawnedCatchablesTest() {
        for (int i = 0; i < 12; ++i) {
            catchables.push_back(&Make("catchable").AddComponent<CatchableObject>());
        }
    }
    std::vector<CatchableObject*> Listed() const {
        std::vector<CatchableObject*> listed;
        // Goes through the list's own iteration, which is where holes and destroyed entries have
        // to be skipped.
        for (const auto& catchable : list) {
            listed.push_back(catchable.Get());
        }
        return listed;
    }
    std::vector<CatchableObject*> Pick(std::initializer_list<int> indices) const {
        std::vector<CatchableObject*> picked;
        for (const int i : indices) {
            picked.push_back(catchables[static_cast<std::size_t>(i)]);
        }
        return picked;
    }

    std::vector<CatchableObject*> catchables;
    SpawnedCatchables list;
};

TEST_F(SpawnedCatchablesTest, KeepsTheSpawnOrderThroughRemovalsAndTheirSqueezingOut) {
    for (CatchableObject* catchable : catchables) {
        list.Add(*catchable);
    }
    // Seven of twelve out: enough holes to be squeezed out on the way.
    for (const int i : {0, 3, 4, 7, 8, 10, 11}) {
        list.Remove(*catchables[static_cast<std::size_t>(i)]);
    }
    list.Remove(*catchables[3]); // not listed any more: nothing happens
    EXPECT_EQ(Listed(), Pick({1, 2, 5, 6, 9}));
    EXPECT_EQ(list.front(), catchables[1]);

    list.Add(*catchables[0]);
    // The order goes from 1, 2, 5, 6, 9, 0 to 1, 5, 6, 9, 0, 2, and removing 5 leaves 1, 6, 9, 0,
    // 2.
    list.Add(*catchables[2]); // listed already: moves to the end
    list.Remove(*catchables[5]);
    EXPECT_EQ(Listed(), Pick({1, 6, 9, 0, 2}));

    // Destroyed without being removed from the list first.
    world.Destroy(catchables[6]->GetGameObject());
    Step();
    EXPECT_EQ(Listed(), Pick({1, 9, 0, 2})) << "a destroyed catchable is skipped";
    list.Clear();
    EXPECT_TRUE(list.empty());
    list.Add(*catchables[9]);
    EXPECT_EQ(Listed(), Pick({9}));
}

} // namespace
