#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Game::Mechanics::GamePlay::Level {

/// Calls an idle cat back: during a play, after `quietSeconds` of game time
/// without a touch on the screen, the play's kind of catchable calls (its
/// attention call, through the mixer), and calls again after every further
/// `quietSeconds` while the screen stays untouched. A touch starts the wait
/// over and ends a call still sounding: the cat has answered. A pause holds
/// the wait where it is; a new play starts it from nothing.
class AttentionCall final : public Engine::Component {
public:
    /// The call of one kind of catchable, by the kind's identity.
    struct KindCall {
        Guid::GuidAssetRef kind;
        Engine::AudioClipAsset call;
    };

    // Authored.
    Engine::Ref<GameLevelLoadManager> levelLoader;
    std::vector<KindCall> calls;
    float quietSeconds = 30.0f;

protected:
    void OnFrame() override;

private:
    /// The call of the running play's kind; nullptr: none authored.
    const Engine::AudioClip* PlayedKindsCall() const;

    float quiet_ = 0.0f;
    Engine::AudioMixer::Voice calling_ = 0;
};

} // namespace Game::Mechanics::GamePlay::Level
