// The seven-day forbidden area's screens drawn by the window backend at the design size on the
// shipped samples: the stage screen on a due stage and on an expired one, the fight HUD of a
// stage with its time left and damage, the claim screen with three super rewards and the
// reward preview.
#include <gtest/gtest.h>

#include "about_logic_4.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/InstanceScreens.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The forbidden area on the shipped tables, with a main role of level 50.
class ForbiddenData {
public:
    ForbiddenData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        rendertest::requireModules({"src/config/mydb_item_base_tbl", "src/config/mydb_forbidarea_tbl",
                                    "src/config/mydb_Sysmsg_tbl", kForbidModule});
        EXPECT_TRUE(loadEffectAniTable());
        rendertest::addMainRole(50);
    }
    ~ForbiddenData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    ForbiddenData(const ForbiddenData&) = delete;
    ForbiddenData& operator=(const ForbiddenData&) = delete;

    // 2-124: three stages cleared, their rewards taken, the event ending that many seconds on.
    static void notice(int64_t endsIn, int64_t now) {
        netData::stNoticeForbidArea msg;
        msg.set_currentindex(3);
        msg.set_endtime(static_cast<int32_t>(now + endsIn));
        msg.set_notgotprizeindex(3);
        msg.set_ishighprize(1);
        CallBack_2_124(msg);
    }
};

}  // namespace

TEST_F(render_pictures, ForbiddenStageScreenDueAndExpired) {
    rendertest::ScreenFrame frame;
    ForbiddenData data;
    PushUI(UI_KF_FuBen_Main());
    // Stage 4 (two days) with the event ending in six: a day and a half left for the super reward.
    ForbiddenData::notice(6 * 86400 - 43200, clock.epochSeconds());
    frames(30);
    expectScreen("forbidden_stage_due", 2);
    // Ending in four days: stage 4's two days are over.
    ForbiddenData::notice(4 * 86400, clock.epochSeconds());
    frames(30);
    expectScreen("forbidden_stage_expired", 2);
    CloseUI_KF_FuBen_Main();
}

TEST_F(render_pictures, ForbiddenFightHudClaimAndPreview) {
    rendertest::ScreenFrame frame;
    ForbiddenData data;
    ForbiddenData::notice(6 * 86400, clock.epochSeconds());
    netData::stQueryEnterForbidArea_Ret entered;
    entered.set_thecode(0);
    entered.set_index(4);
    PushUI(UI_KFFuBen_Fight(entered));
    netData::stForbidAreaLeftTime left;
    left.set_leftsec(272);
    CallBack_2_128(left);
    netData::stForbidSecDamage damage;
    damage.set_damage(5000);
    CallBack_2_131(damage);
    frames(30);
    expectScreen("forbidden_fight_hud", 2);

    PushUI(UI_KF_FuBen_ReWard(4));
    frames(30);
    expectScreen("forbidden_preview", 2);
    CloseUI_KF_FuBen_ReWard();
    frames(2);

    PushUI(UI_KF_FuBen_Complete(3, 1));
    frames(30);
    expectScreen("forbidden_claim_three", 2);
    CloseUI_KF_FuBen_Complete();
}
