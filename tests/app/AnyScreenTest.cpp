#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Scripting/OnScreen.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/NotSavingNotice.h"
#include "ui/PlayGuard.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/PopUps/PauseTimeout.h"
#include "ui/PopUps/PlayPicturePopUp.h"
#include "ui/PopUps/QuitConfirmPopUp.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Engine::Rect;

/// A screen the game may find itself on, in the units the browser gives
/// (CSS pixels, a phone's or a tablet's points; a desktop window's points).
struct Shape {
    const char* name;
    Engine::ScreenSize screen;
    Engine::ScreenInsets safe{};
    /// A phone or a tablet: a finger's sizes hold.
    bool handheld = true;
    /// The interface language (Arabic lays every screen out mirrored).
    const char* locale = "en";
};

// A fingertip's least target and the least size of text read at arm's length.
constexpr float kLeastControl = 44.0f;
// Where the page keeps its full-screen button, outside a play: a square this
// big in the bottom right corner of the safe area.
constexpr float kPageButtonCorner = 60.0f;

std::string PathOf(const Engine::GameObject& object) {
    const Engine::Transform* parent = object.GetTransform().Parent();
    return (parent ? PathOf(parent->GetGameObject()) + "/" : "") + object.Name();
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouching = 0.5f; // rounding: edges that meet do not overlap
    return a.x + kTouching < b.XMax() && b.x + kTouching < a.XMax() && a.y + kTouching < b.YMax() &&
           b.y + kTouching < a.YMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kRounding = 0.5f;
    return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
           inner.XMax() <= outer.XMax() + kRounding && inner.YMax() <= outer.YMax() + kRounding;
}

/// The authored game on a screen of one shape, walked through every screen,
/// pop-up and overlay a player meets; at each, what a finger can use and
/// what an eye reads is checked against the screen.
class AnyScreenTest : public Testing::WorldFixture, public ::testing::WithParamInterface<Shape> {
protected:
    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

    AnyScreenTest() {
        UI::Menu::FinishedMenu::ResetForTests();
        // The owner's screens as they come without the cat lock: the holds
        // change no place (CatLockTest has them).
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        world.SetScreen(GetParam().screen);
        world.SetSafeInsets(GetParam().safe);
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
    }

    Rect Screen() const {
        return {0.0f, 0.0f, static_cast<float>(world.Screen().width), static_cast<float>(world.Screen().height)};
    }
    Rect SafeArea() const {
        const Engine::ScreenInsets in = world.SafeInsets();
        const Rect screen = Screen();
        return {in.left, in.bottom, screen.width - in.left - in.right, screen.height - in.top - in.bottom};
    }

    /// The bottom corners of the safe area the page's full-screen button may
    /// take (its side follows the reading direction).
    std::vector<Rect> PageButtonCorners() const {
        const Rect safe = SafeArea();
        return {{safe.x, safe.y, kPageButtonCorner, kPageButtonCorner},
                {safe.XMax() - kPageButtonCorner, safe.y, kPageButtonCorner, kPageButtonCorner}};
    }

