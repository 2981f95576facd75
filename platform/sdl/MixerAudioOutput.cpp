/*
 * Plays clips on SDL_mixer's channels under voice numbers that callers keep to stop or query a
 * sound. Play takes a fresh number, fetches the clip through Load and notes the number against the
 * channel the mixer chose; Stop and IsPlaying search that table to get back to the channel.
 * Whether a device is open is settled once, in the constructor, and without one all three calls go
 * to the silent output, so voices of the two kinds never mix.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include "platform/engine/Log.h"
#include "platform/sdl/AlsaMessages.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

} // namespace

MixerAudioOutput::MixerAudioOutput(const Clock& clock, std::filesystem::path assetsFolder)
    : assets_(std::move(assetsFolder)), silent_(clock) {
    SendAlsaMessagesToTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, the game plays silently: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device, the game plays silently: ") + Mix_GetError());
        // Undone here because the destructor does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by what the mixer really allocated. Zero marks a channel with no voice; real voices
    // start at 1.
    channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    // Clips go after playback has halted and before the mixer closes; left to the member's own
    // destructor they would outlive the mixer.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A clip whose file is not there is tried again at its next play: the
// browser's page streams the sounds in after its first frame.
Mix_Chunk* MixerAudioOutput::Load(const std::string& path) {
    auto found = chunks_.find(path);
    if (found == chunks_.end()) {
        const std::filesystem::path file = assets_ / path;
        ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
        const bool absent = !chunk && !std::filesystem::exists(file);
        // An absent file is logged only the first time, when the insert succeeds. A file that
        // exists but fails to load is logged and then kept as nullptr below, so it is not read
        // again.
        if (!chunk && (!absent || missing_.insert(path).second)) {
            Log::Error("Sound " + path + " could not be loaded: " + Mix_GetError());
        }
        if (absent) {
            return nullptr;
        }
        found = chunks_.emplace(path, std::move(chunk)).first;
    }
    return found->second.get();
}

AudioOutput::Voice MixerAudioOutput::Play(const AudioClip& clip, float volume) {
    if (!open_) {
        return silent_.Play(clip, volume);
    }
    const Voice voice = ++lastVoice_;
    Mix_Chunk* chunk = Load(clip.path);
    if (!chunk) {
        return voice; // never plays
    }
    // On the chunk, not the channel: a channel's volume would be set only
    // after the mixer may have started it.
    Mix_VolumeChunk(chunk, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // All channels are busy: 16 grow to 32, then 64. Beyond that the sound is dropped, though its
    // voice is still returned.
    if (channel < 0 && static_cast<int>(channelVoices_.size()) < kMostChannels) {
        const int more = Mix_AllocateChannels(static_cast<int>(channelVoices_.size()) * 2);
        channelVoices_.resize(static_cast<std::size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel >= 0 && static_cast<std::size_t>(channel) < channelVoices_.size()) {
        // Overwrites the channel's earlier voice, which from then on counts as finished.
        channelVoices_[static_cast<std::size_t>(channel)] = voice;
    }
    return voice;
}

int MixerAudioOutput::FindChannel(Voice voice) const {
    for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
        if (channelVoices_[channel] == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void MixerAudioOutput::Stop(Voice voice) {
    if (!open_) {
        silent_.Stop(voice);
        return;
    }
    const int channel = FindChannel(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoices_[static_cast<std::size_t>(channel)] = 0;
    }
}

bool MixerAudioOutput::IsPlaying(Voice voice) const {
    if (!open_) {
        return silent_.IsPlaying(voice);
    }
    const int channel = FindChannel(voice);
    // The table keeps a voice after its clip ends, so the mixer has to be asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace Engine::Sdl
