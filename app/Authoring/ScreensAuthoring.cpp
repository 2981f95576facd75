#include "app/Authoring/ScreensAuthoring.h"

#include "accounts/AuthManager.h"
#include "ads/UI/PrivacyChoicesButton.h"
#include "ads/UI/WatchRewardAdButton.h"
#include "app/Authoring/AuthoringTools.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "economy/History/PlayHistory.h"
#include "economy/Sound/SoundVolume.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Template.h"
#include "platform/services/RuntimePlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/CatLock.h"
#include "ui/CoinsFlyUIAnimation.h"
#include "ui/CurrencyDisplay.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"
#include "ui/NotSavingNotice.h"
#include "ui/NumberCounter.h"
#include "ui/PlayGuard.h"
#include "ui/PlayPicture.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/LevelSettingsValueLabel.h"
#include "ui/PopUps/PauseLengthSlider.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/PopUps/PauseTimeout.h"
#include "ui/PopUps/PlayPicturePopUp.h"
#include "ui/PopUps/QuitConfirmPopUp.h"
#include "ui/PopUps/SettingSwitch.h"
#include "ui/PopUps/VolumeSlider.h"
#include "ui/ShowOnlyTargetPlatform.h"
#include "ui/UrlOpener.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::Authoring {
namespace {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using namespace UI::Menu;
using namespace UI::PopUps;

// Colours of what has no picture of its own; pictures show as drawn (white).
constexpr Color kNight = Color::FromRgb(0x243B55);
constexpr Color kSplashGround = Color::FromRgb(0xFFA555); // the splash picture's edges
constexpr Color kBrown = Color::FromRgb(0x8A4A14);
constexpr Color kOrange = Color::FromRgb(0xF28C28);
constexpr Color kCream = Color::FromRgb(0xFFF6E5);
constexpr Color kInk = Color::FromRgb(0x2D2D2D);
constexpr Color kWhite = Color::White();
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kBarShade{0.0f, 0.0f, 0.0f, 0.35f};

constexpr LabelStyle kTitle{80.0f, kWhite};
constexpr LabelStyle kPanelTitle{72.0f, kInk};
constexpr LabelStyle kBody{52.0f, kInk};
constexpr LabelStyle kCaptionOnPanel{48.0f, kInk};
constexpr LabelStyle kCaptionOnNight{52.0f, kWhite};
constexpr LabelStyle kSignInMessage{46.0f, kInk};
constexpr LabelStyle kNotice{40.0f, kBrown};
constexpr LabelStyle kAccountCaption{44.0f, kInk};
constexpr Engine::Vector2 kAccountRow{640, kLeastTouch};
/// How far a bar's shade along an edge of the safe area reaches on over a
/// notch to the screen's edges.
constexpr float kBeyondANotch = 300;

/// A screen: a full-screen canvas object carrying the screen's component.
/// Its reference layout turns with the screen: a landscape screen lays the
/// screen out on 1920 x 1080 units, at the scale of the upright one.
template <class Screen>
Screen& ScreenObject(World& world, GameObject& root, const char* name, int sortOrder) {
    GameObject& object = Child(world, root, name);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.turnsWithScreen = true;
    return object.AddComponent<Screen>();
}

constexpr const char* kPanelPicture = "ui/panel.svg";
constexpr const char* kWidePanelPicture = "ui/panel_wide.svg";

/// A pop-up over its screen: a shade over the whole screen that blocks the
/// taps beneath and a panel picture in the middle of the safe area
/// (`wide`: the landscape one), `landscapeSize` big on a landscape screen
/// when that differs (then in the wide picture there).
GameObject& PopUpPanel(World& world, GameObject& popUp, Engine::Vector2 size, bool wide = false,
                       std::optional<Engine::Vector2> landscapeSize = {}) {
    AddImage(popUp, kShade);
    Place place = At({0.5f, 0.5f}, size);
    if (landscapeSize) {
        place = Turning(place, At({0.5f, 0.5f}, *landscapeSize));
    }
    GameObject& panel = UiObject(world, popUp, "Panel", InSafeArea(place));
    Engine::UI::Image& picture = AddImage(panel, kWhite, wide ? kWidePanelPicture : kPanelPicture);
    if (landscapeSize && !wide) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "Panel";
        sprite->path = kWidePanelPicture;
        picture.landscapeSprite = std::move(sprite);
    }
    return panel;
}

/// The coin balance: a coin picture (where flying coins land) and the
/// balance, counted up through a NumberCounter. Returns the coin picture.
GameObject& AuthorBalance(World& world, GameObject& parent, const Place& place) {
    GameObject& balance = UiObject(world, parent, "Balance", place);
    AddImage(balance, kBarShade, {}, false);
    const float side = place.size.y - 16;
    GameObject& coin = UiObject(world, balance, "Balance Coin", At({0.0f, 0.5f}, {side, side}, {12, 0}, {0.0f, 0.5f}));
    AddImage(coin, kWhite, "ui/coin.svg", false);
    Engine::UI::Text& amount = Label(world, balance, "Balance Text", Inset(side + 24, 16, 0, 0),
                                     {place.size.y * 0.6f, kWhite, TextAnchor::MiddleRight}, {}, "0");
    amount.wrap = false;
    GameObject& amountObject = amount.GetGameObject();
    auto& counter = amountObject.AddComponent<NumberCounter>();
    auto& display = amountObject.AddComponent<UI::CurrencyDisplay>();
    display.currencyAmountText = amount;
    display.counter = counter;
    return coin;
}

Engine::Template<Engine::UI::Image> FlyingCoinTemplate() {
    return {"Flying Coin", [](World& world, Engine::Transform* parent) -> Engine::UI::Image& {
                GameObject& coin = world.CreateObject("Flying Coin", parent);
                auto& rect = coin.AddComponent<Engine::UI::RectTransform>();
                rect.sizeDelta = {110, 110}; // pinned at the middle of whatever it flies from or to
                return AddImage(coin, kWhite, {}, false);
            }};
}

void AuthorSplash(World& world, const UiFonts& fonts, SplashScreenMenu& splash) {
    GameObject& panel = UiObject(world, splash.GetGameObject(), "Splash Panel", Fill());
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
    splash.menuPanel = panel;
    AddFontSetter(splash.GetGameObject(), fonts);
}

Engine::Template<UI::Menu::LevelChoose::LevelBanner> TileTemplate(const UiFonts& fonts,
                                                                  const Engine::AudioClipAsset& clickSound) {
    return {"Level Tile",
            [fonts, clickSound](World& world, Engine::Transform* parent) -> UI::Menu::LevelChoose::LevelBanner& {
                GameObject& tile = world.CreateObject("Level Tile", parent);
                tile.AddComponent<Engine::UI::RectTransform>(); // the grid places it
                AddImage(tile, {1.0f, 1.0f, 1.0f, 0.0f});       // the whole tile takes taps
                auto& button = tile.AddComponent<Engine::UI::Button>();
                button.clickSound = clickSound;

                // The banner, with the frame drawn over it, above the name:
                // shares of the cell, which is smaller on a landscape screen.
                constexpr float kNameShare = 76.0f / 436.0f;
                const Place top{{0.0f, kNameShare}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {}};
                const Place bottom{{0.0f, 0.0f}, {1.0f, kNameShare}, {0.5f, 0.0f}, {0, 0}, {}};
                Engine::UI::Image& image = AddImage(UiObject(world, tile, "Picture", top), kWhite, {}, false);
                AddImage(UiObject(world, tile, "Frame", top), kWhite, "ui/tile_frame.svg", false);
                Engine::UI::Text& name = Label(world, tile, "Name", bottom, {52.0f, kWhite}, {}, "\u2026");
                button.targetGraphic = image;

                auto& banner = tile.AddComponent<UI::Menu::LevelChoose::LevelBanner>();
                banner.bannerButton = button;
                banner.levelName = name;
                banner.levelImage = image;
                AddFontSetter(tile, fonts);
                return banner;
            }};
}

