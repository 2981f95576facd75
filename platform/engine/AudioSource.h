#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioOutput.h"
#include "platform/engine/Component.h"

namespace Engine {

/// Plays one clip at a time through the world's audio output. Switching its
/// object off stops the sound.
class AudioSource final : public Component {
public:
    /// Stops what was playing and plays `clip` once.
    void Play(const AudioClipAsset& clip);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisabled() override { Stop(); }

private:
    AudioOutput::Voice voice_ = 0;
    bool hasVoice_ = false;
};

} // namespace Engine
