// The lottery's screens on the shipped tables and layouts: the bag screens' fixture with the
// talisman table and the effect frames loaded, a bag of 100 cells, the main role with some
// yuanbao, the talisman lottery unlocked, and helpers for the talisman state and the bag.
#pragma once

#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
// The bag screens' fixture reads the item locations.
#include "client/frame/FrameRedraw.h"
#include "client/items/ItemDefs.h"
#include "client/items/BagScreensFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/items/PackageInfo.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LotteryScreens.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/Text.h"

namespace lotterytest {

// Sample templates: the ticket, fragments and talismans of each quality.
inline constexpr int64_t kTicket = 11107;
inline constexpr int64_t kGreenFragment = 9070101, kBlueFragment = 9070102, kPurpleFragment = 9070103;
inline constexpr int64_t kPlain = 9070000, kGreen = 9070001, kBlue = 9070002, kPurple = 9070003, kOrange = 9070004,
                         kRed = 9070005;
using testsupport::kScroll;
inline constexpr int64_t kNoRowTemplate = 908999;

class LotteryFixture : public testsupport::BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        client::loadDataTable(client::kTalismanTable);
        client::clearEffectAniTable();
        ASSERT_TRUE(client::loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) + "/res/NewEffect/Effect_LL_Ani_3.json"));
        client::PackageInfo.setPackageTotalNum(client::g_PackageType.Bag, 100);
        role().yb = 500;
        client::worldMsgHudHooks().functionLock = [](int) { return client::FunctionLock{.listed = true}; };
        list(client::LOC.BAG, {});
    }
    void TearDown() override {
        client::worldMsgHudHooks() = {};
        BagScreensFixture::TearDown();
    }
    // The talisman state of a 28-48, times relative to the clock.
    void prizeInfo(int64_t bronzeAgo, int64_t goldAgo, int64_t todayFree = 3, int64_t goldTimes = 0) {
        client::CallBack_28_48(prizeMessage(bronzeAgo, goldAgo, todayFree, goldTimes));
        // The frame's redraw of the open screen.
        client::runMarkedRedraws();
    }
    netData::stFBPrizeInfo prizeMessage(int64_t bronzeAgo, int64_t goldAgo, int64_t todayFree = 3,
                                        int64_t goldTimes = 0) {
        netData::stFBPrizeInfo m;
        const int64_t now = clock.epochSeconds();
        m.set_todayfreetime(static_cast<int32_t>(todayFree));
        m.set_lastfreetime(now - bronzeAgo);
        m.set_lastfreeybtime(now - goldAgo);
        m.set_freecdtime(600);
        m.set_freecdybtime(7200);
        m.set_oneyb(100);
        m.set_tenyb(900);
        m.set_toolitem(static_cast<int32_t>(kTicket));
        m.set_daymax(1000);
        m.set_fbcream(150);
        m.set_fbcreamday(100);
        m.set_totalybsingletime(static_cast<int32_t>(goldTimes));
        return m;
    }
    // The bag holding these stacks (id, template, count), one cell each.
    void bag(const std::vector<std::tuple<int64_t, int64_t, int>>& stacks) {
        std::vector<netData::stItem> items;
        int slot = 0;
        for (auto [id, model, count] : stacks) items.push_back(inBag(id, model, slot++, count));
        list(client::LOC.BAG, items);
    }
    // A widget of an open screen by its layout's name and tag.
    static engine::Node* at(const std::string& layout, int tag) {
        engine::Node* root = layout == "法宝抽奖01"   ? client::faBaoLotteryRoot()
                             : layout == "法宝抽奖02" ? client::faBaoExchangeRoot()
                             : layout == "法宝抽奖04" ? client::faBaoRewardsRoot()
                             : layout == "法宝抽奖05" ? client::faBaoMeltingRoot()
                                                       : nullptr;
        return root ? client::FindWidByTag(root, tag, layout) : nullptr;
    }
    // The colours of the rich-text pieces laid out under a widget, in order.
    static std::vector<engine::Color3B> colours(engine::Node* holder) {
        std::vector<engine::Color3B> out;
        engine::Node* box = holder ? holder->getChildByTag(1001) : nullptr;
        if (!box) return out;
        for (const auto& piece : box->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(piece.get())) {
                const engine::Color4B c = t->getTextColor();
                out.push_back({c.r, c.g, c.b});
            }
        return out;
    }
    static std::string text(const std::string& layout, int tag) { return textOf(at(layout, tag)); }
    static void press(const std::string& layout, int tag) {
        engine::Node* node = at(layout, tag);
        ASSERT_NE(node, nullptr) << layout << " " << tag;
        tapNode(node);
    }
    // Opens the lottery on the game scene.
    void open(std::optional<int> tab = std::nullopt) {
        client::PushUI(client::UI_FaBao_Lottery(tab));
        ASSERT_TRUE(client::GetVisibleUI_FaBao_Lottery().value_or(false));
    }
};

}  // namespace lotterytest
