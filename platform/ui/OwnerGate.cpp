/*
 * Holds one button's click back until the dots are tapped in the order of their list. Ask scatters
 * the dots and starts the clock; from then on each frame checks the button, then the time, then
 * the new touches, and the first check that fails ends the question. The reference to the asking
 * button is what marks a question as open, so each way out clears it, and only the last right tap
 * leads on to a click.
 */
#include "platform/ui/OwnerGate.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Engine::UI {
namespace {

// Bounds the search in a crowded field: when no try is clear of the others, the dot keeps the last
// place tried.
constexpr int kPlacesTried = 64;

float DistanceSquared(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

bool OwnerGate::IsAsking() const {
    return GetGameObject().ActiveInHierarchy() && asking_;
}

void OwnerGate::Ask(Button& button) {
    Log::Info("The owner gate asks before " + button.GetGameObject().Name());
    asking_ = button;
    answered_ = 0;
    left_ = answerSeconds;
    askedInFrame_ = Time().FrameCount();
    GetGameObject().SetActive(true);
    for (const Ref<GameObject>& dot : dots) {
        // Dots tapped in an earlier question were hidden by Answer, so they are all shown again.
        SetActiveUnlessDestroying(dot, true);
    }
    PlaceDots();
}

void OwnerGate::GoBecause(const char* reason) {
    Log::Info(std::string("The owner gate goes: ") + reason);
    Dismiss();
}

void OwnerGate::Dismiss() {
    asking_.Reset();
    answered_ = 0;
    if (!GetGameObject().IsDestroying()) {
        GetGameObject().SetActive(false);
    }
}

void OwnerGate::OnDisabled() {
    // Hiding the object by other means than Dismiss drops the question too.
    asking_.Reset();
    answered_ = 0;
}

void OwnerGate::PlaceDots() {
    const std::optional<Rect> area = field ? field->ScreenRect() : std::nullopt;
    // Without a field of some size the dots stay where they are; the fractions below would divide
    // by zero.
    if (!area || area->width <= 0.0f || area->height <= 0.0f) {
        return;
    }
    std::vector<Vector2> placed;
    for (const Ref<GameObject>& dot : dots) {
        auto* rect = dot ? dot->GetComponent<RectTransform>() : nullptr;
        const std::optional<Rect> shape = rect ? rect->ScreenRect() : std::nullopt;
        if (!shape) {
            continue;
        }
        // Whole inside the field, and clear of the dots placed before it.
        const float halfWidth = std::min(shape->width, area->width) * 0.5f;
        // A dot larger than the field counts as just the field's size, which leaves the middle as
        // its only place instead of a reversed range.
        const float halfHeight = std::min(shape->height, area->height) * 0.5f;
        // In pixels: a dot 100 wide with a spacing of 1.6 keeps other middles at least 160 away.
        const float apart = spacing * std::max(shape->width, shape->height);
        Vector2 at;
        for (int tried = 0; tried < kPlacesTried; ++tried) {
            at = {Random::Range(area->x + halfWidth, area->XMax() - halfWidth),
                  Random::Range(area->y + halfHeight, area->YMax() - halfHeight)};
            if (std::all_of(placed.begin(), placed.end(),
                            [&](Vector2 other) { return DistanceSquared(at, other) >= apart * apart; })) {
                break;
            }
        }
        placed.push_back(at);
        // On a mirrored canvas the anchors are mirrored too: the dots keep
        // their distances, and answers are read where the dots are drawn.
        const Vector2 fraction{(at.x - area->x) / area->width, (at.y - area->y) / area->height};
        // Equal anchors pin the dot to a fraction of the field: in a field 400 wide starting at
        // pixel 100, a place at 200 gives 0.25. With the pivot in the middle and no anchored
        // position, the dot's middle lands there.
        rect->anchorMin = rect->anchorMax = fraction;
        rect->pivot = {0.5f, 0.5f};
        rect->SetAnchoredPosition({});
    }
}

std::optional<std::size_t> OwnerGate::DotAt(Vector2 point) const {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const GameObject* dot = dots[i].Get();
        // A dot already answered is hidden, so touching its place again counts as touching
        // elsewhere.
        if (!dot || !dot->ActiveInHierarchy()) {
            continue;
        }
        if (const std::optional<Rect> shape = ScreenRectOf(*dot); shape && ContainsRound(*shape, point)) {
            return i;
        }
    }
    return std::nullopt;
}

void OwnerGate::OnFrame() {
    Button* button = asking_.Get();
    if (!button || !button->IsInteractable()) {
        GoBecause("its button is gone");
        return;
    }
    left_ -= Time().UnscaledDeltaTime();
    if (timeLeft) {
        timeLeft->fillAmount = std::clamp(left_ / answerSeconds, 0.0f, 1.0f);
    }
    // Time is checked before touches, so a tap in the frame where it runs out comes too late.
    if (left_ <= 0.0f) {
        GoBecause("no answer in time");
        return;
    }
    if (Time().FrameCount() != askedInFrame_) {
        TakeTouches();
    }
}

void OwnerGate::TakeTouches() {
    const std::vector<Touch>& touches = Input().Touches();
    const Touch* onDot = nullptr;
    std::size_t dot = 0;
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began) {
            continue;
        }
        if (const std::optional<std::size_t> hit = DotAt(touch.position)) {
            // Two dots touched in one frame end the question, even if one of them was next in
            // turn.
            if (onDot) {
                GoBecause("two dots at once");
                return;
            }
            onDot = &touch;
            dot = *hit;
        }
    }
    if (!onDot) {
        return;
    }
    // Another pad of the same paw beside it; a cat further off may play on.
    const std::optional<Rect> shape = ScreenRectOf(*dots[dot]);
    // The reach is in pixels from the touch, not from the dot's middle: with `padReach` 1, a dot
    // 100 wide gives 100.
    const float reach = shape ? padReach * std::max(shape->width, shape->height) : 0.0f;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && &touch != onDot &&
            DistanceSquared(touch.position, onDot->position) <= reach * reach) {
            GoBecause("pads together on a dot");
            return;
        }
    }
    Answer(dot);
}

void OwnerGate::Answer(std::size_t dot) {
    // The count of dots answered is also the index of the next one due.
    if (dot != static_cast<std::size_t>(answered_)) {
        GoBecause("a dot out of turn");
        return;
    }
    SetActiveUnlessDestroying(dots[dot], false);
    if (++answered_ < static_cast<int>(dots.size())) {
        return;
    }
    // The button is taken out before Dismiss clears it. Dismissing before the click means that a
    // question opened by the click itself is not closed again here.
    Button* button = asking_.Get();
    Log::Info("The owner gate was answered");
    Dismiss();
    if (button && button->IsInteractable()) {
        button->Click();
    }
}

} // namespace Engine::UI
