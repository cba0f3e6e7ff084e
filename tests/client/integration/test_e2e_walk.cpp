// Walking the world end to end on map 1004 against the scripted peer: taps on open ground, next
// to an NPC and far across the screen send their 2-30 cells in order while the role walks
// there frame by frame on the virtual clock; a map-position link to a far cell walks along the
// waypoint lines; a joystick drag slides along a wall; a walk to another map goes leg by leg to
// the gates; and an NPC's proximity line is said when the walk brings the role near it, not
// again before its pause.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/effects/AmbientSpeech.h"
#include "client/frame/DataTables.h"
#include "client/frame/DevScreens.h"
#include "client/kit/KitServices.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/quests/MapWalker.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/MapLoading.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/Routes.h"
#include "e2e_fixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

using namespace client;
using e2e::cmd;

namespace {

// The role enters 1004 at (57, 41), at the screen's centre.
constexpr int64_t kStartX = 57, kStartY = 41;

class WalkTest : public e2e::ClientPeerTest {
protected:
    void enter(const std::string& scenario = "world-enter-1004.json",
               MapCell start = {kStartX, kStartY}) {
        startPeer(scenario);
        startClient();
        loginFromTheLoginScreen();
        ASSERT_TRUE(inTheWorld());
        // The loading screen covers the world until it has faded out.
        ASSERT_TRUE(until(mapShown));
        run(0.1);
        ASSERT_EQ(*Player_GetPlayers()->LogicPos, start);
        // The developer log page that the HUD opens on the Windows build would take the taps
        // that land on its buttons.
        CloseUI_LogTest();
        sentBefore_ = peer_->messages(cmd(2, 30)).size();
    }
    // The engine point of the finger that taps cell (x, y) with the camera where it is now
    // (the tap takes the cell 32 pixels below the finger).
    static engine::Vec2 fingerOn(int64_t x, int64_t y) {
        const float visH = engine::visibleSize().height;
        const engine::Vec2 offset = GameScene_GetRender_Map();
        return {static_cast<float>(x * 64 + 32) + offset.x,
                visH + 32 - offset.y - static_cast<float>(y * 64 + 32)};
    }
    // The cells the peer received in 2-30 since the entry, in order.
    // Whether the last step the peer has received is to the cell; the peer reads on a thread of
    // its own, so the step sent with the role's arrival may still be on its way.
    bool lastSentIs(MapCell cell) {
        return until([&] {
            const std::vector<MapCell> cells = sentCells();
            return !cells.empty() && cells.back() == cell;
        }, 5);
    }
    std::vector<MapCell> sentCells() const {
        std::vector<MapCell> cells;
        const auto all = peer_->messages(cmd(2, 30));
        for (size_t i = sentBefore_; i < all.size(); ++i) {
            netData::stCretMove m;
            EXPECT_TRUE(m.ParseFromString(all[i].body));
            cells.push_back({m.ncurx(), m.ncury()});
        }
        return cells;
    }
    bool standsOn(MapCell c) const {
        const Actor_Data* role = Player_GetPlayers();
        return role && *role->LogicPos == c && role->MoveAction == 0;
    }
    // Each cell one step from the one before, none of them blocked.
    static void expectAWalk(MapCell from, const std::vector<MapCell>& cells) {
        MapCell at = from;
        for (const MapCell& c : cells) {
            EXPECT_LE(std::max(std::llabs(c.x - at.x), std::llabs(c.y - at.y)), 1)
                << c.x << "," << c.y;
            EXPECT_TRUE(Map_IsAbleMove(static_cast<int>(c.x), static_cast<int>(c.y)))
                << c.x << "," << c.y;
            at = c;
        }
    }
    size_t sentBefore_ = 0;
};

TEST_F(WalkTest, TapsWalkThereCellByCellAndTheServerHearsEachCellInOrder) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Open ground three cells to the right.
    engine::input().tap(fingerOn(60, 41));
    EXPECT_EQ(*Player_GetPlayers()->TagLogicPos, (MapCell{58, 41})) << "the first step begun";
    ASSERT_TRUE(peerGot(cmd(2, 30), sentBefore_ + 1));
    run(0.2);
    EXPECT_GT(Player_GetPlayers()->PointPos->x, 57 * 64 + 32) << "moving, frame by frame";
    EXPECT_LT(Player_GetPlayers()->PointPos->x, 60 * 64 + 32);
    ASSERT_TRUE(until([this] { return standsOn({60, 41}); }));
    ASSERT_TRUE(peerGot(cmd(2, 30), sentBefore_ + 3));
    EXPECT_EQ(sentCells(), (std::vector<MapCell>{{58, 41}, {59, 41}, {60, 41}}));

