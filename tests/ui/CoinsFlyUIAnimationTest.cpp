/*
 * Checks the coin flight from one UI element to another: how many coins are made, where they wait,
 * when they start, how they move and when they are gone. The fixture builds the two ends and the
 * animation once per test; Fly() launches coins, stepping the world moves them, and Coins() looks
 * them up afresh. The last test starts the flight through CoinsFlyOnReward instead, by raising the
 * ad button's event. Time passes only through the steps a test makes, so the positions can be
 * worked out exactly.
 */
#include "ui/CoinsFlyUIAnimation.h"

#include "ads/GlobalAdsManager.h"
#include "platform/ui/Layout.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/WorldFixture.h"
#include "ui/CoinsFlyOnReward.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Game::UI::CoinsFlyUIAnimation;

/// An origin at the lower left and a target at the upper right of a
/// canvas, under parents scaled differently, and the animation between them.
class CoinsFlyUIAnimationTest : public Testing::WorldFixture {
protected:
    // The half-scaled parent makes the two ends differ in scale, so a flight that mixed up local
    // and screen units would miss. The target's corner lands at 500 + 600 * 0.5 = 800 across and
    // 1200 + 800 * 0.5 = 1600 up, and its 100 pixels become 50, which puts its centre at (825,
    // 1625). The origin's centre is at (175, 175).
    CoinsFlyUIAnimationTest() {
        Testing::UiBuilder ui(world);
        Engine::GameObject& canvas = ui.Canvas("canvas");
        origin = &ui.Element("origin", canvas, {100, 100, 150, 150});
        Engine::GameObject& shrunk = ui.Element("shrunk", canvas, {500, 1200, 500, 600});
        shrunk.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        target = &ui.Element("target", shrunk, {600, 800, 100, 100});
        animation = &Make("animation").AddComponent<CoinsFlyUIAnimation>();
        animation->animatingImageTemplate = {"coin",
                                             [](Engine::World& w, Engine::Transform* parent) -> Engine::UI::Image& {
                                                 Engine::GameObject& coin = w.CreateObject("coin", parent);
                                                 coin.AddComponent<Engine::UI::RectTransform>().sizeDelta = {80, 80};
                                                 return coin.AddComponent<Engine::UI::Image>();
                                             }};
        auto coin = std::make_shared<Engine::Sprite>();
        coin->path = "ui/coin.svg";
        sprite = std::move(coin);
    }

    // Every Image counts as a coin, hidden ones included, because the fixture's other elements are
    // made without one. Adding a panel or a button from UiBuilder to the scene would upset the
    // counts.
    std::vector<Engine::UI::Image*> Coins() const {
        std::vector<Engine::UI::Image*> coins;
        world.FindComponents(coins);
        return coins;
    }
    // The object must be under a canvas, since the optional rectangle is dereferenced without a
    // check.
    static Engine::Vector2 CenterOf(const Engine::GameObject& object) {
        return Engine::UI::Center(*Engine::UI::ScreenRectOf(object));
    }
    void Fly(int count, Engine::Vector3 scale = {1.0f, 1.0f, 1.0f}) {
        animation->InitAnimation(*origin, *target, sprite, scale, count);
    }

    Engine::GameObject* origin = nullptr;
    Engine::GameObject* target = nullptr;
    CoinsFlyUIAnimation* animation = nullptr;
    Engine::SpriteAsset sprite;
};

TEST_F(CoinsFlyUIAnimationTest, AtMostMaxObjectsCoinsFlyAndNoneForNothing) {
    for (const int count : {0, -3}) {
        Fly(count);
        EXPECT_TRUE(Coins().empty()) << count;
    }
    Fly(40);
    EXPECT_EQ(Coins().size(), 15u);
    // Each of the three calls writes the line, also the two that make no coin.
    EXPECT_EQ(log.Count("Init Animation"), 3);
}