LevelSettingsPopUp& AuthorLevelSettings(World& world, GameObject& screen, const SoundCatalogue& sounds) {
    GameObject& popUpObject = UiObject(world, screen, "Level Settings Pop-Up", Fill());
    // Upright, one column; on a landscape screen the level's sliders on the
    // left, the owner's switches, volume and the buttons on the right.
    GameObject& panel = PopUpPanel(world, popUpObject, {880, 1560}, false, Engine::Vector2{1720, 960});
    // The panel picture's border is about 50 units wide: everything stays
    // inside it. The level's name is the title, under "Before you play";
    // on a landscape screen both head the right column.
    constexpr float kLeftColumn = -420;
    constexpr float kRightColumn = 440;
    const auto heading = [](Engine::Vector2 size, float fromTop) {
        return Turning(At({0.5f, 1.0f}, size, {0, fromTop}, {0.5f, 1.0f}),
                       At({0.5f, 1.0f}, {680, size.y}, {kRightColumn, fromTop}, {0.5f, 1.0f}));
    };
    Label(world, panel, "Title", heading({720, 64}, -62), {44.0f, kInk}, "settings_title");
    Engine::UI::Text& levelName = Label(world, panel, "Level Name", heading({720, 100}, -118), kPanelTitle, {});
    auto& levelTitle = levelName.GetGameObject().AddComponent<UI::LocalizedLabel>();
    levelTitle.label = levelName;

    auto& values = popUpObject.AddComponent<LevelSettingsSlidersValues>();
    values.speedValues = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    // Up to a quarter of an hour, then (the last step) endless.
    values.durationValues = {30.0f, 60.0f, 120.0f, 300.0f, 600.0f, 900.0f, 0.0f};
    const auto lastStep = [](const std::vector<float>& table) { return static_cast<float>(table.size() - 1); };

    auto& popUp = popUpObject.AddComponent<LevelSettingsPopUp>();
    popUp.settingsSlidersValues = values;
    popUp.levelTitle = levelTitle;

    // A row: the caption and the value above the slider, `y` from the
    // panel's middle upright and `landscape` the row's middle on its side.
    struct SliderRow {
        Engine::UI::Slider& slider;
        Engine::UI::Text& value;
    };
    const auto sliderRow = [&](const std::string& name, const char* captionKey, float y, Engine::Vector2 landscape,
                               float maxValue) {
        const auto inRow = [y, landscape](Engine::Vector2 size, Engine::Vector2 fromMiddle) {
            return Turning(At({0.5f, 0.5f}, size, {fromMiddle.x, y + fromMiddle.y}),
                           At({0.5f, 0.5f}, size, {landscape.x + fromMiddle.x, landscape.y + fromMiddle.y}));
        };
        // The slider before its value label: whatever sets the slider as the
        // pop-up opens has done so when the label first reads it.
        Engine::UI::Slider& slider =
            MakeSlider(world, panel, (name + " Slider").c_str(), inRow({680, 72}, {0, -20}), true);
        slider.maxValue = maxValue;
        slider.wholeNumbers = true;
        Label(world, panel, (name + " Caption").c_str(), inRow({500, 80}, {-110, 68}),
              {52.0f, kInk, TextAnchor::MiddleLeft}, captionKey);
        Engine::UI::Text& value = Label(world, panel, (name + " Value").c_str(), inRow({180, 80}, {270, 68}),
                                        {56.0f, kOrange, TextAnchor::MiddleRight}, {});
        return SliderRow{slider, value};
    };
    const auto showValue = [&values](const SliderRow& row, LevelSettingsValueLabel::Shows shows) {
        auto& shown = row.value.GetGameObject().AddComponent<LevelSettingsValueLabel>();
        shown.shows = shows;
        shown.slider = row.slider;
        shown.label = row.value;
        shown.values = values;
    };
    struct LevelRow {
        const char* name;
        const char* captionKey;
        float y;
        float landscapeY;
        float minValue;
        float maxValue;
        float startValue;
        LevelSettingsValueLabel::Shows shows;
    };
    const LevelRow rows[] = {
        {"Targets", "settings_targets", 442, 244, 1, 10, 3, LevelSettingsValueLabel::Shows::TargetCount},
        {"Speed", "settings_speed", 280, 64, 0, lastStep(values.speedValues), 2, LevelSettingsValueLabel::Shows::Speed},
        {"Duration", "settings_duration", 118, -116, 0, lastStep(values.durationValues), 1,
         LevelSettingsValueLabel::Shows::Duration},
    };
    Engine::UI::Slider* sliders[3] = {};
    for (int i = 0; i < 3; ++i) {
        const LevelRow& row = rows[i];
        const SliderRow shown = sliderRow(row.name, row.captionKey, row.y, {kLeftColumn, row.landscapeY}, row.maxValue);
        shown.slider.minValue = row.minValue;
        shown.slider.SetValueWithoutNotify(row.startValue);
        showValue(shown, row.shows);
        sliders[i] = &shown.slider;
    }
    popUp.amountOfCatchablesSlider = *sliders[0];
    popUp.speedSlider = *sliders[1];
    popUp.playDurationSider = *sliders[2];

    // The owner's own settings under them: how long a pause under the cat
    // lock lasts (the left column's last row), the volume, then a row of
    // switches (both in the right column, the switches first): the level's
    // "Lively prey", kept with its sliders, then the buzz and the cat lock.
    const std::vector<int> pauseLengths = {5, 10, 15, 30, 60};
    const SliderRow pause = sliderRow("Pause Length", "settings_pause_ends", -44, {kLeftColumn, -296},
                                      static_cast<float>(pauseLengths.size() - 1));
    auto& pauseLength = pause.value.GetGameObject().AddComponent<PauseLengthSlider>();
    pauseLength.slider = pause.slider;
    pauseLength.label = pause.value;
    pauseLength.seconds = pauseLengths;
    // On its side the volume's row mirrors the left column's, inside the
    // panel's border.
    const SliderRow volume =
        sliderRow("Sound", "settings_sound", -206, {-kLeftColumn, -80}, static_cast<float>(VolumeSlider::kSteps));
    showValue(volume, LevelSettingsValueLabel::Shows::VolumeStep);
    auto& storedVolume = volume.slider.GetGameObject().AddComponent<VolumeSlider>();
    storedVolume.slider = volume.slider;
    storedVolume.sample = sounds.button;
    struct SwitchColumn {
        const char* name;
        const char* captionKey;
        std::optional<SettingSwitch::Setting> setting; // none: the level's own choice
    };
    const SwitchColumn switches[] = {
        {"Lively Prey", "settings_lively_prey", std::nullopt},
        {"Buzz", "settings_buzz", SettingSwitch::Setting::Buzz},
        {"Cat Lock", "settings_cat_lock", SettingSwitch::Setting::CatLock},
    };
    constexpr float kSwitchWidth = 250;
    // On its side three columns need the room: the row sits a little left
    // of the right column's middle, clear of the panel's border.
    constexpr float kSwitchRowOnItsSide = kRightColumn - 20;
    const float firstSwitchX = -kSwitchWidth * static_cast<float>(std::size(switches) - 1) * 0.5f;
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const SwitchColumn& column = switches[i];
        const std::string name = column.name;
        const float x = firstSwitchX + kSwitchWidth * static_cast<float>(i);
        const Engine::Vector2 captionSize{kSwitchWidth - 10, 100}; // two lines where one is too long
        Label(world, panel, (name + " Caption").c_str(),
              Turning(At({0.5f, 0.5f}, captionSize, {x, -320}),
                      At({0.5f, 0.5f}, captionSize, {kSwitchRowOnItsSide + x, 190})),
              {44.0f, kInk}, column.captionKey);
        Engine::UI::Toggle& toggle = MakeSwitch(world, panel, (name + " Switch").c_str(),
                                                Turning(At({0.5f, 0.5f}, {180, 100}, {x, -425}),
                                                        At({0.5f, 0.5f}, {180, 100}, {kSwitchRowOnItsSide + x, 85})));
        if (!column.setting) {
            toggle.SetIsOnWithoutNotify(true); // lively unless the owner says otherwise
            popUp.livelyPreySwitch = toggle;
            continue;
        }
        auto& stored = toggle.GetGameObject().AddComponent<SettingSwitch>();
        stored.setting = *column.setting;
        stored.toggle = toggle;
    }

    const auto button = [](float x) {
        return Turning(At({0.5f, 0.5f}, {240, 200}, {x, -600}), At({0.5f, 0.5f}, {240, 200}, {kRightColumn + x, -300}));
    };
    popUp.closeButton = IconButton(world, panel, "Close Button", button(-190), "ui/button_close.svg",
                                   "settings_close_button", Caption::Below, kCaptionOnPanel);
    popUp.submitButton = IconButton(world, panel, "Play Button", button(190), "ui/button_play.svg",
                                    "settings_play_button", Caption::Below, kCaptionOnPanel);
    popUpObject.SetActive(false);
    return popUp;
}

