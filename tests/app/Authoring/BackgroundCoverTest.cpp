/*
 * Runs a background under cameras of different screen shapes and compares its drawn size and
 * position with worked values. The picture must fill the view with its proportions kept, so the
 * side that does not fit is cropped. The expected sizes rest on the picture of the first shipped
 * level, which is why its pixels are checked first.
 */
#include "app/Authoring/BackgroundCover.h"

#include "app/Content/LevelCatalogue.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

/// The world size the background is drawn at: its sprite's size over its
/// pixels per unit, times its scale.
Engine::Vector2 DrawnSize(const Engine::SpriteRenderer& renderer) {
    const Engine::Sprite& sprite = *renderer.sprite;
    const Engine::Vector3 scale = renderer.GetTransform().LossyScale();
    // At scale 1 the level picture gives 1080 / 192 = 5.625 units by 1920 / 192 = 10 units.
    return {static_cast<float>(sprite.pixelWidth) / sprite.pixelsPerUnit * scale.x,
            static_cast<float>(sprite.pixelHeight) / sprite.pixelsPerUnit * scale.y};
}

TEST(BackgroundCoverTest, ALevelBackgroundCoversThePortraitViewExactlyAndTheLandscapeViewCroppingTopAndBottom) {
    const Game::LevelCatalogue catalogue = Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS);
    ASSERT_FALSE(catalogue.levels.empty());
    const Engine::SpriteAsset background = catalogue.levels.front()->BackgroundImage();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->pixelWidth, 1080);
    EXPECT_EQ(background->pixelHeight, 1920);
    EXPECT_FLOAT_EQ(background->pixelsPerUnit, 192.0f) << "a 10-unit-high portrait view";

    struct Case {
        Engine::ScreenSize screen;
        Engine::Vector2 drawn; // world units; the camera shows 10 units from top to bottom
    };
    // The scale is the larger of view width / 5.625 and view height / 10. On 1920x1080 the view is
    // 17.7778 wide, so the scale is 3.1605 and the height 31.6049; on the square screen it is 10 /
    // 5.625 = 1.7778.
    const Case cases[] = {
        {{1080, 1920}, {5.625f, 10.0f}},
        {{1920, 1080}, {17.7778f, 31.6049f}},
        {{1080, 1080}, {10.0f, 17.7778f}},
    };
    for (const Case& c : cases) {
        Engine::World world(c.screen);
        Engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        // Away from the origin, so that a background left at the origin fails the position check
        // below.
        cameraObject.GetTransform().SetLocalPosition({1.0f, 2.0f, -10.0f});
        // Half the height of the view, hence the 10 units from top to bottom.
        cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5.0f;
        Engine::GameObject& object = world.CreateObject("Background");
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        object.AddComponent<Game::BackgroundCover>().background = renderer;
        Engine::Headless::HeadlessRunner runner(world);
        runner.Step(1.0f / 60.0f); // no sprite yet: nothing to do
        // Set after a frame has already run, so the cover has to pick up a sprite that arrives
        // late.
        renderer.sprite = background;
        runner.Step(1.0f / 60.0f);

        const Engine::Vector2 drawn = DrawnSize(renderer);
        EXPECT_NEAR(drawn.x, c.drawn.x, 1e-3f) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(drawn.y, c.drawn.y, 1e-3f) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(object.GetTransform().Position().XY(), (Engine::Vector2{1.0f, 2.0f})) << "centred on the view";
    }
}

} // namespace
