// The fights' tests: a fresh client on the shipped data (MapTablesFixture) with the skill,
// status and system message rows and the frame tables loaded, the HUD's fight display
// installed in the world's hooks (and the hooks as they were restored after the test), and a
// world on map 1004 with the main role on cell (20, 20), one frame in, so that effects play.
#pragma once

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/hud/ComboKill.h"
#include "client/hud/AttackMode.h"
#include "client/hud/CombatHud.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillTable.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/World.h"

namespace testsupport {

class CombatFixture : public MapTablesFixture {
protected:
    static inline const client::ActorKey kRole = client::playerActorKey(70001);

    void SetUp() override {
        MapTablesFixture::SetUp();
        saved_ = client::worldHudHooks();
        client::WorldHudHooks& hud = client::worldHudHooks();
        hud.numDisplay = client::Player_NumDisplay;
        hud.updatePlayerHead = client::UpdateUI_Player_Head;
        hud.reviveViewNew = client::UI_ReviveViewNew;
        hud.closeReviveMask = client::CloseUI_ReviveView_Mask;
        hud.updatePKModel = client::Update_PKModel;
        hud.fullScreenBeenAttack = client::UI_FullScreenBeenAttack;
        client::loadDataTable(client::kSkillTable);
        client::loadDataTable(client::kStatusTable);
        ASSERT_TRUE(client::loadSysMsgTable());
        ASSERT_TRUE(client::loadEffectAniTable());
        ASSERT_TRUE(client::createWorld(1004, 20, 20, kRole));
    }
    void TearDown() override {
        client::worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    static client::Actor_Data& actor(const client::ActorKey& key) {
        return *client::Player_GetPlayers(key);
    }

private:
    client::WorldHudHooks saved_;
};

}  // namespace testsupport