void AuthorLevelChoice(World& world, const GameSettings& settings, const UiFonts& fonts, const SoundCatalogue& sounds,
                       Ads::UMPRequestManager& consentManager, LevelChoose::LevelChooseMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    AddImage(UiObject(world, screen, "Background", Fill()), kNight);
    // A little lower than the top edge, so that the balance fits above its right end.
    Label(world, screen, "Title", InSafeArea(At({0.5f, 1.0f}, {1000, 130}, {0, -96}, {0.5f, 1.0f})), kTitle,
          "level_choice_title");
    AuthorBalance(world, screen, InSafeArea(At({1.0f, 1.0f}, {280, 76}, {-24, -16}, {1.0f, 1.0f})));
    // The owner's history, opposite the balance; a finger may take it a
    // little below its picture, beside the title.
    const Place history = InSafeArea(At({0.0f, 1.0f}, {340, 76}, {24, -16}, {0.0f, 1.0f}));
    menu.historyButton = IconButton(world, screen, "History Button", history, "ui/button_history.svg", "history_button",
                                    Caption::Right, {40.0f, kCream});
    AddTouchArea(world, menu.historyButton->GetGameObject(),
                 At({0.5f, 1.0f}, {history.size.x, kLeastTouch}, {}, {0.5f, 1.0f}));

    // Upright two tiles to a row; on a landscape screen three, smaller, left
    // of a column of the other buttons.
    GameObject& tiles =
        UiObject(world, screen, "Level Tiles", InSafeArea(Turning(Inset(40, 40, 220, 515), Inset(40, 480, 240, 140))));
    auto& grid = tiles.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.cellSize = {470, 427};
    grid.spacing = {40, 20};
    grid.constraintCount = 2;
    grid.landscape = Engine::UI::GridLayoutGroup::Cells{{347, 315}, {30, 20}, 3};
    grid.shrinksToFit = true;
    grid.childAlignment = TextAnchor::UpperCenter;
    menu.bannersParent = tiles;
    menu.bannerTemplate = TileTemplate(fonts, sounds.button);

    // Upright two rows under the tiles, above the bottom corners (where the
    // page's full-screen button may be); on a landscape screen a column on
    // the right, up from above the corner.
    const auto bottom = [](Engine::Vector2 size, Engine::Vector2 at, float landscapeBottom) {
        return InSafeArea(
            Turning(At({0.5f, 0.0f}, size, at),
                    At({1.0f, 0.0f}, {420, size.y}, {-40, landscapeBottom + size.y * 0.5f}, {1.0f, 0.5f})));
    };
    constexpr float kAboveTheCorner = kPageButtonCorner + 10;
    // Only while this copy saves nothing: upright between the bottom
    // corners, under the buttons; on its side under the tiles.
    auto& notSaving = screen.AddComponent<UI::NotSavingNotice>();
    notSaving.line = Label(world, screen, "Not Saving Notice",
                           InSafeArea(Turning(At({0.5f, 0.0f}, {680, 170}, {0, 95}),
                                              At({0.0f, 0.0f}, {1200, 110}, {kAboveTheCorner, 20}, {0.0f, 0.0f}))),
                           {kLeastText, kCream}, "not_saving_notice")
                         .GetGameObject();
    notSaving.line->SetActive(false);

    menu.shareButton = IconButton(world, screen, "Share Button", bottom({420, 150}, {-230, 425}, kAboveTheCorner + 459),
                                  "ui/button_share.svg", "share_button", Caption::Right, kCaptionOnNight);
    menu.signInButton =
        IconButton(world, screen, "Sign In Button", bottom({420, 150}, {230, 425}, kAboveTheCorner + 294),
                   "ui/button_signin.svg", "sign_in_button", Caption::Right, kCaptionOnNight);
    Engine::UI::Button& privacy =
        TextButton(world, screen, "Privacy Policy", bottom({480, kLeastTouch}, {-250, 262}, kAboveTheCorner + 147),
                   "privacy_policy_link", {40.0f, kCream});
    // Reopens the consent form, so that the answer can be changed at any time.
    Engine::UI::Button& choices =
        TextButton(world, screen, "Privacy Choices", bottom({480, kLeastTouch}, {250, 262}, kAboveTheCorner),
                   "privacy_choices_link", {40.0f, kCream});
    auto& privacyChoices = choices.GetGameObject().AddComponent<Ads::UI::PrivacyChoicesButton>();
    privacyChoices.button = choices;
    privacyChoices.consentManager = consentManager;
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

    menu.levelSettingsPopUp = AuthorLevelSettings(world, screen, sounds);
    AddFontSetter(screen, fonts);
}

/// The width of a pop-up's panel with two choices: each hint has half of it.
constexpr float kTwoChoicesWidth = 1000;

/// One of two round buttons side by side on a pop-up's panel.
struct Choice {
    const char* name;
    const char* icon;
    const char* captionKey;
    const char* holdHintKey;
    /// A way out of the play: the hold asks the owner gate too.
    bool gated;
};

/// The two buttons of a pop-up of the play, left and right at `y` on its
/// panel (kTwoChoicesWidth wide); each takes a hold under the cat lock, its
/// hint below it, within its own half of the panel so that the two hints
/// never cover each other.
std::pair<Engine::UI::Button*, Engine::UI::Button*> TwoChoices(World& world, GameObject& panel, float y,
                                                               const Choice& left, const Choice& right,
                                                               Engine::UI::OwnerGate& gate) {
    const Place under = At({0.5f, 0.0f}, {460, 112}, {0, -12}, {0.5f, 1.0f});
    Engine::UI::Button* buttons[2] = {};
    for (int side = 0; side < 2; ++side) {
        const Choice& choice = side == 0 ? left : right;
        Engine::UI::Button& button =
            IconButton(world, panel, choice.name, At({0.5f, 0.5f}, {340, 260}, {side == 0 ? -240.0f : 240.0f, y}),
                       choice.icon, choice.captionKey, Caption::Below, kCaptionOnPanel);
        AddHold(world, button, choice.holdHintKey, under, choice.gated ? &gate : nullptr);
        buttons[side] = &button;
    }
    return {buttons[0], buttons[1]};
}

