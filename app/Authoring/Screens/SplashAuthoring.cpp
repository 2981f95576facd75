#include "app/Authoring/Screens/SplashAuthoring.h"

#include "ui/Menu/SplashScreenMenu.h"

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

constexpr Color kSplashGround = Color::FromRgb(0xFFA555); // the splash picture's edges

UI::Menu::SplashScreenMenu& AuthorSplash(World& world, GameObject& screen, const UiFonts& fonts) {
    GameObject& panel = UiObject(world, screen, "Splash Panel", Fill());
    AddImage(panel, kSplashGround);
    // At its own shape in the middle: on a taller or wider screen the ground
    // colour goes on around it. On a landscape screen the picture is as high
    // as the screen, left of the middle, and the lettering right of it.
    const Place picture = Turning(At({0.5f, 0.5f}, {1080, 1920}), At({0.5f, 0.5f}, {607.5f, 1080}, {-420, 0}));
    AddImage(UiObject(world, panel, "Picture", picture), kWhite, kSplashPicture, false);
    Label(world, panel, "Title",
          InSafeArea(Turning(At({0.5f, 0.0f}, {1000, 180}, {0, 300}), At({0.5f, 0.5f}, {900, 180}, {450, 60}))),
          {150.0f, kBrown}, "splash_title", "Pounce");
    Label(world, panel, "Subtitle",
          InSafeArea(Turning(At({0.5f, 0.0f}, {1000, 90}, {0, 190}), At({0.5f, 0.5f}, {900, 90}, {450, -70}))),
          {60.0f, kBrown}, "splash_subtitle");
    auto& splash = screen.AddComponent<UI::Menu::SplashScreenMenu>(UI::Menu::SplashScreenMenu::Parts{panel});
    AddFontSetter(screen, fonts);
    return splash;
}

} // namespace Game::Authoring
