#pragma once

#include "platform/engine/AudioOutput.h"
#include "platform/sdl/Handles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Sdl {

/// The game's sound through SDL_mixer: each voice plays on a mixer channel
/// (more channels are opened when all are busy), clips are loaded on first
/// use and kept, by their path under the assets folder; a clip whose file
/// is not there yet (the browser's sounds arrive after the first frame) is
/// tried again at its next play. Without a sound device the game plays on
/// silently: one line says so, and voices then time out after their clip's
/// length as they would have played.
class MixerAudioOutput final : public AudioOutput {
public:
    MixerAudioOutput(const Clock& clock, std::filesystem::path assetsFolder);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    /// A sound device is open.
    bool HasDevice() const { return open_; }

    Voice Play(const AudioClip& clip, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    Mix_Chunk* Load(const std::string& path);
    int FindChannel(Voice voice) const;

    std::filesystem::path assets_;
    SilentAudioOutput silent_;
    bool open_ = false;
    std::unordered_map<std::string, ChunkPtr> chunks_; // a clip that failed to load maps to nullptr
    std::unordered_set<std::string> missing_;          // clips whose file was not there, said once
    std::vector<Voice> channelVoices_;                 // the voice each channel last played
    Voice lastVoice_ = 0;
};

} // namespace Engine::Sdl