    /// Checks the screen as it stands: every control a finger can use is
    /// in the safe area, big enough, reached by a tap on its middle and
    /// overlaps no other; every label is on the screen. `usable` names the
    /// controls the state is for (the others wait under a pop-up); `words`
    /// are shown lines (a hint, a countdown, a notice) that must be read
    /// whole: in the safe area, over no control in use, and not where the
    /// page's button may lie over them.
    void Check(const std::string& state, const std::set<std::string>& usable, bool pageButtonShown = true,
               const std::vector<const Engine::GameObject*>& words = {}) {
        SCOPED_TRACE(state);
        std::vector<OnScreenControl> controls;
        ControlsOnScreen(world, controls);
        std::set<std::string> found;
        std::vector<const OnScreenControl*> inUse;
        for (const OnScreenControl& shown : controls) {
            const std::string name = shown.control->GetGameObject().Name();
            const Rect& area = shown.hitArea;
            if (!usable.contains(name)) {
                continue;
            }
            found.insert(name);
            inUse.push_back(&shown);
            EXPECT_EQ(shown.reach, OnScreenControl::Reach::Itself) << name << " is covered";
            EXPECT_TRUE(Inside(area, SafeArea())) << name << " at " << area.x << ", " << area.y << " (" << area.width
                                                  << " x " << area.height << ") leaves the safe area";
            if (GetParam().handheld) {
                EXPECT_GE(area.width, kLeastControl - 0.5f) << name << " is too narrow for a finger";
                EXPECT_GE(area.height, kLeastControl - 0.5f) << name << " is too low for a finger";
            }
            if (pageButtonShown) {
                const Rect safe = SafeArea();
                const Rect corner{safe.XMax() - kPageButtonCorner, safe.y, kPageButtonCorner, kPageButtonCorner};
                EXPECT_FALSE(Overlap(area, corner)) << name << " lies under the page's full-screen button";
            }
        }
        for (const std::string& name : usable) {
            EXPECT_TRUE(found.contains(name)) << name << " is not on the screen to use";
        }
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            for (std::size_t j = i + 1; j < inUse.size(); ++j) {
                EXPECT_FALSE(Overlap(inUse[i]->hitArea, inUse[j]->hitArea))
                    << inUse[i]->control->GetGameObject().Name() << " and " << inUse[j]->control->GetGameObject().Name()
                    << " overlap";
            }
        }
        for (const Engine::UI::UiElement& element : Engine::UI::CollectDrawList(world)) {
            if (element.text && !element.text->text.empty()) {
                EXPECT_TRUE(Inside(element.rect, Screen()))
                    << PathOf(element.text->GetGameObject()) << " leaves the screen";
            }
        }
        for (const Engine::GameObject* shown : words) {
            ASSERT_TRUE(shown->ActiveInHierarchy()) << PathOf(*shown) << " is not shown";
            const Rect place = Testing::UiDriver::RectOf(*shown);
            EXPECT_TRUE(Inside(place, SafeArea())) << PathOf(*shown) << " leaves the safe area";
            for (const OnScreenControl* control : inUse) {
                EXPECT_FALSE(Overlap(place, control->hitArea))
                    << PathOf(*shown) << " lies over " << control->control->GetGameObject().Name();
            }
            for (const Rect& corner : pageButtonShown ? PageButtonCorners() : std::vector<Rect>{}) {
                EXPECT_FALSE(Overlap(place, corner)) << PathOf(*shown) << " lies under the page's full-screen button";
            }
        }
    }

    /// Asks the owner gate for `button` again and again (its dots go to new
    /// places each time): the dots are a finger's size, in the safe area,
    /// apart, clear of the instruction and of the page's button, and a tap
    /// on each reaches no control beneath. Leaves it dismissed.
    void CheckGate(const std::string& state, Engine::UI::Button& button, bool pageButtonShown) {
        SCOPED_TRACE(state + ", its owner gate asking");
        auto* gate = world.FindComponent<Engine::UI::OwnerGate>();
        ASSERT_NE(gate, nullptr);
        const Engine::GameObject* instruction = nullptr;
        for (const Engine::Transform* child : gate->GetGameObject().GetTransform().Children()) {
            instruction = child->GetGameObject().Name() == "Instruction" ? &child->GetGameObject() : instruction;
        }
        ASSERT_NE(instruction, nullptr);
        constexpr int kAsks = 24;
        for (int ask = 0; ask < kAsks; ++ask) {
            gate->Ask(button);
            const Rect strip = Testing::UiDriver::RectOf(*instruction);
            for (const Engine::UI::Text* label : instruction->GetComponentsInChildren<Engine::UI::Text>()) {
                EXPECT_TRUE(Inside(Testing::UiDriver::RectOf(label->GetGameObject()), SafeArea()))
                    << "the instruction leaves the safe area";
            }
            std::vector<Rect> dots;
            for (const Engine::Ref<Engine::GameObject>& dot : gate->dots) {
                const Rect place = Testing::UiDriver::RectOf(*dot);
                const std::string name = dot->Name();
                EXPECT_TRUE(Inside(place, SafeArea())) << name << " leaves the safe area";
                EXPECT_FALSE(Overlap(place, strip)) << name << " lies over the instruction";
                if (GetParam().handheld) {
                    EXPECT_GE(std::min(place.width, place.height), kLeastControl - 0.5f) << name << " is too small";
                }
                for (const Rect& other : dots) {
                    EXPECT_FALSE(Overlap(place, other)) << name << " lies over another dot";
                }
                for (const Rect& corner : pageButtonShown ? PageButtonCorners() : std::vector<Rect>{}) {
                    EXPECT_FALSE(Overlap(place, corner)) << name << " lies under the page's full-screen button";
                }
                EXPECT_EQ(Engine::UI::EventSystem::ControlAt(world, Engine::UI::Center(place)), nullptr)
                    << name << ": a tap on it reaches a control";
                dots.push_back(place);
            }
        }
        gate->Dismiss();
    }

    /// Taps every held button of the screen (each shows its hint), checks
    /// the screen with the hints and `words` shown, then the owner gate of
    /// each button that asks for it.
    void CheckLocked(const std::string& state, const std::vector<Engine::UI::Button*>& buttons, bool pageButtonShown,
                     std::vector<const Engine::GameObject*> words = {}) {
        std::set<std::string> usable;
        for (Engine::UI::Button* button : buttons) {
            ASSERT_NE(button, nullptr) << state;
            usable.insert(button->GetGameObject().Name());
            ui.TapOn(*button);
            runner.StepSeconds(0.15, 1.0f / 30.0f); // a tap apart from the one before
            words.push_back(button->GetGameObject().GetComponent<Engine::UI::HoldToActivate>()->hint.Get());
        }
        Check(state + ", its hints shown", usable, pageButtonShown, words);
        runner.StepSeconds(2.0, 1.0f / 30.0f); // the hints go
        for (Engine::UI::Button* button : buttons) {
            if (button->GetGameObject().GetComponent<Engine::UI::HoldToActivate>()->gate) {
                CheckGate(state + ", " + button->GetGameObject().Name(), *button, pageButtonShown);
            }
        }
    }

    void Tap(const std::string& name) {
        Engine::UI::Button* button = Testing::UiDriver::ShownButton(world, name);
        ASSERT_NE(button, nullptr) << name;
        ui.TapOn(*button);
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings", {GetParam().locale}};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    Testing::UiDriver ui{runner};
};