/// The countdown of a pop-up that stops the play: under the cat lock it
/// gives way by itself when no owner answers.
PauseTimeout& AddPauseTimeout(World& world, GameObject& popUp, GameObject& panel, float fromTop,
                              Engine::UI::OwnerGate& gate) {
    Engine::UI::Text& label = Label(world, panel, "Countdown", At({0.5f, 1.0f}, {820, 60}, {0, -fromTop}, {0.5f, 1.0f}),
                                    {40.0f, kBrown}, "pause_resumes_in");
    auto& timeout = popUp.AddComponent<PauseTimeout>();
    timeout.countdown = *label.GetGameObject().GetComponent<UI::LocalizedLabel>();
    timeout.gate = gate;
    label.GetGameObject().SetActive(false);
    return timeout;
}

PausePopUp& AuthorPause(World& world, GameObject& screen, Engine::UI::OwnerGate& gate) {
    GameObject& popUpObject = UiObject(world, screen, "Pause Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {kTwoChoicesWidth, 700}, true);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 110}, {0, -40}, {0.5f, 1.0f}), kPanelTitle, "pause_title");
    auto& popUp = popUpObject.AddComponent<PausePopUp>();
    const auto [resume, quit] = TwoChoices(
        world, panel, -30, {"Resume Button", "ui/button_resume.svg", "pause_resume_button", "hold_hint_resume", false},
        {"Quit Button", "ui/button_home.svg", "pause_quit_button", "hold_hint_quit", true}, gate);
    popUp.unpauseButton = *resume;
    popUp.quitButton = *quit;
    popUp.timeout = AddPauseTimeout(world, popUpObject, panel, 150, gate);
    popUpObject.SetActive(false);
    return popUp;
}

/// Asked when the window is closed during a play with the cat lock on.
QuitConfirmPopUp& AuthorQuitConfirm(World& world, GameObject& screen, Engine::UI::OwnerGate& gate) {
    GameObject& popUpObject = UiObject(world, screen, "Quit Confirm Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {kTwoChoicesWidth, 850}, true);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 110}, {0, -40}, {0.5f, 1.0f}), kPanelTitle,
          "quit_confirm_title");
    Label(world, panel, "Message", At({0.5f, 1.0f}, {880, 150}, {0, -150}, {0.5f, 1.0f}), {44.0f, kInk},
          "quit_confirm_message");
    auto& popUp = popUpObject.AddComponent<QuitConfirmPopUp>();
    const auto [keepPlaying, quit] = TwoChoices(
        world, panel, -100,
        {"Keep Playing Button", "ui/button_resume.svg", "quit_confirm_keep_playing", "hold_hint_keep_playing", false},
        {"Quit Game Button", "ui/button_home.svg", "quit_confirm_quit", "hold_hint_quit_game", true}, gate);
    popUp.keepPlayingButton = *keepPlaying;
    popUp.quitButton = *quit;
    popUp.timeout = AddPauseTimeout(world, popUpObject, panel, 305, gate);
    popUpObject.SetActive(false);
    return popUp;
}

/// Over every screen, hidden until a held way out of a play asks for its
/// owner: three numbered dots at random places, to be tapped in turn, and
/// the time left to do it. The shade lets the play show through and keeps
/// paws off the buttons beneath while it asks.
Engine::UI::OwnerGate& AuthorOwnerGate(World& world, GameObject& root, const UiFonts& fonts) {
    GameObject& object = Child(world, root, "Owner Gate");
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.sortOrder = 30;
    canvas.turnsWithScreen = true;
    AddImage(object, {0.0f, 0.0f, 0.0f, 0.25f});
    // Along the top of the safe area, its shade reaching on over a notch.
    GameObject& strip =
        UiObject(world, object, "Instruction", InSafeArea({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 220}, {}}));
    AddImage(UiObject(world, strip, "Shade", Inset(-kBeyondANotch, -kBeyondANotch, -kBeyondANotch, 0)),
             {0.0f, 0.0f, 0.0f, 0.7f}, {}, false);
    Label(world, strip, "Label", At({0.5f, 1.0f}, {980, 130}, {0, -20}, {0.5f, 1.0f}), {56.0f, kCream},
          "owner_gate_instruction");
    GameObject& bar = UiObject(world, strip, "Time Left", At({0.5f, 0.0f}, {600, 32}, {0, 30}, {0.5f, 0.0f}));
    Engine::UI::Image& timeLeft = AddImage(bar, kWhite, "ui/slider_fill.svg", false);
    timeLeft.type = Engine::UI::Image::Type::Filled;

    auto& gate = object.AddComponent<Engine::UI::OwnerGate>();
    // Under the instruction, in the safe area, and above the bottom corners
    // (where the page's full-screen button may be, over the finish screen).
    GameObject& field = UiObject(world, object, "Dot Field", InSafeArea(Inset(40, 40, 260, kPageButtonCorner + 10)));
    for (int number = 1; number <= 3; ++number) {
        const std::string name = "Gate Dot " + std::to_string(number);
        GameObject& dot = UiObject(world, field, name.c_str(), At({0.5f, 0.5f}, {180, 180}));
        AddImage(dot, kWhite, "ui/gate_dot.svg").roundHitArea = true;
        Label(world, dot, "Number", Inset(30, 30, 30, 30), {96.0f, kInk}, {}, std::to_string(number)).raycastTarget =
            false;
        gate.dots.emplace_back(dot);
    }
    gate.field = *field.GetComponent<Engine::UI::RectTransform>();
    gate.timeLeft = timeLeft;
    AddFontSetter(object, fonts);
    object.SetActive(false);
    return gate;
}

void AuthorGameplay(World& world, const GameplayObjects& gameplay, const UiFonts& fonts, GameplayMenu& menu,
                    UI::PlayGuard& guard, Engine::UI::OwnerGate& gate) {
    GameObject& screen = menu.GetGameObject();
    // Across the whole width, 200 high, along the top edge of the safe area;
    // its shade reaches on over a notch to the screen's edges.
    GameObject& bar =
        UiObject(world, screen, "Top Bar", InSafeArea({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 200}, {}}));
    AddImage(UiObject(world, bar, "Shade", Inset(-kBeyondANotch, -kBeyondANotch, -kBeyondANotch, 0)), kBarShade, {},
             false);

    menu.pauseButton = IconButton(world, bar, "Pause Button", At({0.0f, 0.5f}, {150, 150}, {30, 0}, {0.0f, 0.5f}),
                                  "ui/button_pause.svg", {}, Caption::None);
    // Under the bar, from the button's left edge.
    AddHold(world, *menu.pauseButton, "hold_hint_pause", At({0.0f, 0.0f}, {560, 112}, {0, -46}, {0.0f, 1.0f}), &gate);
    Engine::UI::Slider& timer =
        MakeSlider(world, bar, "Time Bar", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-540, 56}, {-60, 0}}, false);
    timer.interactable = false; // a paw on the bar changes nothing, and it takes no taps
    timer.GetGameObject().GetComponent<Engine::UI::Image>()->raycastTarget = false;
    timer.colors.disabledColor = kWhite;
    timer.SetValueWithoutNotify(1.0f);
    menu.timerSlider = timer;
    menu.timeLeftText = Label(world, bar, "Time Left Text", At({1.0f, 0.5f}, {140, 110}, {-170, 0}, {1.0f, 0.5f}),
                              {64.0f, kWhite}, {}, "0");
    menu.pointsText = Label(world, bar, "Points Text", At({1.0f, 0.5f}, {150, 130}, {-20, 0}, {1.0f, 0.5f}),
                            {84.0f, kOrange}, {}, "0");
    menu.pausePopUp = AuthorPause(world, screen, gate);
    menu.levelManager = gameplay.levelManager;
    guard.levelManager = gameplay.levelManager;
    guard.gameplay = menu;
    guard.confirmation = AuthorQuitConfirm(world, screen, gate);
    screen.AddComponent<UI::CatLockedControls>();
    AddFontSetter(screen, fonts);
}