    // Next to an NPC: the walk ends with the talk offered to it.
    Player_Create("NPC-80301", 60002, CellPos{62, 43});
    Player_SetPos(ActorKey("NPC-80301"), 62, 43);
    const int offers = npcClickOffers();
    engine::input().tap(fingerOn(62, 42));
    ASSERT_TRUE(until([this] { return standsOn({62, 42}); }));
    run(0.2);
    EXPECT_GT(npcClickOffers(), offers + 1) << "the tap and the arrival both offer it";

    // To the far corner of the screen, in the window the tap forces.
    const MapCell from = *Player_GetPlayers()->LogicPos;
    const size_t before = sentCells().size();
    engine::input().tap(fingerOn(69, 38));
    // The plan: the first step begun, then the stack from its top.
    std::vector<MapCell> planned{*Player_GetPlayers()->TagLogicPos};
    const WayStack& stack = *Player_GetPlayers()->A_Star;
    planned.insert(planned.end(), stack.rbegin(), stack.rend());
    ASSERT_TRUE(until([this] { return standsOn({69, 38}); }, 30));
    std::vector<MapCell> far = sentCells();
    far.erase(far.begin(), far.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(far, planned);
    EXPECT_EQ(far.back(), (MapCell{69, 38}));
    expectAWalk(from, far);
}

TEST_F(WalkTest, AMapLinkToAFarCellWalksAlongTheWaypointLines) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // What the route planner gives for the walk, then the link the chat would hand over.
    const MapCell goal{20, 40};
    const Map_Way_Data* way = Map_Way_System().find(1004);
    ASSERT_TRUE(way);
    PlaceLink link;
    link.map = "1004";
    link.x = std::to_string(goal.x);
    link.y = std::to_string(goal.y);
    kitServices().walkTo(link);
    const WayStack planned = *Player_GetPlayers()->A_Star;
    ASSERT_GT(planned.size(), 20u) << "a long route, not a window walk";
    ASSERT_TRUE(until([&] { return standsOn(goal); }, 60));
    const std::vector<MapCell> cells = sentCells();
    expectAWalk({kStartX, kStartY}, cells);
    // The server heard the route's cells in its order (the first step was on no stack).
    std::vector<MapCell> route(planned.rbegin(), planned.rend());
    route.erase(std::remove_if(route.begin(), route.end(), [](const MapCell& c) { return c.x < 0; }),
                route.end());
    ASSERT_GE(cells.size(), route.size());
    EXPECT_TRUE(std::equal(route.begin(), route.end(), cells.end() - static_cast<std::ptrdiff_t>(route.size())));
}

TEST_F(WalkTest, AJoystickDragSlidesAlongTheWall) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const engine::Vec2 pad = controlPinCentre();
    engine::input().touchBegan(1, pad);
    engine::input().touchMoved(1, {pad.x - 60, pad.y - 60});  // down-left
    run(4);
    const MapCell at = *Player_GetPlayers()->LogicPos;
    engine::input().touchEnded(1, {pad.x - 60, pad.y - 60});
    run(0.2);
    // The reports travel over the socket: wait for the five steps to reach the peer.
    ASSERT_TRUE(peerGot(cmd(2, 30), sentBefore_ + 5));
    const std::vector<MapCell> cells = sentCells();
    // Diagonally down-left to the wall of row 46, then along it until the corner at (52, 45).
    EXPECT_EQ(cells, (std::vector<MapCell>{{56, 42}, {55, 43}, {54, 44}, {53, 45}, {52, 45}}));
    expectAWalk({kStartX, kStartY}, cells);
    EXPECT_EQ(at, (MapCell{52, 45}));
    EXPECT_FALSE(Map_IsAbleMove(static_cast<int>(at.x - 1), static_cast<int>(at.y + 1)));
    EXPECT_FALSE(Map_IsAbleMove(static_cast<int>(at.x - 1), static_cast<int>(at.y)));
    EXPECT_EQ(Player_GetPlayers()->ActionLevel, 7);
}

