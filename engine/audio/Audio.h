// Audio: one music track and any number of sound effects. Code above the engine talks to the
// backend in use through audio(); the null backend plays nothing and records every call.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Replaces the music playing. path is a full path (see Files::fullPath).
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    // Volumes from 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    // Returns the id of the effect, never 0.
    virtual int playEffect(const std::string& path) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class NullAudio final : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& path) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // Every call so far, one line each: "playMusic bg.mp3 loop", "pauseMusic",
    // "playEffect hit.wav 1" (with the id it returned), "stopEffect 1", "setMusicVolume 0.5".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::string& musicPath() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    std::vector<std::string> calls_;
    std::string music_;
    bool playing_ = false;
    int nextEffect_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

// The backend in use: a NullAudio unless another was set.
AudioBackend& audio();
// The caller keeps ownership; null restores the null backend.
void setAudio(AudioBackend* backend);
// The built-in null backend (whether or not it is in use).
NullAudio& nullAudio();

}  // namespace engine
