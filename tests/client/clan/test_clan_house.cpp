// The clan warehouse: its rows with their counting, distributed and none-left states, the
// countdown texts, the application and the two look-ups, the refresh keyed by the warehouse
// slot, the replies and the close that stops every countdown.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuHouse.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "engine/core/Clock.h"

namespace {

using namespace client;

constexpr int kList = 74602, kEmptyHint = 74603, kContribution = 74604;
constexpr int kName = 74653, kApplyNum = 74654, kCountdown = 74655, kApply = 74656, kView = 74657,
              kDistribution = 74658, kNoneLeft = 74659;
constexpr int kTipsText = 75601, kTipsOk = 75602;

// Message 6,73 brings the goods, 6,70 the result of an application and 6,75 the applicants of one
// slot. The goods can be fed before the screen is opened, and the rows are then made from what was
// kept.
class ClanHouseTest : public clantest::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_house.json"), 2);
        ASSERT_TRUE(loadItemBaseTable());
        loadDataTable("mydb_item_base_tbl");
        // The three handlers are bound here so that the messages fed later reach the warehouse
        // code.
        bindMsg(6, 73, CallBack_6_73);
        bindMsg(6, 70, CallBack_6_70);
        bindMsg(6, 75, CallBack_6_75);
        Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 320;
        // The time is taken once, and the goods' start times are set relative to it. The clock
        // runs on with the frames, so a shown countdown has to be compared with a fresh reading.
        now_ = engine::clock().epochSeconds();
    }
    // start is the second at which the slot's window began. The time left is start plus
    // kClanHouseWindow minus now.
    static netData::stClanBossItem good(int bag, int item, int count, int applicants, bool alloc, int64_t start) {
        netData::stClanBossItem g;
        g.set_nbagid(bag);
        g.set_nitemid(item);
        g.set_ncount(count);
        g.set_napplynum(applicants);
        g.set_balloc(alloc);
        g.set_dwtime(static_cast<uint64_t>(start));
        return g;
    }
    void feedGoods(const std::vector<netData::stClanBossItem>& goods) {
        netData::stSendCBBagInfo msg;
        for (const auto& g : goods) *msg.add_iteminfo() = g;
        socket.feed(make_cmd(6, 73), msg);
        frames(10);
    }
    engine::Node* open() {
        root_ = UI_JiaZu_House();
        if (root_) PushUI(root_);
        frames(10);
        return root_;
    }
    // Call open() first: the list is looked up under root_ and used without a null check. An index
    // past the last row gives null.
    engine::Widget* row(size_t i) {
        auto* list = dynamic_cast<engine::ListView*>(under(root_, kList));
        const auto items = list->getItems();
        return i < items.size() ? items[i] : nullptr;
    }
    // Timers are found by the text in their info and not through the rows, so one that outlived
    // its row would still be counted.
    static int countdowns() {
        int n = 0;
        for (const auto& [id, timer] : Timer_GetAllInfo()) n += timer.cinfo.find("家族仓库倒计时") != std::string::npos;
        return n;
    }
    engine::Node* root_ = nullptr;
    int64_t now_ = 0;
};

TEST_F(ClanHouseTest, TheCountdownTextFollowsTheWindow) {
    struct Case {
        int64_t left;
        std::string text;
    };
    // Hours and minutes are split off only while more than a full unit is left, so 3600 reads
    // "0:60:0" and 60 reads "0:0:60". For 7509 seconds, 2 hours leave 309, 5 minutes leave 9, and
    // the text is "2:5:9". Zero, negative values and more than 86400 give "00:00".
    for (const Case& c : std::vector<Case>{{0, "00:00"},
                                           {-5, "00:00"},
                                           {86401, "00:00"},
                                           {86400, "24:0:0"},
                                           {2 * 3600 + 5 * 60 + 9, "2:5:9"},
                                           {3600, "0:60:0"},
                                           {61, "0:1:1"},
                                           {60, "0:0:60"},
                                           {30, "0:0:30"}}) {
        // The start is worked back from the wanted remainder: with now at 1000, start plus the
        // window minus 1000 is exactly c.left.
        EXPECT_EQ(clanHouseCountdown(1000 - kClanHouseWindow + c.left, 1000), c.text) << c.left;
    }
}

TEST_F(ClanHouseTest, RowsShowTheirStateAndTheCountdownStartsAfterASecond) {
    // The three goods stand for the three row states: still counting, already distributed, and
    // none left.
    feedGoods({good(1, 968121, 2, 3, false, now_ - 3600), good(2, 968122, 1, 4, true, now_),
               good(3, 968123, 0, 5, false, now_)});
    open();
    EXPECT_FALSE(under(root_, kEmptyHint)->isVisible());
    EXPECT_EQ(textOf(root_, kContribution), "320");
    ASSERT_TRUE(row(2));
    EXPECT_EQ(deepText(row(0), kName), "家族宝匣");
    EXPECT_EQ(deepText(row(0), kApplyNum), "申请人数:3");
    EXPECT_EQ(deepText(row(0), kCountdown), "") << "the first text comes after a second";
    frames(61);
    EXPECT_EQ(deepText(row(0), kCountdown), clanHouseCountdown(now_ - 3600, engine::clock().epochSeconds()));
    EXPECT_NE(deepText(row(0), kCountdown), "00:00");
    EXPECT_FALSE(deep(row(0), kDistribution)->isVisible());
    EXPECT_TRUE(deep(row(1), kDistribution)->isVisible());
    EXPECT_FALSE(deep(row(1), kCountdown)->isVisible());
    EXPECT_FALSE(deep(row(2), kApply)->isVisible());
    EXPECT_FALSE(deep(row(2), kView)->isVisible());
    EXPECT_TRUE(deep(row(2), kNoneLeft)->isVisible());
    // The row with none left still counts down. Only distribution ends a countdown here, so two of
    // three remain, and closing the screen has to stop those as well.
    EXPECT_EQ(countdowns(), 2) << "the distributed row's countdown stopped";
    CloseUI_JiaZu_House();
    frames(2);
    EXPECT_EQ(countdowns(), 0);
}

