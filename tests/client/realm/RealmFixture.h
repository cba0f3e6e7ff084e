// The realm levels on the shipped sample: the realm table's 105 steps (realm r's sub-level
// counts 3, 4, 5, 6, 7, 8, 9 and then 9; dwNeedLevel 10 + 2 x key, RecommendedForce 1000 x key,
// each step adding 120 r life, 15 r attack, 12 r defence, 3 r hit, 2 r dodge, 2 r critical and
// r critical resistance), the trial rows 6201 to 6251, the reincarnation levels 1 to 8, the
// system messages and every realm layout loaded; a main role of a level and fight score.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_2.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/SysMsg.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmTags.h"
#include "client/realm/Reincarnation.h"
#include "client/support/LaidText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/Text.h"

namespace testsupport {

class RealmFixture : public ScreenDataFixture {
protected:
    RealmFixture() : ScreenDataFixture("realm.json", 4) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        const std::string folder = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(client::loadLayoutFile(folder + "realm_pages.json"), 14);
        ASSERT_EQ(client::loadLayoutFile(folder + "realm_screens.json"), 6);
        ASSERT_EQ(client::loadLayoutFile(folder + "reincarnation.json"), 2);
        ASSERT_EQ(client::loadLayoutFile(folder + "fuben_trips.json"), 1);
        client::declareRealmTable();
        client::declareRollLifeTable();
        for (const char* table : {client::kRealmTable, client::kRollLifeTable, "mydb_InstanceInfo_tbl"}) {
            client::loadDataTable(table);
        }
        ASSERT_TRUE(client::loadSysMsgTable());
        client::defineClientModules();
        ASSERT_TRUE(client::require("res/NewEffect/Effect_LL_Ani_3"));
    }

    // The main role at a level and fight score.
    static client::Actor_Data& mainRole(int64_t level = 60, int64_t fightScore = 0) {
        client::Actor_Data data;
        data.Attribute = std::make_shared<client::Actor_Attribute>();
        data.Attribute->Level = level;
        data.Attribute->FightScore = fightScore;
        client::Player_AddPlayer(client::playerActorKey(1), data, true);
        return *client::Player_GetPlayers();
    }

    static void panel(int realm, int subLevel, bool trialPassed = false) {
        netData::stRealmPracticePanle_Ret m;
        m.set_nrealmlvl(realm);
        m.set_nlevel(subLevel);
        m.set_nrequire1(trialPassed ? 1 : 0);
        client::CallBack_2_101(m);
    }
    static void breakReply(int code) {
        netData::stQueryRealmLevelUpRet m;
        m.set_code(code);
        client::CallBack_2_14(m);
    }

    // The system messages shown since the reset, by id.
    static std::vector<int> shownMessages() {
        std::vector<int> out;
        for (const auto& r : client::sysMsgRecentList()) out.push_back(r._nMsgId);
        for (int p = 1; p <= 6; ++p) {
            for (const auto& e : client::sysMsgQueue(p)) out.push_back(e.nMsgId);
        }
        return out;
    }
    static bool shown(int id) {
        for (int m : shownMessages()) {
            if (m == id) return true;
        }
        return false;
    }
    // The text of the latest showing of the message.
    static std::optional<std::string> shownText(int id) {
        std::optional<std::string> out;
        for (const auto& r : client::sysMsgRecentList()) {
            if (r._nMsgId == id) out = r._sMsg;
        }
        for (int p = 1; p <= 6; ++p) {
            for (const auto& e : client::sysMsgQueue(p)) {
                if (e.nMsgId == id) out = e.sMsg;
            }
        }
        return out;
    }

    static engine::Node* at(engine::Node* root, int tag) { return root ? client::FindWidByTag(root, tag) : nullptr; }
    static std::string textAt(engine::Node* root, int tag) {
        auto* t = dynamic_cast<engine::Text*>(at(root, tag));
        return t ? t->getString() : std::string("<none>");
    }
    static std::string laidAt(engine::Node* root, int tag) { return laidWords(at(root, tag)); }
    static bool visibleAt(engine::Node* root, int tag) {
        engine::Node* n = at(root, tag);
        return n && n->isVisible();
    }
};

}  // namespace testsupport
