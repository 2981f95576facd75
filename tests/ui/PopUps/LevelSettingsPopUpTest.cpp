/*
 * Drives the level settings pop-up with simulated drags and taps, and checks the settings it
 * submits and the order of its events. The fixture builds the scene, then subscribes to both
 * events and writes them into one journal, so that a test can compare their order; the submitted
 * settings are kept beside it. The pop-up starts hidden, and the tests open it through Show before
 * they tap. A table of slider positions checks how these turn into a count, a speed and a
 * duration, also where a step lies outside its table.
 */
#include "ui/PopUps/LevelSettingsPopUp.h"

#include "platform/ui/EventSystem.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"

#include <string>
#include <vector>

namespace {

using Game::Mechanics::Data::StartLevelSettings;
using namespace Game::UI::PopUps;

/// The pop-up on a screen: three sliders across it, close and play buttons.
class LevelSettingsPopUpTest : public Testing::WorldFixture {
protected:
    // The scene has to be loaded before the subscriptions, because Build is what sets popUp.
    LevelSettingsPopUpTest() {
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
        popUp->OnSubmit.Subscribe([this](LevelSettingsPopUp& sender, const StartLevelSettings& settings) {
            EXPECT_EQ(&sender, popUp);
            journal.push_back("submit");
            submitted.push_back(settings);
        });
        popUp->OnClosed.Subscribe([this] { journal.push_back("closed"); });
    }

    void Build(Engine::World& w) {
        Testing::UiBuilder build(w);
        w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject& screen = build.Canvas("screen");
        Engine::GameObject& object = build.Panel("pop-up", screen, {0, 0, 1080, 1920});
        values = &object.AddComponent<LevelSettingsSlidersValues>();
        values->speedValues = {0.5f, 1.0f, 1.5f};
        // The last duration is 0, a valid entry that has to reach the settings as 0 and not be
        // taken for a missing value.
        values->durationValues = {30.0f, 60.0f, 0.0f};
        popUp = &object.AddComponent<LevelSettingsPopUp>();
        popUp->settingsSlidersValues = *values;
        // The count slider runs from 1 to 10. The other two run from 0 to 2, the indices of the
        // three-entry tables above.
        popUp->amountOfCatchablesSlider = build.Slider("count", object, {140, 1400, 800, 80}, 1, 10, true);
        popUp->speedSlider = build.Slider("speed", object, {140, 1100, 800, 80}, 0, 2, true);
        popUp->playDurationSider = build.Slider("duration", object, {140, 800, 800, 80}, 0, 2, true);
        popUp->closeButton = build.Button("close", object, {140, 300, 350, 150});
        popUp->submitButton = build.Button("play", object, {590, 300, 350, 150});
        // Hidden from the start, so that Shown can only become true through Init.
        object.SetActive(false);
    }

    void Show() {
        popUp->Init();
        Step();
    }
    bool Shown() const { return popUp->GetGameObject().ActiveSelf(); }

    LevelSettingsSlidersValues* values = nullptr;
    LevelSettingsPopUp* popUp = nullptr;
    std::vector<std::string> journal;
    std::vector<StartLevelSettings> submitted;
    Testing::UiDriver ui{runner};
};

TEST_F(LevelSettingsPopUpTest, TheSlidersChosenByDraggingBecomeTheSettings) {
    Show();
    ui.DragAcross(*popUp->amountOfCatchablesSlider, 0.0f, 1.0f / 3.0f); // 1 + 3 = 4 targets
    ui.DragAcross(*popUp->speedSlider, 0.0f, 1.0f);                     // the last speed step
    ui.DragAcross(*popUp->playDurationSider, 0.0f, 0.5f);               // the middle step
    ui.TapOn(*popUp->submitButton);

    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].objectsOnScreen, 4);
    EXPECT_EQ(submitted[0].speed, 1.5f);
    EXPECT_EQ(submitted[0].duration, 60.0f);
    // Submitting also closes the pop-up, and listeners get the settings before they hear of the
    // closing.
    EXPECT_EQ(journal, (std::vector<std::string>{"submit", "closed"}));
    EXPECT_FALSE(Shown());
    // Both buttons have to be detached on closing, whichever of them was tapped; otherwise the
    // next Init would add to the old handlers.
    EXPECT_EQ(popUp->submitButton->onClick.AttachedCount(), 0);
    EXPECT_EQ(popUp->closeButton->onClick.AttachedCount(), 0);
}

