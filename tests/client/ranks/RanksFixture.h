// The rankings' screens on the shipped tables and layouts: the bag screens' fixture (every
// layout loaded, the game scene running), the ranks' and the duels' modules loaded, both
// leaderboard functions open and the main role "云中鹤" with a few values.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
// The bag screens' fixture reads the item locations.
#include "client/items/ItemDefs.h"
#include "client/items/BagScreensFixture.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/ranks/RankData.h"
#include "client/world/WorldMsgHooks.h"
#include "client/support/LaidText.h"

namespace rankstest {

inline constexpr const char* kMe = "云中鹤";

struct Ranked {
    std::string name;
    int64_t value = 0;
    int64_t sex = 1;
};

class RanksFixture : public testsupport::BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        client::defineClientModules();
        ASSERT_TRUE(client::require(client::kRankStoreModule));
        client::bindMsg(22, 5, client::findHandler("CallBack_22_5"));
        client::loadDataTable("mydb_jifenchenhao_tbl");
        client::worldMsgHudHooks().functionLock = [this](int id) {
            return client::FunctionLock{.Learned = !locked.contains(id), .msg = 1, .listed = true};
        };
        client::Actor_Data& me = role(45);
        me.Name = kMe;
        me.sex = 0;
        me.VIPLevel = 6;
        me.Attribute->FightScore = 123456;
        me.dwARBattlePoint = 880;
    }
    void TearDown() override {
        client::worldMsgHudHooks() = {};
        BagScreensFixture::TearDown();
    }
    // A valid 22-5 of a type, ranks by position.
    void answer(int type, const std::vector<Ranked>& rows, bool valid = true) {
        netData::stQueryRank_Ret m;
        m.set__type(type);
        m.set_retmsgvalid(valid);
        for (const Ranked& r : rows) {
            netData::stHumanRankInfo* i = m.add_info();
            i->set_szname(client::Return_ASC(r.name));
            i->set_dwcombatscore(r.value);
            i->set_dwlevel(r.value);
            i->set_petcombat(r.value);
            i->set_nracejf(r.value);
            i->set_nfloorofbattletower(r.value);
            i->set_ntimeofbattletower(75);
            i->set_btsex(r.sex);
            i->set_dwviplevel(3);
        }
        socket.feed(client::make_cmd(22, 5), m);
        client::runMarkedRedraws();
    }
    static bool wears(engine::Node* node, client::ShaderKey key) {
        return client::lookTarget(node)->getShaderProgram() == client::ShaderControl(key);
    }
    std::set<int> locked;
};

}  // namespace rankstest
