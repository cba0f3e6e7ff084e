// A fresh client for the daily activities: the shipped resources, the game scene running, a
// main role, the replies' system messages kept in the recent list, and the day-activity
// replies bound as the route table's second batch binds them (its registrar and the handlers
// it binds by name).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "about_quest.pb.h"
#include "client/activities/DayActivities.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Binding.h"
#include "client/frame/Modules.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "native/GameDirector.h"

namespace activitiestest {

inline constexpr const char* kMe = "我";

class ActivitiesFixture : public testsupport::ScreenDataFixture {
protected:
    explicit ActivitiesFixture(std::string layoutFile = "daily_activities.json", int layouts = 3)
        : ScreenDataFixture(std::move(layoutFile), layouts) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        client::defineClientModules();
        for (const char* path : {"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                 "src/Activity/ActivityMsg"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("Activity_RegisterMsg")();
        // The handlers the route table binds by name in its second batch.
        for (auto [a, b] : {std::pair{28, 60}, {9, 46}, {9, 47}, {9, 68}, {28, 166}, {28, 176}, {28, 177},
                            {28, 171}, {28, 172}}) {
            const std::string name = "CallBack_" + std::to_string(a) + "_" + std::to_string(b);
            client::bindMsg(a, b, client::findHandler(name), {name, "test"});
        }
        std::string rows = "{";
        for (int id : messages()) {
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"x\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 0.001}";
        }
        ASSERT_EQ(client::loadSysMsgText(rows + "}", "test"), static_cast<int>(messages().size()));
        for (const char* table : {"mydb_DailyActivity_tbl", "mydb_huodong_tbl", "mydb_DailyReward_tbl",
                                  "mydb_item_base_tbl", "mydb_VipConfig_tbl", "mydb_killSpree_tbl",
                                  "mydb_Global_tbl"}) {
            client::loadDataTable(table);
        }
        ASSERT_TRUE(client::loadEffectAniTable());
        ASSERT_TRUE(client::loadMapInfoTable());
        role(30);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    // The main role at a level, named kMe.
    static client::Actor_Data& role(int64_t level) {
        client::Actor_Data data;
        data.Name = kMe;
        data.Attribute = std::make_shared<client::Actor_Attribute>();
        data.Attribute->Level = level;
        client::Player_AddPlayer(client::playerActorKey(1), data, true);
        return *client::Player_GetPlayers();
    }

    virtual std::vector<int> messages() const { return {13, 58000}; }

    // A snapshot of (index, open, enter time) entries.
    void snapshot(std::initializer_list<std::tuple<int, bool, int>> entries) {
        netData::stSendDayActivitys m;
        for (auto [index, open, enter] : entries) {
            auto* a = m.add__activity();
            a->set__index(index);
            a->set__isopen(open);
            a->set__entertime(enter);
        }
        socket.feed(client::make_cmd(9, 49), m);
    }
    void notice(int index, bool open) {
        netData::stNoticeActivityState m;
        m.set__index(index);
        m.set_is_open(open);
        socket.feed(client::make_cmd(9, 48), m);
    }
    // Shows a root on the game scene and lets the lists make their rows.
    engine::Node* show(engine::Node* root) {
        client::PushUI(root);
        frames(12);
        return root;
    }
    // The widget of a tag anywhere on the game scene.
    static engine::Node* widget(int tag) {
        return client::FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }

    // Whether the system message showed since the last reset, and its text.
    static const client::SysMsgRecent* shownMsg(int id) {
        for (const auto& r : client::sysMsgRecentList()) {
            if (r._nMsgId == id) return &r;
        }
        return nullptr;
    }
};

}  // namespace activitiestest
