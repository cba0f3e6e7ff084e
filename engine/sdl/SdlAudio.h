// Sound through SDL2_mixer: one music track (looped or once, paused, resumed, stopped) and
// sound effects, each play with an id of its own. Files load once and stay loaded; a file that
// cannot be loaded is logged once and plays as silence. Volumes follow what the client's
// settings set through the AudioBackend calls.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine::sdl {

class SdlAudio final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null (with a log line) when there is no audio device.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playMusic(const std::string& path, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    int playEffect(const std::string& path) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // The effect of that id is still sounding.
    bool isEffectPlaying(int id) const;

private:
    SdlAudio() = default;
    std::string locate(const std::string& path) const;
    void reportMissing(const std::string& path, const char* what);
    // The channel an effect plays on, -1 when it has ended or never played.
    int channelOf(int id) const;

    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelOwner_ = std::vector<int>(kChannels, 0);  // effect id per channel
    std::set<std::string> reported_;
    int nextEffect_ = 1;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace engine::sdl
