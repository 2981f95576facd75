/*
 * Checks the level-choice screen: its tiles, their localized names, the settings pop-up, the share
 * button and the sign-in screen that opens on top. The fixture sets up headless services with a
 * string table held in memory, then builds scene 0 with a real level play behind the screens.
 * Opening the screen makes one tile per catalogue entry; tapping a tile opens the pop-up, and
 * submitting that starts the play. Tests follow this path with taps and tell which level was
 * started by its background picture. Names arrive through the localization services, so a test
 * steps a frame after opening before it expects them.
 */
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"

#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/LevelPlayParts.h"
#include "tests/ui/Menu/support/SignInScreenParts.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Game::Mechanics;
using namespace Game::UI::Menu;
using Engine::Headless::HeadlessServices;
using Engine::Headless::MemoryStringTableSource;
using Game::UI::PopUps::LevelSettingsPopUp;
using GamePlay::Level::GameLevelLoadManager;
using GamePlay::Level::LevelManager;
using LevelChoose::LevelBanner;
using LevelChoose::LevelChooseMenu;
using Services::RuntimePlatform;

/// The level-choice screen with its tiles, settings pop-up and the sign-in
/// screen over it, on a real level play.
class LevelChooseMenuTest : public Testing::WorldFixture {
protected:
    LevelChooseMenuTest() : services(MakeStrings()) {
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
        Step();
    }

    // Ownership goes to the services while the fixture keeps a plain pointer, through which a test
    // can change the table later. The keys match the ones LevelNamed gives its levels: "level_"
    // and the name.
    std::unique_ptr<MemoryStringTableSource> MakeStrings() {
        auto source = std::make_unique<MemoryStringTableSource>();
        source->tables["en"] = {{"level_mouse", "Mouse"}, {"level_fish", "Fish"}};
        strings = source.get();
        return source;
    }

    // The screen takes its parts when it is created, so the loader, tile area, buttons and pop-up
    // are all made before it.
    void Build(Engine::World& w) {
        Testing::UiBuilder build(w);
        w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
        const Testing::LevelPlayParts play = Testing::LevelPlayParts::Build(w, catalogue);
        levelManager = play.levelManager;
        loader = play.loader;

        Engine::GameObject& screens = w.CreateObject("screens");
        manager = &screens.AddComponent<MenuManager>();
        Engine::GameObject& screen = build.Canvas("level choice", &screens);
        LevelChooseMenu::Parts parts;
        parts.levelLoadManager = *loader;
        Engine::GameObject& tiles = build.Element("tiles", screen, {40, 400, 1000, 1300});
        auto& grid = tiles.AddComponent<Engine::UI::GridLayoutGroup>();
        // Two tiles and the gap take 460 + 40 + 460 = 960 of the area's 1000 units, so both levels
        // fit side by side.
        grid.cellSize = {460, 400};
        grid.spacing = {40, 40};
        parts.bannersParent = tiles;
        parts.bannerTemplate = {
            "tile", [](Engine::World& tw, Engine::Transform* parent) -> LevelBanner& {
                // The template is a function run for each tile, so it works with the world and the
                // parent it is handed and captures nothing from this build.
                Testing::UiBuilder tile(tw);
                Engine::GameObject& object = tw.CreateObject("tile", parent);
                object.AddComponent<Engine::UI::RectTransform>();
                object.AddComponent<Engine::UI::Image>();
                auto& banner = object.AddComponent<LevelBanner>();
                banner.bannerButton = object.AddComponent<Engine::UI::Button>();
                banner.levelImage = tile.Panel("picture", object, {10, 90, 440, 300}).GetComponent<Engine::UI::Image>();
                // The text "template" stands until the localized name arrives, which lets tests
                // tell a waiting tile from a named one.
                banner.levelName = tile.Label("name", object, {10, 10, 440, 80}, "template");
                return banner;
            }};
        parts.shareButton = build.Button("share", screen, {100, 150, 400, 150});
        parts.signInButton = build.Button("sign in", screen, {580, 150, 400, 150});

        Engine::GameObject& popUpObject = build.Panel("settings", screen, {0, 0, 1080, 1920});
        auto& values = popUpObject.AddComponent<Game::UI::PopUps::LevelSettingsSlidersValues>();
        // The speed and duration sliders below choose from these lists by position: 0 to 2 for
        // three speeds, 0 to 1 for two durations. Changing a list means changing its slider's
        // range as well. The second duration, 0, is the endless play.
        values.speedValues = {0.5f, 1.0f, 2.0f};
        values.durationValues = {30.0f, 0.0f};
        popUp = &popUpObject.AddComponent<LevelSettingsPopUp>();
        popUp->settingsSlidersValues = values;
        popUp->amountOfCatchablesSlider = build.Slider("count", popUpObject, {140, 1400, 800, 80}, 1, 10, true);
        popUp->speedSlider = build.Slider("speed", popUpObject, {140, 1100, 800, 80}, 0, 2, true);
        popUp->playDurationSider = build.Slider("duration", popUpObject, {140, 800, 800, 80}, 0, 1, true);
        popUp->closeButton = build.Button("close", popUpObject, {140, 300, 350, 150});
        popUp->submitButton = build.Button("play", popUpObject, {590, 300, 350, 150});
        popUpObject.SetActive(false);
        parts.levelSettingsPopUp = *popUp;
        menu = &screen.AddComponent<LevelChooseMenu>(std::move(parts));

        Engine::GameObject& signInScreen = build.Canvas("sign-in", &screens, 10);
        signIn = &signInScreen.AddComponent<SignInMenu>(Testing::SignInScreenParts(build, signInScreen));
        // Covers the whole 1080 by 1920 screen, so taps aimed at the tiles underneath do not reach
        // them while the sign-in screen is open.
        build.Panel("shade", signInScreen, {0, 0, 1080, 1920});
        auto& close = build.Button("close sign-in", signInScreen, {340, 800, 400, 150});
        // The handler keeps a Ref to the screen instead of the raw pointer, which would say
        // nothing about whether the screen still exists.
        close.onClick.AttachAuthored([screenRef = Engine::Ref<SignInMenu>(signIn)] { screenRef->Close(); });

        manager->menus = {*menu, *signIn};
        // Both screens start switched off, so a test decides when the level choice opens and when
        // its tiles are made.
        for (const auto& listed : manager->menus) {
            listed->GetGameObject().SetActive(false);
        }
        play.Install(w, *manager);
    }

