// The operating events drawn by the window backend at the design size on the shipped samples:
// the operating screen on an exchange, a recharge-gift and a goal tab, on the special packs
// with a bought pack, the continuous recharge with two days claimed and the current day
// raised, and the spend rebate; the upcoming-event preview on its middle page; the recharge
// ranking with a title preview and three holders over five tiers, the spending ranking with a
// fashion preview; and the title list's cell in each quality, selected and not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_pet_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventPreview.h"
#include "client/events/EventScreens.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingRanks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/SuperEquipData.h"
#include "client/ranks/RankData.h"
#include "client/ranks/TitleCell01.h"
#include "client/ranks/TitleInfo.h"
#include "client/support/FixedTimeZone.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// Feeds hand-built server replies straight into the client's message callbacks and compares the
// screens that result with stored pictures. Each test first builds an OperatingFrame, which loads
// the tables, adds the main role and sets the virtual clock inside the event period that starts at
// kBegin. The frame's static helpers then stand in for the server: open lists the tabs, detail
// fills the selected one, and ranking fills a ranking. The screens, event data and clock are
// shared global state, so the frame's destructor closes and resets what a test leaves behind.
constexpr int64_t kBegin = 1798732800;  // 2027-01-01 0:00 at UTC+8

// The event, item, title and fashion tables at UTC+8, and the main role "云中君".
class OperatingFrame {
public:
    // The members are built before this body runs, so the time zone is already fixed when the
    // tables load and the clock is set. The resource root moves to the source directory first,
    // because the loads below depend on it.
    explicit OperatingFrame(engine::VirtualClock& clock) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_Sysmsg_tbl",
                                    "src/config/mydb_huodongzhu_tbl", "src/config/mydb_huodongzi_tbl",
                                    "src/config/mydb_ServerOAValue_tbl", "src/config/mydb_TitleManager_tbl",
                                    "src/Title/TitleInfo", "src/config/mydb_shizhuang_tbl",
                                    "src/config/mydb_shizh_yl_uplevel_tbl", "src/config/mydb_FashionResolve_tbl",
                                    "src/SuperEquip/SuperEquip_Info", "src/SuperEquip/SuperEquip_Msg"});
        rendertest::addMainRole(30);
        Player_GetPlayers()->Name = "云中君";
        Player_GetPlayers()->sex = 1;
        // 36000 s is ten hours, so the tests run at 10:00 on the first day of a period that detail
        // makes seven days long. Moving this time can change day-dependent parts of the pictures.
        clock.set(static_cast<double>(kBegin + 36000));
    }
    // Screens close before the event data they show is reset, and the texture cache is emptied
    // last. The body runs before screen_ and zone_ are destroyed, in that order. The resource root
    // ends at the res directory, not at the one the constructor set.
    ~OperatingFrame() {
        CloseUI_Operating_Activity();
        CloseUI_UI_ForeShow();
        CloseUI_Rank_Charge();
        CloseUI_Rank_Shopping();
        resetOperatingEvents();
        resetRankEvents();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    OperatingFrame(const OperatingFrame&) = delete;
    OperatingFrame& operator=(const OperatingFrame&) = delete;

    // The operating screen opened on one open row, selected, beside another.
    static void open(int row) {
        netData::stLeftRedDot m;
        m.set_mainid(2);
        netData::RedDotSubInfo* info = m.add_infos();
        info->set_subid(row);
        info->set_isopen(1);
        info->set_hasdot(0);
        // A second tab, listed after it: two tabs keep the message order.
        netData::RedDotSubInfo* more = m.add_infos();
        // The second tab must differ from the first: row 101 is paired with 103, and other rows,
        // such as 107, with 101.
        more->set_subid(row == 101 ? 103 : 101);
        more->set_isopen(1);
        CallBack_28_128(m);
    }
    // Answers the detail query for a tab, so call it after open with the same row. Both masks
    // count from the lowest bit: awarded 0b001 with can 0b101 marks the first entry as awarded and
    // the first and third as awardable. Each element of times adds one info in order, and an empty
    // list sends none.
    static void detail(int row, uint32_t awarded, uint32_t can, const std::vector<int>& times, int dbindex = 0,
                       int dayYB = 0) {
        netData::stQueryDetailOAInfo_RET m;
        m.set_thecode(0);
        m.set_mainid(2);
        m.set_subid(row);
        m.set_begintime(static_cast<int32_t>(kBegin));
        m.set_duretime(7);
        m.set_awardedbit(static_cast<int32_t>(awarded));
        m.set_canawardbit(static_cast<int32_t>(can));
        m.set_dbindexvalue(dbindex);
        m.set_dayyb(dayYB);
        for (int t : times) m.add_infos()->set_nawardedtime(t);
        CallBack_28_130(m);
    }
    // The same amount goes into the recharge and the spending field, so one helper serves both
    // types, 21 and 22. People are sent in the order given, without sorting, so callers list them
    // from the highest amount down. Names pass through Return_ASC here, while the role's own name
    // is assigned as it is.
    static void ranking(int type, const std::vector<std::pair<std::string, int>>& people) {
        netData::stQueryRank_Ret m;
        m.set__type(type);
        m.set_retmsgvalid(true);
        for (const auto& [name, yb] : people) {
            netData::stHumanRankInfo* i = m.add_info();
            i->set_szname(Return_ASC(name));
            i->set_nactiverechargeyb(yb);
            i->set_nactivecostyb(yb);
        }
        CallBack_22_5(m);
    }

private:
    testsupport::FixedTimeZone zone_;
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, OperatingExchangeRechargeGiftAndGoalTabs) {
    OperatingFrame frame(clock);
    frame.open(101);
    OperatingFrame::detail(101, 0b001, 0b101, {1, 1, 0});
    settle();
    rendertest::expectPicture("operating_exchange", renderRunning());
    // Closing before the next open makes the following tab start from a newly opened screen. The
    // last screen of the test is left to the frame's destructor.
    CloseUI_Operating_Activity();
    frame.open(103);
    OperatingFrame::detail(103, 0b01, 0b01, {1}, 0, 120);
    settle();
    rendertest::expectPicture("operating_recharge_gift", renderRunning());
    CloseUI_Operating_Activity();
    frame.open(104);
    OperatingFrame::detail(104, 0, 0b01, {}, 70);
    settle();
    rendertest::expectPicture("operating_goal", renderRunning());
}

