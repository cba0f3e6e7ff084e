/*
 * Plays music and effects from two caches keyed by the caller's path. A path asked for the first
 * time is resolved, loaded and stored, with null standing for a failure, so it is not loaded again
 * either way. There is one current track, while an effect is known by an id that a per-channel
 * table ties to the channel it was given.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::sdl {
namespace {

constexpr const char* kTag = "sound";

int toMixVolume(float volume) {
    // clamp() would pass NaN on to lround(), so a volume that is not finite counts as silence,
    // infinity included. With MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.7 gives 128.
    if (!std::isfinite(volume)) volume = 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarn(kTag, "no audio device, the game is silent: ", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarn(kTag, "cannot open the audio device, the game is silent: ", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Playback stops before the data is freed, and the data is freed before the mixer closes. Null
    // entries left by failed loads need no test, as both free calls accept them.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, track] : tracks_) Mix_FreeMusic(track);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::locate(const std::string& path) const {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return files().fullPath(path);
}

void SdlAudio::reportMissing(const std::string& path, const char* what) {
    if (reported_.insert(path).second) {
        logWarn(kTag, "cannot play the ", what, " \"", path, "\": ", Mix_GetError());
    }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    Mix_HaltMusic();
    music_ = nullptr;
    auto it = tracks_.find(path);
    if (it == tracks_.end()) {
        std::string file = locate(path);
        Mix_Music* track = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
        it = tracks_.emplace(path, track).first;
    }
    if (!it->second) {
        reportMissing(path, "music");
        return;
    }
    music_ = it->second;
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) reportMissing(path, "music");
}

void SdlAudio::pauseMusic() { Mix_PauseMusic(); }

void SdlAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudio::stopMusic() {
    Mix_HaltMusic();
    music_ = nullptr;
}

bool SdlAudio::isMusicPlaying() const {
    return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudio::setMusicVolume(float volume) { Mix_VolumeMusic(toMixVolume(volume)); }

int SdlAudio::playEffect(const std::string& path) {
    // The id is used up even when nothing sounds. Counting from 1 keeps ids apart from the 0 of a
    // channel that has had no effect yet.
    int id = nextEffect_++;
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        std::string file = locate(path);
        it = chunks_.emplace(path, file.empty() ? nullptr : Mix_LoadWAV(file.c_str())).first;
    }
    if (!it->second) {
        reportMissing(path, "sound");
        return id;
    }
    int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel >= 0 && channel < kChannels) {
        Mix_Volume(channel, effectsVolume_);
        channelOwner_[static_cast<size_t>(channel)] = id;
    }
    return id;
}

// Entries are not cleared when a sound ends, so one counts only while its channel plays. If effect
// 5 ended on channel 2 and effect 9 took that channel, the entry reads 9, and a late stopEffect(5)
// leaves 9 alone.
int SdlAudio::channelOf(int id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelOwner_[static_cast<size_t>(channel)] == id && Mix_Playing(channel)) {
            return channel;
        }
    }
    return -1;
}

void SdlAudio::stopEffect(int id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::stopAllEffects() { Mix_HaltChannel(-1); }

bool SdlAudio::isEffectPlaying(int id) const { return channelOf(id) >= 0; }

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = toMixVolume(volume);
    Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine::sdl
