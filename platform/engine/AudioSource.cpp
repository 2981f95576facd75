/*
 * Remembers the one mixer voice it started last, so that a new clip replaces it.
 */
#include "platform/engine/AudioSource.h"

#include "platform/engine/World.h"

namespace Engine {

void AudioSource::Play(const AudioClipAsset& clip) {
    // Comes before the check, so playing an unset clip still silences the old one.
    Stop();
    if (!clip) {
        return;
    }
    voice_ = GetWorld().Audio().Play(*clip);
    hasVoice_ = true;
}

void AudioSource::Stop() {
    if (hasVoice_) {
        GetWorld().Audio().Stop(voice_);
        hasVoice_ = false;
    }
}

bool AudioSource::IsPlaying() const {
    return hasVoice_ && GetWorld().Audio().IsPlaying(voice_);
}

} // namespace Engine
