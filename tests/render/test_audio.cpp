// Sound through SDL2_mixer, on SDL's silent "dummy" device so that it runs anywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/sdl/SdlAudio.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"

using engine::sdl::SdlAudio;

namespace {

// Low byte first, because WAV fields are little-endian. Masking also keeps negative samples in
// two's complement: -2 goes out as FE FF.
void put16(std::ofstream& out, int v) {
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>((v >> 8) & 0xff));
}
// The low half goes first, so the four bytes are little-endian too.
void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<int>(v & 0xffff));
    put16(out, static_cast<int>(v >> 16));
}

// A mono 16-bit tone of the given length.
std::string tone(const std::string& name, double seconds) {
    std::string path = rendertest::scratchFolder() + "/" + name;
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of format chunk and 8 of
    // data header make 36, plus two per sample. Two seconds give 44100 samples, so 88236.
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The peak of 8000 stays well inside the signed 16-bit range.
        put16(out, static_cast<int>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate)));
    }
    // The stream closes as the function returns, so the file is complete before a caller plays it.
    return path;
}

// Opens a new audio object for each test, so no music, volume or effect ids are carried over in
// the fixture.
class render_audio : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it has to be set before the open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = SdlAudio::open();
        // A fatal failure here skips the test body, which uses the pointer unchecked.
        ASSERT_NE(audio, nullptr);
    }
    std::unique_ptr<SdlAudio> audio;
};

}  // namespace

TEST_F(render_audio, MusicLoopsPausesResumesAndStops) {
    std::string track = tone("music.wav", 0.3);
    // Looping keeps the 0.3 second track from running out before the checks below.
    audio->playMusic(track, true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->setMusicVolume(0.25f);
    // A volume of -1 only reads the current one; a quarter of SDL_mixer's 128 is 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(render_audio, EffectsHaveIdsOfTheirOwn) {
    // Two seconds is long enough that an effect found silent below was stopped, not finished.
    std::string hit = tone("hit.wav", 2);
    audio->setEffectsVolume(0.5f);
    int first = audio->playEffect(hit);
    int second = audio->playEffect(hit);
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    // A stopped effect's id no longer reaches the channel that a later effect took.
    int third = audio->playEffect(hit);
    audio->stopEffect(first);
    EXPECT_TRUE(audio->isEffectPlaying(third));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(second));
    EXPECT_FALSE(audio->isEffectPlaying(third));
}

TEST_F(render_audio, AMissingFileIsLoggedOnceAndPlaysAsSilence) {
    // Capturing starts before the first request, the one expected to log.
    testsupport::LogCapture log;
    audio->playMusic("sound/no_such_music.mp3");
    audio->playMusic("sound/no_such_music.mp3");
    EXPECT_FALSE(audio->isMusicPlaying());
    int a = audio->playEffect("sound/no_such_effect.wav");
    int b = audio->playEffect("sound/no_such_effect.wav");
    // Even an effect that cannot be loaded gets a nonzero id of its own, which then reports as not
    // playing.
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_EQ(log.count("no_such_music.mp3"), 1);
    EXPECT_EQ(log.count("no_such_effect.wav"), 1);
}
