// The festival-family screens drawn by the window backend at the design size on the sample
// rows: the festival's day calendar with a claimable day, its exchange page and its rebate
// list; the merged-server recharge goals, an odd discount pair list and the login days; the
// mid-autumn moon cakes, item exchanges and login days; the ranking on its first and third
// sub-tabs; the card page with two cards up; the prize window with two rewards.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"
#include "client/events/EventData.h"
#include "client/events/EventScreens.h"
#include "client/events/FestivalEvents.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// Sets just the three fields that the ranking test feeds; whatever else Rank_ListData holds keeps
// its default.
Rank_ListData rankRow(int64_t rank, const std::string& name, int64_t score) {
    Rank_ListData row;
    row.rank = rank;
    row.szName = name;
    row.nMidCostScore = score;
    return row;
}

// Scoped setup for one test: the constructor fills global state (resource root, tables, time zone,
// main role, items) and the destructor drops the cached textures and moves the resource root. The
// static helpers touch none of that; they just build the messages a test feeds to a screen.
// Copying is deleted because a second destructor run would clear the textures and the root under a
// test still using them.
class FestivalData {
public:
    FestivalData() {
        // The root comes first because the table loads below look their files up under it.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        loadEventTables();
        for (const char* table : {"mydb_midscoremarket_tbl", "mydb_midcardpricetbl_tbl", "mydb_midcardprizetbl_tbl"})
            loadDataTable(table);
        loadItemBaseTable();
        // The event times are epoch seconds, so a fixed zone keeps any local date drawn from them
        // the same on every machine; tzset makes the C library pick up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        rendertest::addMainRole(60);
        // The yb is written through the player record, so the main role has to be added before
        // this line.
        Player_GetPlayers()->yb = 150;
        // Spelling out std::pair on the first entry fixes the list's element type; the bare braces
        // after it convert to that type.
        for (const auto& [id, count] : {std::pair{939001, 5}, {939003, 1}, {939006, 10}, {939002, 4}}) {
            // Static, so the ids run on across fixtures in one process: the first fixture makes
            // items 801 to 804, the next 805 to 808, and no id is used twice.
            static int64_t next = 800;
            Item_Data& item = Item_Create(++next, id);
            item.btLocation = 3;
            item.dwCount = count;
        }
    }
    ~FestivalData() {
        engine::textureCache().removeAll();
        // Sets a fixed path, not the root found at construction, so code after the fixture sees
        // the res folder whatever was set before.
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    FestivalData(const FestivalData&) = delete;
    FestivalData& operator=(const FestivalData&) = delete;

    // A message with a single row, both open and dotted. The family goes in as the main id and the
    // row as the sub id; a detail reply has to carry the same pair to speak of the same page.
    static netData::stLeftRedDot opening(int family, int64_t row) {
        netData::stLeftRedDot msg;
        msg.set_mainid(family);
        netData::RedDotSubInfo* info = msg.add_infos();
        info->set_subid(static_cast<int32_t>(row));
        info->set_isopen(1);
        info->set_hasdot(1);
        return msg;
    }
    // can and awarded are bit masks, one bit per entry counted from bit 0. With can 0b1010 and
    // awarded 0b0010, bit 1 is already taken and bit 3 is still to claim. infos sets how many
    // entries the reply lists, so masks should stay within that many bits.
    static netData::stQueryDetailOAInfo_RET detail(int family, int64_t row, int64_t can, int64_t awarded,
                                                   int value = 0, int infos = 5) {
        netData::stQueryDetailOAInfo_RET reply;
        reply.set_mainid(family);
        reply.set_subid(static_cast<int32_t>(row));
        reply.set_canawardbit(static_cast<int32_t>(can));
        reply.set_awardedbit(static_cast<int32_t>(awarded));
        reply.set_dbindexvalue(value);
        // 1462233600 is exactly 16924 times 86400, which is midnight in UTC; another time zone
        // would move it off the day boundary.
        reply.set_begintime(1462233600);
        reply.set_duretime(7);
        for (int i = 0; i < infos; ++i) reply.add_infos()->set_nawardedtime(0);
        return reply;
    }
};

}  // namespace

TEST_F(render_pictures, FestivalDayCalendar) {
    rendertest::ScreenFrame frame;
    // Declared after the frame and therefore destroyed before it, so the textures are dropped
    // while the frame still exists.
    FestivalData data;
    PushUI(UI_FestivalActivity(FestivalData::opening(4, 402)));
    g_update_FestivalDetailed(FestivalData::detail(4, 402, 0b1010, 0b0010, 3));
    // The detail reply arrives after the push, so the redraws it marks are run before the frames
    // are drawn and compared.
    runMarkedRedraws();
    frames(10);
    expectScreen("festival_day_calendar", 2);
    CloseUI_FestivalActivity();
}

