// The auto-fight screens over the shipped item, potion and equipment tables: a layout file
// loaded, map 1004 allowing auto-fight (1001 not), lookups and taps by tag anywhere on the
// scene, and the settings back to the start of a run when it ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoState.h"
#include "client/items/ItemBase.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"

namespace testsupport {

// Shipped items by pick-up class, and the 7-20 pick-up bits.
namespace pickup {
inline constexpr int64_t kPotion = 908001;  // class 1
inline constexpr int64_t kScroll = 908004;  // class 6
inline constexpr int64_t kArmour = 944010;  // equipment, order 3, colour 2
inline constexpr int64_t kCrown = 944011;   // equipment, order 7, colour 4
// Bit of pick-up switch k (1..10), of minimum order n and of minimum colour c in dwAutoPickup.
constexpr uint32_t sw(int k) { return 1u << (24 - k); }
constexpr uint32_t order(int n) { return 1u << (14 - n); }
constexpr uint32_t colour(int c) { return 1u << (4 - c); }
}  // namespace pickup

class AutoFightScreensFixture : public ScreenDataFixture {
protected:
    explicit AutoFightScreensFixture(std::string layoutFile)
        : ScreenDataFixture(std::move(layoutFile)) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        ASSERT_TRUE(client::loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) +
                                              "/res/config/mydb_item_base_tbl.json"));
        client::loadDataTable("mydb_item_equip_tbl");
        client::loadDataTable("mydb_Medicine_tbl");
        writeTable("mydb_mapinfo_tbl", R"({"1004": {"Botting": 1}, "1001": {"Botting": 0}})");
        client::GameScene_SetNowMapID(1004);
        client::resetAutoFightSettings();
        client::resetAutoFight();
    }
    void TearDown() override {
        client::resetAutoFightSettings();
        client::resetAutoFight();
        client::clearItemBaseTable();
        ScreenDataFixture::TearDown();
    }
    // A tap on the middle of the widget with the tag, wherever it is on the scene.
    void tapOn(int tag) const {
        engine::Node* node = client::FindWidByTagEx(scene, tag);
        ASSERT_TRUE(node) << "no widget " << tag;
        tap(node);
    }
    std::string text(int tag) const {
        auto* label = dynamic_cast<engine::Text*>(client::FindWidByTagEx(scene, tag));
        return label ? label->getString() : "<none>";
    }
};

}  // namespace testsupport
