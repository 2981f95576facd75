#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::UI {

class Button;
class Image;
class RectTransform;

/// Stands between a held button and its click where only an owner may go
/// on (the cat lock): numbered round `dots` show at random places of
/// `field`, and the button clicks once they are tapped in their order,
/// within `answerSeconds` of real time. A cat lies on buttons but cannot
/// read: a touch on a dot out of turn, one that comes down with another
/// within `padReach` dot widths of it (a paw's pads), or the time running
/// out end it with nothing done, and the gate goes. Touches elsewhere are
/// let be, so that the cat playing on does not spoil its owner's answer,
/// and so is whatever was down before the dots showed (the finger that held
/// the button). The play goes on underneath; `timeLeft`, a filled bar,
/// shows the time left.
/// Its own object is shown exactly while it asks. Each question and how it
/// ended goes to the log.
class OwnerGate final : public Component {
public:
    // Authored.
    /// In the order they are to be tapped, each a child of `field`.
    std::vector<Ref<GameObject>> dots;
    /// Where the dots may go.
    Ref<RectTransform> field;
    Ref<Image> timeLeft;
    float answerSeconds = 5.0f;
    /// The fewest dot widths between the middles of two dots.
    float spacing = 1.6f;
    /// How near, in dot widths, another touch coming down with one on a dot
    /// makes them the pads of one paw.
    float padReach = 1.0f;

    /// Shows the dots for `button`, which clicks once they are answered.
    /// Asked again meanwhile, it starts over for the new button.
    void Ask(Button& button);
    bool IsAsking() const;
    /// How many dots were tapped in turn so far.
    int Answered() const { return answered_; }
    /// Goes with nothing done.
    void Dismiss();

protected:
    void OnDisabled() override;
    void OnFrame() override;

private:
    void PlaceDots();
    /// The dot under `point`, by its place in `dots`.
    std::optional<std::size_t> DotAt(Vector2 point) const;
    /// Answers with the touch that came down this frame on a dot, if any.
    void TakeTouches();
    void Answer(std::size_t dot);
    /// Dismisses it, saying why on the log.
    void GoBecause(const char* reason);

    Ref<Button> asking_;
    int answered_ = 0;
    float left_ = 0.0f;
    /// Touches of the frame it was asked in came down before the dots showed.
    std::int64_t askedInFrame_ = -1;
};

} // namespace Engine::UI
