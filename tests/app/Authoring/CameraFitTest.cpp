/*
 * Pins the camera's half height to the screen's shape, first through the bare calculation, then
 * through the component that applies it to a live camera.
 */
#include "app/Authoring/CameraFit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraFitTest, TheViewsLongerSideShowsTheSameUnitsWhicheverWayTheScreenIsTurned) {
    struct Case {
        const char* name;
        Engine::ScreenSize screen;
        float orthographicSize; // half the view's height
    };
    // Upright and square screens keep the full 5; wider ones scale it by height over width, so
    // 1920 x 1080 gives 5 * 1080 / 1920 = 2.8125. The strip would get 1.25 that way, but is held
    // at 5 * 9 / 20 = 2.25.
    const Case cases[] = {
        {"portrait reference", {1080, 1920}, 5.0f},
        {"phone upright", {390, 844}, 5.0f},
        {"phone on its side", {844, 390}, 5.0f * 390.0f / 844.0f},
        {"landscape reference", {1920, 1080}, 2.8125f},
        {"tablet on its side", {1180, 820}, 5.0f * 820.0f / 1180.0f},
        {"square window", {800, 800}, 5.0f},
        {"a strip of a window: its short side keeps 9 twentieths", {2400, 600}, 2.25f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Game::CameraFit::OrthographicSizeFor(c.screen, 5.0f), c.orthographicSize) << c.name;
    }
}

TEST(CameraFitTest, TheCameraIsFittedWhenCreatedAndAgainInTheFrameAfterTheScreenTurned) {
    Engine::World world({1080, 1920});
    Engine::GameObject& object = world.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    // Differs from both expected sizes, so a fit that never ran fails the first check.
    camera.orthographicSize = 1.0f;
    // Both fields are set in the callback because the size is expected before any frame has run.
    object.AddComponentWith<Game::CameraFit>([&](Game::CameraFit& added) {
        added.camera = camera;
        added.halfLongSide = 5.0f;
    });
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
    world.SetScreen({1920, 1080});
    Engine::Headless::HeadlessRunner runner(world);
    runner.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.8125f);
}

} // namespace
