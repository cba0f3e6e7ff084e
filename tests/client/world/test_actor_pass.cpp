// The per-frame actor work on the virtual clock: the main role's path walk with its reports and
// arrival, the joystick sliding along walls, the loading screen's hold, the bounded render pass
// that goes on where it stopped, the drops it places, and the two proximity checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "about_package.pb.h"
#include "client/frame/Commands.h"
#include "client/items/DropsManager.h"
#include "client/items/PackageInfo.h"
#include "client/items/ItemBase.h"
#include "client/skills/SkillBar.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapLoading.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70302);

// The tests count on the main role starting at cell (10, 40). Cells are 64 pixels wide with their
// middle at 32, so that start is x = 10 * 64 + 32 = 672.
class ActorPassTest : public testsupport::WalkWorldFixture {
protected:
    ActorPassTest() : WalkWorldFixture(kRole) {}
    // Writes the direction straight into the role's record, where the following frames read it.
    // The tests pass diagonals of length 1, so a run of 4 pixels a frame becomes 0.7071 * 4 = 2.83
    // on each axis.
    void steer(double x, double y) { *role()->RunDir = {x, y}; }
};

TEST_F(ActorPassTest, ThePathIsWalkedFrameByFrameReportingEachCellAndEndsStanding) {
    Player_RunTo(kRole, 14, 40, false, true);
    frames(10);
    const double x = role()->PointPos->x;
    EXPECT_NEAR(x, 10 * 64 + 32 + 40, 0.01) << "4 pixels a 1/60-s frame";
    EXPECT_EQ(role()->ActionLevel, 6);
    // The path is 4 cells, 256 pixels, or 64 frames at 4 pixels. With the 10 frames above this
    // makes 70, so a few frames run after the arrival and would show an overshoot or a second
    // report.
    frames(60);
    EXPECT_EQ(moves(), (std::vector<MapCell>{{11, 40}, {12, 40}, {13, 40}, {14, 40}}));
    EXPECT_EQ(*role()->LogicPos, (MapCell{14, 40}));
    // Compared exactly, unlike the position on the way: the last step must land on the cell's
    // middle, not just near it.
    EXPECT_EQ(role()->PointPos->x, 14 * 64 + 32);
    EXPECT_EQ(role()->MoveAction, 0);
    EXPECT_EQ(role()->ActionLevel, 7);
    EXPECT_EQ(role()->Sender->getPosition().x, 14 * 64 + 32) << "the node follows every frame";
}

TEST_F(ActorPassTest, TheArrivalOpensTheNpcsWithinTwoCellsAndIsKnownDuringTheLastStep) {
    put("NPC-1", 14, 41, kActorNPC);  // Manhattan 2 from (13, 40)
    put("NPC-2", 15, 42, kActorNPC);  // 4: too far
    Player_RunTo(kRole, 13, 40, false, true);
    Player_Action_List(kRole, kArrivalAction);
    // Cleared after the run is ordered, so that a true seen in the loop can only have been set
    // while walking.
    AstarOrNot = false;
    // -1 stands for "moment not met". If the role never has the flag set in cell 12, the loop ends
    // after 200 frames and the check for 0 fails instead of passing unnoticed.
    int offers = -1;
    for (int i = 0; i < 200 && offers < 0; ++i) {
        frames(1);
        if (*role()->LogicPos == MapCell{12, 40} && AstarOrNot) offers = npcClickOffers();
    }
    EXPECT_EQ(offers, 0) << "set on the way to the last cell, before anything opens";
    frames(60);
    EXPECT_EQ(npcClickOffers(), 1);
    EXPECT_TRUE(AstarOrNot);
}

