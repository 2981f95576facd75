/*
 * Runs the authored game once per shipped language and checks its texts with the desktop's own
 * font and text code. The fixture starts an offscreen SDL, loads the scene in the language under
 * test and steps to the level choice. The first test looks for missing glyphs, the second fits the
 * labels' possible texts into their boxes, and the third taps hold buttons and looks for hints
 * that overlap or leave the screen. The first two take the texts to try from TextsOf, and the
 * tests set the fonts through SetFonts before they measure or look, since the font decides both
 * glyphs and widths.
 */
#include "app/Authoring/GameScene.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopShareSheet.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LinkActions.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/ShareSheetOverlay.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/UiLayer.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/services/LanguageTable.h"
#include "platform/services/NumberCulture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/app/support/Splash.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/NumberCounter.h"
#include "ui/PlayGuard.h"
#include "ui/PopUps/LevelSettingsValueLabel.h"
#include "ui/PopUps/PauseLengthSlider.h"
#include "ui/Scripts/Fonts/FontSetter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Engine::Sdl::TextRenderer;
using Engine::Sdl::TextStyle;
using Engine::UI::Text;

constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

// Every interface language of the game.
std::vector<std::string> Languages() {
    // Taken from the shipped locales, so a language added there gets every test below without a
    // change here.
    std::vector<std::string> codes;
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        codes.push_back(locale.code);
    }
    return codes;
}

// The share sheet needs link actions to be built; these do nothing, so a test run leaves the
// clipboard and the browser alone.
class NoLinks final : public Engine::Sdl::LinkActions {
public:
    void CopyToClipboard(const std::string&) override {}
    void OpenUrl(const std::string&) override {}
    void OpenFile(const std::filesystem::path&) override {}
};

// Names an object by its way down from the root, as "Canvas/Menu/Title", so that a failure tells
// apart labels that share a name.
std::string PathOf(const Engine::GameObject& object) {
    const Engine::Transform* parent = object.GetTransform().Parent();
    return (parent ? PathOf(parent->GetGameObject()) + "/" : "") + object.Name();
}