// One set of slider positions and the settings it must give. The expected values stand in the
// order count, speed, duration; outOfTable says that one step misses its table and is logged once.
struct SliderCase {
    const char* name;
    float count;
    float speedStep;
    float durationStep;
    StartLevelSettings expected;
    bool outOfTable;
};

class SliderValuesTest : public LevelSettingsPopUpTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValuesTest, SliderPositionsTurnIntoCountSpeedAndDuration) {
    const SliderCase& c = GetParam();
    // Free sliders, so that any position can be set.
    for (Engine::UI::Slider* slider :
         {popUp->amountOfCatchablesSlider.Get(), popUp->speedSlider.Get(), popUp->playDurationSider.Get()}) {
        // The range is widened before the values are set, and it covers the positions of the
        // cases, which lie between -1 and 3.9.
        slider->wholeNumbers = false;
        slider->minValue = -5;
        slider->maxValue = 20;
    }
    popUp->amountOfCatchablesSlider->SetValue(c.count);
    popUp->speedSlider->SetValue(c.speedStep);
    popUp->playDurationSider->SetValue(c.durationStep);
    Show();
    ui.TapOn(*popUp->submitButton);

    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].objectsOnScreen, c.expected.objectsOnScreen);
    EXPECT_EQ(submitted[0].speed, c.expected.speed);
    EXPECT_EQ(submitted[0].duration, c.expected.duration);
    EXPECT_EQ(log.Count(" Key out of array index "), c.outOfTable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderValuesTest,
                         ::testing::Values(SliderCase{"InTheTables", 3, 2, 1, {3, 1.5f, 60.0f}, false},
                                           SliderCase{"EndlessStep", 1, 0, 2, {1, 0.5f, 0.0f}, false},
                                           SliderCase{"CountTruncated", 3.9f, 1, 0, {3, 1.0f, 30.0f}, false},
                                           SliderCase{"HalfGoesToEvenDown", 2, 2.5f, 0, {2, 1.5f, 30.0f}, false},
                                           SliderCase{"HalfGoesToEvenUp", 2, 0.5f, 1.5f, {2, 0.5f, 0.0f}, false},
                                           SliderCase{"SpeedPastTheTable", 2, 3, 0, {2, 1.0f, 30.0f}, true},
                                           SliderCase{"HalfUpPastTheTable", 2, 1, 3.5f, {2, 1.0f, 1.0f}, true},
                                           SliderCase{"BelowTheTable", 2, -1, 0, {2, 1.0f, 30.0f}, true}),
                         [](const ::testing::TestParamInfo<SliderCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(LevelSettingsPopUpTest, ClosingRaisesOnlyOnClosedAndTheSlidersKeepTheirPlaces) {
    Show();
    ui.DragAcross(*popUp->amountOfCatchablesSlider, 0.0f, 1.0f);
    ui.TapOn(*popUp->closeButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(Shown());

    ui.TapOn(*popUp->submitButton);
    EXPECT_TRUE(submitted.empty()) << "a hidden pop-up takes no taps";

    // Init shows the same pop-up again and must not reset the sliders: the 10 from the drag above
    // is still there to be submitted.
    Show();
    EXPECT_EQ(popUp->amountOfCatchablesSlider->Value(), 10.0f) << "where the player left it";
    ui.TapOn(*popUp->submitButton);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].objectsOnScreen, 10);
}

// A handler left from an earlier showing, or attached twice by two Init calls in a row, would let
// one tap raise its events several times and lengthen the journal.
TEST_F(LevelSettingsPopUpTest, EveryShowingMakesOneTapActOnce) {
    for (int i = 0; i < 3; ++i) {
        Show();
        ui.TapOn(*popUp->closeButton);
    }
    popUp->Init();
    Show(); // shown twice without a close in between
    ui.TapOn(*popUp->submitButton);
    // The first tap has closed the pop-up, so this one must add nothing.
    ui.TapOn(*popUp->submitButton);
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_EQ(journal, (std::vector<std::string>{"closed", "closed", "closed", "submit", "closed"}));
}

} // namespace
