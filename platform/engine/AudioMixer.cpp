/*
 * Routes each clip to the device or, with no device or at volume 0, to the silent output, and
 * keeps a list tying the mixer's own voice numbers to the output and voice behind them. Play drops
 * finished voices, stops the oldest of a kind at its limit, then appends the new one. Stop and
 * IsPlaying look the number up and go to the output recorded with it, so later volume changes do
 * not misdirect them.
 */
#include "platform/engine/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <limits>

namespace Engine {

namespace {

/// The live voice of that mixer voice number, or the end (the list is in
/// number order).
template <class Lives>
auto FindVoice(Lives& lives, AudioOutput::Voice voice) {
    // The binary search needs the list sorted by mixerVoice: entries may be appended or erased,
    // not reordered.
    const auto it =
        std::lower_bound(lives.begin(), lives.end(), voice,
                         [](const auto& live, AudioOutput::Voice wanted) { return live.mixerVoice < wanted; });
    return it != lives.end() && it->mixerVoice == voice ? it : lives.end();
}

/// Stops and forgets the oldest `count` live voices for which `which`
/// holds; how many it stopped.
template <class Lives, class Which>
std::ptrdiff_t StopOldest(Lives& lives, Which which, std::ptrdiff_t count) {
    std::ptrdiff_t stopped = 0;
    for (auto it = lives.begin(); it != lives.end() && stopped < count;) {
        if (which(*it)) {
            it->output->Stop(it->voice);
            it = lives.erase(it);
            ++stopped;
        } else {
            ++it;
        }
    }
    return stopped;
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

void AudioMixer::SetVolume(float volume) {
    // Not a number fails the comparison, so it becomes 0.
    const float held = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    // Only a step from above 0 to 0 ends device voices; those on the silent output run on.
    if (volume_ > 0.0f && held == 0.0f && device_) {
        EndVoicesOn(device_);
    }
    volume_ = held;
}

AudioMixer::Voice AudioMixer::Play(const AudioClip& clip) {
    // Finished voices go first, or they would count against the kind's limit and cost a sounding
    // one its place.
    ForgetFinished();
    const SoundMix mix = MixOf(clip.kind);
    if (mix.voices > 0) {
        MakeRoomFor(clip.kind, mix.voices);
    }
    AudioOutput& output = volume_ > 0.0f && device_ ? *device_ : silent_;
    const Voice voice = ++lastVoice_;
    live_.push_back(Live{voice, &output, output.Play(clip, std::clamp(mix.volume, 0.0f, 1.0f) * volume_), clip.kind});
    return voice;
}

void AudioMixer::Play(const AudioClipAsset& clip) {
    if (clip) {
        Play(*clip);
    }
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
    const auto sounding = std::count_if(live_.begin(), live_.end(), ofKind);
    // With 5 sounding and a limit of 3, this asks for 3 to stop, leaving room for the new one;
    // with 1 sounding it asks for -1, which stops none.
    const auto stopped = StopOldest(live_, ofKind, sounding - voices + 1);
    assert(sounding - stopped < voices);
    (void)stopped;
}

void AudioMixer::EndVoicesOn(const AudioOutput* output) {
    StopOldest(
        live_, [output](const Live& live) { return live.output == output; },
        std::numeric_limits<std::ptrdiff_t>::max());
}

} // namespace Engine
