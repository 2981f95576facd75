/*
 * Plays a small world twice from one seed and once from another, and compares the end states: the
 * first two must match and the third must differ. The draws come from the shared Random, so
 * PlaySeeded seeds it before it fills a fresh world and steps it by frames of fixed length. The
 * state is one string per root object with its name and position, so the order of the roots counts
 * too.
 */
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Random;

/// Wanders by random steps, rests for random spells in a routine, and now and
/// then hands its place to a newcomer: random draws, routines, creation and
/// destruction all interleaved.
class Wanderer : public Engine::Component {
protected:
    void OnFirstFrame() override { StartRoutine(Rest()); }
    void OnFrame() override {
        // A resting wanderer draws nothing here, so the timing of the routines also decides which
        // draw goes to whom.
        if (resting_) {
            return;
        }
        auto& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() +
                                   Engine::Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
        if (Random::Range(0, 50) == 0) {
            GetWorld().CreateObject("newcomer").AddComponent<Wanderer>();
            GetWorld().Destroy(GetGameObject());
        }
    }

private:
    Engine::Routine Rest() {
        for (;;) {
            co_await Engine::WaitForSeconds{Random::Range(0.0f, 0.3f)};
            // Flips after each wait. The flag starts false, so a wanderer moves during its first
            // spell and rests during the second.
            resting_ = !resting_;
        }
    }
    bool resting_ = false;
};

std::vector<std::string> PlaySeeded(std::uint64_t seed) {
    Random::Seed(seed);
    Engine::World world;
    for (int i = 0; i < 10; ++i) {
        world.CreateObject("wanderer").AddComponent<Wanderer>();
    }
    Engine::Headless::HeadlessRunner runner(world);
    // 600 frames of a sixtieth of a second make ten seconds of play.
    runner.StepFrames(600, 1.0f / 60.0f);
    std::vector<std::string> state;
    for (const Engine::GameObject* object : world.RootObjects()) {
        const Engine::Vector3 p = object->GetTransform().Position();
        state.push_back(object->Name() + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    return state;
}

TEST(DeterminismTest, ASeededRunOfFixedFramesEndsInTheSameStateEveryTime) {
    const auto first = PlaySeeded(2024);
    EXPECT_EQ(PlaySeeded(2024), first);
    EXPECT_NE(PlaySeeded(2025), first) << "the state really depends on the draws";
}

} // namespace