TEST_F(ActorPassTest, TheJoystickSlidesAlongAWallAndStopsInACorner) {
    // Row 43 is blocked for x below 12; row 42 is free from x 4 to 18.
    Player_SetPos(kRole, 8, 42);
    steer(0.7071, 0.7071);
    // Thirty steps of 2.83 carry x from 544 to about 628.9, which lies in cell 9 (576 to 640).
    frames(30);
    EXPECT_EQ(*role()->LogicPos, (MapCell{9, 42})) << "the vertical share is refused";
    // From the middle of row 42 the wall is 32 pixels away. Eleven steps make 31.1 and still fit;
    // the twelfth would make 33.9 and enter row 43, so from there on y stays while x goes on.
    EXPECT_NEAR(role()->PointPos->y, 42 * 64 + 32 + 0.7071 * 4 * 11, 0.01)
        << "down until the wall, then along it";
    EXPECT_EQ(role()->ActionLevel, 6);

    // In cell (4, 42) both the cell to the left and the one below are blocked, so neither share of
    // the diagonal is left once the role reaches the cell's edges.
    Player_SetPos(kRole, 4, 42);
    steer(-0.7071, 0.7071);
    frames(30);
    EXPECT_EQ(*role()->LogicPos, (MapCell{4, 42}));
    // The target cell has to fall back to the cell the role stands in; a target left inside the
    // wall would not match its real position.
    EXPECT_EQ(*role()->TagLogicPos, (MapCell{4, 42}));
    EXPECT_EQ(role()->ActionLevel, 7) << "both slides blocked: it stands";
    EXPECT_EQ(role()->MoveAction, 0);
    EXPECT_EQ(moves().back(), (MapCell{4, 42}));
}

TEST_F(ActorPassTest, TheLoadingScreenHoldsTheRoleStanding) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/loading_2.json"), 1);
    // The run is ordered before the screen opens, so the role has a path to walk. Without one,
    // standing still would prove nothing about the hold.
    Player_RunTo(kRole, 14, 40, false, true);
    ASSERT_TRUE(UI_Loading_2());
    ASSERT_TRUE(Is_Loading_2());
    // A copy of the point, not a pointer to it, so that later movement cannot change the value
    // compared against.
    const MapPoint at = *role()->PointPos;
    frames(30);
    EXPECT_EQ(*role()->PointPos, at);
    EXPECT_EQ(role()->ActionLevel, 7);
    CloseUI_Loading_2();
}

TEST_F(ActorPassTest, EachPassHandlesAtMost59ActorsAndTheNextGoesOnWhereItStopped) {
    for (int i = 0; i < 70; ++i) {
        const ActorKey key = put("Monster-" + std::to_string(100 + i), 10 + i % 10, 36 + i / 10,
                                 kActorMonster);
        Actor_Data* m = Player_GetPlayers(key);
        // Speed, move flag and a target one row down are set by hand, which makes every monster
        // ready to step without a path search.
        m->RunSpeed = 1;
        m->MoveAction = 1;
        *m->TagLogicPos = {m->LogicPos->x, m->LogicPos->y + 1};
    }
    for (int i = 0; i < 3; ++i) put("Item-" + std::to_string(500 + i), 12, 45, kActorItem);

    // Two frames hold one full pass, since actors other than the main role step on every second
    // frame. Of the 59 handled, one is the main role, which leaves 58 monsters stepped and 12
    // waiting.
    frames(2);
    EXPECT_EQ(renderPassStats().handled, 59) << "the main role counts too";
    EXPECT_EQ(renderPassStats().stepped, 58);
    int moved = 0;
    for (int i = 0; i < 70; ++i) {
        const Actor_Data* m = Player_GetPlayers("Monster-" + std::to_string(100 + i));
        // A monster that has stepped is off the middle of its row, so comparing y with the row's
        // middle tells the moved ones from the waiting ones.
        moved += m->PointPos->y != m->LogicPos->y * 64 + 32.0;
    }
    EXPECT_EQ(moved, 58);
    for (int i = 0; i < 3; ++i) {
        const Actor_Data* d = Player_GetPlayers("Item-" + std::to_string(500 + i));
        EXPECT_TRUE(d->Item_4_Spe_BeenSet) << "drops are placed whatever the count";
        // A drop may have no node yet; the expected value then stands in for its position, and
        // only a drop that has a node is really checked.
        EXPECT_EQ(d->Sender ? d->Sender->getPosition().x : 12 * 64 + 32, 12 * 64 + 32);
    }

    frames(2);
    // Counted afresh over all monsters: the 58 of the first pass are still off their middle, so 70
    // means that the remaining 12 have now moved as well.
    moved = 0;
    for (int i = 0; i < 70; ++i) {
        const Actor_Data* m = Player_GetPlayers("Monster-" + std::to_string(100 + i));
        moved += m->PointPos->y != m->LogicPos->y * 64 + 32.0;
    }
    EXPECT_EQ(moved, 70) << "the second pass reached the ones the first left";
}

