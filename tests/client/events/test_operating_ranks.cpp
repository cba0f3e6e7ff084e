// The recharge and spending rankings: the three requests of an opening, the tiers collected
// once, the header (own rank, own total, period), the holders from the ranking store's rows,
// invalid answers, the own totals of 28-223, and the three previews.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_logic_3.pb.h"
#include "about_pet_2.pb.h"
#include "client/events/EventData.h"
#include "client/events/EventOrders.h"
#include "client/events/EventScreens.h"
#include "client/events/OperatingRanks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/gems/SuperEquipData.h"
#include "client/items/BagCell.h"
#include "client/events/EventCells.h"
#include "client/ranks/RankData.h"
#include "client/ranks/TitleInfo.h"
#include "client/support/EventMessages.h"
#include "client/support/FixedTimeZone.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// One row of a ranking answer. The place in the list is the rank.
struct Entry {
    // Plain text as the screen shows it; answer() encodes it for the message.
    std::string name;
    int yb = 0;
};

// Runs both ranking screens against small event tables written by SetUp(). Ranking answers go
// through the socket and the ranking store, while own totals and details are handed straight to
// their functions.
class OperatingRanksTest : public testsupport::ScreenDataFixture {
protected:
    OperatingRanksTest() : ScreenDataFixture("rank_events.json", 3) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // Row 301 is the recharge ranking (ntype 7) and 302 the spending ranking (ntype 8). The
        // ntype is also the main id under which the event's detail is asked for.
        writeTable(kEventRowTable, R"({
            "301": {"ntype": 7, "strTitlePath": "cz_title_1", "text1": "充值排行"},
            "302": {"ntype": 8, "strTitlePath": "xf_title_1", "text1": "消费排行"}})");
        writeTable(kEventLineTable, R"({
            "30105": {"mainId": 301, "subId": 5, "awardItem": "908013:1", "text1": "第五名"},
            "30101": {"mainId": 301, "subId": 1, "text1": "第一名", "RankinglistType": 2, "ExhibitionID": 902001,
                      "awardItem": "908010:1|908013:2|908015:3|908011:1|908009:1|908016:2"},
            "30102": {"mainId": 301, "subId": 2, "awardItem": "908013:2", "text1": "第二名"},
            "30103": {"mainId": 301, "subId": 3, "awardItem": "908013:3", "text1": "第三名"},
            "30104": {"mainId": 301, "subId": 4, "awardItem": "908013:4", "text1": "第四名"},
            "30201": {"mainId": 302, "subId": 1, "awardItem": "908013:1", "text1": "第一名", "RankinglistType": 3,
                      "ExhibitionID": 908010},
            "30202": {"mainId": 302, "subId": 2, "awardItem": "908013:2", "text1": "第二名"}})");
        // Lookups go through an index over the event tables, so it is reset after both tables are
        // written and before a screen reads them.
        resetEventTableIndex();
        // The modules must be defined before the require() calls below can find them.
        defineClientModules();
        for (const char* module : {kRankStoreModule, "src/config/mydb_TitleManager_tbl", "src/Title/TitleInfo",
                                   "src/config/mydb_item_base_tbl"})
            ASSERT_TRUE(require(module)) << module;
        // answer() feeds 22-5 through the socket, which reaches the ranking store by this binding.
        bindMsg(22, 5, findHandler("CallBack_22_5"));
        Actor_Data me;
        // The own rank is found by this name: it stands second in the three-row answer, which
        // gives rank 2.
        me.Name = "云中鹤";
        Player_AddPlayer(playerActorKey(1), me, true);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        // Collected tiers and own totals outlast a closed screen, so they are cleared before and
        // after each test.
        resetRankEvents();
    }
    void TearDown() override {
        CloseUI_Rank_Charge();
        CloseUI_Rank_Shopping();
        resetRankEvents();
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // type is 21 for the recharge list and 22 for the spending list. valid set to false marks an
    // answer that the screen must ignore, even when it carries rows.
    void answer(int type, bool valid, const std::vector<Entry>& entries) {
        netData::stQueryRank_Ret m;
        m.set__type(type);
        m.set_retmsgvalid(valid);
        for (const Entry& e : entries) {
            netData::stHumanRankInfo* i = m.add_info();
            i->set_szname(Return_ASC(e.name));
            i->set_nactiverechargeyb(e.yb);
            // The spending amount is twice the recharge amount, so a screen that read the wrong
            // field would show a different number: an entry of 10 must appear as 20 in the
            // spending ranking.
            i->set_nactivecostyb(e.yb * 2);
        }
        socket.feed(make_cmd(22, 5), m);
        // Lets the store's new rows reach the open screen before the test reads it.
        frames(2);
    }
    static std::string text(engine::Node* label) {
        auto* t = dynamic_cast<engine::Text*>(label);
        return t ? t->getString() : std::string("<none>");
    }
    // Reads one label of a tier row, with "<no item>" telling a missing row from a missing label.
    static std::string tier(engine::Widget* item, int tag) {
        return item ? text(FindWidByTag(item, tag, kRankTierLayout)) : std::string("<no item>");
    }
    // Counts the holders that really contain a cell; the holder nodes themselves belong to the
    // layout and prove nothing about rewards.
    static int tierCells(engine::Widget* item) {
        int n = 0;
        for (int tag = kTierHolder1; tag < kTierHolder1 + kTierHolders; ++tag) {
            engine::Node* holder = item ? FindWidByTag(item, tag, kRankTierLayout) : nullptr;
            n += holder && holder->getChildByTag(kLineCellTag) != nullptr;
        }
        return n;
    }
    // The commands sent, in order.
    std::vector<int> sentCommands() const {
        std::vector<int> out;
        for (const auto& sent : socket.sent()) out.push_back(sent.cmd);
        return out;
    }
    // mktime reads the fields as local time, with years from 1900 and months from 0. A tm_isdst of
    // -1 leaves daylight saving for the library to determine.
    static int64_t localTime(int year, int month, int day, int hour, int minute) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    }

    // Built before SetUp() runs, so the local times and the period texts do not depend on the zone
    // of the machine.
    testsupport::FixedTimeZone zone;
};

