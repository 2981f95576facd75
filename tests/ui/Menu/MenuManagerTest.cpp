/*
 * Drives a MenuManager over six screens and checks which ones it closes and opens, and in what
 * order. The fixture's constructor loads a scene filled by BuildScene, so every test starts with
 * the manager's list complete but no frame run. Journaled wraps each screen and writes its calls
 * into the fixture's one journal, which tests clear after their preparation and compare with
 * AllClosed plus the expected opening. The start-up and splash tests step frames, while the others
 * call the manager directly.
 */
#include "ui/Menu/MenuManager.h"

#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/LevelPlayParts.h"
#include "tests/ui/Menu/support/FinishScreenParts.h"
#include "tests/ui/Menu/support/GameplayScreenParts.h"
#include "tests/ui/Menu/support/SignInScreenParts.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Game::UI::Menu;
using LevelChoose::LevelBanner;
using LevelChoose::LevelChooseMenu;

/// Adds a journal of its Open and Close calls to any kind of screen.
template <class Screen>
class Journaled : public Screen {
public:
    using Screen::Screen;
    // Set by AddScreen and owned by the fixture. Open and Close dereference it unchecked, so it
    // must be set before either runs.
    std::vector<std::string>* journal = nullptr;
    void Open() override {
        // Written before the base call, so entries stand in the order the calls begin, even if one
        // screen's Open leads to another's.
        journal->push_back(this->GetGameObject().Name() + " open");
        Screen::Open();
    }
    void Close() override {
        journal->push_back(this->GetGameObject().Name() + " close");
        Screen::Close();
    }
};

// Offers the scene's manager to the container. InstallBindings dereferences the Ref, so BuildScene
// must fill it before the bindings are installed.
class ScreensInstaller final : public Engine::Installer {
public:
    Engine::Ref<MenuManager> manager;
    void InstallBindings(Engine::Container& container) override { container.BindInstance(*manager); }
};

class MenuManagerTest : public Testing::WorldFixture {
protected:
    MenuManagerTest() {
        world.AddScene([this](Engine::World& w) { BuildScene(w); });
        world.LoadScene(0);
    }

    // `active` is the state the screen is authored with, before the manager has switched anything.
    template <class Screen, class... Parts>
    Journaled<Screen>& AddScreen(Engine::GameObject& object, bool active, Parts&&... parts) {
        auto& screen = object.template AddComponent<Journaled<Screen>>(std::forward<Parts>(parts)...);
        screen.journal = &journal;
        object.SetActive(active);
        return screen;
    }

    /// A level choice with every part, over an empty catalogue: it shows no
    /// tiles.
    Journaled<LevelChooseMenu>& AddLevelChoice(Testing::UiBuilder& build, const char* name, bool active,
                                               Game::Mechanics::GamePlay::Level::GameLevelLoadManager& loader) {
        Engine::GameObject& screen = build.Canvas(name, screensRoot);
        LevelChooseMenu::Parts parts;
        parts.levelLoadManager = loader;
        parts.bannersParent = build.Element("tiles", screen, {40, 400, 1000, 1300});
        parts.bannerTemplate = {"tile", [](Engine::World& tw, Engine::Transform* parent) -> LevelBanner& {
                                    return tw.CreateObject("tile", parent).AddComponent<LevelBanner>();
                                }};
        parts.shareButton = build.Button("share", screen, {100, 150, 400, 150});
        parts.signInButton = build.Button("sign in", screen, {580, 150, 400, 150});
        Engine::GameObject& popUp = build.Panel("settings", screen, {0, 0, 1080, 1920});
        parts.levelSettingsPopUp = popUp.AddComponent<Game::UI::PopUps::LevelSettingsPopUp>();
        popUp.SetActive(false);
        return AddScreen<LevelChooseMenu>(screen, active, std::move(parts));
    }

    void BuildScene(Engine::World& w) {
        screensRoot = &w.CreateObject("screens");
        manager = &screensRoot->AddComponent<MenuManager>();
        Engine::GameObject& splashScreen = w.CreateObject("splash", &screensRoot->GetTransform());
        Engine::GameObject& panel = w.CreateObject("panel", &splashScreen.GetTransform());
        splash = &AddScreen<SplashScreenMenu>(splashScreen, false, SplashScreenMenu::Parts{panel});
        Testing::UiBuilder build(w);
        const Testing::LevelPlayParts play = Testing::LevelPlayParts::Build(w, {});
        // The one screen authored active, so the start-up test can tell that closing reaches a
        // screen the manager never opened.
        levelChoice = &AddLevelChoice(build, "choice", true, *play.loader);
        secondLevelChoice = &AddLevelChoice(build, "choice 2", false, *play.loader);
        Engine::GameObject& gameplayScreen = build.Canvas("gameplay", screensRoot);
        gameplay = &AddScreen<GameplayMenu>(gameplayScreen, false,
                                            Testing::GameplayScreenParts(build, gameplayScreen, *play.levelManager));
        Engine::GameObject& finishScreen = build.Canvas("finish", screensRoot);
        auto& loader = *play.loader;
        finish = &AddScreen<FinishedMenu>(finishScreen, false, Testing::FinishScreenParts(build, finishScreen, loader));
        Engine::GameObject& signInScreen = build.Canvas("sign-in", screensRoot);
        signIn = &AddScreen<SignInMenu>(signInScreen, false, Testing::SignInScreenParts(build, signInScreen));
        // The order matters twice: closings are journaled in it, as AllClosed spells out, and a
        // typed opening takes the first match, so "choice" must stand before "choice 2".
        manager->menus = {*splash, *levelChoice, *secondLevelChoice, *gameplay, *finish, *signIn};
        w.CreateObject("installer").AddComponent<ScreensInstaller>().manager = *manager;
    }

