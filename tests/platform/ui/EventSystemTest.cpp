/*
 * Drives simulated fingers and typed text through the running UI, then checks which control
 * reacts. Each fixture builds an event system and a canvas, and tests add controls whose events
 * append to counters or lists local to the test or held by the fixture. Touches are queued on the
 * runner and take effect when a frame is stepped, so the placing of the steps decides what the
 * controls see together. The slider tests reuse the same canvas with a ready-made track and two
 * kinds of fill.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/RecordingAudioOutput.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <string>

namespace {

using Engine::Rect;
using Engine::Vector2;
using namespace Engine::UI;
using Testing::UiDriver;

/// A canvas on the 1080 x 1920 reference screen with an event system, and
/// controls placed by their lower-left corner and size in pixels.
class EventSystemTest : public Testing::WorldFixture {
protected:
    EventSystemTest() {
        Make("event system").AddComponent<EventSystem>();
        canvasObject = &Make("canvas");
        canvasObject->AddComponent<Canvas>();
    }

    // A null parent means the canvas, so tests name a parent only for nested elements or a second
    // canvas.
    Engine::GameObject& Element(const std::string& name, Rect rect, Engine::GameObject* parent = nullptr) {
        return build.Element(name, parent ? *parent : *canvasObject, rect);
    }

    // The counter is captured by reference, so it has to outlive any click the button can still
    // raise. The Image is added along with the Button because an image is what a touch lands on,
    // as the shade test below shows.
    Button& MakeButton(const std::string& name, Rect rect, int& clicks, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = Element(name, rect, parent);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Attach([&clicks] { ++clicks; });
        return button;
    }

    // The builder and the driver are made from the base fixture's world and runner, which exist by
    // then because bases are constructed first. Both are also ready before the constructor body
    // runs.
    Testing::UiBuilder build{world};
    Engine::GameObject* canvasObject = nullptr;
    Testing::UiDriver ui{runner};
};

TEST_F(EventSystemTest, APressAndAReleaseOnTheSameButtonClickItOnce) {
    int clicks = 0;
    Button& button = MakeButton("button", {100, 100, 300, 150}, clicks);
    runner.Touches().Press(0, {150, 150});
    StepFrames(10); // held: still no click
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.IsPressed());
    // The button spans x 100 to 400 and y 100 to 250, so this point is just inside its upper right
    // corner.
    runner.Touches().Move(0, {380, 240}); // wanders about, still on the button
    Step();
    runner.Touches().Release(0);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    StepFrames(5);
    EXPECT_EQ(clicks, 1);

    ui.TapOn(button);
    ui.TapOn(button);
    EXPECT_EQ(clicks, 3) << "one click per tap";
}

TEST_F(EventSystemTest, APressOnOneButtonAndAReleaseElsewhereClicksNothing) {
    int aClicks = 0;
    int bClicks = 0;
    Button& a = MakeButton("a", {100, 100, 300, 150}, aClicks);
    Button& b = MakeButton("b", {600, 100, 300, 150}, bClicks);
    // The three drags cover button to other button, button to empty screen, and empty screen to
    // button. The last shows that a release over a button is not enough without a press that began
    // there.
    ui.Drag(Testing::UiDriver::CenterOf(a), Testing::UiDriver::CenterOf(b));
    ui.Drag(Testing::UiDriver::CenterOf(b), {540, 1500});
    ui.Drag({540, 1500}, Testing::UiDriver::CenterOf(a));
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 0);

    ui.Drag(Testing::UiDriver::CenterOf(a), {540, 1500}, 2);
    EXPECT_EQ(aClicks, 0);
    runner.Touches().Press(0, Testing::UiDriver::CenterOf(a));
    Step();
    runner.Touches().Move(0, {540, 1500});
    Step();
    // The finger spends a whole frame off the button before returning. The click still counts, so
    // what matters is where the press and the release happen, not the path between them.
    runner.Touches().Move(0, Testing::UiDriver::CenterOf(a)); // and back before letting go
    Step();
    runner.Touches().Release(0);
    Step();
    EXPECT_EQ(aClicks, 1);
}

TEST_F(EventSystemTest, ButtonsThatAreNotInteractableOrNotShownIgnoreTaps) {
    int clicks = 0;
    Engine::GameObject& panel = Element("panel", {0, 0, 1080, 1920});
    Button& button = MakeButton("button", {100, 100, 300, 150}, clicks, &panel);

    button.interactable = false;
    ui.TapOn(button);
    button.interactable = true;
    panel.SetActive(false);
    // The point lies inside the button's rectangle, so it is the inactive panel above it in the
    // hierarchy that stops the tap. The next tap repeats this with the panel shown and the button
    // itself inactive.
    ui.Tap({200, 150});
    panel.SetActive(true);
    button.GetGameObject().SetActive(false);
    ui.Tap({200, 150});
    EXPECT_EQ(clicks, 0);

    button.GetGameObject().SetActive(true);
    runner.Touches().Press(0, {200, 150});
    Step();
    // The press has already been handled in an earlier frame, while the flag and the release are
    // first seen together in the next one. A check made at press time alone would let this click
    // through.
    button.interactable = false; // switched off under the finger
    runner.Touches().Release(0);
    Step();
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    ui.TapOn(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheTopmostTargetTakesTheTapAndABlockingPanelStopsIt) {
    int lowerClicks = 0;
    int upperClicks = 0;
    Button& lower = MakeButton("lower", {100, 100, 400, 400}, lowerClicks);
    MakeButton("upper", {300, 300, 400, 400}, upperClicks); // later in the hierarchy: drawn over
    Engine::GameObject& label = Element("label", {100, 100, 400, 100}, &lower.GetGameObject());
    label.AddComponent<Text>().text = "a label lets taps through";

    // The buttons overlap from 300 to 500 on both axes. The first tap falls in the overlap and
    // goes to the upper one alone; the second is outside the upper one and reaches the lower.
    ui.Tap({400, 400});
    ui.Tap({150, 150});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);

    // The shade has no Button, yet its full-screen image is last in the hierarchy and takes both
    // taps. The total therefore stays at the two clicks counted before.
    Engine::GameObject& shade = Element("shade", {0, 0, 1080, 1920});
    shade.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    ui.Tap({150, 150});
    ui.Tap({400, 400});
    EXPECT_EQ(lowerClicks + upperClicks, 2) << "nothing beneath the shade";
    shade.GetComponent<Image>()->raycastTarget = false;
    ui.Tap({150, 150});
    EXPECT_EQ(lowerClicks, 2) << "a shade that is no raycast target lets taps through";
}

TEST_F(EventSystemTest, ACanvasWithAHigherSortOrderIsOnTop) {
    int lowerClicks = 0;
    int upperClicks = 0;
    Engine::GameObject& overlay = Make("overlay");
    overlay.AddComponent<Canvas>().sortOrder = 5;
    MakeButton("over", {100, 100, 300, 300}, upperClicks, &overlay);
    // Both buttons have the same rectangle, and hierarchy order alone would favour this one. The
    // canvas order therefore has to be compared before the order within the hierarchy.
    MakeButton("under", {100, 100, 300, 300}, lowerClicks); // later in the hierarchy, lower canvas
    ui.Tap({200, 200});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(EventSystem::ControlAt(world, {50, 50}), nullptr);
}

TEST_F(EventSystemTest, EveryFingerTapsOnItsOwnAndTouchesAreNotConsumed) {
    int aClicks = 0;
    int bClicks = 0;
    MakeButton("a", {100, 100, 300, 150}, aClicks);
    MakeButton("b", {600, 100, 300, 150}, bClicks);
    runner.Touches().Press(0, {200, 150});
    runner.Touches().Press(1, {700, 150});
    Step();
    runner.Touches().Release(1);
    Step();
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(aClicks, 0);
    // A lifted finger stays in the touch list for the frame in which it ends, so the count is
    // still two even though the UI has already turned that release into a click.
    ASSERT_EQ(world.Input().TouchCount(), 2) << "the game still sees both fingers";
    EXPECT_EQ(world.Input().GetTouch(1).phase, Engine::TouchPhase::Ended);
    runner.Touches().Release(0);
    Step();
    EXPECT_EQ(aClicks, 1);
}

TEST_F(EventSystemTest, ATapFlipsAToggleWithItsClickSoundAndShowsItsOnPictureOnlyWhileOn) {
    Engine::GameObject& object = Element("toggle", {100, 100, 200, 100});
    object.AddComponent<Image>();
    Engine::GameObject& on = Element("on", {0, 0, 200, 100}, &object);
    // The picture covers the toggle completely, so it must not be a raycast target or it would
    // stand between the finger and the toggle.
    on.AddComponent<Image>().raycastTarget = false;
    auto& toggle = object.AddComponent<Toggle>();
    toggle.graphic = on;
    toggle.clickSound = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"tap", "tap.wav", 0.1f, "button"});
    std::vector<bool> changes;
    toggle.onValueChanged.Attach([&changes](bool isOn) { changes.push_back(isOn); });
    Testing::RecordingAudioOutput device;
    world.SetAudioOutput(&device);

    // The listener is already attached, and the list checked below holds just the two taps, so
    // this call adds nothing to it.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(on.ActiveSelf());
    ui.TapOn(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(on.ActiveSelf());
    ui.TapOn(toggle);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(device.Paths(), (std::vector<std::string>{"tap.wav", "tap.wav"}));

    runner.Touches().Press(0, UiDriver::CenterOf(toggle));
    Step();
    // No frame is stepped between the move and the release, so both arrive together. The release
    // has to be judged at its new position, outside the toggle, rather than where the finger was
    // last frame.
    runner.Touches().Move(0, {900, 900});
    runner.Touches().Release(0);
    Step();
    EXPECT_FALSE(toggle.IsOn()) << "a finger that slides off flips nothing";
    toggle.SetIsOn(false);
    EXPECT_EQ(changes.size(), 2u) << "no change, no event";
    // The device is a local of this test while the world belongs to the fixture and outlives it,
    // so the world must let go of the pointer here.
    world.SetAudioOutput(nullptr);
}

class SliderTest : public EventSystemTest {
protected:
    SliderTest() {
        Engine::GameObject& object = Element("slider", {140, 500, 800, 80});
        object.AddComponent<Image>();
        Engine::GameObject& fill = Element("fill", {0, 0, 0, 0}, &object);
        auto& fillRect = *fill.GetComponent<RectTransform>();
        // The fill starts with no size of its own. Stretching its anchors to the top gives it the
        // track's height and leaves its width to the slider.
        fillRect.anchorMax.y = 1;
        fill.AddComponent<Image>().raycastTarget = false;
        Engine::GameObject& picture = Element("fill picture", {0, 0, 800, 80}, &object);
        fillPicture = &picture.AddComponent<Image>();
        fillPicture->raycastTarget = false;
        slider = &object.AddComponent<Slider>();
        // One slider gets both ways of showing its value, a rectangle that is resized and a
        // picture that is cropped, so a single drag checks the two against each other.
        slider->fillRect = fillRect;
        slider->fillImage = *fillPicture;
        slider->onValueChanged.Attach([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    Image* fillPicture = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ADragMovesTheValueWithTheFingerAndTheFillFollows) {
    slider->minValue = 0;
    slider->maxValue = 2;
    // With a range of 0 to 2, pressing at a tenth of the track gives 0.2 and ending at three
    // quarters gives 1.5. The press sets the value too, not just the moves after it.
    ui.DragAcross(*slider, 0.1f, 0.75f);
    EXPECT_NEAR(slider->Value(), 1.5f, 1e-4f);
    ASSERT_EQ(changes.size(), 5u) << "the press, then each of four moves";
    EXPECT_NEAR(changes.front(), 0.2f, 1e-4f);
    const Rect fill = Testing::UiDriver::RectOf(slider->fillRect->GetGameObject());
    EXPECT_NEAR(fill.width, 600.0f, 0.01f) << "three quarters of the 800 wide track";
    EXPECT_EQ(fillPicture->type, Image::Type::Filled);
    EXPECT_NEAR(fillPicture->fillAmount, 0.75f, 1e-4f) << "or the picture cropped there";

    ui.Drag(Testing::UiDriver::PointAcross(*slider, 0.5f), {-500, 1500}); // far off to the left and up
    EXPECT_EQ(slider->Value(), 0.0f) << "clamped; the drag keeps the slider off the track too";
}

TEST_F(SliderTest, ReadFromTheRightItRunsFromTheRightAndSoDoItsFillAndItsPicture) {
    canvasObject->GetComponent<Canvas>()->rightToLeft = true;
    slider->minValue = 0;
    slider->maxValue = 2;
    // Positions across the slider are measured from its left on screen even when it is mirrored.
    // Ending at 0.25 is therefore 0.75 from the right, and 0.75 of 2 is 1.5.
    ui.DragAcross(*slider, 0.9f, 0.25f);
    EXPECT_NEAR(slider->Value(), 1.5f, 1e-4f) << "a quarter of the way from its left is three quarters along";
    const Rect track = Testing::UiDriver::RectOf(slider->GetGameObject());
    const Rect fill = Testing::UiDriver::RectOf(slider->fillRect->GetGameObject());
    EXPECT_NEAR(fill.XMax(), track.XMax(), 0.01f) << "the fill starts at its right end";
    EXPECT_NEAR(fill.width, 600.0f, 0.01f);
    for (const UiElement& element : CollectDrawList(world)) {
        if (element.image == fillPicture) {
            EXPECT_NEAR(element.visibleRect.XMax(), track.XMax(), 0.01f) << "so does the picture's cropped part";
            EXPECT_NEAR(element.visibleRect.width, 600.0f, 0.01f);
        }
    }
}

TEST_F(SliderTest, WholeNumbersGiveWholeStepsAndAFixedSliderDoesNotMove) {
    slider->minValue = 1;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3.0f);
    // Emptied so that the loop below looks at values from the drag alone.
    changes.clear();
    ui.DragAcross(*slider, 0.0f, 0.5f); // 5.5 halfway: halves go to the even step
    EXPECT_EQ(slider->Value(), 6.0f);
    for (float value : changes) {
        EXPECT_EQ(value, static_cast<float>(static_cast<int>(value))) << value;
    }
    // Nine tenths of the way from 1 to 10 is 9.1, which rounds to 9.
    ui.DragAcross(*slider, 0.5f, 0.9f);
    EXPECT_EQ(slider->Value(), 9.0f);

    slider->interactable = false;
    ui.DragAcross(*slider, 0.9f, 0.1f);
    EXPECT_EQ(slider->Value(), 9.0f);
}

TEST_F(EventSystemTest, ATappedInputFieldTakesTypingUntilReturnOrATapElsewhere) {
    Engine::GameObject& object = Element("field", {100, 800, 800, 120});
    object.AddComponent<Image>();
    Engine::GameObject& textObject = Element("text", {0, 0, 800, 120}, &object);
    auto& shown = textObject.AddComponent<Text>();
    auto& field = object.AddComponent<InputField>();
    field.textComponent = shown;
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Attach([&](const std::string& text) { ended.push_back(text); });
    // Text goes to the event system rather than to the field, so it reaches the field only while
    // that has the focus.
    auto* events = world.FindComponent<EventSystem>();

    events->TypeText("no");
    EXPECT_EQ(field.GetText(), "") << "not focused yet";
    ui.TapOn(field);
    EXPECT_TRUE(field.IsFocused());
    events->TypeText("12\xC3\xA9"); // 1, 2, e acute
    // Three characters are in the field and the limit is four, so the 4 fits and the 5 is dropped.
    // The accented letter takes two bytes, and a limit counted in bytes would have refused the 4
    // as well.
    events->TypeText("45");
    // The literal is split because a hex escape takes in all the hex digits that follow it, and
    // the 4 would otherwise become part of the escape.
    EXPECT_EQ(field.GetText(), "12\xC3\xA9"
                               "4")
        << "cut to four characters";
    for (int i = 0; i < 2; ++i) {
        runner.Touches().PressKey(Engine::KeyCode::Backspace);
        Step();
    }
    EXPECT_EQ(field.GetText(), "12") << "a character at a time, however many bytes";
    EXPECT_EQ(shown.text, "12");
    runner.Touches().PressKey(Engine::KeyCode::Return);
    Step();
    EXPECT_FALSE(field.IsFocused());

    ui.TapOn(field);
    // This point is well above the field, which ends at y 920. Losing the focus reports the text
    // again although nothing was typed since, hence the second entry in the list.
    ui.Tap({540, 1700});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "12"}));
}

} // namespace