TEST_F(OperatingRanksTest, OpeningAsksThreeThingsCollectsTheTiersOnceAndDrawsTheTitlePreview) {
    socket.clear();
    ASSERT_TRUE(UI_Rank_Charge());
    frames(2);
    // The order matters to the checks below, which parse sent()[0] as the request for the own
    // total and sent()[1] as the one for the list.
    EXPECT_EQ(sentCommands(), (std::vector<int>{make_cmd(28, 222), make_cmd(22, 4), make_cmd(28, 129)}));
    netData::stActiveRankCurYB own;
    ASSERT_TRUE(own.ParseFromString(socket.sent()[0].body));
    // Id 58 stands for the recharge total. The spending total uses 59.
    EXPECT_EQ(own.nmainid(), 58);
    netData::stQueryRank query;
    ASSERT_TRUE(query.ParseFromString(socket.sent()[1].body));
    EXPECT_EQ(query._type(), 21);
    EXPECT_EQ(testsupport::sentDetailAsks(socket, 7), (std::vector<int>{301}));
    EXPECT_FALSE(UI_Rank_Charge()) << "open already";

    const RankEventView view = rankChargeView();
    ASSERT_EQ(view.tiers->size(), 5u);
    EXPECT_EQ(view.tiers->back()->subId, 5);
    EXPECT_EQ(text(rankChargeWidget(kRankOwnRank)), "当前排名:未上榜");
    EXPECT_EQ(text(rankChargeWidget(kRankOwnTotal)), "当前充值元宝:0");
    // The first line lists six rewards, but a tier row has five holders.
    EXPECT_EQ(tierCells(rankChargeTier(1)), 5) << "six rewards show five";
    EXPECT_EQ(tier(rankChargeTier(1), kTierNote), "活动结束后自动发放");
    EXPECT_EQ(tier(rankChargeTier(2), kTierLabel), "第二名");
    // No answer has arrived yet, so the name label exists and is blank.
    EXPECT_EQ(tier(rankChargeTier(2), kTierName), "");

    // The title preview: the title's picture over a transparent preview, and its power.
    auto* preview = dynamic_cast<engine::ImageView*>(rankChargeWidget(kRankPreview));
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->getChildByTag(kRankPreviewChild));
    // The preview image itself is made fully transparent, and the child on top of it carries the
    // title's picture.
    EXPECT_EQ(preview->getOpacity(), 0);
    EXPECT_EQ(text(rankChargeWidget(kRankFightValue)), std::to_string(CTitleInfo::titlePower(902001)));

    // Reopening asks again but keeps the tiers it collected.
    const std::vector<const OALine*>* tiers = rankChargeView().tiers;
    // Kept as a pointer, so the check after reopening compares the very same line object and not
    // just equal contents.
    const OALine* first = tiers->front();
    CloseUI_Rank_Charge();
    EXPECT_FALSE(GetVisibleUI_Rank_Charge());
    socket.clear();
    ASSERT_TRUE(UI_Rank_Charge());
    // The socket was cleared after the close, so these three requests come from the second opening
    // alone.
    EXPECT_EQ(sentCommands().size(), 3u);
    EXPECT_EQ(rankChargeView().tiers->front(), first);
}

