// The prologue's tests: the world entered on the story map 8500 with the main HUD and its skill
// bar built from the shipped layouts, as a run does, and the prologue's own layouts loaded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/effects/FrameTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/HudFixture.h"
#include "client/hud/PlayerHead.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/story/Prologue.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"

namespace testsupport {

class StoryFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file : {"skill_bar.json", "weapon_change.json", "story_award.json", "story_screens.json",
                                 "item_cell.json"}) {
            ASSERT_GT(client::loadLayoutFile(layouts + file), 0) << file;
        }
        ASSERT_TRUE(client::loadEffectAniTable());
        client::defineClientModules();
        ASSERT_TRUE(client::require("src/config/mydb_item_base_tbl"));
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable("wx2_mydb_monster_tbl");
        client::loadDataTable("mydb_npcgen_tbl");
        client::loadDataTable(client::kSkillLearnTable);
        client::loadGameBackStory();
    }

    // Enters the story map and plays the frames until the map's loading screen has gone.
    void arrive(int map = client::kPrologueMap) {
        enterWithHead(map);
        settle();
    }
    // Enters the map with the head's portrait and fight-value touch area drawn, as the role's
    // values draw them.
    void enterWithHead(int map) {
        enter(map);
        client::PlayerHead_ChangeHead();
        client::Player_Head_FV_Update(100);
    }
    void settle() {
        for (int i = 0; i < 600 && client::Is_Loading_2(); ++i) frames(1);
        frames(2);
    }
    void feed92(int code, int items) {
        netData::stNotifySavePlotStepRet msg;
        msg.set_thecode(code);
        for (int i = 0; i < items; ++i) {
            auto* item = msg.add_items();
            item->set_itemid(908001 + i);
            item->set_itemcount(i + 1);
        }
        socket.feed(client::make_cmd(9, 92), msg);
    }
    static engine::Node* barWidget(int tag) {
        engine::Node* bar = client::getMainSkillNode();
        return bar ? client::FindWidByTag(bar, tag, "主界面_技能") : nullptr;
    }
    static int scene() { return client::returnLocalStep(); }
};

}  // namespace testsupport
