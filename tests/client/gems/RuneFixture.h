// The rune words on the shipped sample tables and layouts: the equipment fixture with the shop
// table, a main role, helpers that feed 2-35 and put runes in the bag, and the manager's
// screens closed after each test.
#pragma once

#include <array>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/equip/EquipFixture.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/items/ItemStore.h"
#include "client/shop/CommonShopManager.h"
#include "client/skills/SkillUpgradeDialog.h"

namespace testsupport {

// Sample runes (res/config/mydb_item_base_tbl.json, kind 218): 2180001 to 2180010. Recipes:
// 2180001 three for one 2180002, 2180003 five for one, 2180009 uses none per result.
inline constexpr int64_t kRune1 = 2180001, kRune2 = 2180002, kRune3 = 2180003, kRune4 = 2180004,
                         kRune5 = 2180005, kRune6 = 2180006, kRune9 = 2180009;
// Sample rune words (mydb_RunnedDB_tbl): 1 破军 (runes 1, 2; holes 3 to 6 closed), 2 长生
// (1, 3, 4), 3 天罡 (2, 2, 5, 6: the same rune twice), 4 玄武 (no own bonus), 10 in all.

class RuneFixture : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        ASSERT_TRUE(client::require("src/config/mydb_Shop_tbl"));
        mainRole(50);
        client::Player_Data = client::PlayerDataRecord();
    }
    void TearDown() override {
        if (client::RuneWordsManager* m = client::RuneWordsManager::existing()) {
            m->on_click_close_shop();
            m->on_click_close_layer();
        }
        EquipFixture::TearDown();
    }
    static client::RuneWordsManager& runes() { return client::RuneWordsManager::get_instance(); }
    void state(int pos, std::array<int, 6> holes) {
        netData::stUpdateRunned m;
        m.set_parentid(pos);
        for (int h : holes) m.add_subid(h);
        socket.feed(client::make_cmd(2, 35), m);
    }
    // Bag items of runes from id 900 up, one stack per template.
    void bag(const std::vector<std::pair<int64_t, int>>& stacks) {
        std::vector<netData::stItem> items;
        int slot = 0;
        for (const auto& [t, n] : stacks) {
            items.push_back(inBag(900 + slot, t, slot, n));
            ++slot;
        }
        list(client::LOC.BAG, items, 40);
    }
    // The item ids the page's 2-36 requests named, in order.
    std::vector<int> inlays() const {
        std::vector<int> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != client::make_cmd(2, 36)) continue;
            netData::stAddInRunned m;
            m.ParseFromString(s.body);
            out.push_back(m.itemid());
        }
        return out;
    }
    static engine::Node* pageRoot() {
        client::RuneWordsManager* m = client::RuneWordsManager::existing();
        return m && m->rune_words_layer ? m->rune_words_layer->root() : nullptr;
    }
};

}  // namespace testsupport
