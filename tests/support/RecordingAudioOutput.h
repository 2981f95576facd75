#pragma once

#include "platform/engine/AudioOutput.h"
#include "platform/engine/Clock.h"

#include <string>
#include <vector>

namespace Testing {

/// A sound device that keeps a list of what it was asked to play. A voice
/// sounds until it is stopped or the test ends it; given the world's clock,
/// also until its clip's length of real time is over.
class RecordingAudioOutput final : public Engine::AudioOutput {
public:
    struct Played {
        std::string path;
        std::string kind;
        float volume;
        bool sounding;
        double endsAt;
    };

    explicit RecordingAudioOutput(const Engine::Clock* clock = nullptr) : clock_(clock) {}

    Voice Play(const Engine::AudioClip& clip, float volume) override {
        const double now = clock_ ? clock_->UnscaledTime() : 0.0;
        played.push_back({clip.path, clip.kind, volume, true, clock_ ? now + clip.length : 0.0});
        return played.size();
    }
    void Stop(Voice voice) override { played.at(voice - 1).sounding = false; }
    bool IsPlaying(Voice voice) const override {
        if (voice < 1 || !played.at(voice - 1).sounding) {
            return false;
        }
        return !clock_ || clock_->UnscaledTime() < played.at(voice - 1).endsAt;
    }

    /// Every voice comes to its end.
    void EndAll() {
        for (Played& voice : played) {
            voice.sounding = false;
        }
    }
    int Sounding() const {
        int count = 0;
        for (Voice voice = 1; voice <= played.size(); ++voice) {
            count += IsPlaying(voice) ? 1 : 0;
        }
        return count;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const Played& voice : played) {
            paths.push_back(voice.path);
        }
        return paths;
    }

    std::vector<Played> played;

private:
    const Engine::Clock* clock_;
};

} // namespace Testing