TEST_P(AnyScreenTest, EveryScreenPopUpAndOverlayFitsWithItsControlsBigEnoughAndUncovered) {
    Services::DesktopAds::DesktopConsentClient consent(world, preferences.store, StandInAdServices::DressOverlay);
    consent.ShowPrivacyOptionsForm([](const std::optional<std::string>&) {});
    Step();
    Check("the consent form over the splash", {"Accept Button", "Decline Button"});
    Tap("Accept Button");
    Check("the splash", {});

    Testing::StepPastTheSplash(runner);
    Step(); // the tiles' names
    Check("the level choice",
          {"History Button", "Level Tile", "Share Button", "Sign In Button", "Privacy Policy", "Privacy Choices"});
    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    ASSERT_NE(choice, nullptr);
    const Rect history = Testing::UiDriver::RectOf(choice->historyButton->GetGameObject());
    EXPECT_EQ(Engine::UI::Center(history).x > Screen().width * 0.5f, std::string(GetParam().locale) == "ar")
        << "the history button starts the top row where the language is read from";
    for (const auto& tile : choice->SpawnedLevelBanners()) {
        const Rect area = Testing::UiDriver::RectOf(tile->GetGameObject());
        EXPECT_TRUE(Inside(area, SafeArea())) << "a tile leaves the safe area";
        EXPECT_EQ(Engine::UI::EventSystem::ControlAt(world, Engine::UI::Center(area)), tile->bannerButton.Get());
    }

    // A copy that saves nothing says so, where the line is read whole.
    Engine::GameObject& notSaving = *choice->GetGameObject().GetComponent<UI::NotSavingNotice>()->line;
    notSaving.SetActive(true);
    Check("the level choice of a copy that saves nothing",
          {"History Button", "Level Tile", "Share Button", "Sign In Button", "Privacy Policy", "Privacy Choices"}, true,
          {&notSaving});
    notSaving.SetActive(false);

    ui.TapOn(*choice->SpawnedLevelBanners().front()->bannerButton);
    Check("the settings pop-up", {"Targets Slider", "Speed Slider", "Duration Slider", "Pause Length Slider",
                                  "Sound Slider", "Buzz Switch", "Cat Lock Switch", "Close Button", "Play Button"});
    Tap("Close Button");

    world.FindComponent<UI::Menu::MenuManager>()->OpenSignInMenu();
    auto* signIn = world.FindComponent<UI::Menu::SignInMenu>();
    ASSERT_NE(signIn, nullptr);
    Step();
    Check("the sign-in screen", {"Close Button"});
    signIn->confirmUserRemoving->SetActive(true);
    Check("the question before a removal", {"Remove Button", "Keep Button"});
    signIn->confirmUserRemoving->SetActive(false);
    signIn->removeUserPopUp->SetActive(true);
    Check("the message after a removal", {"OK Button"});
    signIn->removeUserPopUp->SetActive(false);
    Tap("Close Button");

    for (const auto& level : LevelCatalogue::Load(kAssets).levels) {
        Mechanics::History::PlayHistory::Add({std::chrono::system_clock::from_time_t(1798107300),
                                              level->LevelName(),
                                              899.0f,
                                              8888,
                                              88888,
                                              {{0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 899.0f}}});
    }
    Tap("History Button");
    Step();
    Check("the history", {"Back Button", "Pictures Button"});
    Tap("Pictures Button");
    Step();
    const auto& pictures = *world.FindComponent<UI::Menu::HistoryMenu>()->picturePopUp;
    const Engine::GameObject& picture = pictures.picture->GetGameObject();
    Check("the paw prints of the newest play", {"Older Button", "Save Button", "Share Button", "Close Button"}, true,
          {&picture});
    Tap("Older Button");
    Tap("Save Button");
    Step();
    Check("the paw prints of an older play, saved",
          {"Older Button", "Newer Button", "Save Button", "Share Button", "Close Button"}, true,
          {&picture, &pictures.outcome->GetGameObject()});
    Tap("Close Button");
    Tap("Back Button");
    Step();

    auto* loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 30.0f});
    Step();
    Check("the play", {"Pause Button"}, false);
    Tap("Pause Button");
    Check("the pause pop-up", {"Resume Button", "Quit Button"}, false);
    Tap("Resume Button");
    world.FindComponent<UI::PlayGuard>()->AskToQuit();
    Step();
    Check("the question before quitting", {"Keep Playing Button", "Quit Game Button"}, false);
    Tap("Keep Playing Button");

    Testing::PlayWithAPaw(runner, [](int frame) { return frame < 240; });
    runner.StepSeconds(30.0, 1.0f / 30.0f); // time up
    Step();
    auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    const Engine::GameObject& playPicture = finish->playPicture->GetGameObject();
    Check("the finish screen's offer", {"X2 Button", "No Thanks Button"}, true, {&playPicture});
    // An ad closed before its reward says so, where the line is read whole.
    Engine::GameObject& notWatched = *finish->watchReward->notWatchedHint;
    notWatched.SetActive(true);
    Check("the finish screen's offer after an ad closed early", {"X2 Button", "No Thanks Button"}, true,
          {&playPicture, &notWatched});
    notWatched.SetActive(false);
    Tap("No Thanks Button");
    Step();
    Check("the finish screen's ways on", {"Play Again Button", "Home Button"}, true, {&playPicture});

    for (const bool skippable : {false, true}) {
        Services::DesktopAds::TestAdLook look;
        look.networkName = skippable ? "Orbit" : "AdMob";
        look.skippable = skippable;
        look.earlyExitSeconds = 0.0f;
        auto& ad = Services::DesktopAds::TestAdOverlay::Show(world, look, StandInAdServices::DressOverlay, {});
        Step();
        Check(std::string("the test ad of ") + look.networkName, {skippable ? "Skip Button" : "Close Button"});
        world.Destroy(ad.GetGameObject());
        Step();
    }
}

