// The personal instances' screens drawn by the window backend at the design size on the
// shipped samples: the entry screen of row 1021 with its hard mode locked and the VIP hint,
// the sweep screen revealing twelve items, the ticket dialog, the first-clear panel with five
// rewards and the unlock popup's three cards shaking.
#include <gtest/gtest.h>

#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFBOpen.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// Prepares tables, a main role and instance progress, then opens the personal instances' screens
// and compares them with stored pictures. Each test builds a PersonalFrame first, since the
// screens read the global tables and player that its constructor fills. Progress and sweep results
// arrive through the same callbacks that handle server messages. Animated screens are advanced by
// a fixed number of frames before the comparison, so those counts are part of what the pictures
// show.
class PersonalFrame {
public:
    PersonalFrame() {
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        // Declared before the loop below loads the table by name.
        declareInstanceTable();
        for (const char* t : {kInstanceTable, kVipTable, "wx2_mydb_monster_tbl", "mydb_Global_tbl",
                              "mydb_ShopMall_tbl"}) {
            loadDataTable(t);
        }
        loadItemBaseTable();
        loadSysMsgTable();
        rendertest::addMainRole(30);
        // The role must exist before this write. Level 3 is the default for these tests, and a
        // test may change it before it opens a screen.
        Player_GetPlayers()->viplvl = 3;
        netData::stPersonalCpinfo msg;
        for (const int row : {1001, 1021}) {
            auto* info = msg.add_cpinfos();
            info->set_cpno(row);
            info->set_firstp(1);
            info->set_ccnt(1);
        }
        CallBack_7_65(msg);
        g_updateSingleFB_Times(1, 2);
    }
    ~PersonalFrame() { engine::textureCache().removeAll(); }
    PersonalFrame(const PersonalFrame&) = delete;
    PersonalFrame& operator=(const PersonalFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, PersonalEntryWithItsHardModeLocked) {
    PersonalFrame frame;
    // Replaces the frame's VIP level 3 before the screen is pushed, so the entry is built for a
    // player without VIP.
    Player_GetPlayers()->viplvl = 0;
    PushUI(UI_Single_FuBen_Enter(1021, false));
    frames(10);
    settle();
    rendertest::expectPicture("personal_entry_locked_hard", renderRunning());
}

TEST_F(render_pictures, PersonalSweepRevealingTwelveItems) {
    PersonalFrame frame;
    PushUI(UI_Single_FuBenSweep(1001));
    frames(2);
    netData::stSweepPerCopyRet reply;
    reply.set_ncopyexp(1200);
    for (int k = 0; k < 12; ++k) {
        auto* item = reply.add_itemdata();
        // Five ids repeat over the twelve items while the counts run from 1 to 12: k = 5 gives
        // 908001 again, now with count 6.
        item->set_dwbaseid(908001 + k % 5);
        item->set_dwcount(k + 1);
    }
    CallBack_7_62(reply);
    // 240 frames are four seconds at 60 frames a second, time for the items to appear one after
    // another.
    frames(60 * 4);
    settle();
    rendertest::expectPicture("personal_sweep_twelve", renderRunning());
}

TEST_F(render_pictures, PersonalTicketDialogAndFirstClearPanel) {
    PersonalFrame frame;
    PushUI(UI_Single_FuBenTips(2, 5301365, 20, 3));
    settle();
    rendertest::expectPicture("personal_ticket_dialog", renderRunning());
    // The dialog is closed first so that it does not stay under the reward panel in the second
    // picture.
    CloseUI_Single_FuBenTips();
    PushUI(UI_Single_FuBenReward(75, 1002));
    frames(40);
    settle();
    rendertest::expectPicture("personal_first_clear_five", renderRunning());
}

TEST_F(render_pictures, PersonalUnlockPopupShakingThreeCards) {
    PersonalFrame frame;
    // Opens the popup itself, so no PushUI is needed here. The picture catches one moment of a
    // moving animation, and another frame count below would give a different one.
    g_SingleFB_Open2(20, 55);
    frames(30);  // 0.5 s: the locks shake
    settle();
    rendertest::expectPicture("personal_unlock_three", renderRunning());
}