TEST_F(WalkTest, AWalkToAnotherMapGoesLegByLegToItsGates) {
    // On 1006 at (41, 23); 1007 lies behind the gate at (44, 30).
    ASSERT_NO_FATAL_FAILURE(enter("world-enter-1006.json", {41, 23}));
    Player_RunMap_To(1006, 1007, Player_GetMainRole(), 30, 30);
    ASSERT_EQ(crossMapWalks(), 1u);
    ASSERT_TRUE(until([this] { return standsOn({44, 30}); }, 60)) << "the gate to 1007";
    EXPECT_TRUE(lastSentIs({44, 30}));
    // The server's side of the gate, as its 2-1 does: the role on the next map.
    GameScene_SetMap(1007);
    Player_SetPos(std::nullopt, 40, 21);
    ASSERT_TRUE(until([this] { return GameScene_GetNowMapID() == 1007 && standsOn({30, 30}); },
                      60))
        << "the cell on the target map";
    EXPECT_EQ(crossMapWalks(), 0u);
    EXPECT_TRUE(lastSentIs({30, 30}));
}

TEST_F(WalkTest, AnNpcSaysItsProximityLineWhenTheWalkBringsTheRoleNearAndNotAgainBeforeItsPause) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The smith (60002) of 1004 speaks within five cells, then waits 30 s.
    Player_Create("NPC-80302", 60002, CellPos{68, 41});
    Player_SetPos(ActorKey("NPC-80302"), 68, 41);
    startTimerEasterEgg();
    auto bubble = [] {
        const Actor_Data* npc = Player_GetPlayers("NPC-80302");
        return npc && npc->Sender && npc->Sender->getChildByTag(kSpeechBubbleTag);
    };
    run(3);
    EXPECT_FALSE(bubble()) << "eleven cells away";
    engine::input().tap(fingerOn(64, 41));
    ASSERT_TRUE(until([this] { return standsOn({64, 41}); }));
    ASSERT_TRUE(until(bubble, 5)) << "said once the role is within five cells";
    run(6);
    EXPECT_FALSE(bubble()) << "the bubble closes after 5 s";
    run(10);
    EXPECT_FALSE(bubble()) << "not again before its pause";
}

// The world's road on the demo that ./run plays: actors come into view; a tap walks the role to
// an NPC and the arrival visits it (4-40); a bandit chief strikes the role and is struck down,
// knocked away and removed; stunned, the role cannot walk until it is freed; it rises a level.
TEST_F(WalkTest, TheDemosRoadAppearWalkVisitFightStunAndRise) {
    ASSERT_NO_FATAL_FAILURE(enter("demo.json", {52, 38}));
    ASSERT_TRUE(until([] { return Player_GetPlayers("NPC-90001") && Player_GetPlayers("Player-90201"); }))
        << "the demo's actors come into view";

    // An NPC a few open cells to the left; a tap beside it walks there and visits it.
    int64_t npcX = 0;
    for (int64_t x = 51; x >= 48 && Map_IsAbleMove(static_cast<int>(x), 38); --x) npcX = x;
    ASSERT_LE(npcX, 49) << "open ground left of the role";
    Player_Create("NPC-80302", 310401, CellPos{npcX, 38});
    Player_SetPos(ActorKey("NPC-80302"), npcX, 38);
    const size_t visits = peer_->messages(cmd(4, 40)).size();
    engine::input().tap(fingerOn(npcX + 1, 38));
    ASSERT_TRUE(until([&] { return standsOn({npcX + 1, 38}); }));
    ASSERT_TRUE(until([&] { return peer_->messages(cmd(4, 40)).size() > visits; }))
        << "the arrival visits the NPC";

    // The fight beside the role.
    ASSERT_TRUE(until([] { return *Player_GetPlayers()->Attribute->HP == 5080; }))
        << "the chief's strike lands";
    ASSERT_TRUE(until([] {
        const Actor_Data* chief = Player_GetPlayers("Monster-90104");
        return chief && *chief->Attribute->HP == 0;
    })) << "the role's strikes bring it down";
    ASSERT_TRUE(until([] { return Player_GetPlayers("Monster-90104") == nullptr; }))
        << "knocked away, it goes";

    // Stunned, a tap does not move the role; freed, it may walk again.
    ASSERT_TRUE(until([] { return Player_GetPlayers()->Stun == 1; }));
    const MapCell at = *Player_GetPlayers()->LogicPos;
    const size_t sent = sentCells().size();
    engine::input().tap(fingerOn(at.x + 2, at.y));
    run(0.5);
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, at);
    EXPECT_EQ(sentCells().size(), sent) << "no step while stunned";
    ASSERT_TRUE(until([] { return Player_GetPlayers()->Stun == 0; }));

    ASSERT_TRUE(until([] { return Player_GetPlayers()->Attribute->Level == 31; })) << "a level up";
}

}  // namespace
