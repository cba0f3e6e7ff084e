// The dreamland on the shipped sample tables and layouts: the bag screens' fixture with the
// dreamland's tables loaded, its handlers registered and bound by the daily activities'
// registrar as at a login, and a main role that may enter it (level 90, realm 3, VIP 2).
//
// Sample rows (res/config/mydb_FantasyEvent_tbl.json): the scenes 1 to 6 open at realm levels
// 1, 2, 3, 5, 8 and 12; chest n of every scene previews the pairs of row scene x 100 + n (two
// pairs for chest 1, six for chest 5). The card price (mydb_VipConfig_tbl) is 100 - 5 x VIP
// level; the dreamland opens at level 83 (row 59 of mydb_FunctionOpen_tbl).
#pragma once

#include <string>
#include <vector>

#include "about_logic_4.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
// (after ItemDefs.h, whose locations it reads)
#include "client/items/BagScreensFixture.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandScreens.h"
#include "client/world/GameScene.h"
#include "engine/ui/Widget.h"

namespace testsupport {

inline constexpr int64_t kDew = 957001;     // 幻境灵露
inline constexpr int64_t kCasket = 957002;  // 梦境宝匣
inline constexpr int64_t kCrystal = 957003; // 幻梦结晶

class DreamlandFixture : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        for (const char* path :
             {"src/config/mydb_FantasyEvent_tbl", "src/config/mydb_FantasyPlayerExterior_tbl",
              "src/config/mydb_VipConfig_tbl", "src/config/mydb_FunctionOpen_tbl",
              "res/UIEditor/Code/DreamlandChildNode", "src/Activity/ActivityMsg",
              "res/NewEffect/Effect_LL_Ani_3", "res/NewEffect/Effect_LL_Ani_4"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("Activity_RegisterMsg")();
        client::Actor_Data& me = role(90);
        me.nRealmLvl = 3;
        me.VIPLevel = 2;
        me.yb = 1000;
        me.YiFu_Ani_ID = 201002;
        me.WuQi_Ani_ID = 60003;
        client::GameScene_SetNowMapID(1001);
    }

    // One 2-138: the scene, its level 1..50, the attempts, the event, the next attempt's time.
    void info(int scene, int level, int times, int eventId, int64_t nextTime = 0,
              bool rest = false) {
        netData::stSendFantasyInfo m;
        m.set_nfantasysce(scene);
        m.set_nfantasylev(scene * 100 + level);
        m.set_ntimes(times);
        m.set_neventid(eventId);
        m.set_nnexttime(static_cast<int32_t>(nextTime));
        m.set_bisrest(rest);
        socket.feed(client::make_cmd(2, 138), m);
    }
    void chests(std::vector<int> states) {
        netData::stChestBoxInfo m;
        for (int s : states) m.add_nevent(s);
        socket.feed(client::make_cmd(2, 143), m);
    }
    void rewards(int eventId, std::vector<std::pair<int, int>> items, int exp = 0,
                 bool bagFull = false) {
        netData::stFantasyRewardItem m;
        m.set_bbagfull(bagFull);
        for (auto [id, n] : items) {
            auto* it = m.add_iteminfo();
            it->set_itemid(id);
            it->set_itemnum(n);
        }
        m.set_nexpnum(exp);
        m.set_neventid(eventId);
        socket.feed(client::make_cmd(2, 157), m);
    }
    // One 2-142: (template, count, place) per card.
    void cards(std::vector<std::tuple<int, int, int>> items, int record = 0, int left = 1) {
        netData::stFlopRewardInfo m;
        for (auto [id, n, pos] : items) {
            auto* it = m.add_iteminfo();
            it->set_nitemid(id);
            it->set_nnum(n);
            it->set_npos(pos);
        }
        m.set_nlefttimes(left);
        m.set_nrecord(record);
        socket.feed(client::make_cmd(2, 142), m);
    }
    void enterReply(int code, int needExit) {
        netData::stQueryFanstasyEnter m;
        m.set_nerrorcode(code);
        m.set_nneedexit(needExit);
        socket.feed(client::make_cmd(2, 139), m);
    }

    // The open root of a layout anywhere under the game scene (the level path lies inside
    // the progress screen), or null.
    engine::Node* rootOf(const std::string& layout) const { return findRoot(game, layout); }
    static engine::Node* findRoot(engine::Node* node, const std::string& layout) {
        if (!node) return nullptr;
        if (const client::UI_Root_Data* data = client::rootData(node); data && data->Name == layout) {
            return node;
        }
        for (const auto& child : node->getChildren()) {
            if (engine::Node* found = findRoot(child.get(), layout)) return found;
        }
        return nullptr;
    }
    // The widget of a tag under the open root of a layout, or null.
    engine::Node* in(const std::string& layout, int tag) const {
        engine::Node* root = rootOf(layout);
        return root ? client::FindWidByTagEx(root, tag) : nullptr;
    }
    std::string textIn(const std::string& layout, int tag) const { return textOf(in(layout, tag)); }
    bool visibleIn(const std::string& layout, int tag) const {
        engine::Node* n = in(layout, tag);
        return n && n->isVisible();
    }
    bool touchable(const std::string& layout, int tag) const {
        auto* w = dynamic_cast<engine::Widget*>(in(layout, tag));
        return w && w->isTouchEnabled();
    }
    static client::Dreamland_Data& model() { return client::dreamlandData(); }
};

}  // namespace testsupport