TEST_F(render_pictures, OperatingPagesPacksContinuousRechargeAndRebate) {
    OperatingFrame frame(clock);
    frame.open(107);
    OperatingFrame::detail(107, 0b00001, 0, {});
    settle();
    rendertest::expectPicture("operating_packs_bought", renderRunning());
    CloseUI_Operating_Activity();
    frame.open(108);
    OperatingFrame::detail(108, 0b011, 0b011, {}, 2, 150);
    // Bits 0 and 1 are set in both masks for the two claimed days, and the progress value 2 is
    // sent with 150 for the current day.
    settle();
    rendertest::expectPicture("operating_continue_recharge", renderRunning());
    CloseUI_Operating_Activity();
    frame.open(109);
    OperatingFrame::detail(109, 0, 0b1, {}, 1234);
    settle();
    rendertest::expectPicture("operating_rebate", renderRunning());
}

TEST_F(render_pictures, UpcomingEventPreviewOnItsMiddlePage) {
    OperatingFrame frame(clock);
    // Three rows are needed for a middle page: one tap on the next button leads from page 1 to
    // page 2.
    PushUI(UI_UI_ForeShow({101, 103, 107}));
    settle();
    engine::Node* next = FindWidByTag(native::GameDirector::getInstance().get_game_scene(), kPreviewNext,
                                      kPreviewLayout);
    ASSERT_TRUE(next);
    rendertest::tapCentre(next);
    settle();
    // Stops the test if the tap did not turn the page, so that a picture of the wrong page is not
    // compared.
    ASSERT_EQ(foreShowPage(), 2);
    rendertest::expectPicture("foreshow_middle_page", renderRunning());
}

TEST_F(render_pictures, RechargeRankingWithATitlePreviewAndThreeHolders) {
    OperatingFrame frame(clock);
    PushUI(UI_Rank_Charge());
    OperatingFrame::ranking(21, {{"剑无痕", 9000}, {"云中君", 5000}, {"花满楼", 100}});
    // The same 5000 that the ranking holds for the main role's name, so the player's own amount
    // agrees with the second place.
    UpdateSelfCharge(5000);
    netData::stQueryDetailOAInfo_RET period;
    period.set_mainid(7);
    period.set_begintime(static_cast<int32_t>(kBegin));
    period.set_duretime(7);
    // The period goes directly to the ranking's update function, not through the callback that
    // detail uses, and it carries no row id.
    g_update_ChargeDetailed(period);
    settle();
    rendertest::expectPicture("rank_charge_title_preview", renderRunning());
}

TEST_F(render_pictures, SpendingRankingWithAFashionPreview) {
    OperatingFrame frame(clock);
    // The registrar runs before the message below is dispatched, because that message goes through
    // the director's handler and not through a direct callback call.
    findRegistrar("SuperEquip_RegisterMsg")();
    netData::stAllShiZhInfo owned;
    owned.add_infos()->set_shizhid(2);
    // The owned fashion, row 2, is serialized and sent as command 19, 65 before the ranking is
    // pushed, so the data is there when the screen is built.
    LuaDirector::get_instance().msg_handler(MSG(make_cmd(19, 65), owned.SerializeAsString()));
    PushUI(UI_Rank_Shopping());
    OperatingFrame::ranking(22, {{"云中君", 2468}, {"剑无痕", 1000}});
    settle();
    rendertest::expectPicture("rank_shopping_fashion_preview", renderRunning());
}

TEST_F(render_pictures, TitleCellsInEachQualitySelectedAndNot) {
    OperatingFrame frame(clock);
    engine::Node* scene = native::GameDirector::getInstance().get_game_scene();
    // Seven rows of two cells: quality -1 sits at y 560 and quality 5 at 560 - 70 * 6 = 140, with
    // unselected cells at x 60 and selected ones at x 360.
    for (int quality = -1; quality <= 5; ++quality) {
        for (int selected = 0; selected < 2; ++selected) {
            engine::Ref<CTitleCell01> cell = CTitleCell01::create();
            cell->setNameString("称号品质" + std::to_string(quality), quality);
            cell->setSelect(selected == 1);
            cell->setPosition(60 + 300 * selected, 560 - 70 * (quality + 1));
            scene->addChild(cell.get());
        }
    }
    settle();
    rendertest::expectPicture("title_cells_qualities", renderRunning());
}
