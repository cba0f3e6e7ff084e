// The welfare screens on the shop's small world: the welfare layouts and tables, a main role
// with yuanbao, the device's local clock on UTC, and the HUD dots the welfare state lights.
#pragma once

#include <cstdlib>
#include <ctime>
#include <map>

#include "../shop/ShopFixture.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/Funds.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/WelfareState.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"

namespace welfaretest {

// 2027-01-15 12:00:00 UTC.
inline constexpr double kMidJanuary = 1800014400.0;

class WelfareFixture : public shoptest::ShopFixture {
protected:
    WelfareFixture() : ShopFixture({"welfare.json", "fuben_trips.json", "daohu_tips.json", "pay_ui.json"}) {}
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        clock.set(kMidJanuary);
        ShopFixture::SetUp();
        for (const char* table : {client::kRewardTable, client::kFundTable, client::kLotteryTable})
            client::loadDataTable(table);
        client::activityHudHooks().functionTipsShow = [this](int tag, bool on) { dots[tag] = on; };
        if (role()) role()->yb = 1000;
    }
    void TearDown() override {
        client::activityHudHooks() = {};
        ShopFixture::TearDown();
    }
    // The widget of the tag inside the open screen built from the layout (depth first).
    static engine::Node* widget(int tag, const std::string& layout) {
        engine::Node* root = rootOf(scene(), layout);
        return root ? below(root, tag) : nullptr;
    }
    std::map<int, bool> dots;

private:
    static engine::Node* rootOf(engine::Node* node, const std::string& layout) {
        for (const auto& child : node->getChildren()) {
            const client::UI_Root_Data* data = client::rootData(child.get());
            if (data && data->Name == layout) return child.get();
            if (engine::Node* found = rootOf(child.get(), layout)) return found;
        }
        return nullptr;
    }
    static engine::Node* below(engine::Node* node, int tag) {
        for (const auto& child : node->getChildren()) {
            if (child->getTag() == tag) return child.get();
            if (engine::Node* found = below(child.get(), tag)) return found;
        }
        return nullptr;
    }
};

}  // namespace welfaretest
