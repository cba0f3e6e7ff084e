// A fresh client with the world entered on a shipped map and the HUD registered, so that the
// world's creation builds the main HUD from the shipped layouts as a run does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/Register.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/lottery/Zillionaire.h"
#include "client/shop/FirstPay.h"
#include "client/shop/ShopRefresh.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/World.h"
#include "engine/input/Input.h"
#include "native/GameDirector.h"

namespace testsupport {

inline constexpr uint32_t kHudRoleTmpId = 70035;
inline constexpr int kHudMap = 1004;

class HudFixture : public MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        loadHudData();
        client::g_setFirstRechargeStatusN(0);
        client::setZillionaireLevel(1);
    }
    void TearDown() override {
        client::g_setFirstRechargeStatusN(0);
        client::setZillionaireLevel(1);
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    static void loadHudData() {
        client::registerHud();
        for (const char* file :
             {"hud_main.json", "hud_exp.json", "potion_tip.json", "hud_minimap.json",
              "hud_strip.json", "chat_strip_line.json", "hud_buff.json"}) {
            ASSERT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" +
                                             file) > 0,
                      true)
                << file;
        }
        ASSERT_TRUE(client::loadSysMsgTable());
        client::loadDataTable("mydb_exp_tbl");
    }
    // Enters the world, which builds the HUD.
    engine::Node* enter(int map = kHudMap) {
        engine::Node* world =
            client::createWorld(map, 20, 20, client::playerActorKey(kHudRoleTmpId));
        EXPECT_TRUE(world);
        EXPECT_TRUE(client::getPlayerHeadNode());
        return client::getPlayerHeadNode();
    }
    static engine::Node* hud(int tag) {
        engine::Node* root = client::getPlayerHeadNode();
        return root ? client::FindWidByTag(root, tag) : nullptr;
    }
    // The centre of a HUD widget on the screen.
    static engine::Vec2 centre(int tag) {
        engine::Node* node = hud(tag);
        EXPECT_TRUE(node) << "no widget " << tag;
        if (!node) return {};
        const engine::Rect box = node->worldBoundingBox();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
    // A tap on the widget through the engine's touch dispatch.
    static void tap(int tag) { engine::input().tap(centre(tag)); }
    // How many timers carry the comment.
    static int timersNamed(const std::string& comment) {
        int n = 0;
        for (const auto& [id, t] : client::Timer_GetAllInfo()) {
            n += t.cinfo.find(comment) != std::string::npos;
        }
        return n;
    }
    // The system messages waiting at the tips' position 2, with their texts.
    static std::vector<std::pair<int, std::string>> shownMessages() {
        std::vector<std::pair<int, std::string>> shown;
        for (const auto& m : client::sysMsgQueue(2))
            shown.emplace_back(m.nMsgId, m.sMsg.value_or(""));
        return shown;
    }
};

}  // namespace testsupport
