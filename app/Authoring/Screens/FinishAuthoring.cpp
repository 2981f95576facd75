#include "app/Authoring/Screens/FinishAuthoring.h"

#include "ads/UI/WatchRewardAdButton.h"
#include "app/Authoring/Screens/PlayPictureAuthoring.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CatLock.h"
#include "ui/CoinsFlyUIAnimation.h"
#include "ui/Menu/FinishedMenu.h"

#include <memory>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

namespace {

Engine::Template<Engine::UI::Image> FlyingCoinTemplate() {
    return {"Flying Coin", [](World& world, Engine::Transform* parent) -> Engine::UI::Image& {
                GameObject& coin = world.CreateObject("Flying Coin", parent);
                auto& rect = coin.AddComponent<Engine::UI::RectTransform>();
                rect.sizeDelta = {110, 110}; // pinned at the middle of whatever it flies from or to
                return AddImage(coin, kWhite, {}, false);
            }};
}

} // namespace

UI::Menu::FinishedMenu& AuthorFinish(World& world, GameObject& screen, const GameplayObjects& gameplay,
                                     const UiFonts& fonts, const SoundCatalogue& sounds, Engine::UI::OwnerGate& gate) {
    UI::Menu::FinishedMenu::Parts parts;
    parts.levelLoadManager = gameplay.levelLoader;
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
    UI::PlayPicture& playPicture =
        AuthorPlayPicture(world, screen, inThePair({480, 841}, -260, {440, 770}, -700), gameplay.levelLoader);
    GameObject& panel = UiObject(world, screen, "Panel", inThePair({490, 841}, 255, {490, 770}, -215));
    AddImage(panel, kWhite, kPanelPicture);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {400, 200}, {0, -70}, {0.5f, 1.0f}), kPanelTitle, "finish_title");
    Label(world, panel, "Coins Caption", At({0.5f, 0.5f}, {400, 120}, {0, 20}), kBody, "finish_coins_earned");
    GameObject& coin = UiObject(world, panel, "Coin", At({0.5f, 0.5f}, {110, 110}, {-135, -190}));
    AddImage(coin, kWhite, "ui/coin.svg", false);
    parts.earnedCoinsText = Label(world, panel, "Earned Coins Text", At({0.5f, 0.5f}, {270, 180}, {65, -190}),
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
    parts.x2button = x2;
    parts.watchReward = watchReward;
    parts.noThanksButton =
        TextButton(world, screen, "No Thanks Button", onTheRight({600, kLeastTouch}, {0, 190}, {440, -180}),
                   "finish_no_thanks_button", {48.0f, kCream});

    // The ways out, clear of the bottom corners.
    parts.playButton = IconButton(world, screen, "Play Again Button", onTheRight({320, 280}, {-220, 330}, {260, 40}),
                                  "ui/button_replay.svg", "finish_play_again_button", Caption::Below, kCaptionOnNight);
    parts.toMainButton = IconButton(world, screen, "Home Button", onTheRight({320, 280}, {220, 330}, {700, 40}),
                                    "ui/button_home.svg", "finish_home_button", Caption::Below, kCaptionOnNight);
    // Each hint clear of the other buttons' captions and hints: the offer's
    // above the x2 button and below "No thanks", the ways out's each above
    // its own button, within its half.
    constexpr float kHintHeight = 112;
    AddHold(world, x2, "hold_hint_x2", At({0.5f, 1.0f}, {640, kHintHeight}, {0, 16}, {0.5f, 0.0f}), &gate);
    AddHold(world, *parts.noThanksButton, "hold_hint_no_thanks",
            At({0.5f, 0.0f}, {640, kHintHeight}, {0, -8}, {0.5f, 1.0f}), &gate);
    const Place aboveItsHalf = At({0.5f, 1.0f}, {440, kHintHeight}, {0, 12}, {0.5f, 0.0f});
    AddHold(world, *parts.playButton, "hold_hint_play_again", aboveItsHalf, &gate);
    AddHold(world, *parts.toMainButton, "hold_hint_home", aboveItsHalf, &gate);
    screen.AddComponent<UI::CatLockedControls>();
    for (const Engine::UI::Button* button :
         {&x2, parts.noThanksButton.Get(), parts.playButton.Get(), parts.toMainButton.Get()}) {
        button->GetGameObject().SetActive(false); // the finish shows the ones it needs
    }

    auto& coins = screen.AddComponent<UI::CoinsFlyUIAnimation>();
    coins.animatingImageTemplate = FlyingCoinTemplate();
    coins.delayRange = {0.0f, 0.6f};
    coins.coinFlyDuration = 0.8f;
    coins.landingSound = sounds.coin;
    parts.coinsFlyUIAnimation = coins;
    parts.coinAnimationOrigin = coin;
    parts.coinAnimationTarget = balanceCoin;

    auto& menu = screen.AddComponent<UI::Menu::FinishedMenu>(std::move(parts));
    menu.playPicture = playPicture;
    menu.pawPrints = gameplay.pawPrints;
    menu.finishJingle = sounds.jingle;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Flying Coin";
    sprite->path = "ui/coin.svg";
    menu.coinSprite = std::move(sprite);
    AddFontSetter(screen, fonts);
    return menu;
}

} // namespace Game::Authoring
