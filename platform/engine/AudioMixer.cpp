#include "platform/engine/AudioMixer.h"

#include <algorithm>
#include <cassert>

namespace Engine {

void AudioMixer::SetOutput(AudioOutput* output) {
    if (device_ && device_ != output) {
        // The old device may be on its way out: its voices are only forgotten.
        std::erase_if(live_, [this](const auto& entry) { return entry.second.output == device_; });
    }
    device_ = output;
}

SoundMix AudioMixer::MixOf(const std::string& kind) const {
    const auto it = mix_.find(kind);
    return it == mix_.end() ? SoundMix{} : it->second;
}

void AudioMixer::SetSoundOn(bool on) {
    if (soundOn_ && !on && device_) {
        EndVoicesOn(device_);
    }
    soundOn_ = on;
}

AudioMixer::Voice AudioMixer::Play(const AudioClip& clip) {
    ForgetFinished();
    const SoundMix mix = MixOf(clip.kind);
    if (mix.voices > 0) {
        MakeRoomFor(clip.kind, mix.voices);
    }
    AudioOutput& output = soundOn_ && device_ ? *device_ : silent_;
    const Voice voice = ++lastVoice_;
    live_.emplace(voice, Live{&output, output.Play(clip, std::clamp(mix.volume, 0.0f, 1.0f)), clip.kind});
    return voice;
}

void AudioMixer::Stop(Voice voice) {
    const auto it = live_.find(voice);
    if (it != live_.end()) {
        it->second.output->Stop(it->second.voice);
        live_.erase(it);
    }
}

bool AudioMixer::IsPlaying(Voice voice) const {
    const auto it = live_.find(voice);
    return it != live_.end() && it->second.output->IsPlaying(it->second.voice);
}

void AudioMixer::ForgetFinished() {
    std::erase_if(live_, [](const auto& entry) { return !entry.second.output->IsPlaying(entry.second.voice); });
}

void AudioMixer::MakeRoomFor(const std::string& kind, int voices) {
    const auto ofKind = [&kind](const auto& entry) { return entry.second.kind == kind; };
    auto sounding = std::count_if(live_.begin(), live_.end(), ofKind);
    for (auto it = live_.begin(); it != live_.end() && sounding >= voices;) {
        if (it->second.kind == kind) {
            it->second.output->Stop(it->second.voice);
            it = live_.erase(it);
            --sounding;
        } else {
            ++it;
        }
    }
    assert(sounding < voices);
}

void AudioMixer::EndVoicesOn(const AudioOutput* output) {
    for (auto it = live_.begin(); it != live_.end();) {
        if (it->second.output == output) {
            it->second.output->Stop(it->second.voice);
            it = live_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
