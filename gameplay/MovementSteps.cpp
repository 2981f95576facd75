#include "gameplay/MovementSteps.h"

#include "gameplay/MovementSystem.h"
#include "platform/engine/Clock.h"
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

/// Turns the heading toward the steering direction by at most `maxStep`
/// radians: the shorter way, never past it, not within the dead band.
void TurnToward(const MovementState& state, Engine::TransformStore& transforms, std::uint32_t slot, float maxStep) {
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
    const float delta = GetWorld().Time().DeltaTime();
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            Transforms().Prefetch(TransformOf(i + kFetchAhead));
        }
        if (TakesPart(i)) {
            Run(i, delta);
        }
    }
}

void MovementSteps::Run(std::uint32_t index, float delta) {
    Engine::TransformStore& transforms = Transforms();
    const std::uint32_t slot = TransformOf(index);
    MovementState& state = RecordAt(index);
    if (state.moving) {
        // Turning leaves the place as it is: read once.
        const Engine::Vector3 position = transforms.Position(slot);
        const bool inside = InZone(moveZones_[state.field], position);
        if (!inside && !state.waitingOutside) {
            MemberAt(index).StartZoneLeaveWait();
        }
        const float rate = inside ? 1.0f : 3.0f;
        TurnToward(RecordAt(index), transforms, slot, delta * (RecordAt(index).turnSpeed * rate * kDegreesToRadians));
        const Engine::Vector2 heading = transforms.Up(slot);
        transforms.SetPosition(slot, position + Engine::Vector3(heading * (RecordAt(index).moveSpeed * delta)));
    }
    if (RecordAt(index).startTargets) {
        MemberAt(index).StartTargets();
    }
}

} // namespace Game::Mechanics::GamePlay
