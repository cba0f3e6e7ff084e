// The gems on the shipped sample tables and layouts: the equipment fixture with the gem tables,
// the gem modules and the inlay tab's module loaded, a new gem state as every login makes it,
// a main role of level 50 and helpers that feed the gem messages.
#pragma once

#include <optional>
#include <vector>

#include "about_equip_3.pb.h"
#include "client/equip/EquipFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/gems/GemData.h"
#include "client/gems/GemMain.h"

namespace testsupport {

// Sample gems (res/config/mydb_item_base_tbl.json, mydb_GemStoneAbility_tbl.json).
inline constexpr int64_t kAtk1 = 970101;      // level 1, type 1, attack 30, quality 1
inline constexpr int64_t kAtk2 = 970102;      // level 2, attack 60, batch use
inline constexpr int64_t kAtk3 = 970103;      // level 3, attack 100
inline constexpr int64_t kAtk10 = 970110;     // level 10: no fusion
inline constexpr int64_t kHp1 = 970201;       // level 1, type 2, life 200
inline constexpr int64_t kHp2 = 970202;       // level 2, life 400, not sellable
inline constexpr int64_t kAtkPct1 = 970301;   // code 21 at 300
inline constexpr int64_t kGuard1 = 970401;    // nDamageReducePercentForPlayer 300
inline constexpr int64_t kFive1 = 970501;     // five base rows and three special rows
inline constexpr int64_t kFive2 = 970502;     // six base rows and three special rows
inline constexpr int64_t kKing1 = 11400001;   // CriticalStrikeDamage 500, PlayerAddDamagePer 200
inline constexpr int64_t kKing2 = 11400002;   // CriticalStrikeDamage 700, reduce 300, PvP 100
inline constexpr int64_t kKingTop = 11400005; // the top king gem

class GemFixture : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        for (const char* path : {"src/config/mydb_GemStonePosLev_tbl", "src/config/mydb_GemStoneSet_tbl",
                                 "src/config/mydb_GemStoneAbility_tbl", "src/gem/GemMsg",
                                 "res/UIEditor/Code/UI_Gem_Main", "res/NewEffect/Effect_LL_Ani_3"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        client::findRegistrar("Gem_RegisterMsg")();
        mainRole(50);
    }
    static client::CGemData& gems() { return *client::GemDataManage; }
    // 18-45: (position, four sockets) entries and the set.
    void state(int set, const std::vector<std::pair<int, std::vector<int>>>& parts) {
        netData::stGemStoneInfo m;
        m.set_nsetid(set);
        for (const auto& [part, ids] : parts) {
            auto* p = m.add_partinfos();
            p->set_npart(part);
            for (int id : ids) p->add_ngemstoneid(id);
        }
        socket.feed(client::make_cmd(18, 45), m);
    }
    void one(int set, int part, int index, int id) {
        netData::stOneGemStoneInfo m;
        m.set_nsetid(set);
        m.set_npart(part);
        m.set_nindex(index);
        m.set_ngemstoneid(id);
        socket.feed(client::make_cmd(18, 48), m);
        client::runMarkedRedraws();  // the open screen redraws at the frame
    }
    void inlayReply(int code) {
        netData::stQueryInlayGem m;
        m.set_thecode(code);
        socket.feed(client::make_cmd(18, 46), m);
        client::runMarkedRedraws();  // the open screen redraws at the frame
    }
    void removeReply(int code) {
        netData::stQueryRemoveGem m;
        m.set_thecode(code);
        socket.feed(client::make_cmd(18, 47), m);
        client::runMarkedRedraws();  // the open screen redraws at the frame
    }
    // Gems in the bag: (id, template, bound, count) at cells in order.
    void gemBag(const std::vector<std::tuple<int64_t, int64_t, int, int>>& gems) {
        std::vector<netData::stItem> w;
        int cell = 0;
        for (const auto& [id, tid, bound, count] : gems) {
            netData::stItem item = wire(id, tid, client::LOC.BAG, count, cell / 20, cell % 20);
            item.set_btbinding(bound);
            ++cell;
            w.push_back(item);
        }
        list(client::LOC.BAG, w);
    }
};

}  // namespace testsupport

#include "about_package.pb.h"
#include "client/gems/GodWeapon.h"

namespace testsupport {

// Sample god weapons (res/config/mydb_item_base_tbl.json, mydb_godweaopon_tbl.json): template,
// position, base pair (wire type, value), quality; suit 1 lists 980000 to 980003 and 980012 with
// tiers of 2 and 4 pieces, suit 2 lists 980006 and 980007.
inline constexpr int64_t kGwSword = 980000;   // position 0, attack 100, red, sellable
inline constexpr int64_t kGwStaff = 980001;   // position 1, attack 90, orange
inline constexpr int64_t kGwRobe = 980002;    // position 2, defence 80, purple
inline constexpr int64_t kGwHelm = 980003;    // position 3, defence 60, blue
inline constexpr int64_t kGwBelt = 980005;    // position 5, red, not sellable
inline constexpr int64_t kGwRing = 980006;    // position 6, suit 2
inline constexpr int64_t kGwJade = 980009;    // position 9: its strength rows end at 12
inline constexpr int64_t kGwSword2 = 980010;  // position 0, purple
inline constexpr int64_t kGwNoRow = 980011;   // no mydb_godweaopon_tbl row

class GodWeaponFixture : public GemFixture {
protected:
    void SetUp() override {
        GemFixture::SetUp();
        for (const char* path :
             {"src/config/mydb_godweaopon_tbl", "src/config/mydb_godweapon_strength_tbl",
              "src/config/mydb_godweapon_suit_tbl", "src/config/mydb_godweapon_suit_attr_tbl",
              "src/config/mydb_rolllife_tbl", "res/UIEditor/Code/UI_GodWeaponFunc",
              "res/UIEditor/Code/UI_GodWeapon", "res/UIEditor/Code/UI_GodWeaponIntensify",
              "res/UIEditor/Code/UI_GodWeaponSmelt", "res/UIEditor/Code/UI_GodWeaponView"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
    }
    void TearDown() override {
        client::CloseUI_GodWeaponView();
        client::CloseUI_GodWeapon();
        GemFixture::TearDown();
    }
    // 18-55.
    void info(int melt, const std::vector<int>& stars, const std::vector<int>& keys) {
        netData::stQueryGodWeaponInfoRet m;
        m.set_meltvalue(melt);
        for (int s : stars) m.add_posstars(s);
        for (int k : keys) m.add_suitkeys(k);
        socket.feed(client::make_cmd(18, 55), m);
        client::runMarkedRedraws();  // the god-weapon views redraw at the frame
    }
    // Items at a location: (id, template, affix pairs).
    void place(int location, const std::vector<std::tuple<int64_t, int64_t, std::vector<std::pair<int, int>>>>& items) {
        std::vector<netData::stItem> w;
        int cell = 0;
        for (const auto& [id, tid, affixes] : items) {
            netData::stItem item = wire(id, tid, location, 1, 0, cell++);
            std::vector<int> types(6, 0), values(6, 0);
            for (size_t i = 0; i < affixes.size() && i < 6; ++i) {
                types[i] = affixes[i].first;
                values[i] = affixes[i].second;
            }
            for (int t : types) item.add_affix(t);
            for (int v : values) item.add_affix(v);
            w.push_back(item);
        }
        list(location, w);
    }
    static std::vector<int64_t> levels(std::initializer_list<int> l) { return {l.begin(), l.end()}; }
};

}  // namespace testsupport
