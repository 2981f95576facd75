/*
 * Sends made-up events through the real SDL queue into an InputTranslator and checks what the game
 * would see. The Push helpers queue events; Pump drains the queue into the translator and then
 * takes one frame from the TouchTracker, so whatever is pushed between two Pumps falls into the
 * same frame. Touches and keys arrive in that frame, while typed text and the close request are
 * taken from the translator itself. Fingers stay down from one Pump to the next until something
 * lifts them.
 */
#include "platform/sdl/InputTranslator.h"

#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/platform/sdl/WindowFixture.h"

#include <cstring>

namespace {

using Engine::FrameInput;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

/// A square window (400 x 400), which is the game's screen: one window
/// pixel per game pixel, y turned up.
class InputTranslatorTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        OpenWindow({400, 400});
        // Left in the queue, these would be handled in a test's first Pump together with the
        // events it pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // the window's own opening events
    }

    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels. The
    // default device is an ordinary one; SDL_MOUSE_TOUCHID would mark the event as a copy of a
    // mouse press.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        // SDL copies the event into its queue, so the local may go out of scope; 1 means that it
        // was added and not filtered out.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // Positions are window pixels with y counted down from the top. The default which of 0 stands
    // for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
    static void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    static void PushMouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    static void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event = Testing::KeyDown(key);
        event.key.repeat = repeat;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    // Handles everything queued before it takes the frame. Taking it also moves the phases on: a
    // touch that began or moved is Stationary in the next frame if nothing happens to it, and an
    // ended one is gone.
    FrameInput Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            translator.Handle(event, *window);
        }
        return touches.TakeFrame();
    }

    Engine::TouchTracker touches;
    // Built on the tracker above, so the order of these two members matters.
    Engine::Sdl::InputTranslator translator{touches};
};

TEST_F(InputTranslatorTest, FingersBecomeTouchesInGamePixelsWithTheirPhases) {
    PushFinger(SDL_FINGERDOWN, 501, 0.5f, 0.25f);   // window (200, 100): game (200, 300)
    PushFinger(SDL_FINGERDOWN, 502, 0.375f, 0.75f); // window (150, 300): game (150, 100)
    FrameInput frame = Pump();
    ASSERT_EQ(frame.touches.size(), 2u);
    // SDL's ids 501 and 502 are replaced by small numbers given out from 0.
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[0].position, (Vector2{200, 300}));
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame.touches[1].fingerId, 1);
    EXPECT_EQ(frame.touches[1].position, (Vector2{150, 100}));

    // The new x is 0.4375 * 400 = 175. This event is queued before the other finger's release, yet
    // the frame still lists the touches in the order in which they began.
    PushFinger(SDL_FINGERMOTION, 502, 0.4375f, 0.75f);
    PushFinger(SDL_FINGERUP, 501, 0.5f, 0.25f);
    frame = Pump();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(frame.touches[1].position, (Vector2{175, 100}));

    // Finger 501 left after the frame that reported its end, which frees id 0. The new finger
    // takes that id but is listed last, so a touch's place in the list is not its id.
    PushFinger(SDL_FINGERDOWN, 503, 0.5f, 0.5f);
    frame = Pump();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 1);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frame.touches[1].fingerId, 0) << "a new finger takes the lowest free id";
}

TEST_F(InputTranslatorTest, AHeldLeftMouseButtonIsOneTouch) {
    PushMouseMotion(150, 150);                      // no button: nothing
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 150, 200); // game (150, 200)
    FrameInput frame = Pump();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].position, (Vector2{150, 200}));
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);

    PushMouseMotion(160, 390); // game (160, 10)
    // The button went down in an earlier frame, so this motion counts although no new press is
    // queued.
    frame = Pump();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].position, (Vector2{160, 10}));
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);

    PushMouseMotion(-40, 200); // out of the window: held on its edge
    PushMouseButton(SDL_MOUSEBUTTONUP, -40, 200);
    // Motion and release share one frame: the phase is Ended, and the position is still brought up
    // to date, with x = -40 held at 0.
    frame = Pump();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].position, (Vector2{0, 200}));
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Pump().touches.empty());

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 150, 200, 0, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(Pump().touches.empty()) << "only the left button touches";
}

TEST_F(InputTranslatorTest, CopiesSdlMakesOfOneKindFromTheOtherAreDropped) {
    // SDL can report a touch a second time as a mouse event, and a mouse press as a finger event,
    // each marked by a special device id. Counting both would turn one press into two touches.
    PushFinger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_TOUCH_MOUSEID); // the same press, as a mouse
    FrameInput frame = Pump();
    ASSERT_EQ(frame.touches.size(), 1u);

    PushFinger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONUP, 200, 200, SDL_TOUCH_MOUSEID);
    // This frame still carries the ended touch, so it is thrown away and the next one is checked.
    Pump();
    EXPECT_TRUE(Pump().touches.empty());

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 200, 200);
    PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID); // a mouse press, as a finger
    EXPECT_EQ(Pump().touches.size(), 1u);
}

TEST_F(InputTranslatorTest, AMousePressThatBeginsOutsideTheWindowIsIgnored) {
    // The window is 400 pixels high, so y = 450 lies below it. Where the press begins is what
    // decides: one that began inside is still followed when it leaves.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 200, 450); // (a finger is always somewhere on it)
    EXPECT_TRUE(Pump().touches.empty());
    PushMouseButton(SDL_MOUSEBUTTONDOWN, -5, 200);
    EXPECT_TRUE(Pump().touches.empty());
}

TEST_F(InputTranslatorTest, LosingFocusLiftsEveryFinger) {
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // Takes the frame in which the finger began. No release is pushed after it, so the end seen
    // below comes from the loss of focus alone.
    Pump();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    const FrameInput frame = Pump();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
}

TEST_F(InputTranslatorTest, KeysAndTypedTextReachTheGameAndClosingTheWindowIsARequest) {
    PushKey(SDLK_o);
    PushKey(SDLK_o, 1); // held down: not pressed again
    PushKey(SDLK_F7);   // not a key of the game
    FrameInput frame = Pump();
    EXPECT_EQ(frame.keysDown, (std::vector<KeyCode>{KeyCode::O}));
    EXPECT_FALSE(translator.TakeCloseRequest());

    PushKey(SDLK_ESCAPE);
    // Control and Q together make a key code of their own, while Q alone makes none. The chord
    // also leaves the close request unset.
    SDL_Event chord = Testing::KeyDown(SDLK_q, KMOD_LCTRL);
    SDL_PushEvent(&chord);
    PushKey(SDLK_q); // alone, not a key of the game
    frame = Pump();
    EXPECT_EQ(frame.keysDown, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::CtrlQ}));
    EXPECT_FALSE(translator.TakeCloseRequest()) << "keys are the application's to answer";

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array of 32 bytes; this text takes 8 in UTF-8, plus the
    // terminator.
    std::strcpy(typed.text.text, "Minou é");
    SDL_PushEvent(&typed);
    Pump();
    EXPECT_EQ(translator.TakeTypedText(), "Minou é") << "typed text waits for the focused field";
    // Taking the text empties it, so the same words are not delivered twice.
    EXPECT_EQ(translator.TakeTypedText(), "");

    // Pump feeds the fixture's own translator, so this second one needs its loop written out.
    Engine::Sdl::InputTranslator other{touches};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        other.Handle(event, *window);
    }
    EXPECT_TRUE(other.TakeCloseRequest());
    EXPECT_FALSE(other.TakeCloseRequest()) << "taken once";
}

} // namespace
