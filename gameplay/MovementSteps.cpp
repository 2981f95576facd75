#include "gameplay/MovementSteps.h"

#include "gameplay/MovementSystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Game::Mechanics::GamePlay {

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
    Engine::World& world = GetWorld();
    const MovementFrame frame{world.Transforms(), moveZones_, world.Time().DeltaTime()};
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (TakesPart(i)) {
            MemberAt(i).RunFrame(RecordAt(i), TransformOf(i), frame);
        }
    }
}

} // namespace Game::Mechanics::GamePlay
