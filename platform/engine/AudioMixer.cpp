#include "platform/engine/AudioMixer.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {

/// The live voice of that mixer voice number, or the end (the list is in
/// number order).
template <class Lives>
auto FindVoice(Lives& lives, AudioOutput::Voice voice) {
    const auto it =
        std::lower_bound(lives.begin(), lives.end(), voice,
                         [](const auto& live, AudioOutput::Voice wanted) { return live.mixerVoice < wanted; });
    return it != lives.end() && it->mixerVoice == voice ? it : lives.end();
}

} // namespace

void AudioMixer::SetOutput(AudioOutput* output) {
    if (device_ && device_ != output) {
        // The old device may be on its way out: its voices are only forgotten.
        std::erase_if(live_, [this](const Live& live) { return live.output == device_; });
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
    live_.push_back(Live{voice, &output, output.Play(clip, std::clamp(mix.volume, 0.0f, 1.0f)), clip.kind});
    return voice;
}

void AudioMixer::Stop(Voice voice) {
    const auto it = FindVoice(live_, voice);
    if (it != live_.end()) {
        it->output->Stop(it->voice);
        live_.erase(it);
    }
}

bool AudioMixer::IsPlaying(Voice voice) const {
    const auto it = FindVoice(live_, voice);
    return it != live_.end() && it->output->IsPlaying(it->voice);
}

void AudioMixer::ForgetFinished() {
    std::erase_if(live_, [](const Live& live) { return !live.output->IsPlaying(live.voice); });
}

void AudioMixer::MakeRoomFor(const std::string& kind, int voices) {
    const auto ofKind = [&kind](const Live& live) { return live.kind == kind; };
    auto sounding = std::count_if(live_.begin(), live_.end(), ofKind);
    for (auto it = live_.begin(); it != live_.end() && sounding >= voices;) {
        if (it->kind == kind) {
            it->output->Stop(it->voice);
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
        if (it->output == output) {
            it->output->Stop(it->voice);
            it = live_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