TEST_F(OperatingRanksTest, AnswersFillHoldersOwnRankAndTotalsAndAnInvalidListChangesNothing) {
    ASSERT_TRUE(UI_Rank_Charge());
    frames(1);
    answer(21, true, {{"剑无痕", 9000}, {"云中鹤", 5000}, {"花满楼", 100}});
    // The player's name is on the second of the three rows.
    EXPECT_EQ(text(rankChargeWidget(kRankOwnRank)), "当前排名:2");
    EXPECT_EQ(tier(rankChargeTier(1), kTierName), "剑无痕");
    EXPECT_EQ(tier(rankChargeTier(1), kTierAmount), "已充值元宝:9000");
    EXPECT_EQ(tier(rankChargeTier(3), kTierName), "花满楼");
    EXPECT_EQ(tier(rankChargeTier(4), kTierName), "") << "three rows, five tiers";
    EXPECT_EQ(tier(rankChargeTier(5), kTierAmount), "");

    // Carries a different first name and lacks the player, so taking it by mistake would change
    // both the holder and the own rank.
    answer(21, false, {{"别人", 1}});
    EXPECT_EQ(tier(rankChargeTier(1), kTierName), "剑无痕");
    EXPECT_EQ(text(rankChargeWidget(kRankOwnRank)), "当前排名:2");

    // The own rank's text by the place handed over.
    struct Case {
        std::optional<int64_t> place;
        const char* shown;
    };
    // 998 is the last place shown as a number here. 999 and an empty place both read as unranked.
    for (const Case& c : {Case{998, "当前排名:998"}, Case{999, "当前排名:未上榜"}, Case{std::nullopt, "当前排名:未上榜"}}) {
        UpdateUI_Rank_Charge(getRankList(21), c.place);
        EXPECT_EQ(text(rankChargeWidget(kRankOwnRank)), c.shown);
    }

    netData::stActiveRankCurYB_Ret total;
    total.set_nmainid(58);
    total.set_ncuryb(777);
    // No frame is run before the check, so the open screen must write the new total within the
    // call.
    CallBack_28_223(total);
    EXPECT_EQ(text(rankChargeWidget(kRankOwnTotal)), "当前充值元宝:777");
    // The spending total waits for its screen.
    total.set_nmainid(59);
    // The spending screen is not open yet, so 321 has to be stored and drawn when it opens.
    total.set_ncuryb(321);
    CallBack_28_223(total);
    total.set_nmainid(60);
    CallBack_28_223(total);
    ASSERT_TRUE(UI_Rank_Shopping());
    frames(2);
    EXPECT_EQ(text(rankShoppingWidget(kRankOwnTotal)), "当前消费元宝:321");
}

TEST_F(OperatingRanksTest, ThePeriodReadsWholeDaysAtZeroHours) {
    // The start is cut back to 0 hours before the days are added: 2 January 10:30 with 7 days
    // gives 2 to 9 January.
    EXPECT_EQ(rankPeriodText(localTime(2027, 1, 2, 10, 30), 7), "2027年01月02日0时 - 2027年01月09日0时");
    ASSERT_TRUE(UI_Rank_Charge());
    netData::stQueryDetailOAInfo_RET detail;
    detail.set_mainid(7);
    // At 23 hours the cut still goes back to the start of the same day, so one day runs from 4 to
    // 5 March.
    detail.set_begintime(static_cast<int32_t>(localTime(2027, 3, 4, 23, 0)));
    detail.set_duretime(1);
    g_update_ChargeDetailed(detail);
    EXPECT_EQ(text(rankChargeWidget(kRankPeriod)), "2027年03月04日0时 - 2027年03月05日0时");
}

