#include "app/Authoring/ScreensAuthoring.h"

#include "app/Authoring/AuthoringTools.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/Menu/FinishedCoinsLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/LevelSettingsValueLabel.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/UrlOpener.h"

namespace Game::Authoring {
namespace {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using namespace UI::Menu;
using namespace UI::PopUps;

// The palette, until the pictures arrive (a missing picture shows its colour).
constexpr Color kNight = Color::FromRgb(0x243B55);
constexpr Color kCream = Color::FromRgb(0xFFF6E5);
constexpr Color kOrange = Color::FromRgb(0xFF8C42);
constexpr Color kTeal = Color::FromRgb(0x4ECDC4);
constexpr Color kGrey = Color::FromRgb(0xB8B8B8);
constexpr Color kInk = Color::FromRgb(0x2D2D2D);
constexpr Color kWhite = Color::White();
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

constexpr LabelStyle kTitle{80.0f, kWhite};
constexpr LabelStyle kPanelTitle{72.0f, kInk};
constexpr LabelStyle kBody{52.0f, kInk};
constexpr LabelStyle kOnButton{56.0f, kWhite};

/// A screen: a full-screen canvas object carrying the screen's component.
template <class Screen>
Screen& ScreenObject(World& world, GameObject& root, const char* name, int sortOrder) {
    GameObject& object = Child(world, root, name);
    object.AddComponent<Engine::UI::Canvas>().sortOrder = sortOrder;
    return object.AddComponent<Screen>();
}

/// A pop-up over its screen: a shade that blocks the taps beneath and a
/// cream panel in the middle.
GameObject& PopUpPanel(World& world, GameObject& popUp, Engine::Vector2 size) {
    AddImage(popUp, kShade);
    GameObject& panel = UiObject(world, popUp, "Panel", At({0.5f, 0.5f}, size));
    AddImage(panel, kCream, "ui/panel.svg");
    return panel;
}

void AuthorSplash(World& world, const UiFonts& fonts, SplashScreenMenu& splash) {
    GameObject& panel = UiObject(world, splash.GetGameObject(), "Splash Panel", Fill());
    AddImage(panel, kOrange, "ui/splash_background.svg");
    AddImage(UiObject(world, panel, "Logo", At({0.5f, 0.5f}, {560, 560}, {0, 180})), kCream, "ui/logo.svg", false);
    Label(world, panel, "Title", At({0.5f, 0.5f}, {1000, 180}, {0, -220}), {140.0f, kWhite}, "splash_title", "Pounce");
    Label(world, panel, "Subtitle", At({0.5f, 0.5f}, {1000, 100}, {0, -360}), {60.0f, kCream}, "splash_subtitle");
    splash.menuPanel = panel;
    AddFontSetter(splash.GetGameObject(), fonts);
}

Engine::Template<UI::Menu::LevelChoose::LevelBanner> TileTemplate(const UiFonts& fonts) {
    return {"Level Tile", [fonts](World& world, Engine::Transform* parent) -> UI::Menu::LevelChoose::LevelBanner& {
                GameObject& tile = world.CreateObject("Level Tile", parent);
                tile.AddComponent<Engine::UI::RectTransform>(); // the grid places it
                Engine::UI::Image& background = AddImage(tile, kCream, "ui/tile.svg");
                auto& button = tile.AddComponent<Engine::UI::Button>();
                button.targetGraphic = background;

                GameObject& picture = UiObject(world, tile, "Picture", Inset(14, 14, 14, 96));
                Engine::UI::Image& image = AddImage(picture, kTeal, {}, false);
                Engine::UI::Text& name =
                    Label(world, tile, "Name", Row(8, 84, 12, 12), {52.0f, kInk}, {}, "\u2026");

                auto& banner = tile.AddComponent<UI::Menu::LevelChoose::LevelBanner>();
                banner.bannerButton = button;
                banner.levelName = name;
                banner.levelImage = image;
                AddFontSetter(tile, fonts);
                return banner;
            }};
}

LevelSettingsPopUp& AuthorLevelSettings(World& world, GameObject& screen) {
    GameObject& popUpObject = UiObject(world, screen, "Level Settings Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {920, 1320});
    Label(world, panel, "Title", At({0.5f, 1.0f}, {840, 130}, {0, -40}, {0.5f, 1.0f}), kPanelTitle, "settings_title");

    auto& values = popUpObject.AddComponent<LevelSettingsSlidersValues>();
    values.speedValues = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    values.durationValues = {30.0f, 60.0f, 120.0f, 300.0f, 0.0f}; // the last step: endless

    auto& popUp = popUpObject.AddComponent<LevelSettingsPopUp>();
    popUp.settingsSlidersValues = values;

    struct SliderRow {
        const char* name;
        const char* captionKey;
        float y;
        float minValue;
        float maxValue;
        float startValue;
        LevelSettingsValueLabel::Shows shows;
    };
    const SliderRow rows[] = {
        {"Targets", "settings_targets", 330, 1, 10, 3, LevelSettingsValueLabel::Shows::TargetCount},
        {"Speed", "settings_speed", 40, 0, 4, 2, LevelSettingsValueLabel::Shows::Speed},
        {"Duration", "settings_duration", -250, 0, 4, 1, LevelSettingsValueLabel::Shows::Duration},
    };
    Engine::UI::Slider* sliders[3] = {};
    for (int i = 0; i < 3; ++i) {
        const SliderRow& row = rows[i];
        const std::string name = row.name;
        Label(world, panel, (name + " Caption").c_str(), At({0.5f, 0.5f}, {560, 90}, {-120, row.y + 80}),
              {52.0f, kInk, TextAnchor::MiddleLeft}, row.captionKey);
        Engine::UI::Text& value = Label(world, panel, (name + " Value").c_str(), At({0.5f, 0.5f}, {220, 90}, {290, row.y + 80}),
                                        {56.0f, kOrange, TextAnchor::MiddleRight}, {});
        Engine::UI::Slider& slider =
            MakeSlider(world, panel, (name + " Slider").c_str(), At({0.5f, 0.5f}, {800, 70}, {0, row.y - 40}), kGrey,
                       kOrange, true);
        slider.minValue = row.minValue;
        slider.maxValue = row.maxValue;
        slider.wholeNumbers = true;
        slider.SetValueWithoutNotify(row.startValue);

        auto& shown = value.GetGameObject().AddComponent<LevelSettingsValueLabel>();
        shown.shows = row.shows;
        shown.slider = slider;
        shown.label = value;
        shown.values = values;
        sliders[i] = &slider;
    }
    popUp.amountOfCatchablesSlider = *sliders[0];
    popUp.speedSlider = *sliders[1];
    popUp.playDurationSider = *sliders[2];
    popUp.closeButton = MakeButton(world, panel, "Close Button", At({0.5f, 0.0f}, {380, 150}, {-210, 130}), kGrey,
                                   "ui/button_secondary.svg", "settings_close_button", kOnButton);
    popUp.submitButton = MakeButton(world, panel, "Play Button", At({0.5f, 0.0f}, {380, 150}, {210, 130}), kOrange,
                                    "ui/button_primary.svg", "settings_play_button", kOnButton);
    popUpObject.SetActive(false);
    return popUp;
}

void AuthorLevelChoice(World& world, const GameSettings& settings, const UiFonts& fonts,
                       LevelChoose::LevelChooseMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    AddImage(UiObject(world, screen, "Background", Fill()), kNight, "ui/level_choice_background.svg");
    Label(world, screen, "Title", At({0.5f, 1.0f}, {1000, 160}, {0, -70}, {0.5f, 1.0f}), kTitle, "level_choice_title");

    GameObject& tiles = UiObject(world, screen, "Level Tiles", Inset(40, 40, 260, 330));
    auto& grid = tiles.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.cellSize = {460, 400};
    grid.spacing = {40, 40};
    grid.constraintCount = 2;
    grid.childAlignment = TextAnchor::UpperCenter;
    menu.bannersParent = tiles;
    menu.bannerTemplate = TileTemplate(fonts);

    menu.shareButton = MakeButton(world, screen, "Share Button", At({0.5f, 0.0f}, {440, 150}, {-250, 200}), kTeal,
                                  "ui/button_share.svg", "share_button", kOnButton);
    menu.signInButton = MakeButton(world, screen, "Sign In Button", At({0.5f, 0.0f}, {440, 150}, {250, 200}),
                                   kOrange, "ui/button_primary.svg", "sign_in_button", kOnButton);
    Engine::UI::Button& privacy =
        MakeButton(world, screen, "Privacy Policy", At({0.5f, 0.0f}, {640, 90}, {0, 60}), kClear, {},
                   "privacy_policy_link", {40.0f, kCream});
    auto& privacyLink = privacy.GetGameObject().AddComponent<UI::UrlOpener>();
    privacyLink.connectedButton = privacy;
    if (settings.privacyPolicy) {
        privacyLink.androidUrl = settings.privacyPolicy->android;
        privacyLink.IosUrl = settings.privacyPolicy->ios;
    }
    if (settings.storeLinks) {
        menu.androidUrl = settings.storeLinks->android;
        menu.iosUrl = settings.storeLinks->ios;
    }

    menu.levelSettingsPopUp = AuthorLevelSettings(world, screen);
    AddFontSetter(screen, fonts);
}

PausePopUp& AuthorPause(World& world, GameObject& screen) {
    GameObject& popUpObject = UiObject(world, screen, "Pause Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {800, 720});
    Label(world, panel, "Title", At({0.5f, 1.0f}, {720, 130}, {0, -50}, {0.5f, 1.0f}), kPanelTitle, "pause_title");
    auto& popUp = popUpObject.AddComponent<PausePopUp>();
    popUp.unpauseButton = MakeButton(world, panel, "Resume Button", At({0.5f, 0.5f}, {600, 150}, {0, 20}), kOrange,
                                     "ui/button_primary.svg", "pause_resume_button", kOnButton);
    popUp.quitButton = MakeButton(world, panel, "Quit Button", At({0.5f, 0.5f}, {600, 150}, {0, -190}), kGrey,
                                  "ui/button_secondary.svg", "pause_quit_button", kOnButton);
    popUpObject.SetActive(false);
    return popUp;
}

void AuthorGameplay(World& world, const GameplayObjects& gameplay, const UiFonts& fonts, GameplayMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    // Across the whole width, 200 high, along the top edge.
    GameObject& bar = UiObject(world, screen, "Top Bar", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 200}, {}});
    AddImage(bar, {0.0f, 0.0f, 0.0f, 0.35f}, {}, false);

    menu.pauseButton = MakeButton(world, bar, "Pause Button", At({0.0f, 0.5f}, {140, 140}, {30, 0}, {0.0f, 0.5f}),
                                  kOrange, "ui/icon_pause.svg", {}, {64.0f, kWhite}, "II");
    Engine::UI::Slider& timer =
        MakeSlider(world, bar, "Time Bar", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-530, 56}, {-65, 0}}, kGrey,
                   kTeal, false);
    timer.interactable = false; // a paw on the bar changes nothing
    timer.colors.disabledColor = kWhite;
    timer.SetValueWithoutNotify(1.0f);
    menu.timerSlider = timer;
    menu.timeLeftText = Label(world, bar, "Time Left Text", At({1.0f, 0.5f}, {140, 110}, {-170, 0}, {1.0f, 0.5f}),
                              {64.0f, kWhite}, {}, "0");
    menu.pointsText = Label(world, bar, "Points Text", At({1.0f, 0.5f}, {150, 130}, {-20, 0}, {1.0f, 0.5f}),
                            {84.0f, kOrange}, {}, "0");
    menu.pausePopUp = AuthorPause(world, screen);
    menu.levelManager = gameplay.levelManager;
    AddFontSetter(screen, fonts);
}

