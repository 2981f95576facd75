#pragma once

#include "platform/engine/AudioClip.h"

#include <cstdint>
#include <vector>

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
///
/// Voices sit in reused slots (a voice names its slot and the slot's run),
/// so playing allocates nothing once as many slots exist as sound at once.
class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(const Clock& clock) : clock_(clock) {}

    Voice Play(const AudioClip& clip, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct Slot {
        std::uint32_t run = 0; // odd while a voice holds the slot
        double endsAt = 0.0;
    };

    /// The slot the voice still holds, or nullptr.
    const Slot* Held(Voice voice) const;
    void Free(std::uint32_t slot);
    /// Frees the slots whose voice has ended; false when none had.
    bool FreeEnded();

    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

} // namespace Engine
