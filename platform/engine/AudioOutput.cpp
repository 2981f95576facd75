#include "platform/engine/AudioOutput.h"

#include "platform/engine/Clock.h"

#include <algorithm>

namespace Engine {

AudioOutput::Voice SilentAudioOutput::Play(const AudioClip& clip, float) {
    if (free_.empty() && !FreeEnded()) {
        // In steps, so that a crowd of voices is not scanned at every play.
        const std::size_t more = std::max<std::size_t>(8, slots_.size() / 2);
        for (std::size_t i = 0; i < more; ++i) {
            free_.push_back(static_cast<std::uint32_t>(slots_.size()));
            slots_.emplace_back();
        }
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& slot = slots_[index];
    ++slot.run;
    slot.endsAt = clock_.UnscaledTime() + clip.length;
    return static_cast<Voice>(slot.run) << 32 | index;
}

void SilentAudioOutput::Stop(Voice voice) {
    if (Held(voice)) {
        Free(static_cast<std::uint32_t>(voice));
    }
}

bool SilentAudioOutput::IsPlaying(Voice voice) const {
    const Slot* slot = Held(voice);
    return slot && clock_.UnscaledTime() < slot->endsAt;
}

const SilentAudioOutput::Slot* SilentAudioOutput::Held(Voice voice) const {
    const auto index = static_cast<std::uint32_t>(voice);
    const auto run = static_cast<std::uint32_t>(voice >> 32);
    return index < slots_.size() && slots_[index].run == run && (run & 1u) ? &slots_[index] : nullptr;
}

void SilentAudioOutput::Free(std::uint32_t index) {
    ++slots_[index].run;
    free_.push_back(index);
}

bool SilentAudioOutput::FreeEnded() {
    // Voices that ended without a Stop are forgotten here, when a slot is
    // needed, rather than in the const queries.
    bool freed = false;
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if ((slot.run & 1u) && slot.endsAt <= clock_.UnscaledTime()) {
            Free(index);
            freed = true;
        }
    }
    return freed;
}

} // namespace Engine