void AuthorFinish(World& world, const UiFonts& fonts, FinishedMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    AddImage(UiObject(world, screen, "Background", Fill()), kNight, "ui/finish_background.svg");
    GameObject& panel = UiObject(world, screen, "Panel", At({0.5f, 0.5f}, {900, 900}, {0, 120}));
    AddImage(panel, kCream, "ui/panel.svg");
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 140}, {0, -60}, {0.5f, 1.0f}), kPanelTitle, "finish_title");
    Label(world, panel, "Coins Caption", At({0.5f, 0.5f}, {820, 90}, {0, 90}), kBody, "finish_coins_earned");
    AddImage(UiObject(world, panel, "Coin", At({0.5f, 0.5f}, {140, 140}, {-180, -110})), kOrange, "ui/coin.svg",
             false);
    Engine::UI::Text& coins = Label(world, panel, "Earned Coins Text", At({0.5f, 0.5f}, {360, 180}, {80, -110}),
                                    {150.0f, kOrange, TextAnchor::MiddleLeft}, {});
    auto& shown = coins.GetGameObject().AddComponent<FinishedCoinsLabel>();
    shown.finishedMenu = menu;
    shown.label = coins;
    AddFontSetter(screen, fonts);
}

void AuthorSignIn(World& world, const UiFonts& fonts, SignInMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    GameObject& panel = PopUpPanel(world, screen, {900, 900});
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 140}, {0, -60}, {0.5f, 1.0f}), kPanelTitle, "sign_in_title");
    Label(world, panel, "Message", At({0.5f, 0.5f}, {780, 360}, {0, 40}), kBody, "sign_in_coming_soon");
    Engine::UI::Button& close = MakeButton(world, panel, "Close Button", At({0.5f, 0.0f}, {440, 150}, {0, 130}),
                                           kOrange, "ui/button_primary.svg", "sign_in_close_button", kOnButton);
    // Wired at authoring: only the sign-in screen closes; what lay beneath stays.
    close.onClick.AttachAuthored([screen = Engine::Ref<SignInMenu>(menu)] {
        if (screen) {
            screen->Close();
        }
    });
    AddFontSetter(screen, fonts);
}

} // namespace

