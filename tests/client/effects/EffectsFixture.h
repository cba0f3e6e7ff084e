// A fresh effects layer per test on the headless engine: the timer facility started, no pause
// flags, empty caches, a small frame table of its own, an empty resource folder (no sheet or
// image arrives, whatever folder the tests run in), the debug log on and captured, and
// helpers for steady frame sequences on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/Fades.h"
#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/effects/ResourceNames.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ImageCache.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace effectstest {

// Rows for the tests: the two rows of the table's own description, a directed animation
// stored for directions 2 and 3, an undirected one for pointing (and its direction 6), the
// alternative sheets of two skill effects, and a model with standing and running bodies.
inline const char* kFirstTable = R"({
  "Effect_Action/huoyan": {"mw": 127, "mh": 126, "mwc": 3, "mhc": 4, "group": [
    {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}, {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126},
    {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}, {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126},
    {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}, {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126},
    {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}, {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126},
    {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}, {"t": 6, "x": 196, "y": 198, "w": 127, "h": 126}]},
  "Role_Action/201002/201002_die/A0": {"mw": 85, "mh": 107, "mwc": 2, "mhc": 2, "group": [
    {"t": 15, "x": 235, "y": 220, "w": 45, "h": 107}, {"t": 15, "x": 233, "y": 223, "w": 49, "h": 75},
    {"t": 15, "x": 213, "y": 181, "w": 85, "h": 62}]},
  "Skill_Action/arrow/A2": {"mw": 40, "mh": 20, "mwc": 2, "group": [
    {"t": 6, "x": 300, "y": 250, "w": 40, "h": 20}, {"t": 6, "x": 310, "y": 250, "w": 40, "h": 20}]},
  "Skill_Action/arrow/A3": {"mw": 40, "mh": 20, "mwc": 2, "group": [
    {"t": 6, "x": 300, "y": 230, "w": 40, "h": 20}]},
  "Skill_Action/43003_bomb/A2": {"mw": 64, "mh": 64, "mwc": 1, "group": [
    {"t": 6, "x": 224, "y": 224, "w": 64, "h": 64}]},
  "Skill_Action/43004_bomb": {"mw": 64, "mh": 64, "mwc": 1, "group": [
    {"t": 6, "x": 224, "y": 224, "w": 64, "h": 64}]},
  "Role_Action/900/900_stand/A0": {"mw": 60, "mh": 120, "mwc": 4, "group": [
    {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}, {"t": 8, "x": 226, "y": 256, "w": 60, "h": 118}]},
  "Role_Action/900/900_run/A2": {"mw": 60, "mh": 120, "mwc": 4, "group": [
    {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}, {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120},
    {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}, {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}]},
  "Role_Action/900/900_fight_gongji/A2": {"mw": 60, "mh": 120, "mwc": 4, "group": [
    {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}, {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120},
    {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}, {"t": 8, "x": 226, "y": 256, "w": 60, "h": 120}]}
})";

inline const char* kSecondTable = R"({
  "Skill_Action/turn/A6": {"mw": 50, "mh": 10, "mwc": 1, "group": [
    {"t": 6, "x": 256, "y": 251, "w": 50, "h": 10}]},
  "Skill_Action/turn": {"mw": 50, "mh": 10, "mwc": 1, "group": [
    {"t": 6, "x": 256, "y": 251, "w": 50, "h": 10}, {"t": 6, "x": 256, "y": 251, "w": 50, "h": 10}]},
  "Skill_Action/43003_bomb_2": {"mw": 90, "mh": 90, "mwc": 2, "group": [
    {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90}, {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90}]},
  "Skill_Action/43004_bomb_2": {"mw": 90, "mh": 90, "mwc": 2, "group": [
    {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90}]},
  "Skill_Action/43005_start_2": {"mw": 90, "mh": 90, "mwc": 2, "group": [
    {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90}, {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90},
    {"t": 6, "x": 211, "y": 211, "w": 90, "h": 90}]}
})";

// Keeps the effects' world hooks and the visible size while a test changes them, and sets the
// visible size to 960 x 640.
class KeptWorldHooks {
public:
    KeptWorldHooks() : hooks_(client::sceneEffectHooks()), visible_(client::visibleSize) {
        client::visibleSize = {960, 640};
    }
    ~KeptWorldHooks() {
        client::sceneEffectHooks() = hooks_;
        client::visibleSize = visible_;
    }

private:
    client::SceneEffectHooks hooks_;
    engine::Size visible_;
};

class EffectsFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::files().setResourceRoot(
            (std::filesystem::temp_directory_path() / "effects-tests-no-resources").string());
        engine::files().setUpdateFolder({});
        // Nor the art the build draws: these tests play animations whose sheets are missing.
        engine::files().setGeneratedFolder({});
        resetAll();
        client::loadTimerFacility();
        client::setDebugMode(true);
        ASSERT_GT(client::loadEffectAniText(kFirstTable, "first"), 0);
        ASSERT_GT(client::loadEffectAniText(kSecondTable, "second", client::FrameTable::Second), 0);
    }
    void TearDown() override {
        resetAll();
        client::setDebugMode(false);
        engine::files().setResourceRoot({});
        engine::files().setGeneratedFolder(engine::Files::kBuiltArtFolder);
        EngineFixture::TearDown();
    }
    static void resetAll() { client::resetClientState(); }

    // Steady frame sequences on the virtual clock.
    void frames60(int n) { frames(n, 1.0f / 60); }
    void frames30(int n) { frames(n, 1.0f / 30); }
    // Enough frames for the averaged frame rate to read the rate of dt.
    void settleRate(float dt) { frames(20, dt); }

    // The frame sprite of an animation's root.
    static engine::Sprite* frameSprite(engine::Node* root) {
        return root
                   ? dynamic_cast<engine::Sprite*>(root->getChildByTag(client::kAnimationSpriteTag))
                   : nullptr;
    }
    // How many live timers carry the comment.
    static int timers(const std::string& comment) {
        int n = 0;
        for (const auto& [id, t] : client::Timer_GetAllInfo()) {
            n += t.cinfo.find("注释" + comment) != std::string::npos;
        }
        return n;
    }

    testsupport::LogCapture log;
};

}  // namespace effectstest
