#include "app/Authoring/Screens/PlayPopUpsAuthoring.h"

#include "platform/ui/Button.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/PopUps/PauseTimeout.h"
#include "ui/PopUps/QuitConfirmPopUp.h"

#include <utility>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using namespace UI::PopUps;

namespace {

/// The width of a pop-up's panel with two choices: each hint has half of it.
constexpr float kTwoChoicesWidth = 1000;

/// One of two round buttons side by side on a pop-up's panel.
struct Choice {
    const char* name;
    const char* icon;
    const char* captionKey;
    const char* holdHintKey;
    /// A way out of the play: the hold asks the owner gate too.
    bool gated;
};

/// The two buttons of a pop-up of the play, left and right at `y` on its
/// panel (kTwoChoicesWidth wide); each takes a hold under the cat lock, its
/// hint below it, within its own half of the panel so that the two hints
/// never cover each other.
std::pair<Engine::UI::Button*, Engine::UI::Button*> TwoChoices(World& world, GameObject& panel, float y,
                                                               const Choice& left, const Choice& right,
                                                               Engine::UI::OwnerGate& gate) {
    const Place under = At({0.5f, 0.0f}, {460, 112}, {0, -12}, {0.5f, 1.0f});
    Engine::UI::Button* buttons[2] = {};
    for (int side = 0; side < 2; ++side) {
        const Choice& choice = side == 0 ? left : right;
        Engine::UI::Button& button =
            IconButton(world, panel, choice.name, At({0.5f, 0.5f}, {340, 260}, {side == 0 ? -240.0f : 240.0f, y}),
                       choice.icon, choice.captionKey, Caption::Below, kCaptionOnPanel);
        AddHold(world, button, choice.holdHintKey, under, choice.gated ? &gate : nullptr);
        buttons[side] = &button;
    }
    return {buttons[0], buttons[1]};
}

/// The countdown of a pop-up that stops the play: under the cat lock it
/// gives way by itself when no owner answers.
PauseTimeout& AddPauseTimeout(World& world, GameObject& popUp, GameObject& panel, float fromTop,
                              Engine::UI::OwnerGate& gate) {
    Engine::UI::Text& label = Label(world, panel, "Countdown", At({0.5f, 1.0f}, {820, 60}, {0, -fromTop}, {0.5f, 1.0f}),
                                    {40.0f, kBrown}, "pause_resumes_in");
    auto& timeout = popUp.AddComponent<PauseTimeout>(
        PauseTimeout::Parts{*label.GetGameObject().GetComponent<UI::LocalizedLabel>(), gate});
    label.GetGameObject().SetActive(false);
    return timeout;
}

} // namespace

PausePopUp& AuthorPause(World& world, GameObject& screen, Engine::UI::OwnerGate& gate) {
    GameObject& popUpObject = UiObject(world, screen, "Pause Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {kTwoChoicesWidth, 700}, true);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 110}, {0, -40}, {0.5f, 1.0f}), kPanelTitle, "pause_title");
    const auto [resume, quit] = TwoChoices(
        world, panel, -30, {"Resume Button", "ui/button_resume.svg", "pause_resume_button", "hold_hint_resume", false},
        {"Quit Button", "ui/button_home.svg", "pause_quit_button", "hold_hint_quit", true}, gate);
    auto& popUp = popUpObject.AddComponent<PausePopUp>(PausePopUp::Parts{*resume, *quit});
    popUp.timeout = AddPauseTimeout(world, popUpObject, panel, 150, gate);
    popUpObject.SetActive(false);
    return popUp;
}

QuitConfirmPopUp& AuthorQuitConfirm(World& world, GameObject& screen, Engine::UI::OwnerGate& gate) {
    GameObject& popUpObject = UiObject(world, screen, "Quit Confirm Pop-Up", Fill());
    GameObject& panel = PopUpPanel(world, popUpObject, {kTwoChoicesWidth, 850}, true);
    Label(world, panel, "Title", At({0.5f, 1.0f}, {820, 110}, {0, -40}, {0.5f, 1.0f}), kPanelTitle,
          "quit_confirm_title");
    Label(world, panel, "Message", At({0.5f, 1.0f}, {880, 150}, {0, -150}, {0.5f, 1.0f}), {44.0f, kInk},
          "quit_confirm_message");
    const auto [keepPlaying, quit] = TwoChoices(
        world, panel, -100,
        {"Keep Playing Button", "ui/button_resume.svg", "quit_confirm_keep_playing", "hold_hint_keep_playing", false},
        {"Quit Game Button", "ui/button_home.svg", "quit_confirm_quit", "hold_hint_quit_game", true}, gate);
    auto& popUp = popUpObject.AddComponent<QuitConfirmPopUp>(QuitConfirmPopUp::Parts{*quit, *keepPlaying});
    popUp.timeout = AddPauseTimeout(world, popUpObject, panel, 305, gate);
    popUpObject.SetActive(false);
    return popUp;
}

} // namespace Game::Authoring