    /// The tiles under the tile area now, in order (those going at the end of the frame left out).
    std::vector<LevelBanner*> Tiles() const {
        std::vector<LevelBanner*> tiles;
        for (const Engine::Transform* child : menu->bannersParent->GetTransform().Children()) {
            if (!child->GetGameObject().IsDestroying()) {
                tiles.push_back(child->GetGameObject().GetComponent<LevelBanner>());
            }
        }
        return tiles;
    }
    std::vector<std::string> TileNames() const {
        std::vector<std::string> names;
        for (const LevelBanner* tile : Tiles()) {
            names.push_back(tile->LevelName()->text);
        }
        return names;
    }
    bool IsOpen(const Engine::Component& screen) const { return screen.GetGameObject().ActiveSelf(); }
    // LevelNamed makes a new sprite for each level, so the address alone tells which level is
    // being played.
    const Engine::Sprite* PlayedBackground() const { return levelManager->backgroundRenderer->sprite.get(); }

    // The loader gets a copy of this list, but the entries are shared, so tests can compare tiles
    // and pictures with them by pointer.
    std::vector<Data::GameLevelDataAsset> catalogue{Testing::LevelNamed("mouse"), Testing::LevelNamed("fish")};
    // Must stay declared before the services. Their initializer calls MakeStrings, which sets this
    // pointer; declared after them, it would be put back to null by its own initializer.
    MemoryStringTableSource* strings = nullptr;
    HeadlessServices services;
    LevelManager* levelManager = nullptr;
    GameLevelLoadManager* loader = nullptr;
    MenuManager* manager = nullptr;
    LevelChooseMenu* menu = nullptr;
    LevelSettingsPopUp* popUp = nullptr;
    SignInMenu* signIn = nullptr;
    Testing::UiDriver ui{runner};
};

