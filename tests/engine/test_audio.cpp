// The audio accessor and the null backend that records what the game asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

using namespace engine;

namespace {

// Drives one NullAudio through the AudioBackend reference that audio() returns, then reads the
// state and the recorded calls back from the concrete object. Volumes outside 0 to 1 come back
// limited to that range, and the record must match the calls in order.
TEST(Audio, NullBackendRecordsCallsAndFollowsTheMusicState) {
    NullAudio backend;
    setAudio(&backend);
    AudioBackend& a = audio();
    EXPECT_EQ(&a, &backend);

    EXPECT_FALSE(a.isMusicPlaying());
    // Has no effect here but is still recorded, so the expected list begins with it.
    a.resumeMusic();
    EXPECT_FALSE(a.isMusicPlaying()) << "nothing to resume";
    a.playMusic("res/music/login.mp3");
    EXPECT_TRUE(a.isMusicPlaying());
    a.pauseMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    a.resumeMusic();
    EXPECT_TRUE(a.isMusicPlaying());
    a.playMusic("res/music/town.mp3", false);
    EXPECT_EQ(backend.musicPath(), "res/music/town.mp3");
    a.stopMusic();
    EXPECT_FALSE(a.isMusicPlaying());

    int first = a.playEffect("res/sound/click.wav");
    int second = a.playEffect("res/sound/click.wav");
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    a.stopEffect(first);
    a.setMusicVolume(1.5f);
    a.setEffectsVolume(-1.0f);
    EXPECT_EQ(backend.musicVolume(), 1.0f);
    EXPECT_EQ(backend.effectsVolume(), 0.0f);

    // Volumes are recorded after limiting: 1.5 is noted as 1 and -1 as 0.
    const std::vector<std::string> expected = {
        "resumeMusic",
        "playMusic res/music/login.mp3 loop",
        "pauseMusic",
        "resumeMusic",
        "playMusic res/music/town.mp3 once",
        "stopMusic",
        "playEffect res/sound/click.wav " + std::to_string(first),
        "playEffect res/sound/click.wav " + std::to_string(second),
        "stopEffect " + std::to_string(first),
        "setMusicVolume 1",
        "setEffectsVolume 0",
    };
    EXPECT_EQ(backend.calls(), expected);

    // The backend is a local, so the accessor has to let go of it before the test returns.
    setAudio(nullptr);
    EXPECT_EQ(&audio(), &nullAudio());
}

}  // namespace