    // One close for each entry of manager->menus, in list order; a screen added to that list or
    // moved in it needs the same change here.
    std::vector<std::string> AllClosed() const {
        return {"splash close", "choice close", "choice 2 close", "gameplay close", "finish close", "sign-in close"};
    }
    static std::vector<std::string> Then(std::vector<std::string> first, const std::string& next) {
        first.push_back(next);
        return first;
    }
    bool IsOpen(const Menu* screen) const { return screen->GetGameObject().ActiveSelf(); }

    std::vector<std::string> journal;
    Engine::GameObject* screensRoot = nullptr;
    MenuManager* manager = nullptr;
    Journaled<SplashScreenMenu>* splash = nullptr;
    Journaled<LevelChooseMenu>* levelChoice = nullptr;
    Journaled<LevelChooseMenu>* secondLevelChoice = nullptr;
    Journaled<GameplayMenu>* gameplay = nullptr;
    Journaled<FinishedMenu>* finish = nullptr;
    Journaled<SignInMenu>* signIn = nullptr;
};

TEST_F(MenuManagerTest, StartUpClosesEveryScreenOnceThenOpensTheSplash) {
    EXPECT_EQ(world.Time().TargetFrameRate(), 60);
    EXPECT_TRUE(journal.empty()) << "nothing is switched before the first frame";
    Step();
    // Five of the six screens were already inactive, yet each gets its Close: the manager does not
    // skip a screen for being closed.
    EXPECT_EQ(journal, Then(AllClosed(), "splash open"));
    EXPECT_TRUE(IsOpen(splash));
    EXPECT_FALSE(IsOpen(levelChoice)) << "a screen authored open is closed by the start-up";
}

TEST_F(MenuManagerTest, TheSplashGivesWayToTheLevelChoiceAfterTwoSecondsOfGameTime) {
    Step(0.1f);
    world.Time().SetTimeScale(0.0f);
    // 200 frames of 0.1 s are 20 s of unscaled time, ten times the wait, and at scale 0 they add
    // nothing to it.
    StepFrames(200, 0.1f);
    EXPECT_TRUE(IsOpen(splash)) << "the wait counts game time, which stands still";
    world.Time().SetTimeScale(1.0f);
    // 19 frames of 0.1 s bring the wait to 1.9 s, so the single Step below reaches 2.0 s and must
    // make the switch in that frame.
    StepFrames(19, 0.1f);
    EXPECT_TRUE(IsOpen(splash)) << "1.9 s after the first frame";
    journal.clear();
    log.Clear();
    Step(0.1f);
    EXPECT_EQ(journal, Then(AllClosed(), "choice open"));
    EXPECT_FALSE(IsOpen(splash));
    EXPECT_FALSE(splash->menuPanel->ActiveSelf());
    std::vector<std::string> information;
    for (const Engine::LogCapture::Line& line : log.Lines()) {
        if (line.level == Engine::LogLevel::Info) { // the bare screens here report what they lack
            information.push_back(line.text);
        }
    }
    // The log was cleared just before the last step, so these four lines all come from the frame
    // of the switch, and their order is checked too.
    EXPECT_EQ(information, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(MenuManagerTest, OpeningTheSameScreenTwiceClosesAndOpensItEachTime) {
    manager->OpenGameMenu();
    journal.clear();
    // The gameplay screen is already open here; an early return for an open screen would leave the
    // journal empty and fail the next check.
    EXPECT_EQ(manager->OpenGameMenu(), gameplay);
    EXPECT_EQ(journal, Then(AllClosed(), "gameplay open"));
}

TEST_F(MenuManagerTest, TheSignInScreenOpensOverTheCurrentOneUnlessAskedToCloseAll) {
    manager->OpenLevelChooseMenu();
    journal.clear();
    EXPECT_EQ(manager->OpenSignInMenu(), signIn);
    EXPECT_EQ(journal, (std::vector<std::string>{"sign-in open"}));
    EXPECT_TRUE(IsOpen(levelChoice));
    // Passing false matches the default: the level choice stays open. With true it closes, and the
    // sign-in screen must still end up open although it is in the list too.
    manager->OpenSignInMenu(false);
    EXPECT_TRUE(IsOpen(levelChoice));
    manager->OpenSignInMenu(true);
    EXPECT_FALSE(IsOpen(levelChoice));
    EXPECT_TRUE(IsOpen(signIn));
}

TEST_F(MenuManagerTest, TypedOpeningsFindTheFirstListedScreenOfTheirKind) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->OpenLevelChooseMenu(), levelChoice);
    }
    EXPECT_FALSE(IsOpen(secondLevelChoice));
    EXPECT_EQ(manager->OpenMenu(*secondLevelChoice), secondLevelChoice) << "by identity it can still be opened";
    EXPECT_TRUE(IsOpen(secondLevelChoice));
    EXPECT_FALSE(IsOpen(levelChoice));

    manager->OpenFinishScreen(7);
    EXPECT_TRUE(IsOpen(finish));
    EXPECT_EQ(finish->CoinsEarned(), 7);
}

TEST_F(MenuManagerTest, AKindMissingFromTheListOpensNothing) {
    // No frame has run, so the level choice is still open as authored and its closing can only
    // come from the two calls below.
    manager->menus = {*levelChoice};
    EXPECT_EQ(manager->OpenGameMenu(), nullptr);
    EXPECT_EQ(manager->OpenMenu(*finish), nullptr);
    EXPECT_FALSE(IsOpen(finish));
    EXPECT_FALSE(IsOpen(levelChoice)) << "closing still happened";
}

} // namespace