TEST_F(OperatingRanksTest, TheSpendingRankingKeepsItsCellsReadsItsRowsAndShowsAnItemPreview) {
    ASSERT_TRUE(UI_Rank_Shopping());
    frames(3);
    engine::Widget* first = rankShoppingTier(1);
    ASSERT_TRUE(first);
    // The cell is remembered before the answer arrives, because the redraw afterwards must fill in
    // the holder's name without building the cells again.
    CBagCell* cell = dynamic_cast<CBagCell*>(FindWidByTag(first, kTierHolder1, kRankTierLayout)->getChildByTag(kLineCellTag));
    ASSERT_TRUE(cell);
    answer(22, true, {{"剑无痕", 10}});
    // The spending ranking reads its rows from this list, which the 22-5 answer of type 22 fills.
    EXPECT_EQ(g_getPlayerInfoSpeed().size(), 1u);
    EXPECT_EQ(tier(first, kTierName), "剑无痕");
    EXPECT_EQ(tier(first, kTierAmount), "已消费元宝:20");
    EXPECT_EQ(tier(rankShoppingTier(2), kTierName), "");
    EXPECT_EQ(FindWidByTag(first, kTierHolder1, kRankTierLayout)->getChildByTag(kLineCellTag), cell)
        << "the cells are made once";
    auto* preview = dynamic_cast<engine::ImageView*>(rankShoppingWidget(kRankPreview));
    ASSERT_TRUE(preview);
    auto* icon = dynamic_cast<engine::ImageView*>(preview->getChildByTag(kRankPreviewChild));
    ASSERT_TRUE(icon);
    // rfind with position 0 tests for a prefix, so the icon's file name is left open.
    EXPECT_EQ(icon->getFile().rfind("res/img/icon/", 0), 0u);
    // An item has no fight value, so both the number and its label are hidden, where the title and
    // fashion previews show the number.
    EXPECT_FALSE(rankShoppingWidget(kRankFightValue)->isVisible());
    EXPECT_FALSE(rankShoppingWidget(kRankFightLabel)->isVisible());
    CloseUI_Rank_Shopping();
    EXPECT_FALSE(GetVisibleUI_Rank_Shopping());
    EXPECT_EQ(g_getPlayerInfoSpeed().size(), 1u) << "the rows outlive the screen";
}

}  // namespace

namespace {

TEST_F(OperatingRanksTest, AFashionPreviewShowsTheSharedFlagPictureAndTheFashionsFightValue) {
    // Replaces the whole line table from SetUp(), so the index must be reset again before the
    // screen opens.
    writeTable(kEventLineTable, R"({
        "30201": {"mainId": 302, "subId": 1, "awardItem": "908013:1", "RankinglistType": 1, "ExhibitionID": 2}})");
    resetEventTableIndex();
    for (const char* module : {"src/config/mydb_shizhuang_tbl", "src/config/mydb_shizh_yl_uplevel_tbl",
                               "src/config/mydb_FashionResolve_tbl", "src/SuperEquip/SuperEquip_Info",
                               "src/SuperEquip/SuperEquip_Msg"})
        ASSERT_TRUE(require(module)) << module;
    Player_GetPlayers()->sex = 1;
    // The message handlers are registered before 19-65 is fed, since that message delivers the
    // owned fashions.
    findRegistrar("SuperEquip_RegisterMsg")();
    netData::stAllShiZhInfo owned;
    // Fashion 2 is the ExhibitionID of the first tier, so the preview and the fight value below
    // both look up this one.
    owned.add_infos()->set_shizhid(2);
    socket.feed(make_cmd(19, 65), owned);
    ASSERT_TRUE(SuperEquipDataManage->getSuperEquipOnlyInfo(2));
    ASSERT_EQ(SuperEquipDataManage->getSuperEquipOnlyInfo(2)->modelId(), 204033);
    ASSERT_TRUE(UI_Rank_Shopping());
    auto* preview = dynamic_cast<engine::ImageView*>(rankShoppingWidget(kRankPreview));
    ASSERT_TRUE(preview);
    // The picture's number is 203033 although the fashion's model id is 204033, so it cannot be
    // built from the model id unchanged.
    EXPECT_EQ(preview->getFile(), "res/img/flag/203033.png");
    EXPECT_FLOAT_EQ(preview->getScale(), 0.8f);
    EXPECT_EQ(text(rankShoppingWidget(kRankFightValue)),
              std::to_string(SuperEquipDataManage->getSuperEquipFightByModelId(2)));
}

}  // namespace
