/*
 * Holds the choice of the backend in use and implements the silent one, which answers from a
 * little state of its own and adds a line of text for each call. audio() makes the choice anew at
 * every call, so a reference kept across setAudio() still names the earlier backend.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

AudioBackend* g_backend = nullptr;

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void NullAudio::playMusic(const std::string& path, bool loop) {
    calls_.push_back(concat("playMusic ", path, loop ? " loop" : " once"));
    music_ = path;
    playing_ = true;
}

void NullAudio::pauseMusic() {
    calls_.push_back("pauseMusic");
    playing_ = false;
}

void NullAudio::resumeMusic() {
    calls_.push_back("resumeMusic");
    // After stopMusic() there is no track left to resume, so isMusicPlaying() stays false.
    playing_ = !music_.empty();
}

void NullAudio::stopMusic() {
    calls_.push_back("stopMusic");
    music_.clear();
    playing_ = false;
}

void NullAudio::setMusicVolume(float volume) {
    // Clamped before it is recorded: a request for 1.5 is listed as 1.
    musicVolume_ = clampVolume(volume);
    calls_.push_back(concat("setMusicVolume ", musicVolume_));
}

int NullAudio::playEffect(const std::string& path) {
    int id = nextEffect_++;
    calls_.push_back(concat("playEffect ", path, " ", id));
    return id;
}

void NullAudio::stopEffect(int id) { calls_.push_back(concat("stopEffect ", id)); }

void NullAudio::stopAllEffects() { calls_.push_back("stopAllEffects"); }

void NullAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    calls_.push_back(concat("setEffectsVolume ", effectsVolume_));
}

NullAudio& nullAudio() {
    static NullAudio instance;
    return instance;
}

AudioBackend& audio() { return g_backend ? *g_backend : nullAudio(); }

void setAudio(AudioBackend* backend) { g_backend = backend; }

}  // namespace engine
