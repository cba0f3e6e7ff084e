// A fresh client for the quest screens: the shipped quest, NPC, monster, bounty and map-area
// tables, the layouts of the quest log, the daily bounty and the older tracker, the system
// messages these screens show (kept in the recent list so that a test sees them), a main role,
// and reward cells that name their item and count.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/kit/SysMsg.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestTables.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace testsupport {

class QuestScreensFixture : public ScreenDataFixture {
protected:
    QuestScreensFixture() : ScreenDataFixture("quest_log.json") {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* file : {"quest_log_row.json", "bounty_tiers.json", "bounty_tier_row.json",
                                 "bounty_detail.json", "bounty_quest_row.json",
                                 "old_quest_tracker.json"}) {
            ASSERT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" +
                                             file),
                      1);
        }
        client::declareQuestTables();
        for (const char* table :
             {"mydb_questinfo_tbl", "mydb_npcgen_tbl", "mydb_String_tbl", "mydb_Sse_tbl",
              "mydb_GuideQuest_tbl", "mydb_questclaninfo_tbl", "mydb_rolllife_quest_tbl",
              "mydb_WantedQuest_tbl", "mydb_map_area_tbl", "wx2_mydb_monster_tbl"}) {
            client::loadDataTable(table);
        }
        std::string rows = "{";
        for (int id : {380123, 200048, 91000, 91001, 91002, 385201, 385202, 5301}) {
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"m" + std::to_string(id) +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 1}";
        }
        ASSERT_GT(client::loadSysMsgText(rows + "}", "test"), 0);
        saved_ = client::questScreenHooks();
        client::questScreenHooks().rewardCell = [](int64_t item, int64_t count) {
            engine::Ref<engine::Widget> cell = engine::Widget::create();
            cell->setName("cell:" + std::to_string(item) + "x" + std::to_string(count));
            return cell;
        };
        setRole(50);
    }
    void TearDown() override {
        client::questScreenHooks() = saved_;
        ScreenDataFixture::TearDown();
    }

    void setRole(int64_t level, int stun = 0, std::optional<int64_t> clan = std::nullopt) {
        client::Actor_Data role;
        role.Attribute = std::make_shared<client::Actor_Attribute>();
        role.Attribute->Level = level;
        role.Stun = stun;
        role.ClanID = clan;
        client::Player_AddPlayer(client::playerActorKey(1), role, true);
    }
    // The last system message shown; nothing when none.
    static std::optional<int> shown() {
        const auto& recent = client::sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    // Every text under a node, in tree order.
    static std::string textOf(const engine::Node* node) { return textUnder(node); }
    // The name of the reward cell in a slot, or empty.
    static std::string cellIn(const engine::Node* slot) {
        if (!slot) return {};
        for (const auto& box : slot->getChildren()) {
            if (box->getName().rfind("cell:", 0) == 0) return box->getName();
            for (const auto& c : box->getChildren()) {
                if (c->getName().rfind("cell:", 0) == 0) return c->getName();
            }
        }
        return {};
    }

private:
    client::QuestScreenHooks saved_;
};

}  // namespace testsupport
