#include "gameplay/MovementSteps.h"

#include "gameplay/MovementSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace Game::Mechanics::GamePlay {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// Below this product of squared lengths the angle is taken as 0.
constexpr double kTinyLengths = 1e-15;
// How many movements ahead the loop asks for a transform's slot: at a few
// dozen nanoseconds each, far enough for memory to answer in time.
constexpr std::uint32_t kFetchAhead = 8;
constexpr float kTwoPi = 6.2831853f;
// At or below this time scale the game counts as paused: paws scare nothing.
constexpr float kPausedTimeScale = 0.01f;

/// Turns the heading toward the steering direction by at most `maxStep`
/// radians: the shorter way, never past it, not within the dead band.
[[gnu::always_inline]] inline void TurnToward(const MovementState& state, Engine::TransformStore& transforms,
                                              std::uint32_t slot, float maxStep) {
    const Engine::Vector2 heading = transforms.Up(slot);
    // In doubles: the dead band's edge must not depend on float rounding.
    const double hx = heading.x;
    const double hy = heading.y;
    const double dx = state.steering.x;
    const double dy = state.steering.y;
    const double lengths = std::sqrt((hx * hx + hy * hy) * (dx * dx + dy * dy));
    double angle = 0.0;
    if (lengths >= kTinyLengths) {
        angle =
            std::acos(std::clamp((hx * dx + hy * dy) / lengths, -1.0, 1.0)) * static_cast<double>(kRadiansToDegrees);
    }
    if (angle < static_cast<double>(state.turnAngleLimit)) {
        return;
    }
    const double angleRadians = angle * static_cast<double>(kDegreesToRadians);
    if (lengths < kTinyLengths || maxStep <= 0.0f) {
        return; // nowhere to turn to, or no time to turn in
    }
    if (static_cast<double>(maxStep) >= angleRadians) {
        transforms.SetUp(slot, state.steering.XY()); // the whole way, and not beyond
        return;
    }
    // Counter-clockwise when the direction lies to the left. Straight behind
    // (no side is shorter) it turns counter-clockwise too.
    const double cross = hx * dy - hy * dx;
    const double step = cross < 0.0 ? -static_cast<double>(maxStep) : static_cast<double>(maxStep);
    const double cosine = std::cos(step);
    const double sine = std::sin(step);
    transforms.SetUp(slot, {static_cast<float>(hx * cosine - hy * sine), static_cast<float>(hx * sine + hy * cosine)});
}
/// The way it runs this frame: its heading swung by its weave, which moves
/// on by the frame's share of its cycle.
Engine::Vector2 Weave(MovementState& state, Engine::Vector2 heading, float delta) {
    state.weavePhase = std::fmod(state.weavePhase + state.weaveRate * delta, kTwoPi);
    const float swing = state.weaveAngle * std::sin(state.weavePhase);
    const float cosine = std::cos(swing);
    const float sine = std::sin(swing);
    return {heading.x * cosine - heading.y * sine, heading.x * sine + heading.y * cosine};
}
} // namespace

MovementSteps::MovementSteps(Engine::World& world) : ComponentTable(world), fields_(1), moveZones_(1) {}

void MovementSteps::SetField(const MovementSystem& movement, const Engine::Ref<GamePlaceManager>& field) {
    MovementSteps& steps = static_cast<MovementSteps&>(TableOf(movement));
    std::vector<Engine::Ref<GamePlaceManager>>& fields = steps.fields_;
    auto at = std::find(fields.begin() + 1, fields.end(), field);
    if (!field) {
        at = fields.begin();
    } else if (at == fields.end()) {
        // The place of a field gone (with its scene) is taken again.
        at = std::find_if(fields.begin() + 1, fields.end(), [](const auto& known) { return !known; });
        if (at == fields.end()) {
            fields.push_back(field);
            steps.moveZones_.emplace_back();
            at = fields.end() - 1;
        }
        *at = field;
    }
    RecordOf(movement).field = static_cast<std::uint16_t>(at - fields.begin());
}

const GamePlaceManager* MovementSteps::FieldOf(const MovementSystem& movement) {
    const MovementSteps& steps = static_cast<const MovementSteps&>(TableOf(movement));
    return steps.fields_[RecordOf(movement).field].Get();
}