/// The picture of a play at `place` (the shape of the levels' portrait
/// backgrounds), in a pale frame: the background, the paw prints over it.
UI::PlayPicture& AuthorPlayPicture(World& world, GameObject& parent, const Place& place,
                                   Mechanics::GamePlay::Level::GameLevelLoadManager& levels) {
    GameObject& frame = UiObject(world, parent, "Play Picture", place);
    AddImage(frame, kCream, {}, false);
    GameObject& ground = UiObject(world, frame, "Background", Inset(8, 8, 8, 8));
    auto& picture = frame.AddComponent<UI::PlayPicture>();
    picture.background = AddImage(ground, kWhite, {}, false);
    GameObject& printsObject = UiObject(world, ground, "Paw Prints", Fill());
    Engine::UI::Image& prints = AddImage(printsObject, kWhite, "ui/paw_print.svg", false);
    prints.type = Engine::UI::Image::Type::Stamped;
    prints.stampSize = 0.08f;
    picture.prints = prints;
    picture.levels = levels;
    return picture;
}

void AuthorFinish(World& world, const GameplayObjects& gameplay, const UiFonts& fonts, const SoundCatalogue& sounds,
                  FinishedMenu& menu, Engine::UI::OwnerGate& gate) {
    GameObject& screen = menu.GetGameObject();
    AddImage(UiObject(world, screen, "Background", Fill()), kNight);
    // Side by side, the picture of the play (where the cat hunted) and the
    // panel with the coins it earned: upright under the balance and above
    // the buttons; on a landscape screen on the left, the buttons on the
    // right. The picture keeps the backgrounds' shape (inside its frame).
    const auto onTheRight = [](Engine::Vector2 size, Engine::Vector2 upright, Engine::Vector2 landscape) {
        return InSafeArea(Turning(At({0.5f, 0.0f}, size, upright), At({0.5f, 0.5f}, size, landscape)));
    };
    const auto inThePair = [](Engine::Vector2 upright, float uprightX, Engine::Vector2 landscape, float landscapeX) {
        return InSafeArea(Turning(At({0.5f, 1.0f}, upright, {uprightX, -180}, {0.5f, 1.0f}),
                                  At({0.5f, 0.5f}, landscape, {landscapeX, 60})));
    };
    menu.playPicture =
        AuthorPlayPicture(world, screen, inThePair({480, 841}, -260, {440, 770}, -700), gameplay.levelLoader);
    menu.pawPrints = gameplay.pawPrints;
    GameObject& panel = UiObject(world, screen, "Panel", inThePair({490, 841}, 255, {490, 770}, -215));
    AddImage(panel, kWhite, kPanelPicture);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {400, 200}, {0, -70}, {0.5f, 1.0f}), kPanelTitle, "finish_title");
    Label(world, panel, "Coins Caption", At({0.5f, 0.5f}, {400, 120}, {0, 20}), kBody, "finish_coins_earned");
    GameObject& coin = UiObject(world, panel, "Coin", At({0.5f, 0.5f}, {110, 110}, {-135, -190}));
    AddImage(coin, kWhite, "ui/coin.svg", false);
    menu.earnedCoinsText = Label(world, panel, "Earned Coins Text", At({0.5f, 0.5f}, {270, 180}, {65, -190}),
                                 {140.0f, kOrange, TextAnchor::MiddleLeft}, {}, "0");
    // Shown by the reward-ad button when an ad was closed before its reward,
    // under the picture and the panel, clear of the x2 button's hint.
    // Two lines at most in every language upright (Arabic's are the
    // tallest), three under the panel on a landscape screen.
    GameObject& notWatched =
        Label(world, screen, "Not Watched Hint",
              InSafeArea(Turning(At({0.5f, 0.0f}, {960, 170}, {0, 805}), At({0.5f, 0.5f}, {640, 160}, {-215, -420}))),
              {38.0f, kCream}, "finish_not_watched_hint")
            .GetGameObject();
    notWatched.SetActive(false);
    GameObject& balanceCoin =
        AuthorBalance(world, screen, InSafeArea(At({1.0f, 1.0f}, {340, 110}, {-30, -40}, {1.0f, 1.0f})));

    // The offer: the pulsing x2 button (the reward-ad button) and the decline.
    Engine::UI::Button& x2 = IconButton(world, screen, "X2 Button", onTheRight({520, 300}, {0, 432}, {440, 60}),
                                        "ui/button_x2.svg", "finish_x2_button", Caption::Below, kCaptionOnNight);
    GameObject& unavailable = UiObject(world, x2.GetGameObject(), "Unavailable", Fill());
    Engine::UI::Image& darkBg = AddImage(unavailable, kShade, {}, false);
    unavailable.SetActive(false);
    auto& watchReward = x2.GetGameObject().AddComponent<Ads::UI::WatchRewardAdButton>();
    watchReward.watchRewardAdButton = x2;
    watchReward.darkBg = darkBg;
    watchReward.notWatchedHint = notWatched;
    watchReward.isDoubledReward = false; // the screen credits the second half itself
    menu.x2button = x2;
    menu.watchReward = watchReward;
    menu.noThanksButton =
        TextButton(world, screen, "No Thanks Button", onTheRight({600, kLeastTouch}, {0, 190}, {440, -180}),
                   "finish_no_thanks_button", {48.0f, kCream});

    // The ways out, clear of the bottom corners.
    menu.playButton = IconButton(world, screen, "Play Again Button", onTheRight({320, 280}, {-220, 330}, {260, 40}),
                                 "ui/button_replay.svg", "finish_play_again_button", Caption::Below, kCaptionOnNight);
    menu.toMainButton = IconButton(world, screen, "Home Button", onTheRight({320, 280}, {220, 330}, {700, 40}),
                                   "ui/button_home.svg", "finish_home_button", Caption::Below, kCaptionOnNight);
    // Each hint clear of the other buttons' captions and hints: the offer's
    // above the x2 button and below "No thanks", the ways out's each above
    // its own button, within its half.
    constexpr float kHintHeight = 112;
    AddHold(world, x2, "hold_hint_x2", At({0.5f, 1.0f}, {640, kHintHeight}, {0, 16}, {0.5f, 0.0f}), &gate);
    AddHold(world, *menu.noThanksButton, "hold_hint_no_thanks",
            At({0.5f, 0.0f}, {640, kHintHeight}, {0, -8}, {0.5f, 1.0f}), &gate);
    const Place aboveItsHalf = At({0.5f, 1.0f}, {440, kHintHeight}, {0, 12}, {0.5f, 0.0f});
    AddHold(world, *menu.playButton, "hold_hint_play_again", aboveItsHalf, &gate);
    AddHold(world, *menu.toMainButton, "hold_hint_home", aboveItsHalf, &gate);
    screen.AddComponent<UI::CatLockedControls>();
    for (const Engine::UI::Button* button :
         {&x2, menu.noThanksButton.Get(), menu.playButton.Get(), menu.toMainButton.Get()}) {
        button->GetGameObject().SetActive(false); // the finish shows the ones it needs
    }

    auto& coins = screen.AddComponent<UI::CoinsFlyUIAnimation>();
    coins.animatingImageTemplate = FlyingCoinTemplate();
    coins.delayRange = {0.0f, 0.6f};
    coins.coinFlyDuration = 0.8f;
    coins.landingSound = sounds.coin;
    menu.finishJingle = sounds.jingle;
    menu.coinsFlyUIAnimation = coins;
    menu.coinAnimationOrigin = coin;
    menu.coinAnimationTarget = balanceCoin;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Flying Coin";
    sprite->path = "ui/coin.svg";
    menu.coinSprite = std::move(sprite);
    AddFontSetter(screen, fonts);
}

