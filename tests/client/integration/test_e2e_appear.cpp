// Actors appearing, changing and leaving end to end (world-walk.json): after entry on 1004 the
// peer sends players, NPCs and monsters past both caps, look changes, walks, a ground effect
// and removals; it refuses the main role's step into (58, 41) and answers the step into
// (59, 41) with a map change to 1001, whose 2-9 brings the role back to 1004.
#include <algorithm>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/effects/SceneEffects.h"
#include "client/kit/Tools.h"
#include "client/world/Actors.h"
#include "client/world/GroundEffects.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class AppearEndToEndTest : public e2e::ClientPeerTest {
protected:
    static int count(int kind) {
        int n = 0;
        for (const auto& [key, a] : Player_GetAllPlayers()) n += a->Type == kind;
        return n;
    }
    // The cells of the 2-30s the peer received, in order.
    std::vector<std::pair<int, int>> moves() const {
        std::vector<std::pair<int, int>> out;
        for (const peer::Event& e : peer_->messages(cmd(2, 30))) {
            netData::stCretMove m;
            if (m.ParseFromString(e.body)) out.emplace_back(m.ncurx(), m.ncury());
        }
        return out;
    }
    size_t received(uint16_t command) const { return peer_->messages(command).size(); }
};

TEST_F(AppearEndToEndTest, ActorsComeChangeWalkAndGoAndTheMapChangeSettles) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("world-walk.json"));
    ASSERT_TRUE(until([] { return Player_GetPlayers("Monster-82200") != nullptr; }));

    // Both caps held: 15 players besides the main role, ordinary monsters stop at 36 and the
    // boss after them still came.
    EXPECT_EQ(count(kActorPlayer), Player_GetMaxCount() + 1);
    EXPECT_FALSE(Player_GetPlayers("Player-80017"));
    EXPECT_EQ(count(kActorMonster), 37);
    EXPECT_EQ(count(kActorNPC), 2);
    EXPECT_EQ(Player_GetPlayers("NPC-81001")->FaceTo, 2) << "the table's facing";
    EXPECT_EQ(Player_GetPlayers("NPC-81002")->FaceTo, 1) << "the server's, turned";
    EXPECT_EQ(Player_GetPlayers("Player-80001")->YiFu_Ani_ID, 201010) << "substituted clothes";
    EXPECT_EQ(Player_GetPlayers("Player-80001")->Name, "路人1");

    // The looks change, and the others walk.
    ASSERT_TRUE(until([] { return Player_GetPlayers("Player-80003")->FLY_ID != 0; }));
    const Actor_Data* winged = Player_GetPlayers("Player-80002");
    EXPECT_EQ(winged->L_ChiBang_Ani_ID, 40103);
    EXPECT_EQ(winged->R_ChiBang_Ani_ID, 41103);
    EXPECT_EQ(winged->L_ChiBang_ShaderMode, 7);
    EXPECT_EQ(winged->YiFu_Ani_ID, 202010);
    EXPECT_EQ(Player_GetPlayers("Player-80003")->FLY_ID, 500) << "the mount at its star level";
    ASSERT_TRUE(until([] { return Player_GetPlayers("Monster-82003")->ActionLevel == 6; }))
        << "its walk has begun";
    EXPECT_EQ(cachedOpacity(Player_GetPlayers("Monster-82003")->Sender.get()), 128)
        << "it stood on a half-transparent cell";
    EXPECT_TRUE(Player_GetPlayers("Player-80005")->A_Star->empty()) << "a refused step of another";

    // The ground effect, laid once, plays its end when lifted; the removals go.
    ASSERT_TRUE(until([] { return g_Skill_Monster_Group().count(83001) != 0; }));
    const SceneEffectPtr effect = g_Skill_Monster_Group().at(83001).effect;
    ASSERT_TRUE(until([] { return Player_GetPlayers("Player-80006") == nullptr; }));
    EXPECT_TRUE(effect->Sender) << "the end animation plays on the container";
    ASSERT_TRUE(until([] { return g_Skill_Monster_Group().empty(); }));
    EXPECT_FALSE(effect->Sender);
    EXPECT_FALSE(Player_GetPlayers("Monster-82100"));
    EXPECT_EQ(count(kActorMonster), 36);

    // The refused step puts the role back.
    Player_SetPos(std::nullopt, 58, 41);
    ASSERT_TRUE(until([this] { return moves().size() >= 2 && moves().back() == std::pair{57, 41}; }));
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{57, 41}));

    // The step into (59, 41) takes the role to 1001; 2-9 goes out 0.5 s after the switch.
    const size_t entered = received(cmd(2, 9));
    Player_SetPos(std::nullopt, 59, 41);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001; }));
    EXPECT_EQ(count(kActorMonster), 0) << "the switch leaves only the main role";
    run(0.4);
    EXPECT_EQ(received(cmd(2, 9)), entered);
    run(0.2);
    ASSERT_TRUE(peerGot(cmd(2, 9), entered + 1));
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{10, 10}));
    // And back.
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1004; }));
    ASSERT_TRUE(peerGot(cmd(2, 9), entered + 2));
    ASSERT_TRUE(until([this] { return peer_->ended(); }));
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{57, 41}));
}

}  // namespace

