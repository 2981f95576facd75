#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace Testing {

/// A headless world with a seeded random generator and a captured log: the
/// ground every scene test stands on.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldFixture() { Engine::Random::Seed(12345); }

    Engine::GameObject& Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return world.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    void Step(float delta = kFrame) { runner.Step(delta); }
    void StepFrames(int frames, float delta = kFrame) { runner.StepFrames(frames, delta); }

    Engine::LogCapture log;
    Engine::World world;
    Engine::Headless::HeadlessRunner runner{world};
};

} // namespace Testing