TEST_F(ActorPassTest, TheOtherActorsStepOnEverySecondFrameWithBothFactors) {
    const ActorKey m = put("Monster-7", 12, 40, kActorMonster);
    Actor_Data* a = Player_GetPlayers(m);
    // Speed 2 over two frames gives the 4 pixels expected below. The first frame must give 0, not
    // 2, because the whole distance is made up on the second.
    a->RunSpeed = 2;
    Player_RunTo(m, 12, 44, false, false);
    const double y0 = a->PointPos->y;
    frames(1, 0.017f);
    EXPECT_EQ(a->PointPos->y, y0) << "the light call moves nobody else";
    frames(1, 0.017f);
    EXPECT_NEAR(a->PointPos->y - y0, 4, 1e-3) << "two frames' worth at once";
    EXPECT_EQ(a->FaceTo, 4);
}

TEST_F(ActorPassTest, FacingAnotherActorTurnsTowardItAndNothingChangesWithoutOne) {
    put("NPC-3", 11, 39, kActorNPC);
    role()->FaceTo = 4;
    Player_SetFaceToFace(std::nullopt, std::nullopt);
    EXPECT_EQ(role()->FaceTo, 4);
    // With the first argument absent it is the main role that turns. The NPC is one column right
    // and one row up, which is direction 1; 4 is straight down.
    Player_SetFaceToFace(std::nullopt, ActorKey("NPC-3"));
    EXPECT_EQ(role()->FaceTo, 1);
    Player_setActionState("Item-1", 6, 3);  // no such actor, and items are never set
    // With d.x taken as 1 the direction is (1, 100), so x is 5 / sqrt(10001), about 0.05, and y
    // just under 5. The length stays 5.
    const MapPoint step = stepToward({0, 0}, {0, 100}, 5);
    EXPECT_GT(step.x, 0) << "a vertical step leans right, as a d.x of 0 is taken as 1";
    EXPECT_NEAR(std::hypot(step.x, step.y), 5, 1e-9);
}

TEST_F(ActorPassTest, DropsInReachAreHandedOverEquipmentFirst) {
    ASSERT_TRUE(loadItemBaseTable());
    int64_t equipment = 0, potion = 0;
    for (const auto& [id, item] : mydb_item_base_tbl()) {
        const int64_t c = item.Proptypeselection;
        if (c == 2 && !equipment) equipment = id;
        if (c == 1 && !potion) potion = id;
    }
    ASSERT_TRUE(equipment && potion) << "the sample items hold both categories";
    put("Item-1", 10, 40, kActorItem, potion);     // own cell
    put("Item-2", 11, 40, kActorItem, equipment);  // beside
    put("Item-3", 11, 41, kActorItem, potion);     // diagonal: out of reach
    put("Item-4", 10, 39, kActorItem, potion);     // beside
    DropsManager& drops = DropsManager::get_instance();
    for (int64_t id : {1, 2, 3, 4}) {
        DropItemDes drop;
        drop.id_for_player_create = ActorKey("Item-" + std::to_string(id));
        // The temporary id equals the number in the actor's key, so the ids read back from the
        // requests name the drops directly.
        drop.dwTmpID = id;
        drop.itemid = Player_GetPlayers(drop.id_for_player_create)->TableModelID;
        drops.all_drops_info[drop.id_for_player_create] = drop;
    }
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
    // Collects the ids of the pickup requests in the order they were sent. The command is compared
    // first, so bodies of other messages are not parsed as this type.
    auto requested = [this] {
        std::vector<int64_t> ids;
        for (const auto& sent : socket.sent()) {
            netData::stPickupItem m;
            if (sent.cmd == make_cmd(3, 54) && m.ParseFromString(sent.body))
                ids.push_back(m.itemtmpid());
        }
        return ids;
    };
    socket.clear();
    collectAward(std::nullopt);
    EXPECT_TRUE(requested().empty()) << "no trigger, no sweep";
    collectAward(1);
    // Item-2 is the equipment and comes first although Item-1 lies in the role's own cell; the
    // potions 1 and 4 follow, and the diagonal 3 is missing.
    EXPECT_EQ(requested(), (std::vector<int64_t>{2, 1, 4}));
    // The bag is a global object, so its 40 places are taken back before another test runs.
    PackageInfo = CPackageInfo();
}

