// The story instances' tests: the world entered on a shipped story-instance map (kind 44) with
// the main HUD and its skill bar built, the story layouts and tables loaded, and auto-fight
// stood in by a switch the tests read (each toggle recorded with its scale).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/hud/HudFixture.h"
#include "client/support/NodeText.h"
#include "client/skills/SkillBar.h"
#include "client/story/StoryHooks.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/world/Actors.h"
#include "client/world/MapLoading.h"
#include "engine/ui/Text.h"
#include "about_logic_4.pb.h"

namespace testsupport {

inline constexpr int kStoryInstance = 4401;
inline constexpr int kStoryInstanceNoEnding = 4402;

class StoryInstanceFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"skill_bar.json", "weapon_change.json", "story_instance.json",
                                 "quest_tracker.json"}) {
            ASSERT_GT(client::loadLayoutFile(layouts + file), 0) << file;
        }
        loadTables();
        saved_ = client::storyHudHooks();
        client::StoryHudHooks& hooks = client::storyHudHooks();
        hooks.isAutoFight = [this] { return autoFight; };
        hooks.autoFight = [this](std::optional<double> scale) {
            autoFight = !autoFight;
            toggles.push_back(autoFight ? scale.value_or(1) : 0);
        };
        hooks.canGetDropItem = [this] { return dropsLeft; };
    }
    void TearDown() override {
        client::storyHudHooks() = saved_;
        HudFixture::TearDown();
    }
    static void loadTables() {
        client::declareStoryTables();
        for (const char* t : {"mydb_Juqing_tbl", "mydb_CGgroup_tbl", "wx2_mydb_monster_tbl",
                              "mydb_mapinfo_tbl"})
            client::loadDataTable(t);
    }
    // Writes a chain table of its own into the update folder and loads it.
    void useChainRows(const std::string& json) {
        std::filesystem::create_directories(update_ / "res" / "config");
        std::ofstream(update_ / "res" / "config" / "mydb_CGgroup_tbl.json") << json;
        client::loadDataTable("mydb_CGgroup_tbl");
    }
    // Enters the map at a walkable cell and plays the frames until its loading has gone.
    void arriveAt(int map, int64_t x = 56, int64_t y = 45) {
        enter(map);
        client::Player_SetPos(std::nullopt, x, y);
        for (int i = 0; i < 600 && client::Is_Loading_2(); ++i) frames(1);
        frames(2);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    void report(int left, int total, int leftMon, int waves, int wave) {
        netData::stQuestCopyInfo msg;
        msg.set_nlefttime(left);
        msg.set_ntotalmon(total);
        msg.set_nleftmon(leftMon);
        msg.set_ntotalwave(waves);
        msg.set_nwavenow(wave);
        client::CallBack_9_61(msg);
    }
    static std::string hudText(int tag) {
        engine::Node* root = client::juQingHudRoot();
        auto* label = root ? dynamic_cast<engine::Text*>(client::FindWidByTag(root, tag)) : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    static std::string textOf(const engine::Node* node) { return textUnder(node); }
    static std::string talkText(int tag) {
        engine::Node* root = client::juQingTalkRoot();
        return root ? textOf(client::FindWidByTag(root, tag)) : std::string();
    }
    static bool actorThere(const char* key) { return client::Player_GetPlayers(key) != nullptr; }

    bool autoFight = false;
    bool dropsLeft = false;
    // 0 for a stop, else the scale of the start.
    std::vector<double> toggles;

private:
    client::StoryHudHooks saved_;
};

}  // namespace testsupport