TEST_F(LevelChooseMenuTest, EveryOpeningShowsOneTilePerLevelInCatalogueOrderAndEachTapActsOnce) {
    int submits = 0;
    // Stays subscribed for the whole test, which is why the handler counts below are one higher
    // than the screen's own share.
    popUp->OnSubmit.Subscribe([&](LevelSettingsPopUp&, const Data::StartLevelSettings&) { ++submits; });
    for (int opening = 0; opening < 3; ++opening) {
        manager->OpenLevelChooseMenu();
        Step();
        // Reopening replaces the tiles. If it added to them, the third opening would show 6
        // instead of 2.
        ASSERT_EQ(Tiles().size(), catalogue.size());
        EXPECT_EQ(TileNames(), (std::vector<std::string>{"Mouse", "Fish"}));
        EXPECT_EQ(Tiles()[0]->MyData(), catalogue[0]);
        EXPECT_EQ(Tiles()[1]->levelImage->sprite, catalogue[1]->BannerImage());
        EXPECT_EQ(menu->SpawnedLevelBanners().size(), catalogue.size());
    }
    EXPECT_EQ(menu->shareButton->onClick.AttachedCount(), 1);
    EXPECT_EQ(menu->signInButton->onClick.AttachedCount(), 1);

    // Taps the second tile, so that a screen that simply started the first level would fail the
    // background check.
    ui.TapOn(*Tiles()[1]->bannerButton);
    EXPECT_TRUE(IsOpen(*popUp));
    EXPECT_EQ(popUp->OnSubmit.HandlerCount(), 2) << "the screen's and this test's";
    ui.TapOn(*popUp->submitButton);
    EXPECT_EQ(submits, 1);
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_EQ(PlayedBackground(), catalogue[1]->BackgroundImage().get());
    EXPECT_FALSE(IsOpen(*menu)) << "the play closed every screen";
    EXPECT_TRUE(menu->SpawnedLevelBanners().empty());
    EXPECT_EQ(popUp->OnSubmit.HandlerCount(), 1) << "the screen let go of the pop-up";
    // The screen's own list is empty at once, while the check of the tile area waits one more
    // frame.
    Step();
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(LevelChooseMenuTest, ATileShowsItsNameOneFrameAfterTheScreenOpens) {
    manager->OpenLevelChooseMenu();
    // Checked before any frame has run, when both tiles still carry the template's text.
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"template", "template"}));
    Step();
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"Mouse", "Fish"}));

    strings->tables["en"].erase("level_fish"); // a table without the key: a fresh localization reads it
    // A copy of the edited table goes into a second set of services, and the screen opened next
    // takes its names from there. The fixture's own services live on and keep the first source.
    Engine::Headless::HeadlessServices another(std::make_unique<MemoryStringTableSource>(*strings));
    strings = nullptr;
    manager->OpenLevelChooseMenu();
    Step();
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"Mouse", "level_fish"})) << "a missing name shows its key";
    // One key is missing and one tile asks for it, so a single error is expected; "Mouse" is still
    // found and adds none.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LevelChooseMenuTest, NamesWaitForTheirTableAndTheTemplateTextStaysUntilThen) {
    auto source = std::make_unique<MemoryStringTableSource>();
    source->tables["en"] = {{"level_mouse", "Mouse"}, {"level_fish", "Fish"}};
    // Set before the source is handed over, so that no table can be delivered early.
    source->holdDeliveries = true;
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays good while the slow services live.
    MemoryStringTableSource& held = *source;
    Engine::Headless::HeadlessServices slow(std::move(source));
    manager->OpenLevelChooseMenu();
    // Several frames rather than one show that the names wait for the delivery and not for a fixed
    // delay.
    StepFrames(5);
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"template", "template"}));
    held.Deliver();
    Step();
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"Mouse", "Fish"}));
}

// One platform and the link expected there. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits.
struct ShareCase {
    const char* name;
    RuntimePlatform platform;
    const char* link;
};

// Adds a parameter to the screen's fixture, so each platform gets its own scene, services and
// empty list of shared links.
class ShareTest : public LevelChooseMenuTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareTest, TheShareButtonSharesTheStoreLinkOfThePlatform) {
    menu->androidUrl = "https://play.example/pounce";
    menu->iosUrl = "https://apps.example/pounce";
    // Set before the screen opens, so the platform is in place whether it is read on opening or on
    // the tap.
    services.device.platform = GetParam().platform;
    manager->OpenLevelChooseMenu();
    ui.TapOn(*menu->shareButton);
    // Comparing the whole list checks the link and also that a single tap shared it just once.
    EXPECT_EQ(services.shareSheet.sharedLinks, (std::vector<std::string>{GetParam().link}));
}