TEST_P(AnyScreenTest, UnderTheCatLockItsHintsCountdownsAndOwnerGateKeepToTheSafeAreaClearOfTheControls) {
    UI::CatLock::Save(true);
    Testing::StepPastTheSplash(runner);
    auto* loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
    auto* gameplay = world.FindComponent<UI::Menu::GameplayMenu>();
    auto* guard = world.FindComponent<UI::PlayGuard>();
    auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    ASSERT_TRUE(loader && gameplay && guard && finish);
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 30.0f});
    Step();
    CheckLocked("the play", {gameplay->pauseButton.Get()}, false);

    UI::PopUps::PausePopUp& pause = *gameplay->pausePopUp;
    pause.Init();
    Step();
    CheckLocked("its pause", {pause.unpauseButton.Get(), pause.quitButton.Get()}, false,
                {&pause.timeout->countdown->GetGameObject()});
    pause.Close();
    guard->AskToQuit();
    Step();
    UI::PopUps::QuitConfirmPopUp& confirmation = *guard->confirmation;
    CheckLocked("the close confirmation", {confirmation.keepPlayingButton.Get(), confirmation.quitButton.Get()}, false,
                {&confirmation.timeout->countdown->GetGameObject()});
    confirmation.Close();

    world.FindComponent<UI::Menu::MenuManager>()->OpenFinishScreen(7);
    Step();
    ASSERT_TRUE(finish->IsOfferOpen());
    CheckLocked("the finish's offer", {finish->x2button.Get(), finish->noThanksButton.Get()}, true);
    finish->DeclineOffer();
    Step();
    CheckLocked("the finish's ways on", {finish->playButton.Get(), finish->toMainButton.Get()}, true);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AnyScreenTest,
    ::testing::Values(Shape{"Phone20by9", {360, 800}}, Shape{"Phone20by9OnItsSide", {800, 360}},
                      Shape{"Phone19by9", {390, 844}}, Shape{"Phone19by9OnItsSide", {844, 390}},
                      // A notch and a home bar: upright above and below, on its side left, right and below.
                      Shape{"PhoneWithANotch", {390, 844}, {0, 0, 47, 34}},
                      Shape{"PhoneWithANotchOnItsSide", {844, 390}, {47, 47, 0, 21}}, Shape{"Tablet", {820, 1180}},
                      Shape{"TabletOnItsSide", {1180, 820}}, Shape{"Tablet4by3", {768, 1024}},
                      Shape{"Tablet4by3OnItsSide", {1024, 768}}, Shape{"DesktopWindow", {540, 960}, {}, false},
                      Shape{"DesktopLandscapeWindow", {960, 540}, {}, false},
                      Shape{"DesktopSquareWindow", {700, 700}, {}, false},
                      Shape{"DesktopStripOfAWindow", {1600, 480}, {}, false},
                      Shape{"DesktopFullScreen", {2560, 1440}, {}, false},
                      Shape{"PhoneInArabic", {390, 844}, {0, 0, 47, 34}, true, "ar"},
                      // The notch on the left only: mirrored, nothing may slide into it.
                      Shape{"PhoneOnItsSideInArabic", {844, 390}, {47, 0, 0, 21}, true, "ar"}),
    [](const ::testing::TestParamInfo<Shape>& param) { return std::string(param.param.name); });

} // namespace
