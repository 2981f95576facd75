#include "app/Authoring/Screens/LevelChoiceAuthoring.h"

#include "ads/UI/PrivacyChoicesButton.h"
#include "app/Authoring/Screens/LevelSettingsAuthoring.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/NotSavingNotice.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/UrlOpener.h"

#include <utility>

namespace Game::Authoring {

using UI::Menu::LevelChoose::LevelChooseMenu;

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

namespace {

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

} // namespace

LevelChooseMenu& AuthorLevelChoice(World& world, GameObject& screen, const GameplayObjects& gameplay,
                                   const GameSettings& settings, const UiFonts& fonts, const SoundCatalogue& sounds,
                                   Ads::UMPRequestManager& consentManager) {
    LevelChooseMenu::Parts parts;
    parts.levelLoadManager = gameplay.levelLoader;
    AddImage(UiObject(world, screen, "Background", Fill()), kNight);
    // A little lower than the top edge, so that the balance fits above its right end.
    Label(world, screen, "Title", InSafeArea(At({0.5f, 1.0f}, {1000, 130}, {0, -96}, {0.5f, 1.0f})), kTitle,
          "level_choice_title");
    AuthorBalance(world, screen, InSafeArea(At({1.0f, 1.0f}, {280, 76}, {-24, -16}, {1.0f, 1.0f})));
    // The owner's history, opposite the balance; a finger may take it a
    // little below its picture, beside the title.
    const Place history = InSafeArea(At({0.0f, 1.0f}, {340, 76}, {24, -16}, {0.0f, 1.0f}));
    Engine::UI::Button& historyButton = IconButton(world, screen, "History Button", history, "ui/button_history.svg",
                                                   "history_button", Caption::Right, {40.0f, kCream});
    AddTouchArea(world, historyButton.GetGameObject(),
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
    parts.bannersParent = tiles;
    parts.bannerTemplate = TileTemplate(fonts, sounds.button);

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

    parts.shareButton =
        IconButton(world, screen, "Share Button", bottom({420, 150}, {-230, 425}, kAboveTheCorner + 459),
                   "ui/button_share.svg", "share_button", Caption::Right, kCaptionOnNight);
    parts.signInButton =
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
    parts.levelSettingsPopUp = AuthorLevelSettings(world, screen, sounds);
    auto& menu = screen.AddComponent<LevelChooseMenu>(std::move(parts));
    menu.historyButton = historyButton;
    if (settings.storeLinks) {
        menu.androidUrl = settings.storeLinks->android;
        menu.iosUrl = settings.storeLinks->ios;
    }
    AddFontSetter(screen, fonts);
    return menu;
}

} // namespace Game::Authoring