void MovementSteps::OnLateFrame() {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const GamePlaceManager* field = fields_[i].Get();
        moveZones_[i] = field ? field->MoveZone() : Engine::Rect{};
    }
    ScareFromPaws();
    const float delta = GetWorld().Time().DeltaTime();
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            Transforms().Prefetch(TransformOf(i + kFetchAhead));
        }
        if (TakesPart(i)) {
            const MovementState& state = RecordAt(i);
            if (state.moving) {
                // Without lively prey none of its checks: the steering alone, as ever.
                state.lively ? Run<true>(i, delta) : Run<false>(i, delta);
            }
            if (RecordAt(i).startTargets) {
                MemberAt(i).StartTargets();
            }
        }
    }
}

template <bool Lively>
void MovementSteps::Run(std::uint32_t index, float delta) {
    Engine::TransformStore& transforms = Transforms();
    const std::uint32_t slot = TransformOf(index);
    if constexpr (Lively) {
        // Its moods' times, counted here: nothing wakes up for them. A new
        // mood may move it (back from hiding) before it is read.
        RecordAt(index).untilMoodChange -= delta;
        if (RecordAt(index).untilMoodChange <= 0.0f) {
            MemberAt(index).MoodTimeUp();
        }
    }
    // Turning leaves the place as it is: read once.
    const Engine::Vector3 position = transforms.Position(slot);
    const bool inside = InZone(moveZones_[RecordAt(index).field], position);
    if constexpr (Lively) {
        if (RecordAt(index).wasInside && !inside) {
            MemberAt(index).LeftZone(position);
        }
        RecordAt(index).wasInside = inside;
    }
    if (!inside && !RecordAt(index).waitingOutside && (!Lively || !RecordAt(index).hidden)) {
        MemberAt(index).StartZoneLeaveWait();
    }
    const MovementState& state = RecordAt(index);
    // Out of sight it runs straight off; frozen it does not turn either.
    if (!Lively || (!state.hidden && state.pace > 0.0f)) {
        const float rate = inside ? 1.0f : 3.0f;
        TurnToward(state, transforms, slot, delta * (state.turnSpeed * rate * kDegreesToRadians));
    }
    Engine::Vector2 way = transforms.Up(slot);
    float speed = state.moveSpeed;
    if constexpr (Lively) {
        if (state.weaveAngle > 0.0f) {
            way = Weave(RecordAt(index), way, delta);
        }
        speed *= state.pace;
    }
    transforms.SetPosition(slot, position + Engine::Vector3(way * (speed * delta)));
}

void MovementSteps::ScareFromPaws() {
    Engine::World& world = GetWorld();
    const Engine::InputState& input = world.Input();
    if (input.TouchCount() == 0 || world.Time().TimeScale() <= kPausedTimeScale) {
        return;
    }
    const Engine::Camera* camera = world.MainCamera();
    if (!camera) {
        return;
    }
    const Engine::Camera::View view = camera->CurrentView();
    for (const Engine::Touch& touch : input.Touches()) {
        if (touch.phase != Engine::TouchPhase::Began) {
            continue; // a resting paw scared it when it landed
        }
        const Engine::Vector2 paw = view.ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f}).XY();
        const std::uint32_t nearest = NearestScared(paw);
        if (nearest < Count()) {
            MemberAt(nearest).Flee(paw);
        }
    }
}

std::uint32_t MovementSteps::NearestScared(Engine::Vector2 paw) const {
    std::uint32_t nearest = Count();
    float nearestSquared = 0.0f;
    for (std::uint32_t i = 0; i < Count(); ++i) {
        const MovementState& state = RecordAt(i);
        if (!TakesPart(i) || !state.moving || state.hidden || state.fleeRadius <= 0.0f) {
            continue;
        }
        const Engine::Vector2 away = Transforms().Position(TransformOf(i)).XY() - paw;
        const float squared = away.x * away.x + away.y * away.y;
        if (squared <= state.fleeRadius * state.fleeRadius && (nearest == Count() || squared < nearestSquared)) {
            nearest = i;
            nearestSquared = squared;
        }
    }
    return nearest;
}

} // namespace Game::Mechanics::GamePlay
