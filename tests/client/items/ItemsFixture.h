// The item side on the shipped sample tables: the item, equipment, compose, potion, cooldown
// group, gem and system-message tables loaded, the item and warehouse modules loaded and
// their replies bound, and a few helpers that build wire items and feed item messages.
#pragma once

#include <string>
#include <vector>

#include "about_package.pb.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/items/ItemMsg.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouseMsg.h"
#include "client/kit/SysMsg.h"
#include "client/support/FrameFixture.h"
#include "engine/platform/Files.h"

namespace testsupport {

// Sample templates (res/config/mydb_item_base_tbl.json).
inline constexpr int64_t kSmallPotion = 908001;  // potion, cd 10 s, nCD 5 s, group 908001 kind 1
inline constexpr int64_t kBigPotion = 908002;    // potion, cd 10 s, nCD 15.5 s, group 908001 kind 1
inline constexpr int64_t kMindPotion = 908003;   // potion, cd 5 s, nCD 10 s, group 908001 kind 2
inline constexpr int64_t kScroll = 908004;       // kind 55, no cooldown
inline constexpr int64_t kHelmet = 908005;       // kind 10, equipment row
inline constexpr int64_t kSword = 908006;        // kind 20
inline constexpr int64_t kBracelet = 908007;     // kind 15
inline constexpr int64_t kFashion = 908008;      // kind 21
inline constexpr int64_t kTreasure = 908009;     // kind 96, equipment row
inline constexpr int64_t kGodWeapon = 908010;    // kind 98
inline constexpr int64_t kGem = 908011;          // kind 97, gem row
inline constexpr int64_t kFragment = 908012;     // kind 57, composes into the treasure
inline constexpr int64_t kSpring = 908016;       // potion, nCD 8 s, group 908002 kind 2
inline constexpr int64_t kNoRow = 908999;        // no template row

class ItemsFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        client::defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_item_synthesis_tbl", "src/config/mydb_Medicine_tbl",
              "src/config/mydb_cdTeamTime_tbl", "src/config/mydb_GemStoneAbility_tbl",
              "src/config/mydb_Sysmsg_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
              "src/Main/Item", "src/WareHouse/WH_Msg"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("Item_Msg_Register")();
        client::findRegistrar("WareHouse_RegisterMsg")();
    }

    void TearDown() override {
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }

    static netData::stItem wire(int64_t id, int64_t templateId, int location, int count = 1,
                                int page = 0, int cell = 0) {
        netData::stItem w;
        w.set_i64itemid(id);
        w.set_dwbaseid(static_cast<int32_t>(templateId));
        w.set_btlocation(location);
        w.set_dwcount(count);
        w.set_bttableid(page);
        w.set_btindex(cell);
        return w;
    }
    void list(int location, std::vector<netData::stItem> items, int openCount = 0) {
        netData::stCretItems m;
        m.set_btposition(location);
        m.set_btopencount(openCount);
        for (auto& w : items) *m.add_items() = w;
        socket.feed(client::make_cmd(3, 3), m);
    }
    void update(const netData::stItem& w) {
        netData::stCretUpdateItem m;
        *m.mutable_item() = w;
        socket.feed(client::make_cmd(3, 2), m);
    }
    void remove(int64_t id, int location) {
        netData::stCretDeleteItem m;
        m.set_i64id(id);
        m.set_btposition(location);
        socket.feed(client::make_cmd(3, 1), m);
    }
    // The system messages waiting at the screen's centre, in order.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& e : client::sysMsgQueue(2)) out.push_back(e.nMsgId);
        return out;
    }
    static std::string shownText(int id) {
        for (const auto& e : client::sysMsgQueue(2)) {
            if (e.nMsgId == id) return e.sMsg.value_or("");
        }
        return "(not shown)";
    }
};

}  // namespace testsupport
