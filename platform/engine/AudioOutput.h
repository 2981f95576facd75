#pragma once

#include "platform/engine/AudioClip.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

class Clock;

/// Where sound goes: the backend's device. A voice is one clip playing
/// once, at a volume from 0 (silent) to 1 (as recorded).
class AudioOutput {
public:
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;
    virtual Voice Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

/// Plays nothing, but a voice reports playing for the clip's length of real
/// time, so the game behaves the same without a sound device (and in tests).
class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(const Clock& clock) : clock_(clock) {}

    Voice Play(const AudioClip& clip, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    const Clock& clock_;
    std::unordered_map<Voice, double> endsAt_;
    Voice lastVoice_ = 0;
};

} // namespace Engine