Engine::SpriteAsset SpriteOf(const char* path) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = path;
    sprite->path = path;
    return sprite;
}

/// The chart of the history screen: a slot for each play kept (the screen
/// spreads those in use over the chart), each with its bar standing on a
/// stub on the slot's bottom, its catches above it and, on the best play's,
/// the star above those.
void AuthorHistoryChart(World& world, GameObject& screen, HistoryMenu& menu, std::size_t plays) {
    // As wide as the list below; upright 380 high under the title, on a
    // landscape screen 260 high, so that the list under it shows a few rows.
    GameObject& chart =
        UiObject(world, screen, "Chart",
                 InSafeArea(Turning(Inset(40, 40, 230, 1920 - 230 - 380), Inset(40, 40, 230, 1080 - 230 - 260))));
    AddImage(chart, kBarShade, {}, false);
    Label(world, screen, "Chart Caption",
          InSafeArea(Turning(At({0.5f, 1.0f}, {960, 56}, {0, -614}, {0.5f, 1.0f}),
                             At({0.5f, 1.0f}, {960, 56}, {0, -494}, {0.5f, 1.0f}))),
          {kLeastText, kCream}, "history_chart_caption");
    constexpr float kStub = 8;
    constexpr float kCatchesHeight = 48;
    for (std::size_t i = 0; i < plays; ++i) {
        // Room above the tallest bar for its catches and the star.
        GameObject& column =
            UiObject(world, chart, "Chart Slot", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0, -112}, {0, 12}});
        GameObject& bar = UiObject(world, column, "Bar", {{0.4f, 0.0f}, {0.6f, 0.0f}, {0.5f, 0.0f}, {0, kStub}, {}});
        Engine::UI::Image& picture = AddImage(bar, kWhite, "ui/chart_bar.svg", false);
        Engine::UI::Text& catches =
            Label(world, column, "Catches", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, kCatchesHeight}, {0, kStub}},
                  {kLeastText, kCream}, {}, "0");
        catches.wrap = false;
        GameObject& star =
            UiObject(world, column, "Best Star", At({0.5f, 0.0f}, {52, 52}, {0, kStub + kCatchesHeight}, {0.5f, 0.0f}));
        AddImage(star, kWhite, "ui/best_star.svg", false);
        star.SetActive(false);
        menu.bars.push_back({*column.GetComponent<Engine::UI::RectTransform>(),
                             *bar.GetComponent<Engine::UI::RectTransform>(), picture, catches,
                             *star.GetComponent<Engine::UI::RectTransform>()});
    }
    // "8888" at the least text size over a tenth of the upright chart.
    menu.mostLabels = 10;
    menu.barSprite = SpriteOf("ui/chart_bar.svg");
    menu.bestBarSprite = SpriteOf("ui/chart_bar_best.svg");
}

/// The list of the history screen: a header and one row per play kept, the
/// rows in a view that scrolls under a finger. Upright a row takes two
/// lines (the date and the level above the time, the catches and the
/// coins), on a landscape screen one.
void AuthorHistoryList(World& world, GameObject& screen, HistoryMenu& menu, std::size_t plays) {
    struct Column {
        const char* name;
        const char* headerKey;
        Engine::Vector2 from; // of the row, upright
        Engine::Vector2 to;
        float left; // of the row, on a landscape screen
        float right;
    };
    const Column columns[] = {{"Date", "history_date", {0.0f, 0.5f}, {0.55f, 1.0f}, 0.0f, 0.3f},
                              {"Level", "history_level", {0.55f, 0.5f}, {1.0f, 1.0f}, 0.3f, 0.6f},
                              {"Time", "history_time", {0.0f, 0.0f}, {0.33f, 0.5f}, 0.6f, 0.73f},
                              {"Catches", "history_catches", {0.33f, 0.0f}, {0.66f, 0.5f}, 0.73f, 0.86f},
                              {"Coins", "history_coins", {0.66f, 0.0f}, {1.0f, 0.5f}, 0.86f, 1.0f}};
    constexpr float kLine = 48; // a line of text at kLeastText
    constexpr float kUprightRow = 2 * kLine;
    constexpr float kLandscapeRow = kLine + 4;
    const auto cell = [](const Column& column) {
        const Engine::Vector2 margin{-8, 0};
        return Turning(Place{column.from, column.to, {0.5f, 0.5f}, margin, {}},
                       Place{{column.left, 0.0f}, {column.right, 1.0f}, {0.5f, 0.5f}, margin, {}});
    };
    // A stretch across the top of its parent, `upright` or `landscape` high, `down` rows below its top.
    const auto band = [](float upright, float landscape, float down) {
        return Turning(Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, upright}, {0, -down * upright}},
                       Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, landscape}, {0, -down * landscape}});
    };
    GameObject& list =
        UiObject(world, screen, "List", InSafeArea(Turning(Inset(40, 40, 680, 330), Inset(40, 40, 560, 180))));
    GameObject& header = UiObject(world, list, "Header", band(kUprightRow, kLandscapeRow, 0));
    for (const Column& column : columns) {
        Label(world, header, column.name, cell(column), {kLeastText, kCream, TextAnchor::MiddleLeft}, column.headerKey);
    }
    GameObject& viewObject =
        UiObject(world, list, "Rows", Turning(Inset(0, 0, kUprightRow, 0), Inset(0, 0, kLandscapeRow, 0)));
    AddImage(viewObject, {1.0f, 1.0f, 1.0f, 0.0f}); // takes the finger that scrolls it
    auto& view = viewObject.AddComponent<Engine::UI::ScrollRect>();
    const auto rowsOf = static_cast<float>(plays);
    GameObject& column = UiObject(world, viewObject, "Column",
                                  Turning(Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, kUprightRow * rowsOf}, {}},
                                          Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, kLandscapeRow * rowsOf}, {}}));
    view.content = *column.GetComponent<Engine::UI::RectTransform>();
    const LabelStyle rowStyle{kLeastText, kWhite, TextAnchor::MiddleLeft};
    for (std::size_t i = 0; i < plays; ++i) {
        GameObject& row = UiObject(world, column, "Row", band(kUprightRow, kLandscapeRow, static_cast<float>(i)));
        GameObject& best = UiObject(world, row, "Best", Fill());
        AddImage(best, {0.95f, 0.55f, 0.16f, 0.35f}, {}, false);
        HistoryMenu::Row shown;
        shown.row = row;
        shown.best = best;
        shown.date = Label(world, row, "Date", cell(columns[0]), rowStyle, {});
        Engine::UI::Text& level = Label(world, row, "Level", cell(columns[1]), rowStyle, {});
        auto& levelName = level.GetGameObject().AddComponent<UI::LocalizedLabel>();
        levelName.label = level;
        shown.level = levelName;
        shown.timePlayed = Label(world, row, "Time", cell(columns[2]), rowStyle, {});
        shown.catches = Label(world, row, "Catches", cell(columns[3]), rowStyle, {});
        shown.coins = Label(world, row, "Coins", cell(columns[4]), rowStyle, {});
        for (const Engine::Ref<Engine::UI::Text>& text : {shown.date, shown.timePlayed, shown.catches, shown.coins}) {
            text->wrap = false;
        }
        level.wrap = false;
        menu.rows.push_back(shown);
    }
}