// Desktop has no link of its own and is expected to share the Android one.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ShareTest,
    ::testing::Values(ShareCase{"iPhone", RuntimePlatform::IPhonePlayer, "https://apps.example/pounce"},
                      ShareCase{"Android", RuntimePlatform::Android, "https://play.example/pounce"},
                      ShareCase{"Desktop", RuntimePlatform::LinuxPlayer, "https://play.example/pounce"}),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return std::string(param.param.name); });

TEST_F(LevelChooseMenuTest, ThePopUpClosedWithoutConfirmingLeavesTheScreenAsItWas) {
    manager->OpenLevelChooseMenu();
    Step();
    // The tiles' addresses are kept, so the comparison after closing also fails if the same levels
    // were shown on newly made tiles.
    const std::vector<LevelBanner*> before = Tiles();
    ui.TapOn(*Tiles()[0]->bannerButton);
    ui.TapOn(*popUp->closeButton);
    EXPECT_FALSE(IsOpen(*popUp));
    EXPECT_TRUE(IsOpen(*menu));
    EXPECT_EQ(Tiles(), before);
    // The screen has let go of both events. A handler kept from this first tile could start a
    // second play when the next one is submitted.
    EXPECT_FALSE(popUp->OnSubmit.HasHandlers());
    EXPECT_FALSE(popUp->OnClosed.HasHandlers());
    EXPECT_FALSE(levelManager->IsLevelRunning());

    ui.TapOn(*Tiles()[1]->bannerButton);
    EXPECT_TRUE(IsOpen(*popUp));
    // Dragged from the left end, position 0 with 30 s, to the right end, position 1 with a
    // duration of 0.
    ui.DragAcross(*popUp->playDurationSider, 0.0f, 1.0f); // the endless step
    ui.TapOn(*popUp->submitButton);
    EXPECT_EQ(PlayedBackground(), catalogue[1]->BackgroundImage().get()) << "the tile tapped last";
    EXPECT_TRUE(levelManager->IsLevelEndless());
}

TEST_F(LevelChooseMenuTest, TheSignInScreenOpensOverTheLevelChoiceAndGivesItBackAsItWas) {
    manager->OpenLevelChooseMenu();
    Step();
    const std::vector<LevelBanner*> before = Tiles();
    ui.TapOn(*menu->signInButton);
    EXPECT_TRUE(IsOpen(*signIn));
    EXPECT_TRUE(IsOpen(*menu)) << "beneath the sign-in screen";
    // The finger goes down where the tile is drawn, but the sign-in screen lies above it and takes
    // the tap.
    ui.TapOn(*Tiles()[0]->bannerButton);
    EXPECT_FALSE(IsOpen(*popUp)) << "the sign-in screen covers the tiles";

    // The centre of the button built at 340, 800 with a size of 400 by 150: 340 + 200 = 540 and
    // 800 + 75 = 875.
    ui.Tap({540, 875}); // its close button
    EXPECT_FALSE(IsOpen(*signIn));
    EXPECT_TRUE(IsOpen(*menu));
    // The level choice was only covered, never closed, so its tiles must be the very same objects.
    EXPECT_EQ(Tiles(), before);
    ui.TapOn(*menu->signInButton);
    EXPECT_TRUE(IsOpen(*signIn)) << "and the sign-in button still works, once";
}

TEST_F(LevelChooseMenuTest, AnEmptyCatalogueShowsNoTilesButTheButtonsWork) {
    // Emptied after the scene was built but before the screen opens, which works because the tiles
    // are made from the loader's list at each opening.
    loader->gameLevelDatas.clear();
    manager->OpenLevelChooseMenu();
    Step();
    EXPECT_TRUE(Tiles().empty());
    ui.TapOn(*menu->shareButton);
    EXPECT_EQ(services.shareSheet.sharedLinks.size(), 1u);
    ui.TapOn(*menu->signInButton);
    EXPECT_TRUE(IsOpen(*signIn));
}

} // namespace