TEST_F(render_pictures, FestivalExchangePage) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_FestivalActivity(FestivalData::opening(4, 401)));
    // Here the masks do not overlap: bits 0 and 2 can be claimed, bit 1 is taken, and bits 3 and 4
    // are neither.
    g_update_FestivalDetailed(FestivalData::detail(4, 401, 0b101, 0b010));
    runMarkedRedraws();
    frames(10);
    expectScreen("festival_exchange", 2);
    CloseUI_FestivalActivity();
}

TEST_F(render_pictures, FestivalRebateList) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_FestivalActivity(FestivalData::opening(4, 405)));
    // Bit 0 is in both masks and so taken, bit 1 is left to claim, and the other three entries are
    // in neither.
    g_update_FestivalDetailed(FestivalData::detail(4, 405, 0b011, 0b001, 500));
    runMarkedRedraws();
    frames(10);
    expectScreen("festival_rebate_list", 2);
    CloseUI_FestivalActivity();
}

TEST_F(render_pictures, MergeRechargeGoals) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_Merge_Activity(FestivalData::opening(3, 28)));
    g_update_MergeDetailed(FestivalData::detail(3, 28, 0b001, 0, 320, 3));
    runMarkedRedraws();
    frames(10);
    expectScreen("merge_recharge_goals", 2);
    CloseUI_Merge_Activity();
}

TEST_F(render_pictures, MergeOddDiscountPairs) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_Merge_Activity(FestivalData::opening(3, 29)));
    // Five entries make two full pairs and one left over. Bits 0 and 2 can be claimed, bit 3 is
    // taken, and bits 1 and 4 are neither.
    g_update_MergeDetailed(FestivalData::detail(3, 29, 0b00101, 0b01000, 0, 5));
    runMarkedRedraws();
    frames(10);
    expectScreen("merge_discount_pairs", 2);
    CloseUI_Merge_Activity();
}

TEST_F(render_pictures, MergeLoginDays) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_Merge_Activity(FestivalData::opening(3, 30)));
    // Three days reached and two of them taken leave just bit 2 to claim.
    g_update_MergeDetailed(FestivalData::detail(3, 30, 0b111, 0b011));
    runMarkedRedraws();
    frames(10);
    expectScreen("merge_login_days", 2);
    CloseUI_Merge_Activity();
}

TEST_F(render_pictures, MidAutumnMoonCakes) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_MidAutumnFestival(FestivalData::opening(10, 61)));
    UpdateUI_MidAutumnExchangeYB(95, 89);
    frames(10);
    expectScreen("mid_autumn_moon_cakes", 2);
    CloseUI_MidAutumnFestival();
}

TEST_F(render_pictures, MidAutumnItemExchanges) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_MidAutumnFestival(FestivalData::opening(10, 62)));
    // Nothing is fed after the push, so this picture rests on the opening row and the state the
    // fixture set up, its item counts included.
    frames(10);
    expectScreen("mid_autumn_exchanges", 2);
    CloseUI_MidAutumnFestival();
}

TEST_F(render_pictures, MidAutumnLoginDays) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_MidAutumnFestival(FestivalData::opening(10, 63)));
    UpdateUI_MidAutumnFestival(FestivalData::detail(10, 63, 0b010, 0b001));
    runMarkedRedraws();
    frames(10);
    expectScreen("mid_autumn_login_days", 2);
    CloseUI_MidAutumnFestival();
}

TEST_F(render_pictures, MidAutumnRankingAndMarket) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_MidAutumnFestival(FestivalData::opening(10, 64)));
    UpdateUI_MidAutumnRank({rankRow(1, "天下第一", 9000), rankRow(2, "Player-1", 800), rankRow(3, "云中客", 500)}, 2);
    netData::stMidCostScoreInfo_Ret scores;
    // The total repeats the 800 of the second ranking row, and the 2 passed with the rows repeats
    // its rank; change them together.
    scores.set_totalscore(800);
    scores.set_curscore(500);
    CallBack_28_244(scores);
    frames(10);
    expectScreen("mid_autumn_ranking", 2);
    // A missing tab does not stop the test: the tap is skipped, the ranking stays up, and the
    // market comparison below is what shows it.
    if (engine::Node* tab = FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), 85203))
        rendertest::tapCentre(tab);
    frames(10);
    expectScreen("mid_autumn_market", 2);
    CloseUI_MidAutumnFestival();
}

TEST_F(render_pictures, MidAutumnCardsTwoUp) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    netData::stAskMidCardTrapInfo info;
    info.set_thelevel(4);
    info.set_hastimes(2);
    info.set_firstcardpos(3);
    info.set_secondcardpos(1);
    // No screen is pushed in this test: the callback itself brings up the card page that is closed
    // at the end.
    CallBack_28_250(info);
    frames(10);
    expectScreen("mid_autumn_cards", 2);
    CloseUI_Mid_autumnFestiva_03();
}

TEST_F(render_pictures, MidAutumnPrizeOfTwoRewards) {
    rendertest::ScreenFrame frame;
    FestivalData data;
    PushUI(UI_MidAutumnDefeatAward(2));
    frames(10);
    expectScreen("mid_autumn_prize", 2);
    CloseUI_MidAutumnDefeatAward();
}