/// The pictures of the plays, over the history screen: the picture, when
/// and where, older and newer, and the owner's save and share. Upright in
/// one column; on a landscape screen the picture on the left and the rest
/// in a column on its right.
PlayPicturePopUp& AuthorPlayPictures(World& world, GameObject& screen,
                                     Mechanics::GamePlay::Level::GameLevelLoadManager& levels) {
    GameObject& popUpObject = UiObject(world, screen, "Play Picture Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {960, 1760}, false, Engine::Vector2{1500, 960});
    // Each `top` below the panel's top edge, `x` from its middle.
    const auto fromTop = [](Engine::Vector2 size, Engine::Vector2 upright, Engine::Vector2 landscape) {
        return Turning(At({0.5f, 1.0f}, size, {upright.x, -upright.y}, {0.5f, 1.0f}),
                       At({0.5f, 1.0f}, size, {landscape.x, -landscape.y}, {0.5f, 1.0f}));
    };
    constexpr float kColumn = 250; // the middle of the landscape column
    auto& popUp = popUpObject.AddComponent<PlayPicturePopUp>();
    Label(world, panel, "Title", fromTop({860, 110}, {0, 60}, {kColumn, 60}), kPanelTitle, "picture_title");
    popUp.date = Label(world, panel, "Date", fromTop({400, 70}, {-210, 176}, {kColumn - 210, 176}),
                       {44.0f, kInk, TextAnchor::MiddleRight}, {});
    Engine::UI::Text& level = Label(world, panel, "Level", fromTop({400, 70}, {210, 176}, {kColumn + 210, 176}),
                                    {44.0f, kInk, TextAnchor::MiddleLeft}, {});
    auto& levelName = level.GetGameObject().AddComponent<UI::LocalizedLabel>();
    levelName.label = level;
    popUp.level = levelName;
    popUp.picture = AuthorPlayPicture(
        world, panel,
        Turning(At({0.5f, 1.0f}, {540, 948}, {0, -256}, {0.5f, 1.0f}), At({0.5f, 0.5f}, {420, 735}, {-430, 0})),
        levels);
    Engine::UI::Text& line =
        Label(world, panel, "Outcome", fromTop({860, 90}, {0, 1205}, {kColumn, 515}), {34.0f, kBrown}, {});
    auto& outcome = line.GetGameObject().AddComponent<UI::LocalizedLabel>();
    outcome.label = line;
    popUp.outcome = outcome;
    line.GetGameObject().SetActive(false);
    popUp.olderButton =
        TextButton(world, panel, "Older Button", fromTop({300, kLeastTouch}, {-280, 1296}, {kColumn - 280, 370}),
                   "picture_older", {48.0f, kOrange});
    popUp.newerButton =
        TextButton(world, panel, "Newer Button", fromTop({300, kLeastTouch}, {280, 1296}, {kColumn + 280, 370}),
                   "picture_newer", {48.0f, kOrange});
    const auto button = [&fromTop](float x) { return fromTop({240, 200}, {x, 1440}, {kColumn + x, 670}); };
    popUp.saveButton = IconButton(world, panel, "Save Button", button(-270), "ui/button_save.svg", "picture_save",
                                  Caption::Below, kCaptionOnPanel);
    popUp.shareButton = IconButton(world, panel, "Share Button", button(0), "ui/button_share.svg", "share_button",
                                   Caption::Below, kCaptionOnPanel);
    popUp.closeButton = IconButton(world, panel, "Close Button", button(270), "ui/button_close.svg",
                                   "history_back_button", Caption::Below, kCaptionOnPanel);
    popUpObject.SetActive(false);
    return popUp;
}

void AuthorHistory(World& world, const GameplayObjects& gameplay, const UiFonts& fonts, HistoryMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    AddImage(UiObject(world, screen, "Background", Fill()), kNight);
    Label(world, screen, "Title", InSafeArea(At({0.5f, 1.0f}, {1000, 130}, {0, -80}, {0.5f, 1.0f})), kTitle,
          "history_title");
    constexpr std::size_t kPlays = Mechanics::History::PlayHistory::kMostPlays;
    AuthorHistoryChart(world, screen, menu, kPlays);
    AuthorHistoryList(world, screen, menu, kPlays);
    menu.emptyNote =
        Label(world, screen, "Empty Note", At({0.5f, 0.5f}, {900, 300}, {0, -200}), {48.0f, kCream}, "history_empty")
            .GetGameObject();
    // At the foot, clear of both bottom corners: upright the pictures above
    // the way back, on a landscape screen side by side.
    menu.backButton = IconButton(world, screen, "Back Button",
                                 InSafeArea(Turning(At({0.5f, 0.0f}, {420, kLeastTouch}, {0, 90}),
                                                    At({0.5f, 0.0f}, {420, kLeastTouch}, {-240, 90}))),
                                 "ui/button_back.svg", "history_back_button", Caption::Right, kCaptionOnNight);
    menu.picturesButton =
        IconButton(world, screen, "Pictures Button",
                   InSafeArea(Turning(At({0.5f, 0.0f}, {420, kLeastTouch}, {0, 240}),
                                      At({0.5f, 0.0f}, {420, kLeastTouch}, {240, 90}))),
                   "ui/button_pictures.svg", "history_pictures_button", Caption::Right, kCaptionOnNight);
    menu.picturePopUp = AuthorPlayPictures(world, screen, gameplay.levelLoader);
    AddFontSetter(screen, fonts);
}

/// One row of the sign-in screen's account buttons: a round icon, its
/// caption to the right.
Engine::UI::Button& AccountButton(World& world, GameObject& rows, const char* name, const std::string& icon,
                                  const std::string& key) {
    return IconButton(world, rows, name, At({0.5f, 0.5f}, kAccountRow), icon, key, Caption::Right, kAccountCaption);
}

/// A question or message over the sign-in screen, hidden until shown: its
/// own shade and a wide panel with the text.
struct SignInNotice {
    GameObject& notice;
    GameObject& panel;
};
SignInNotice AuthorSignInNotice(World& world, GameObject& screen, const char* name, const std::string& key) {
    GameObject& notice = UiObject(world, screen, name, Fill());
    GameObject& panel = PopUpPanel(world, notice, {1000, 640}, true);
    Label(world, panel, "Message", At({0.5f, 1.0f}, {860, 280}, {0, -60}, {0.5f, 1.0f}), kBody, key);
    notice.SetActive(false);
    return {notice, panel};
}

/// An authored handler that shows or hides `object`.
std::function<void()> SetActiveOnClick(GameObject& object, bool active) {
    return [target = Engine::Ref<GameObject>(object), active] {
        if (target) {
            target->SetActive(active);
        }
    };
}

template <auto Operation>
void CallAccountManager() {
    // The manager of the whole run: the one authored into this scene may be
    // a copy that a later load brought and that has destroyed itself.
    if (AuthManager* accounts = AuthManager::Instance()) {
        (accounts->*Operation)();
    }
}

void AuthorSignIn(World& world, const UiFonts& fonts, SignInMenu& menu) {
    GameObject& screen = menu.GetGameObject();
    // Upright one column; on a landscape screen the words on the left and
    // the buttons on the right.
    GameObject& panel = PopUpPanel(world, screen, {860, 1300}, false, Engine::Vector2{1640, 900});
    const auto place = [](Engine::Vector2 size, Engine::Vector2 upright, Engine::Vector2 landscape) {
        return Turning(At({0.5f, 0.5f}, size, upright), At({0.5f, 0.5f}, size, landscape));
    };
    Label(world, panel, "Title", At({0.5f, 1.0f}, {760, 120}, {0, -50}, {0.5f, 1.0f}), kPanelTitle, "sign_in_title");
    Label(world, panel, "Message", place({740, 220}, {0, 360}, {-380, 100}), kSignInMessage, "sign_in_message");
    const Place noticePlace = place({740, 190}, {0, 160}, {-380, -160});
    Engine::UI::Text& notSetUp = Label(world, panel, "Not Set Up Notice", noticePlace, kNotice, "sign_in_not_set_up");
    Engine::UI::Text& notOnDevice =
        Label(world, panel, "Not On This Device Notice", noticePlace, kNotice, "sign_in_not_on_device");
    menu.notSetUpNotice = notSetUp.GetGameObject();
    menu.notOnThisDeviceNotice = notOnDevice.GetGameObject();

    // One column of the buttons shown now, in the middle of their room.
    GameObject& rows = UiObject(world, panel, "Account Buttons", place({700, 482}, {0, -160}, {400, 40}));
    auto& grid = rows.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.cellSize = kAccountRow;
    grid.spacing = {0, 10};
    grid.constraintCount = 1;
    grid.childAlignment = TextAnchor::MiddleCenter;
    menu.googleSignIn =
        AccountButton(world, rows, "Google Sign In Button", "ui/button_signin.svg", "sign_in_google_button");
    menu.googleSignUut =
        AccountButton(world, rows, "Google Sign Out Button", "ui/button_signout.svg", "sign_in_sign_out_button");
    menu.appleSignIn =
        AccountButton(world, rows, "Apple Sign In Button", "ui/button_signin.svg", "sign_in_apple_button");
    menu.appleSignOut =
        AccountButton(world, rows, "Apple Sign Out Button", "ui/button_signout.svg", "sign_in_apple_sign_out_button");
    menu.removeUserButton =
        AccountButton(world, rows, "Remove Account Button", "ui/button_remove.svg", "sign_in_remove_button");
    menu.googleSignIn->onClick.AttachAuthored(CallAccountManager<&AuthManager::SignInWithGoogle>);
    menu.googleSignUut->onClick.AttachAuthored(CallAccountManager<&AuthManager::SignOutFromGoogle>);
    menu.appleSignIn->onClick.AttachAuthored<&SignInMenu::OnAppleSignInButtonClick>(&menu);
    menu.appleSignOut->onClick.AttachAuthored<&SignInMenu::OnAppleSignOutInButtonClick>(&menu);
    // Signed out, the screen offers the sign-in at once, and no removal of
    // an account that is no longer signed in here.
    for (const auto* signOut : {&menu.googleSignUut, &menu.appleSignOut}) {
        (*signOut)->onClick.AttachAuthored<&SignInMenu::Init>(&menu);
    }
    for (const auto* apple : {&menu.appleSignIn, &menu.appleSignOut}) {
        (*apple)->GetGameObject().AddComponent<ShowOnlyTargetPlatform>().targetPlatforms = {
            Services::RuntimePlatform::IPhonePlayer};
    }
    menu.closeButton =
        IconButton(world, panel, "Close Button",
                   Turning(At({0.5f, 0.0f}, {260, 200}, {0, 150}), At({0.5f, 0.0f}, {260, 200}, {400, 150})),
                   "ui/button_close.svg", "sign_in_close_button", Caption::Below, kCaptionOnPanel);

    // Removing the account: a question first, then the message once asked.
    const SignInNotice confirm = AuthorSignInNotice(world, screen, "Confirm Removal", "sign_in_remove_confirm");
    const SignInNotice removed = AuthorSignInNotice(world, screen, "Account Removed", "sign_in_removed");
    menu.confirmUserRemoving = confirm.notice;
    menu.removeUserPopUp = removed.notice;
    Engine::UI::Button& remove =
        IconButton(world, confirm.panel, "Remove Button", At({0.5f, 0.0f}, {300, 220}, {-190, 170}),
                   "ui/button_remove.svg", "sign_in_remove_yes", Caption::Below, kCaptionOnPanel);
    Engine::UI::Button& keep = IconButton(world, confirm.panel, "Keep Button", At({0.5f, 0.0f}, {300, 220}, {190, 170}),
                                          "ui/button_close.svg", "sign_in_remove_no", Caption::Below, kCaptionOnPanel);
    menu.afterUserRemoveOkButton =
        IconButton(world, removed.panel, "OK Button", At({0.5f, 0.0f}, {300, 220}, {0, 170}), "ui/button_ok.svg",
                   "sign_in_removed_ok", Caption::Below, kCaptionOnPanel);
    menu.removeUserButton->onClick.AttachAuthored(SetActiveOnClick(confirm.notice, true));
    keep.onClick.AttachAuthored(SetActiveOnClick(confirm.notice, false));
    remove.onClick.AttachAuthored(CallAccountManager<&AuthManager::RemoveGameUser>);
    remove.onClick.AttachAuthored(SetActiveOnClick(confirm.notice, false));
    remove.onClick.AttachAuthored(SetActiveOnClick(removed.notice, true));
    AddFontSetter(screen, fonts);
}

/// Every button and switch under `root` clicks with `sound`.
void AddClickSounds(GameObject& root, const Engine::AudioClipAsset& sound) {
    for (Engine::UI::Button* button : root.GetComponentsInChildren<Engine::UI::Button>(true)) {
        button->clickSound = sound;
    }
    for (Engine::UI::Toggle* toggle : root.GetComponentsInChildren<Engine::UI::Toggle>(true)) {
        toggle->clickSound = sound;
    }
}

} // namespace