TEST_F(ClanHouseTest, ApplyingAsksFirstAndTheLookUpsOpenTheListsWithTheKeptApplicants) {
    feedGoods({good(7, 968121, 2, 3, false, now_), good(8, 968122, 1, 1, true, now_)});
    open();
    tap(deep(row(0), kApply));
    engine::Node* tips = nullptr;
    ASSERT_TRUE(GetVisibleUI_JiaZu_ApplyTips());
    // The dialog is found by searching the scene's children for one that holds the tips text.
    for (engine::Node* n : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
        if (deep(n, kTipsText)) tips = n;
    }
    ASSERT_TRUE(tips);
    EXPECT_EQ(deepText(tips, kTipsText), "申请该物品需要200点个人贡献，若未成功获得该物品，申请消耗个人贡献将全部返还。");
    // The first tap only opens the question. The request leaves with the OK button, so a player
    // who backs out has sent nothing.
    EXPECT_EQ(socket.count(make_cmd(6, 70)), 0);
    tap(deep(tips, kTipsOk));
    const auto asked = socket.last<netData::stQueryCBApplyItem>(make_cmd(6, 70));
    EXPECT_EQ(asked.nbagid(), 7);
    EXPECT_EQ(asked.nitemid(), 968121);

    tap(deep(row(0), kView));
    const auto look = socket.last<netData::stQueryCBAppliedInfo>(make_cmd(6, 74));
    EXPECT_EQ(look.ntype(), 0);
    // Looking at the applicants sends type 0 and makes slot 7 the selected one. The distribution
    // below asks for slot 8 with type 1 and does not touch that selection.
    EXPECT_EQ(look.nbagid(), 7);
    EXPECT_EQ(g_getBagIDJiaZuHouseItem(), 7);
    EXPECT_TRUE(GetVisibleUI_JiaZu_ApplyList());
    netData::stSendCBAppliedInfo applied;
    netData::stClanBossApplyInfo* a = applied.add_applyinfo();
    a->set_szname(Return_ASC("老友"));
    applied.set_nleft(2);
    socket.feed(make_cmd(6, 75), applied);
    frames(1);
    EXPECT_EQ(jiaZuHouseApplicants().size(), 1u);
    EXPECT_EQ(g_getJiaZuItemLeftNum(), 2);
    CloseUI_JiaZu_ApplyList();

    tap(deep(row(1), kDistribution));
    EXPECT_EQ(socket.last<netData::stQueryCBAppliedInfo>(make_cmd(6, 74)).ntype(), 1);
    EXPECT_EQ(g_getBagIDJiaZuHouseItem(), 7) << "the distribution keeps the selected slot";
    EXPECT_TRUE(GetVisibleUI_JiaZu_DisList());
    // The applicants belong to the open warehouse and are dropped when it closes.
    CloseUI_JiaZu_House();
    EXPECT_TRUE(jiaZuHouseApplicants().empty());
}

TEST_F(ClanHouseTest, RefreshesUpdateTheSameSlotInPlaceAndRemakeAnotherAndShowTheResult) {
    feedGoods({good(1, 968121, 2, 3, false, now_)});
    open();
    // The slot id is the same, so the existing row takes the new values. It is now both
    // distributed and empty: the none-left mark shows and its countdown is gone.
    feedGoods({good(1, 968121, 0, 4, true, now_)});
    EXPECT_EQ(deepText(row(0), kApplyNum), "申请人数:4");
    EXPECT_TRUE(deep(row(0), kNoneLeft)->isVisible());
    EXPECT_EQ(countdowns(), 0);
    // Another slot id in the same place makes a new row. The none-left mark of the old one must
    // not remain, and a new countdown starts.
    feedGoods({good(5, 968123, 1, 0, false, now_ - 100)});
    EXPECT_EQ(deepText(row(0), kName), "家族灵石");
    EXPECT_FALSE(deep(row(0), kNoneLeft)->isVisible());
    EXPECT_EQ(countdowns(), 1);
    feedGoods({});
    EXPECT_TRUE(under(root_, kEmptyHint)->isVisible());
    // Success and refusal are both reported, as 161000 plus the code.
    for (int code : {0, 2}) {
        netData::stQueryCBApplyItem ret;
        ret.set_thecode(code);
        socket.feed(make_cmd(6, 70), ret);
        EXPECT_EQ(lastMsgId(), 161000 + code);
    }
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 9;
    // The label is filled again from the player data by this call, which therefore has to come
    // after the new amount is stored.
    Update_JiaZu_MyCurrentContribution();
    EXPECT_EQ(textOf(root_, kContribution), "9");
}

}  // namespace