// At least four hex digits: 0x221E gives "U+221E" and 0x1F600 gives "U+1F600". The longest result,
// "U+" with eight digits and the closing null, takes 11 of the 16 bytes.
std::string CodePoint(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

/// The authored game in one interface language, up to the level choice
/// (tiles named), with the text renderer the desktop draws with.
class TextInEveryLanguageTest : public Testing::WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    TextInEveryLanguageTest() {
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        Testing::StepPastTheSplash(runner);
        Step();
    }
    // Fatal checks cannot stand in a constructor, so they wait until here. When one fails, the
    // test body is not run.
    void SetUp() override {
        ASSERT_TRUE(sdl);
        // A fallback to another language would let the tests pass on the wrong texts.
        ASSERT_EQ(services.Localization().SelectedLocale()->code, GetParam());
        ASSERT_TRUE(services.Localization().GetTable().IsSucceeded());
    }

    // Dereferences the loaded table without a check; SetUp has already made sure that loading
    // succeeded.
    const Services::StringTable& Table() { return *services.Localization().GetTable().Value(); }

    /// Every label takes the font its FontSetter gives it, as when its
    /// screen is enabled.
    /// The history screen open with every play it keeps (the chart's
    /// narrowest slots), each level among them, each at the widest numbers
    /// its columns show.
    void OpenAFullHistory() {
        const auto levels = LevelCatalogue::Load(kAssets).levels;
        // The levels take turns: with 4 of them, play 5 gets the level at index 1. The catalogue
        // must hold at least one level, or the remainder would divide by zero.
        for (std::size_t play = 0; play < Mechanics::History::PlayHistory::kMostPlays; ++play) {
            Mechanics::History::PlayHistory::Add({std::chrono::system_clock::from_time_t(1798107300),
                                                  levels[play % levels.size()]->LevelName(), 899.0f, 8888, 88888});
        }
        auto* history = world.FindComponent<UI::Menu::HistoryMenu>();
        ASSERT_NE(history, nullptr);
        history->Open();
        Step(); // the level names
    }

    // Assigns each setter's font straight to its labels, without opening their screens. Only
    // setters that exist at the time of the call count, so anything built later needs another
    // call. Empty label slots are skipped.
    void SetFonts() {
        std::vector<Scripts::Fonts::FontSetter*> setters;
        for (const Engine::GameObject* root : world.RootObjects()) {
            for (auto* setter : root->GetComponentsInChildren<Scripts::Fonts::FontSetter>(true)) {
                for (const auto& label : setter->texts) {
                    if (label) {
                        label->font = setter->FontForSelectedLocale();
                    }
                }
            }
        }
    }

    /// The texts a label can show in this language.
    std::vector<std::string> TextsOf(const Text& label) {
        // The first component that matches decides. A label that none of them drives can show only
        // the text it holds now.
        const Engine::GameObject& object = label.GetGameObject();
        if (const auto* localized = object.GetComponent<UI::LocalizedLabel>()) {
            return {Table().GetLocalizedString(localized->key)};
        }
        if (const auto* value = object.GetComponent<UI::PopUps::LevelSettingsValueLabel>()) {
            std::vector<std::string> steps;
            // One text per whole step of the slider, both ends included: a range from 0 to 3 gives
            // four texts.
            for (float step = value->slider->minValue; step <= value->slider->maxValue; ++step) {
                steps.push_back(value->TextFor(step));
            }
            return steps;
        }
        if (const auto* length = object.GetComponent<UI::PopUps::PauseLengthSlider>()) {
            std::vector<std::string> steps;
            // Here the slider's position is an index into the list of lengths, so three lengths
            // give the texts for 0, 1 and 2.
            for (std::size_t step = 0; step < length->seconds.size(); ++step) {
                steps.push_back(length->TextFor(static_cast<float>(step)));
            }
            return steps;
        }
        if (object.GetComponent<NumberCounter>()) { // a balance of many coins
            // Six digits, so that the group separator of the language takes its room too, as in
            // "123,456" where that is a comma.
            return {Services::FormatNumber(123456, "N0", Services::NumberCulture::Current(&services.Localization()))};
        }
        return {label.text};
    }

    Testing::ProvidedPreferences preferences;
    // The test parameter is already set when the fixture is built, so a member may read it.
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings", {GetParam()}};
    GameSettings settings = GameSettings::Load(kAssets);
    GameScene scene{LevelCatalogue::Load(kAssets), settings};
    // SDL is switched to offscreen before it starts. The member stands before the fonts and the
    // renderer, so it is started before them and shut down after them.
    std::unique_ptr<Engine::Sdl::SdlContext> sdl = [] {
        Testing::UseOffscreenSdl();
        return Engine::Sdl::SdlContext::Start();
    }();
    Engine::Sdl::FontLibrary fonts{kAssets};
    TextRenderer text{nullptr, fonts};
};