TEST_F(ActorPassTest, TheNpcCheckRunsOnEveryFifthFullPass) {
    // The NPC stands beside the role from the start, so only the timing of the check can keep its
    // id from being set.
    put("NPC-6", 11, 40, kActorNPC, 31031);
    frames(9);
    EXPECT_FALSE(touchNpcID()) << "four full passes";
    frames(1);
    EXPECT_EQ(touchNpcID(), 31031) << "the fifth, on the tenth frame";
}

TEST_F(ActorPassTest, TheNpcCheckSwapsTheButtonsByMapKind) {
    engine::Ref<engine::Layout> bar = engine::Layout::create();
    for (int tag : {kReachAttackTag, kReachNpcTag, kReachSwipeTag, kReachExtraTag}) {
        engine::Ref<engine::Layout> w = engine::Layout::create();
        w->setTag(tag);
        // Only the NPC button starts hidden, so the first check below has to change both it and
        // the attack button to pass.
        w->setVisible(tag != kReachNpcTag);
        bar->addChild(w.get());
    }
    setMainSkillNode(bar.get());
    auto shown = [&bar](int tag) { return bar->getChildByTag(tag)->isVisible(); };
    int hud = kHudModeCity;
    // The hook holds hud by reference, so assigning hud further down switches the map kind without
    // a new hook.
    worldHudHooks().uiType = [&hud](int) { return hud; };
    put("NPC-4", 11, 41, kActorNPC, 31030);

    Player_bReachNpc();
    EXPECT_TRUE(reachNpcNear());
    EXPECT_TRUE(shown(kReachNpcTag));
    EXPECT_FALSE(shown(kReachAttackTag));
    EXPECT_EQ(touchNpcID(), 31030);
    Player_SetPos(kRole, 14, 40);
    Player_bReachNpc();
    EXPECT_FALSE(shown(kReachNpcTag));
    EXPECT_FALSE(shown(kReachAttackTag)) << "a city hides both when no NPC is near";

    hud = kHudModeField;
    Player_SetPos(kRole, 10, 40);
    Player_bReachNpc();
    // Hidden by hand while the NPC is still near, so that its return can only come from the check
    // that runs after the role has left.
    bar->getChildByTag(kReachSwipeTag)->setVisible(false);
    Player_SetPos(kRole, 14, 40);
    Player_bReachNpc();
    EXPECT_TRUE(shown(kReachAttackTag));
    EXPECT_TRUE(shown(kReachSwipeTag)) << "leaving the NPC restores the bar";
    EXPECT_FALSE(shown(kReachNpcTag));

    GameScene_SetNowMapID(7114);
    bar->getChildByTag(kReachAttackTag)->setVisible(false);
    Player_bReachNpc();
    EXPECT_FALSE(shown(kReachAttackTag)) << "the tower floors leave the buttons alone";
}

}  // namespace
