// A fresh client with a small made-up mount world and the mount messages bound:
//   mount 100: levels 1 to 4 (level 2 an advance gate needing realm 3 and two of 11201), six
//              attribute pairs with codes 15 and 16 after the fourth, no activation material,
//              star levels 1 to 3 (stars 2 and 3 share the look 101), shown third;
//   mount 200: levels 1 and 2, two of 11301 to activate, star level 1 only, shown first;
//   mount 300: levels 1 and 3 (a gap), one of 11302 to activate, no star row, shown second.
// Exp items 11101 (50), 11102 (10) and 11103 (200); the table's row keys are not the mount ids.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "client/pets/PetHudHooks.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/Text.h"

namespace testsupport {

// The mount screens' layouts (the list and its card, the detail, the level-up, exp-item, advance, star and flight panels, the title line) come loaded.
class MountsFixture : public ScreenDataFixture {
protected:
    MountsFixture() : ScreenDataFixture("mounts.json", 9) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The title line is the title screens' layout.
        ASSERT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) +
                                         "/res/layout/main/title_cell.json"),
                  1);
        client::declareMountsTables();
        writeTable(client::kRideAttrTable, R"({
            "1": {"_RideID": 100, "_RideLevel": 1, "_AttrAll": "0-1000|1-500|4-2000|5-100|14-30|15-40",
                  "_ExpMax": 100, "_Grade": 0, "_GradeNum": 1, "_ShowOrder": 3, "_GetItemID": 0},
            "2": {"_RideID": 100, "_RideLevel": 2, "_AttrAll": "0-1200|1-600|4-2400|5-120|14-30|15-40",
                  "_ExpMax": 200, "_Grade": 1, "_GradeNum": 1, "_GradeNeedJj": 3,
                  "_UpgradeCost": "11201-2", "_ShowOrder": 3},
            "3": {"_RideID": 100, "_RideLevel": 3, "_AttrAll": "0-1500|1-700|4-3000|5-150|14-40|15-50",
                  "_ExpMax": 300, "_Grade": 0, "_GradeNum": 2, "_ShowOrder": 3},
            "4": {"_RideID": 100, "_RideLevel": 4, "_AttrAll": "0-1800|1-800|4-3600|5-180|14-40|15-50",
                  "_ExpMax": 400, "_Grade": 0, "_GradeNum": 2, "_ShowOrder": 3},
            "5": {"_RideID": 200, "_RideLevel": 1, "_AttrAll": "0-100|x-5", "_ExpMax": 50,
                  "_GradeNum": 3, "_GetItemID": 11301, "_GetItemCount": 2, "_ShowOrder": 1},
            "6": {"_RideID": 200, "_RideLevel": 2, "_AttrAll": "0-150", "_ExpMax": 80,
                  "_GradeNum": 3, "_GetItemID": 11301, "_GetItemCount": 2, "_ShowOrder": 1},
            "7": {"_RideID": 300, "_RideLevel": 1, "_AttrAll": "1-300", "_ExpMax": 60,
                  "_GradeNum": 4, "_GetItemID": 11302, "_GetItemCount": 1, "_ShowOrder": 2},
            "8": {"_RideID": 300, "_RideLevel": 3, "_AttrAll": "1-500", "_ExpMax": 90, "_Grade": 1,
                  "_GradeNum": 4, "_GetItemID": 11302, "_GetItemCount": 1, "_ShowOrder": 2}})");
        writeTable(client::kRideFlyTable, R"({
            "11": {"_RideID": 100, "_FlyLevel": 1, "Attr": "0-50", "_AddMaxValue": 500,
                   "_CostItem": 11401, "_CostItemCount": 1, "_RideExtID": 100, "_NamePic": "zq_100",
                   "desc": "第一星"},
            "12": {"_RideID": 100, "_FlyLevel": 2, "Attr": "0-80|2-10", "_AddMaxValue": 800,
                   "_CostItem": 11401, "_CostItemCount": 2, "_RideExtID": 101, "_NamePic": "zq_100"},
            "13": {"_RideID": 100, "_FlyLevel": 3, "Attr": "0-120|2-20", "_AddMaxValue": 1000,
                   "_CostItem": 11401, "_CostItemCount": 3, "_RideExtID": 101, "_NamePic": "zq_100"},
            "21": {"_RideID": 200, "_FlyLevel": 1, "Attr": "", "_AddMaxValue": 300,
                   "_CostItem": 11402, "_CostItemCount": 1, "_RideExtID": 200, "_NamePic": "zq_200"}})");
        ASSERT_GT(client::loadItemBaseText(R"({
            "11101": {"szName": "小坐骑丹", "RideExp": 50, "dwMaterialType": 1},
            "11102": {"szName": "坐骑草", "RideExp": 10},
            "11103": {"szName": "大坐骑丹", "RideExp": 200, "dwMaterialType": 3},
            "11201": {"szName": "进阶石"},
            "11301": {"szName": "踏云令"},
            "11302": {"szName": "奔雷令"},
            "11401": {"szName": "星辰砂"}})", "test"), 0);
        client::Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        client::Player_AddPlayer(client::playerActorKey(5), role, true);
        client::petHudHooks().setTipsBar = [this](int n, bool on) { dots[n] = on; };
        client::petHudHooks().functionTipsShow = [this](int tag, bool on) { dots[tag] = on; };
        client::loadMountsMsgModule();
        client::findRegistrar("Mounts_RegisterMsg")();
    }
    void TearDown() override {
        client::petHudHooks() = client::PetHudHooks();
        client::clearItemBaseTable();
        ScreenDataFixture::TearDown();
    }

    void holdInBag(int64_t templateId, int64_t count) {
        client::Item_Data& item = client::Item_Create(nextItem_++, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    client::CMountsData& mounts() const { return client::MountsDataManage(); }
    client::Mounts_Data& mount(int64_t id) const {
        client::MountRecord r = client::MountsDataManage().getOneMountsData(id);
        EXPECT_TRUE(r) << id;
        static client::Mounts_Data none;
        return r ? *r : none;
    }
    static netData::SingleRideInfo info(int id, int lev, int exp, int fly,
                                        std::vector<int> flyvalue = {}) {
        netData::SingleRideInfo i;
        i.set_rideid(id);
        i.set_ridelev(lev);
        i.set_nowexp(exp);
        i.set_flylev(fly);
        for (int v : flyvalue) i.add_flyvalue(v);
        return i;
    }
    // 19-32 with these mounts, one ridden.
    void allRides(std::vector<netData::SingleRideInfo> infos, int current) {
        netData::stSendAllRide msg;
        for (auto& i : infos) *msg.add_infos() = i;
        msg.set_currentride(current);
        socket.feed(client::make_cmd(19, 32), msg);
    }
    static int64_t value(const client::MountAttrList& list, int code) {
        for (const auto& [c, v] : list) {
            if (c == code) return v;
        }
        return -1;
    }
    // The text a widget shows: its own label text and that of every label under it (rich text
    // lays its runs out as labels).
    static std::string laidText(engine::Node* n) {
        std::string out;
        if (!n) return out;
        if (auto* t = dynamic_cast<engine::Text*>(n)) out += t->getString();
        for (const auto& c : n->getChildren()) out += laidText(c.get());
        return out;
    }
    static std::vector<int> codes(const client::MountAttrList& list) {
        std::vector<int> out;
        for (const auto& [c, v] : list) out.push_back(c);
        return out;
    }
    // System message rows of these ids (text "m" + id), kept in the recent list for a second
    // after they show; a repeat inside that second is not shown.
    static void messageRows(const std::vector<int>& ids) {
        std::string json = "{";
        for (int id : ids) {
            json += (json.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"m" + std::to_string(id) +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 1}";
        }
        ASSERT_EQ(client::loadSysMsgText(json + "}", "test"), static_cast<int>(ids.size()));
    }
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& r : client::sysMsgRecentList()) out.push_back(r._nMsgId);
        return out;
    }

    std::map<int, bool> dots;
    int64_t nextItem_ = 910000001;
};

}  // namespace testsupport
