// The equipment side on the shipped sample tables and layouts: the item screens' fixture, the
// slot table, the intensify and refine tables, the treasure rows and the wear module loaded,
// the wear replies bound; a main role of a level and helpers that place items.
#pragma once

#include <memory>
#include <vector>

#include "about_equip_2.pb.h"
#include "client/equip/EquipManager.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
#include "client/items/BagScreensFixture.h"
#include "client/world/Actors.h"

namespace testsupport {

// Sample equipment of res/config (mydb_item_base_tbl, mydb_item_equip_tbl).
inline constexpr int64_t kFrostSword = 942001;  // sword, order 2, attack 100, percent lines
inline constexpr int64_t kIronSword = 942002;   // sword, order 2, attack 60, intensify 0..3
inline constexpr int64_t kFlameSword = 942003;  // sword, needs level 80, attack 500
inline constexpr int64_t kPineStaff = 942004;   // staff, order 3
inline constexpr int64_t kPineStaff2 = 942005;  // staff, order 4
inline constexpr int64_t kCloudHelm = 942006;   // helmet, not saleable
inline constexpr int64_t kCloudRing = 942013;   // ring
inline constexpr int64_t kGourd = 942014;       // fabao
inline constexpr int64_t kWindBoots = 942015;   // shoes with only move speed
inline constexpr int64_t kMetalBook = 942020;   // treasure, element 0, a possession skill
inline constexpr int64_t kWoodBook = 942021;    // treasure, element 1, a skill of zeros
inline constexpr int64_t kMetalBook2 = 942022;  // treasure, element 0, special spirituality

class EquipFixture : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        for (const char* path :
             {"src/equip/EquipDef", "src/config/mydb_equip_intensify_tbl", "src/config/mydb_xilianattr_tbl",
              "src/config/mydb_xiliancost_tbl", "src/config/mydb_xilianopen_tbl",
              "src/config/mydb_precious_tbl", "src/config/mydb_precious_lx_tbl",
              "src/config/mydb_precious_evo_tbl", "src/config/mydb_status_tbl",
              "src/config/mydb_EquipAttr_tbl", "src/config/mydb_EquipAttrValue_tbl",
              "src/equip/EquipManager"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::EquipManager::init();
        // The treasure data, as every game-server login makes it.
        ASSERT_TRUE(client::require("src/WuXing/WuXingMsg"));
        client::findRegistrar("WuXing_RegisterMsg")();
    }
    // The main role at a level.
    static client::Actor_Data& mainRole(int64_t level = 30, int64_t fightScore = 0) {
        client::Actor_Data data;
        data.Attribute = std::make_shared<client::Actor_Attribute>();
        data.Attribute->Level = level;
        data.Attribute->FightScore = fightScore;
        client::Player_AddPlayer(client::playerActorKey(1), data, true);
        return *client::Player_GetPlayers();
    }
    // Items in the bag (cells in order) and on the body (each at the slot of its kind).
    void bag(const std::vector<std::pair<int64_t, int64_t>>& items) {
        std::vector<netData::stItem> w;
        int cell = 0;
        for (const auto& [id, tid] : items) w.push_back(wire(id, tid, client::LOC.BAG, 1, 0, cell++));
        list(client::LOC.BAG, w);
    }
    void worn(const std::vector<std::tuple<int64_t, int64_t, int>>& items) {
        std::vector<netData::stItem> w;
        for (const auto& [id, tid, slot] : items) w.push_back(wire(id, tid, client::LOC.EQUIP, 1, 0, slot));
        list(client::LOC.EQUIP, w);
    }
    // 20-77 with (part, index0, level) entries.
    void slotLevels(const std::vector<std::tuple<int, int, int>>& entries) {
        netData::stSendInitXL m;
        for (const auto& [part, index, lev] : entries) {
            auto* e = m.add_infos();
            e->set_npart(part);
            e->set_nindex(index);
            e->set_nlev(lev);
        }
        client::CallBack_20_77(m);
    }
};

}  // namespace testsupport
