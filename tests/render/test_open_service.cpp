// The open-service screen drawn by the window backend at the design size on the shipped samples:
// a level-gift tab (a claimed gift, a claimable one sold out, a used-up one), an exchange tab
// with a cost the bag lacks, a discount tab with its odd last pair, a goal tab with progress
// and a done line, a counter-goal and a recharge-goal tab, the ranking tab with a rank, and the
// recharge prompt of a discount the yuanbao cannot pay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "client/events/OpenService.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/support/EventMessages.h"
#include "client/support/FixedTimeZone.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The sample server opened two days before the clock (UTC+8), the event tables and a level-30
// main role with 350 yuanbao.
class OpenServiceFrame {
public:
    explicit OpenServiceFrame(engine::VirtualClock& clock) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        loadEventTables();
        loadItemBaseTable();
        loadSysMsgTable();
        rendertest::addMainRole(30);
        Player_GetPlayers()->yb = 350;
        clock.set(1700000000);
        openTime_ = 1700000000 - 2 * kEventDaySeconds;
    }
    ~OpenServiceFrame() {
        CloseUI_OpenService_Activity();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    OpenServiceFrame(const OpenServiceFrame&) = delete;
    OpenServiceFrame& operator=(const OpenServiceFrame&) = delete;

    // The screen opened on one row.
    void open(int row) const {
        CallBack_28_128(testsupport::oaRows({{row, 1, 1}}, openTime_, openTime_ + 2 * kEventDaySeconds));
    }
    static void detail(int row, uint32_t awarded, uint32_t can, const std::vector<testsupport::OALineDetail>& lines,
                       int dbindex = 0, int rank = 0) {
        CallBack_28_130(testsupport::oaDetail(row, awarded, can, lines, dbindex, rank));
    }

private:
    testsupport::FixedTimeZone zone_;
    rendertest::ScreenFrame screen_;
    int64_t openTime_ = 0;
};

}  // namespace

TEST_F(render_pictures, OpenServiceLevelGiftsClaimedSoldOutAndUsedUp) {
    OpenServiceFrame frame(clock);
    frame.open(1);
    OpenServiceFrame::detail(1, 0b001, 0b011, {{1, 0, 50}, {0, 0, 0}, {1, 0, 3}});
    settle();
    rendertest::expectPicture("open_service_gifts", renderRunning());
}

TEST_F(render_pictures, OpenServiceExchangeWithACostTheBagLacks) {
    OpenServiceFrame frame(clock);
    frame.open(2);
    OpenServiceFrame::detail(2, 0, 0b10, {{0}, {0}});
    settle();
    rendertest::expectPicture("open_service_exchange", renderRunning());
}

TEST_F(render_pictures, OpenServiceDiscountPairsWithTheOddLastLine) {
    OpenServiceFrame frame(clock);
    frame.open(3);
    OpenServiceFrame::detail(3, 0b00001, 0b11111, {{1}, {0}, {0}, {0}, {0}});
    settle();
    rendertest::expectPicture("open_service_discount", renderRunning());
}

TEST_F(render_pictures, OpenServiceGoalsWithProgressAndADoneLine) {
    OpenServiceFrame frame(clock);
    frame.open(4);
    OpenServiceFrame::detail(4, 0b100, 0b110, {{0, 7}, {0, 3}, {1, 9}});
    settle();
    rendertest::expectPicture("open_service_goals", renderRunning());
}

TEST_F(render_pictures, OpenServiceCounterAndRechargeGoals) {
    OpenServiceFrame frame(clock);
    frame.open(5);
    OpenServiceFrame::detail(5, 0, 0b01, {{0}, {0}}, 1500);
    settle();
    rendertest::expectPicture("open_service_counter_goals", renderRunning());
    CloseUI_OpenService_Activity();
    frame.open(6);
    OpenServiceFrame::detail(6, 0, 0b01, {{0}, {0}}, 150);
    settle();
    rendertest::expectPicture("open_service_recharge_goals", renderRunning());
}

TEST_F(render_pictures, OpenServiceRankingTabWithARank) {
    OpenServiceFrame frame(clock);
    frame.open(19);
    OpenServiceFrame::detail(21, 0, 0, {}, 0, 12);
    settle();
    rendertest::expectPicture("open_service_ranking", renderRunning());
}

TEST_F(render_pictures, OpenServiceRechargePromptOverTheDiscounts) {
    OpenServiceFrame frame(clock);
    frame.open(3);
    OpenServiceFrame::detail(3, 0, 0b11111, {{0}, {0}, {0}, {0}, {0}});
    settle();
    engine::Widget* pair = openServiceLine(2);
    ASSERT_NE(pair, nullptr);
    rendertest::tapCentre(FindWidByTag(pair, 25, "活动05"));
    frames(2);
    settle();
    rendertest::expectPicture("open_service_recharge_prompt", renderRunning());
}
