#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioOutput.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Clock;

/// How the sounds of one kind mix: the volume they play at (0..1) and how
/// many of them may sound at once (0: no limit).
struct SoundMix {
    float volume = 1.0f;
    int voices = 0;
};

/// The World's sound: every voice goes through here to the backend's output
/// (or, without one, to a silent output that still times the voices).
///
/// Each kind of sound plays at the volume of its mix times the owner's
/// volume, and a kind that has its most voices sounding stops its oldest
/// for a new one: the newest sound (a catch) is always heard, and the
/// volumes times the voices keep the sum of everything that can sound at
/// once below full scale (the owner's volume only ever lowers it). At
/// volume 0, new voices are silent but last as long as their clips, and
/// turning it down to 0 silences the voices sounding then.
class AudioMixer {
public:
    using Voice = AudioOutput::Voice;

    explicit AudioMixer(const Clock& clock) : silent_(clock) { live_.reserve(kVoicesAhead); }

    /// The backend's output; nullptr: none (voices already on it end).
    void SetOutput(AudioOutput* output);
    AudioOutput* Output() const { return device_; }
    void SetMix(const std::string& kind, SoundMix mix) { mix_[kind] = mix; }
    /// The mix of `kind`; full volume and no limit for a kind never set.
    SoundMix MixOf(const std::string& kind) const;
    /// The owner's volume, a gain from 0 (silence) to 1 on every new voice;
    /// anything else is held to that range (not a number: silence).
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    /// Plays `clip` once, as its kind's mix says.
    Voice Play(const AudioClip& clip);
    /// Plays `clip` once when it is set, for a sound nobody stops: a sound
    /// left unset in a scene is silence.
    void Play(const AudioClipAsset& clip);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

private:
    // Room made up front for the voices of a busy field, so that the list
    // does not grow in play.
    static constexpr std::size_t kVoicesAhead = 64;

    struct Live {
        Voice mixerVoice;
        AudioOutput* output;
        Voice voice; // the output's
        std::string kind;
    };

    void ForgetFinished();
    void MakeRoomFor(const std::string& kind, int voices);
    /// Stops and forgets every live voice on `output`.
    void EndVoicesOn(const AudioOutput* output);

    SilentAudioOutput silent_;
    AudioOutput* device_ = nullptr;
    float volume_ = 1.0f;
    std::unordered_map<std::string, SoundMix> mix_;
    // Oldest first: voice numbers only grow, so appending keeps the order,
    // and a vector reuses its room, so a play in steady play allocates nothing.
    std::vector<Live> live_;
    Voice lastVoice_ = 0;
};

} // namespace Engine
