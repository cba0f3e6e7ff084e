// The formations on the shipped sample tables and layouts: the bag screens' fixture with the
// formation and skill tables loaded, the formation messages bound as the route table's second
// batch binds them, a fresh manager as the start-up makes it, the main role at level 30, no
// free talisman draw, and recorders of the HUD's red dots.
//
// Sample formations (res/config/mydb_ZFaConfig.json): 10001 to 10010, levels 0 to 3 (10005 to
// 10), skills 904131 to 904140 (904131 has no row at level 3). 10006's level 2 and 10003's top
// level 3 ask for no items; 10004's level 1 needs player level 40; 10002's level 0 asks for
// 918012, which has no equipment row; 10007's levels 0 to 2 ask for five 918013 (attack only);
// 10010 has no picture. Magic items 918001 to 918013 (kind 18).
#pragma once

#include <map>
#include <vector>

#include "about_equip.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
#include "client/items/BagScreensFixture.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployMsg.h"

namespace testsupport {

inline constexpr int64_t kRoleLevel = 30;

class DeployFixture : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        for (const char* path : {"src/config/mydb_ZFaConfig", "src/config/mydb_skill_tbl",
                                 "src/deployment/DeployMsg", "res/NewEffect/Effect_LL_Ani_3"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("Deploy_RegisterMsg")();
        client::DeployInfoManage = client::CDeployInfo::create();
        client::DeployInfoManage->init();
        savedHooks = client::deployHudHooks();
        client::deployHudHooks().setTipsBar = [this](int n, bool on) { menuDots[n] = on; };
        client::deployHudHooks().functionTipsShow = [this](int tag, bool on) { buttonDots[tag] = on; };
        client::deployHudHooks().functionLearned = [this](int) { return learned; };
        client::deployHudHooks().functionMessage = [](int function) { return 937000 + function; };
        noFreeDraw();
        role(kRoleLevel);
    }
    void TearDown() override {
        client::deployHudHooks() = savedHooks;
        BagScreensFixture::TearDown();
    }

    static client::CDeployInfo& deploy() { return *client::DeployInfoManage; }
    static client::Deploy_Data& record(int64_t id) { return *deploy().find(id); }

    // Neither talisman draw is free: both cooldowns run for a day from now.
    static void noFreeDraw() {
        client::FaBao_Info = {};
        client::FaBao_Info.freecdybtime = 86400LL * 365 * 100;
        client::FaBao_Info.freecdtime = 86400LL * 365 * 100;
    }

    static netData::StratagemData state(int id, int level, int inlay = 0, int skill = 0) {
        netData::StratagemData d;
        d.set_nstratagemid(id);
        d.set_nlevel(level);
        d.set_ninlayflag(inlay);
        d.set_nifskillused(skill);
        return d;
    }
    // An 18-18 of the entries.
    void formations(const std::vector<netData::StratagemData>& entries) {
        netData::stQueryStratagemInfoRet m;
        for (const auto& e : entries) *m.add_sddatas() = e;
        socket.feed(client::make_cmd(18, 18), m);
    }
    void updateOne(const netData::StratagemData& entry) {
        netData::stUpdateOneStratagem m;
        *m.mutable_sddata() = entry;
        socket.feed(client::make_cmd(18, 22), m);
    }
    void inlayReply(int id, int pos, int code) {
        netData::stInlayMagicItem m;
        m.set_nid(id);
        m.set_npos(pos);
        m.set_code(code);
        socket.feed(client::make_cmd(18, 19), m);
    }
    void upgradeReply(int id, int code) {
        netData::stUpgradeStragatem m;
        m.set_nid(id);
        m.set_code(code);
        socket.feed(client::make_cmd(18, 20), m);
    }
    void battleReply(int id, int type, int code) {
        netData::stSetActiveSkill m;
        m.set_nids(id);
        m.set_ntype(type);
        m.set_code(code);
        socket.feed(client::make_cmd(18, 21), m);
        // The set-up page draws the reply at the frame's end.
        client::runMarkedRedraws();
    }
    // Bag items of the templates, one each, from bag slot 0.
    void bagOf(const std::vector<int64_t>& templates) {
        std::vector<netData::stItem> items;
        int slot = 0;
        for (int64_t t : templates) {
            items.push_back(inBag(700000 + slot, t, slot));
            ++slot;
        }
        list(client::LOC.BAG, std::move(items));
    }

    bool learned = true;
    std::map<int, bool> menuDots;
    std::map<int, bool> buttonDots;

private:
    client::DeployHudHooks savedHooks;
};

}  // namespace testsupport