TEST_P(TextInEveryLanguageTest, EveryStringOfItsTableAndEveryNumberTheGameWritesHasItsGlyphs) {
    SetFonts();
    const auto* setter = world.FindComponent<Scripts::Fonts::FontSetter>();
    ASSERT_NE(setter, nullptr);
    TextStyle style;
    // A single setter's choice for the selected language stands for all texts in this test.
    style.font = Engine::Sdl::UiLayer::ToFontChoice(setter->FontForSelectedLocale().get());
    style.language = GetParam();
    style.size = 48;

    std::vector<std::pair<std::string, std::string>> texts; // what, text
    // Read from the file, so that strings no label shows at the moment are tried as well.
    const auto table =
        Services::FileStringTableSource::ReadFile(std::string(kAssets) + "/strings/" + GetParam() + ".json");
    ASSERT_TRUE(table.found) << table.error;
    for (const auto& [key, value] : table.entries) {
        texts.emplace_back(key, value);
    }
    const Services::NumberCulture& culture = Services::NumberCulture::Current(&services.Localization());
    // Chosen for their shapes: a zero, one to seven digits with and without groups, and a negative
    // count for the minus sign.
    for (const std::int64_t count : {0LL, 7LL, 42LL, 1234LL, 98765LL, 1234567LL, -1500LL}) {
        texts.emplace_back("a count", Services::FormatNumber(count, "N0", culture));
        texts.emplace_back("a number", Services::FormatNumber(count, "D", culture));
    }
    // Very large, very small, negative, infinite and not-a-number balances can bring in characters
    // that the counts above do not have.
    for (const float balance : {0.0f, 1.5f, 1234.5f, 1e7f, 1.677722e7f, 1e-5f, -0.25f,
                                std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        texts.emplace_back("a balance", Services::FormatFloat(balance, culture));
    }
    std::vector<UI::PopUps::LevelSettingsValueLabel*> values;
    world.FindComponents(values);
    ASSERT_EQ(values.size(), 4u); // the three choices and the volume
    for (const auto* value : values) {
        for (const std::string& step : TextsOf(*value->label)) {
            texts.emplace_back("a settings value", step); // "×1.5", "1:00", "∞"
        }
    }
    texts.emplace_back("the time left of an endless play", "\u221E");

    for (const auto& [what, shown] : texts) {
        // Each missing character is a failure of its own and does not stop the test, so one run
        // lists all the gaps of a language.
        for (const char32_t missing : text.MissingGlyphs(shown, style)) {
            ADD_FAILURE() << GetParam() << ", " << what << ": no face has " << CodePoint(missing) << " of \"" << shown
                          << "\"";
        }
        EXPECT_NE(text.RenderSurface(shown, style), nullptr) << what;
    }
}

TEST_P(TextInEveryLanguageTest, EveryLabelOfEveryScreenPopUpAndOverlayFitsItsRectangleUprightAndOnItsSide) {
    // The privacy form and both kinds of ad are put up first, so that the walk below finds their
    // labels in the world.
    Services::DesktopAds::DesktopConsentClient consent(world, preferences.store, StandInAdServices::DressOverlay);
    consent.ShowPrivacyOptionsForm([](const std::optional<std::string>&) {});
    for (const bool skippable : {false, true}) {
        Services::DesktopAds::TestAdLook look;
        look.networkName = skippable ? "Orbit" : "AdMob";
        look.skippable = skippable;
        look.personalised = skippable;
        Services::DesktopAds::TestAdOverlay::Show(world, look, StandInAdServices::DressOverlay, {});
    }
    Step();
    Step(); // the overlays' texts
    OpenAFullHistory();
    // Comes after the overlays and the history, so that setters among them are found too.
    SetFonts();

    // The reference screens, one canvas unit a pixel: the fitted sizes are
    // canvas units, which a third of a CSS pixel each on the narrowest phone.
    for (const Engine::ScreenSize screen : {Engine::ScreenSize{1080, 1920}, Engine::ScreenSize{1920, 1080}}) {
        world.SetScreen(screen);
        const std::string shape = screen.width > screen.height ? "on its side" : "upright";
        int labels = 0;
        for (const Engine::GameObject* root : world.RootObjects()) {
            for (const Text* label : root->GetComponentsInChildren<Text>(true)) {
                // A label without a placement has no rectangle to fit into.
                const auto placement = Engine::UI::PlacementOf(label->GetGameObject());
                if (!placement) {
                    continue;
                }
                // Filled in by hand from the label's placement, so that a label can be measured
                // whether or not its screen is being drawn.
                Engine::UI::UiElement element;
                element.graphic = label;
                element.text = label;
                element.rect = placement->ScreenRect();
                // A mirrored object has a negative scale, while a text size needs the plain
                // factor.
                element.pixelScale = std::fabs(placement->scale.y);
                element.color = label->color;
                const TextStyle style = Engine::Sdl::UiLayer::LabelStyle(element, GetParam());
                for (const std::string& shown : TextsOf(*label)) {
                    if (shown.empty()) {
                        continue;
                    }
                    // Counts texts, not labels: a slider's label adds one for each of its steps.
                    ++labels;
                    const TextRenderer::Fitting fitted = text.Fit(shown, style);
                    EXPECT_TRUE(fitted.fits)
                        << GetParam() << " " << shape << ": \"" << shown << "\" of " << PathOf(label->GetGameObject())
                        << " is " << fitted.size.width << " x " << fitted.size.height << " at size " << fitted.fontSize
                        << " in " << style.boxWidth << " x " << style.boxHeight;
                    // Fitting alone is not enough, as a text could shrink until nobody can read
                    // it. The half pixel leaves room for rounding: if the least size were 30 at
                    // scale 0.75, the bound would be 22.5 - 0.5 = 22, so 22 passes and 21 fails.
                    EXPECT_GE(static_cast<float>(fitted.fontSize), Authoring::kLeastText * element.pixelScale - 0.5f)
                        << GetParam() << " " << shape << ": \"" << shown << "\" of " << PathOf(label->GetGameObject())
                        << " shrinks to " << fitted.fontSize << " to fit " << style.boxWidth << " x "
                        << style.boxHeight;
                }
            }
        }
        // Without this, a walk that found no labels would pass with nothing checked.
        EXPECT_GT(labels, 40) << "the walk reached the screens " << shape;

        NoLinks links;
        // Made anew for each screen shape, since the sheet is given the screen's size when it is
        // built. Its texts are read only after ShareLink has been called on it.
        Engine::Sdl::ShareSheetOverlay sheet(world.Screen(), links);
        DesktopShareSheet share(services.Localization());
        share.ShowOn(&sheet);
        share.ShareLink(settings.storeLinks ? settings.storeLinks->android : "https://example.com/pounce");
        for (const auto& placed : sheet.Texts()) {
            const TextRenderer::Fitting fitted = text.Fit(placed.text, placed.style);
            EXPECT_TRUE(fitted.fits) << GetParam() << " " << shape << ": the share sheet's \"" << placed.text
                                     << "\" is " << fitted.size.width << " x " << fitted.size.height;
        }
    }
}

// A cat taps every button of a screen at once: every "Hold to ..." hint
// there shows, on the screen, upright and on its side, and none may cover
// another, or any other text shown.
TEST_P(TextInEveryLanguageTest, TheHoldHintsOfEveryScreenTheCatSeesStayOnItAndCoverNoOtherHintOrText) {
    SetFonts();
    auto* loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
    auto* gameplay = world.FindComponent<UI::Menu::GameplayMenu>();
    auto* guard = world.FindComponent<UI::PlayGuard>();
    auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    ASSERT_TRUE(loader && gameplay && guard && finish);
    UI::Menu::FinishedMenu::ResetForTests();
    // Taps all the buttons first and looks afterwards, so that the hints are up together. A fatal
    // check in here leaves only this lambda, and the test goes on with the next screen.
    const auto checkWhatShows = [&](const std::string& where) {
        SCOPED_TRACE(where);
        std::vector<const Engine::GameObject*> hints;
        for (const Engine::GameObject* root : world.RootObjects()) {
            for (auto* hold : root->GetComponentsInChildren<Engine::UI::HoldToActivate>()) {
                const Engine::Vector2 middle = Testing::UiDriver::CenterOf(*hold);
                // The tap counts only if the button's own middle leads back to that button.
                if (Engine::UI::EventSystem::ControlAt(world, middle) !=
                    hold->GetGameObject().GetComponent<Engine::UI::Button>()) {
                    continue; // under a pop-up: no paw reaches it
                }
                runner.Tap(middle, kFrame, 0);
                // The hints must outlast the whole round: with ten buttons, the first is already
                // about 1.5 seconds old when the last has been tapped.
                runner.StepSeconds(0.15, kFrame);
                hints.push_back(hold->hint.Get());
            }
        }
        ASSERT_FALSE(hints.empty());
        // Collected once, after the last tap, so the list holds what is drawn while the hints
        // show.
        const std::vector<Engine::UI::UiElement> drawn = Engine::UI::CollectDrawList(world);
        for (const Engine::GameObject* hint : hints) {
            ASSERT_TRUE(hint->ActiveInHierarchy()) << PathOf(*hint) << ": a tap shows it";
            const Engine::Rect place = *Engine::UI::ScreenRectOf(*hint);
            const auto screen = world.Screen();
            EXPECT_TRUE(place.x >= 0.0f && place.y >= 0.0f && place.XMax() <= static_cast<float>(screen.width) &&
                        place.YMax() <= static_cast<float>(screen.height))
                << GetParam() << ": " << PathOf(*hint) << " runs off the screen";
            // Strict comparisons, so edges that only touch do not count: spans 0 to 100 and 100 to
            // 200 give 100 > 100, which is false. The rectangles must overlap in both directions.
            const auto covers = [&place](const Engine::Rect& other) {
                return std::min(place.XMax(), other.XMax()) > std::max(place.x, other.x) &&
                       std::min(place.YMax(), other.YMax()) > std::max(place.y, other.y);
            };
            for (const Engine::GameObject* other : hints) {
                EXPECT_TRUE(other == hint || !covers(*Engine::UI::ScreenRectOf(*other)))
                    << PathOf(*hint) << " covers " << PathOf(*other);
            }
            for (const Engine::UI::UiElement& element : drawn) {
                // A hint's own text sits on the hint itself or on a direct child. A text nested
                // deeper would be taken for a foreign one.
                const bool itsOwn = &element.graphic->GetGameObject().GetTransform() == &hint->GetTransform() ||
                                    element.graphic->GetGameObject().GetTransform().Parent() == &hint->GetTransform();
                if (element.text && !element.text->text.empty() && !itsOwn) {
                    EXPECT_FALSE(covers(element.rect))
                        << GetParam() << ": " << PathOf(*hint) << " covers \"" << element.text->text << "\" of "
                        << PathOf(element.graphic->GetGameObject());
                }
            }
        }
        // Lets the hints vanish before the next shape or screen, where an old one could be
        // mistaken for a new one.
        runner.StepSeconds(2.0, kFrame); // the hints go
    };
    const auto checkBothShapes = [&](const char* where) {
        // Upright comes last, so the next screen is opened upright again.
        for (const Engine::ScreenSize screen : {Engine::ScreenSize{1920, 1080}, Engine::ScreenSize{1080, 1920}}) {
            world.SetScreen(screen);
            Step();
            checkWhatShows(std::string(where) + (screen.width > screen.height ? ", on its side" : ", upright"));
        }
    };

    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 60.0f});
    Step();
    checkBothShapes("the play");
    gameplay->pausePopUp->Init();
    Step();
    checkBothShapes("its pause");
    // Each pop-up is closed before the next opens, as one left open would lie over the buttons to
    // be tapped.
    gameplay->pausePopUp->Close();
    guard->AskToQuit();
    Step();
    checkBothShapes("the close confirmation");
    guard->confirmation->Close();
    // Opened directly with a made-up result, so no play has to be won first. The check below makes
    // sure the offer is really up before its hints are looked at.
    world.FindComponent<UI::Menu::MenuManager>()->OpenFinishScreen(7);
    Step();
    ASSERT_TRUE(finish->IsOfferOpen());
    checkBothShapes("the finish, with the offer");
    finish->DeclineOffer();
    Step();
    checkBothShapes("the finish, done");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextInEveryLanguageTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a code such as "pt-BR" becomes "pt_BR".
                             std::string name = param.param;
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

} // namespace
