#include "gameplay/Level/PawPrintRecorder.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace Game::Mechanics::GamePlay::Level {
namespace {

// At or below it the play is paused (the catchables' own test).
constexpr float kPausedTimeScale = 0.01f;

} // namespace

void PawPrintRecorder::OnFrame() {
    if (!levelManager || !levelManager->IsLevelRunning()) {
        recording_ = false;
        return;
    }
    // A play that ran shorter than the last frame's is a new one, started
    // in place of the last.
    const float played = levelManager->PlayedSeconds();
    if (!recording_ || played < lastPlayed_) {
        trail_.Clear();
        fingers_.fill({});
        recording_ = true;
    }
    lastPlayed_ = played;

    const Engine::Camera* camera = GetWorld().MainCamera();
    const Engine::Sprite* sprite = background ? background->sprite.get() : nullptr;
    if (!camera || !sprite || sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0 || !(sprite->pixelsPerUnit > 0.0f) ||
        Time().TimeScale() <= kPausedTimeScale) {
        return;
    }
    // The background as it is drawn: centred on its object, scaled by it.
    const Engine::Transform& placed = background->GetTransform();
    const Engine::Vector3 centre = placed.Position();
    const Engine::Vector3 scale = placed.LossyScale();
    const float width = static_cast<float>(sprite->pixelWidth) / sprite->pixelsPerUnit * std::fabs(scale.x);
    const float height = static_cast<float>(sprite->pixelHeight) / sprite->pixelsPerUnit * std::fabs(scale.y);
    const Engine::Camera::View view = camera->CurrentView();
    for (const Engine::Touch& touch : Input().Touches()) {
        if (touch.phase == Engine::TouchPhase::Stationary) {
            continue; // a paw held still leaves its one print
        }
        if (touch.phase == Engine::TouchPhase::Ended) {
            if (Finger* finger = FingerOf(touch.fingerId)) {
                finger->down = false;
            }
            continue;
        }
        const Engine::Vector3 world = view.ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        const Engine::Vector2 onBackground{std::clamp((world.x - centre.x) / width + 0.5f, 0.0f, 1.0f),
                                           std::clamp((world.y - centre.y) / height + 0.5f, 0.0f, 1.0f)};
        Follow(touch.fingerId, onBackground, touch.phase == Engine::TouchPhase::Began);
    }
}

void PawPrintRecorder::Follow(int fingerId, Engine::Vector2 onBackground, bool began) {
    Finger* finger = FingerOf(fingerId);
    if (!began && finger) {
        const Engine::Vector2 moved{onBackground.x - finger->lastPrint.x, onBackground.y - finger->lastPrint.y};
        // Across the picture's width: y runs over a taller side.
        const float aspect =
            static_cast<float>(background->sprite->pixelHeight) / static_cast<float>(background->sprite->pixelWidth);
        if (std::hypot(moved.x, moved.y * aspect) < printSpacing) {
            return;
        }
    } else if (!began) {
        return; // a finger that came down before the play, or one too many
    }
    trail_.Add({onBackground.x, onBackground.y, lastPlayed_});
    if (!finger) {
        const auto free = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.down; });
        finger = free == fingers_.end() ? nullptr : &*free;
    }
    if (finger) {
        *finger = {fingerId, onBackground, true};
    }
}

PawPrintRecorder::Finger* PawPrintRecorder::FingerOf(int fingerId) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                    [fingerId](const Finger& f) { return f.down && f.id == fingerId; });
    return found == fingers_.end() ? nullptr : &*found;
}

} // namespace Game::Mechanics::GamePlay::Level