TEST_F(CoinsFlyUIAnimationTest, CoinsWaitHiddenAtTheOriginAndFlyFromThereToTheTargetWhereTheyVanish) {
    Fly(3, {1.3f, 1.3f, 1.3f});
    const std::vector<Engine::UI::Image*> coins = Coins();
    ASSERT_EQ(coins.size(), 3u);
    for (const Engine::UI::Image* coin : coins) {
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
        EXPECT_EQ(coin->GetTransform().Parent(), &origin->GetTransform());
        EXPECT_EQ(coin->sprite, sprite);
    }
    const Engine::Vector2 start = CenterOf(*origin);
    const Engine::Vector2 end = CenterOf(*target);
    // The template makes coins 80 wide and Fly() was given a scale of 1.3, so they should measure
    // 104 on screen.
    const float startWidth = 80.0f * 1.3f;
    Step(); // a delay range of (0, 0): every coin starts in the first frame after the call
    // It was moved under the target where it stood, then the first frame of
    // its flight (easing out) took it this far:
    const float t = kFrame / animation->coinFlyDuration;
    // Quadratic ease-out. In a flight of one second the first frame has t = 1/60, so along is
    // about 0.033, some 21.5 of the 650 pixels between the centres across.
    const float along = 1.0f - (1.0f - t) * (1.0f - t);
    for (const Engine::UI::Image* coin : coins) {
        ASSERT_TRUE(coin->GetGameObject().ActiveSelf());
        EXPECT_EQ(coin->GetTransform().Parent(), &target->GetTransform());
        const Engine::Rect rect = *Engine::UI::ScreenRectOf(coin->GetGameObject());
        EXPECT_NEAR(Engine::UI::Center(rect).x, start.x + (end.x - start.x) * along, 0.5f);
        EXPECT_NEAR(Engine::UI::Center(rect).y, start.y + (end.y - start.y) * along, 0.5f);
        // The target's parent halves everything below it, so the coin keeps its 104 pixels only if
        // its local scale makes up for that when it changes parents.
        EXPECT_NEAR(rect.width, startWidth, 0.5f) << "at the same size on screen as under the origin";
    }
    runner.StepSeconds(0.5, kFrame);
    const Engine::Vector2 half = CenterOf(coins.front()->GetGameObject());
    EXPECT_GT(half.x, start.x);
    EXPECT_GT(half.y, start.y);
    runner.StepSeconds(0.45, kFrame);
    // Searched again instead of using `coins`, whose pointers are good only while the coins live.
    for (const Engine::UI::Image* coin : Coins()) {
        EXPECT_NEAR(CenterOf(coin->GetGameObject()).x, end.x, 2.0f) << "almost at the target's own point";
    }
    runner.StepSeconds(0.1, kFrame);
    EXPECT_TRUE(Coins().empty()) << "all arrived together and were destroyed";
}

TEST_F(CoinsFlyUIAnimationTest, CoinsStartAfterTheirOwnRandomDelays) {
    animation->delayRange = {0.2f, 0.8f};
    Fly(10);
    runner.StepSeconds(0.15, kFrame);
    for (const Engine::UI::Image* coin : Coins()) {
        EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    }
    // Now 0.55 s after the call, inside the delay range of 0.2 to 0.8 s, so some coins should be
    // out and others still waiting. The fixture's fixed random seed makes the split the same on
    // each run.
    runner.StepSeconds(0.4, kFrame);
    int started = 0;
    for (const Engine::UI::Image* coin : Coins()) {
        started += coin->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 10);
    // 2.55 s in all leaves even a coin with the longest delay, 0.8 s, 1.75 s to fly.
    runner.StepSeconds(2.0, kFrame);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinsFlyUIAnimationTest, CoinsThatHaveNotStartedWhenTheAnimationIsSwitchedOffAreRemoved) {
    animation->delayRange = {1.0f, 1.0f};
    Fly(5);
    Step();
    // The waiting coins hang under the origin and not under this object, so switching it off does
    // not take them along; the animation has to remove them itself.
    animation->GetGameObject().SetActive(false);
    Step();
    EXPECT_TRUE(Coins().empty()) << "no hidden coins pile up under the origin";
}

TEST_F(CoinsFlyUIAnimationTest, AWatchedAdLetsTheAuthoredCoinsFlyAtTheRewardScale) {
    auto& onReward = Make("on reward").AddComponent<Game::UI::CoinsFlyOnReward>();
    auto& button = Make("button").AddComponent<Ads::UI::WatchRewardAdButton>();
    // Switched off while its references are filled in, so that switching it on below makes it
    // subscribe to a button it already knows.
    onReward.GetGameObject().SetActive(false);
    onReward.rewardAdButton = button;
    onReward.coinsFlyUIAnimation = *animation;
    onReward.coinAnimationOrigin = *origin;
    onReward.coinAnimationTarget = *target;
    onReward.coinSprite = sprite;
    onReward.coinsCount = 4;
    onReward.GetGameObject().SetActive(true);

    // Raising the event stands for a watched ad. The coins are counted without a step in between,
    // so they must be created during the call.
    button.OnRewardAdComplete.Raise();
    ASSERT_EQ(Coins().size(), 4u);
    EXPECT_EQ(Coins().front()->GetTransform().LocalScale(), (Engine::Vector3{1.3f, 1.3f, 1.3f}));

    onReward.GetGameObject().SetActive(false);
    button.OnRewardAdComplete.Raise();
    // The second raise would have made it eight. No frame has passed, so the first four are still
    // there.
    EXPECT_EQ(Coins().size(), 4u) << "it listens only while enabled";
}

} // namespace