MenuManager& AuthorScreens(World& world, const GameplayObjects& gameplay, const GameSettings& settings,
                           const SoundCatalogue& sounds, Ads::UMPRequestManager& consentManager) {
    world.CreateObject("Event System").AddComponent<Engine::UI::EventSystem>();
    const UiFonts fonts = UiFonts::Offered();

    GameObject& root = world.CreateObject("Screens");
    auto& manager = root.AddComponent<MenuManager>();
    root.AddComponent<Mechanics::Sound::SoundVolume>();
    auto& guard = root.AddComponent<UI::PlayGuard>();
    Engine::UI::OwnerGate& gate = AuthorOwnerGate(world, root, fonts);

    auto& splash = ScreenObject<SplashScreenMenu>(world, root, "Splash Screen", 0);
    AuthorSplash(world, fonts, splash);
    auto& levelChoice = ScreenObject<LevelChoose::LevelChooseMenu>(world, root, "Level Choice Screen", 0);
    AuthorLevelChoice(world, settings, fonts, sounds, consentManager, levelChoice);
    auto& gameplayScreen = ScreenObject<GameplayMenu>(world, root, "Gameplay Screen", 0);
    AuthorGameplay(world, gameplay, fonts, gameplayScreen, guard, gate);
    auto& finish = ScreenObject<FinishedMenu>(world, root, "Finish Screen", 0);
    AuthorFinish(world, gameplay, fonts, sounds, finish, gate);
    guard.finish = finish;
    // Above the others: it opens over the level-choice screen.
    auto& signIn = ScreenObject<SignInMenu>(world, root, "Sign In Screen", 10);
    AuthorSignIn(world, fonts, signIn);
    auto& history = ScreenObject<HistoryMenu>(world, root, "History Screen", 0);
    AuthorHistory(world, gameplay, fonts, history);

    manager.menus = {splash, levelChoice, gameplayScreen, finish, signIn, history};
    AddClickSounds(root, sounds.button);
    for (const auto& menu : manager.menus) {
        menu->GetGameObject().SetActive(false);
    }
    return manager;
}

} // namespace Game::Authoring
