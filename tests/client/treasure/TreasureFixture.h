// The treasures on the shipped sample tables and layouts: the bag screens' fixture with the
// treasure and status tables loaded, the treasure messages registered as at a login, and
// helpers that make treasure records and wear them.
//
// Sample templates (res/config/mydb_precious_tbl.json): kGold 967001 (gold, quality 0, attack,
// levels 1 to 50, eatexpmax 100 + 50 x (level - 1)), kWood 967002 (wood, quality 1, life bonus
// 150 + 50 x (level - 1); order 2's status row is missing), kWater 967003 (water, quality 2,
// code 34), kFire 967004 (fire, quality 3, code 3 without a field; no evolution rows), kEarth
// 967005 (earth, quality 4, defence), kGoldSword 967006 (gold, quality 2, life), kWoodCharm
// 967007 (wood, quality 0, attack); kEssence 967101 an experience item (EatExp 300).
#pragma once

#include <vector>

#include "about_equip_2.pb.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Registry.h"
#include "client/items/BagScreensFixture.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/WuXingData.h"
#include "client/treasure/WuXingMsg.h"

namespace testsupport {

inline constexpr int64_t kGold = 967001;
inline constexpr int64_t kWood = 967002;
inline constexpr int64_t kWater = 967003;
inline constexpr int64_t kFire = 967004;
inline constexpr int64_t kEarth = 967005;
inline constexpr int64_t kGoldSword = 967006;
inline constexpr int64_t kWoodCharm = 967007;
inline constexpr int64_t kEssence = 967101;

class TreasureFixture : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        for (const char* path :
             {"src/config/mydb_precious_tbl", "src/config/mydb_precious_evo_tbl",
              "src/config/mydb_precious_sublime_tbl", "src/config/mydb_precious_desc_tbl",
              "src/config/mydb_precious_lx_tbl", "src/config/mydb_precious_lock_attr_tbl",
              "src/config/mydb_status_tbl", "src/WuXing/WuXingMsg"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("WuXing_RegisterMsg")();
        // The login binds the spirit-training results before any treasure screen.
        client::bindMsg(18, 28, client::findHandler("CallBack_18_28"), {"CallBack_18_28", "login"});
        client::EquipManager::init();
        ASSERT_TRUE(client::WuXingDataManage);
    }

    client::CWuXingData& data() { return *client::WuXingDataManage; }

    // A treasure's wire record: level, order and spirit attributes (type, value) in places 1
    // to 4 (the affix list 12 long).
    static netData::stItem treasure(int64_t id, int64_t templateId, int location, int level,
                                    int order = 0,
                                    std::vector<std::pair<int, int>> spirits = {}, int slot = 0) {
        netData::stItem w = wire(id, templateId, location, 1, slot / 20, slot % 20);
        w.set_eatlevel(level);
        w.set__suit(order);
        for (int i = 0; i < 12; ++i) w.add_affix(0);
        for (size_t i = 0; i < spirits.size() && i < 4; ++i) {
            w.set_affix(static_cast<int>(i), spirits[i].first);
            w.set_affix(static_cast<int>(i) + 6, spirits[i].second);
        }
        return w;
    }
    // The records into the store as one 3-3 of the bag (worn ones at location 6 sync).
    void items(std::vector<netData::stItem> records) { list(client::LOC.BAG, std::move(records)); }

    void attachMask(int value) {
        netData::stEvoSkillValue m;
        m.set_value(value);
        socket.feed(client::make_cmd(18, 37), m);
    }
};

// A growth tab of the main screen: its root and the widgets under it.
class TreasureTabFixture : public TreasureFixture {
protected:
    static engine::Node* tab() { return client::hostedWuXingTab(); }
    static engine::Node* at(int tag) { return tab() ? client::FindWidByTagEx(tab(), tag) : nullptr; }
    static std::string text(int tag) { return textOf(at(tag)); }
    static bool shownTag(int tag) {
        engine::Node* n = at(tag);
        return n && n->isVisible();
    }
};

}  // namespace testsupport