MenuManager& AuthorScreens(World& world, const GameplayObjects& gameplay, const GameSettings& settings) {
    world.CreateObject("Event System").AddComponent<Engine::UI::EventSystem>();
    const UiFonts fonts = UiFonts::Noto();

    GameObject& root = world.CreateObject("Screens");
    auto& manager = root.AddComponent<MenuManager>();

    auto& splash = ScreenObject<SplashScreenMenu>(world, root, "Splash Screen", 0);
    AuthorSplash(world, fonts, splash);
    auto& levelChoice = ScreenObject<LevelChoose::LevelChooseMenu>(world, root, "Level Choice Screen", 0);
    AuthorLevelChoice(world, settings, fonts, levelChoice);
    auto& gameplayScreen = ScreenObject<GameplayMenu>(world, root, "Gameplay Screen", 0);
    AuthorGameplay(world, gameplay, fonts, gameplayScreen);
    auto& finish = ScreenObject<FinishedMenu>(world, root, "Finish Screen", 0);
    AuthorFinish(world, fonts, finish);
    // Above the others: it opens over the level-choice screen.
    auto& signIn = ScreenObject<SignInMenu>(world, root, "Sign In Screen", 10);
    AuthorSignIn(world, fonts, signIn);

    manager.menus = {splash, levelChoice, gameplayScreen, finish, signIn};
    for (const auto& menu : manager.menus) {
        menu->GetGameObject().SetActive(false);
    }
    return manager;
}

} // namespace Game::Authoring
