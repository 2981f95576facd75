#include "platform/engine/AudioOutput.h"

#include "platform/engine/Clock.h"

namespace Engine {

AudioOutput::Voice SilentAudioOutput::Play(const AudioClip& clip, float) {
    // Finished voices are forgotten here rather than in the const query.
    std::erase_if(endsAt_, [this](const auto& voice) { return voice.second <= clock_.UnscaledTime(); });
    const Voice voice = ++lastVoice_;
    endsAt_[voice] = clock_.UnscaledTime() + clip.length;
    return voice;
}

void SilentAudioOutput::Stop(Voice voice) {
    endsAt_.erase(voice);
}

bool SilentAudioOutput::IsPlaying(Voice voice) const {
    const auto it = endsAt_.find(voice);
    return it != endsAt_.end() && clock_.UnscaledTime() < it->second;
}

} // namespace Engine
