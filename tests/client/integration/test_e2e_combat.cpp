// Fights end to end: the world-combat session against the real client. Once the client is in
// the world the test puts two monsters and another player beside the main role; the peer then
// plays a monster's cast and hit, the main role's cast and a hit that kills the monster, which
// is knocked back and removed 3 s after its death, a stun on the main role and its end, the
// statuses, moves, labels, heals, deaths and PK messages of the session.
#include "client/hud/CombatHud.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

const ActorKey kMonster = "Monster-900";
const ActorKey kMonster2 = "Monster-901";
const ActorKey kOther = playerActorKey(70002);

class CombatTest : public e2e::ClientPeerTest {
protected:
    static void placeActors() {
        for (const ActorKey& m : {kMonster, kMonster2}) {
            Player_Create(m, 0, CellPos{54, 38});
            Player_GetPlayers(m)->Attribute->HP = 500;
            Player_GetPlayers(m)->Attribute->HPMax = 500;
        }
        Player_Create(kOther, 1);
        Player_SetPos(kOther, 52, 40);
        Player_GetPlayers(kOther)->Attribute->HP = 500;
        Player_GetPlayers(kOther)->Attribute->HPMax = 500;
    }
    static bool played(const ActorKey& owner, const std::string& effect) {
        for (const SkillPlayRecord& p : skillPlays()) {
            if (p.owner == owner && p.effect == effect) return true;
        }
        return false;
    }
};

TEST_F(CombatTest, AMonsterCastsAndHitsDiesAndGoesTheMainRoleIsStunnedAndFreed) {
    startPeer("world-combat.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    placeActors();
    Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);

    // The monster's cast, then its hit on the main role with its number and hit effect.
    ASSERT_TRUE(until([] { return played(kMonster, "43051_a"); }, 10));
    EXPECT_EQ(Player_GetPlayers(kMonster)->ActionLevel, 3);
    ASSERT_TRUE(until([&] { return role->Attribute->HP == 5080; }, 10));
    ASSERT_FALSE(numDisplays().empty());
    EXPECT_EQ(numDisplays().back().key, std::nullopt);
    EXPECT_EQ(numDisplays().back().value, 120);
    EXPECT_TRUE(played(role->id, "43051_hit"));

    // The main role's hit kills the monster; the others follow 0.05 s apart.
    ASSERT_TRUE(until([] { return *Player_GetPlayers(kMonster)->Attribute->HP == 0; }, 10));
    ASSERT_TRUE(until([] { return *Player_GetPlayers(kOther)->Attribute->HP == 410; }, 2));
    EXPECT_EQ(*Player_GetPlayers(kMonster2)->Attribute->HP, 350);
    EXPECT_TRUE(played(kMonster, "43051_hit"));
    EXPECT_TRUE(played(kMonster2, "43051_splash")) << "a target beside the main one";
    ASSERT_TRUE(until([] { return Player_GetPlayers(kMonster)->ActionLevel == 1; }, 2));

    // Stunned, then freed.
    ASSERT_TRUE(until([&] { return role->Stun == 1; }, 5));
    ASSERT_TRUE(until([&] { return Player_GetPlayers(kMonster2)->Buff->size() == 2; }, 5));
    ASSERT_TRUE(until([&] { return role->Stun == 0; }, 5));
    ASSERT_TRUE(until([] { return Player_GetPlayers(kMonster) == nullptr; }, 3));

    // The death record, the PK value and the refused mode change.
    ASSERT_TRUE(until([] { return reviveViewRecord().has_value(); }, 5));
    EXPECT_EQ(reviveViewRecord()->szKillName, "赤焰");
    EXPECT_EQ(reviveViewRecord()->lost_exp, 1200);
    ASSERT_TRUE(until([&] { return role->dwPKValue == 1200; }, 5));
    ASSERT_TRUE(until([&] { return role->btPKModel == 1; }, 5));
    EXPECT_GT(pkModelUpdates(), 0);
    EXPECT_EQ(*Player_GetPlayers(kOther)->LogicPos, (CellPos{50, 36}));
}

}  // namespace
