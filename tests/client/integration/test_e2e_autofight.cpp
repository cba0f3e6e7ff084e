// Auto-fight end to end, in the combat session's world: switched on, the client tells the peer
// (7-21) and hears its echo, casts the sample skill at the nearest monster (7-8) whose hit comes
// back, buys potions it does not carry (4-65) and drinks one below its HP line (2-108), whose
// answer (3-21) starts the cooldown; switched off, the peer hears that too. After a kill it picks
// up what its filter takes.
#include <algorithm>

#include "about_fight.pb.h"
#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "about_trade.pb.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoPotion.h"
#include "client/hud/AutoState.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class AutoFightE2ETest : public e2e::ClientPeerTest {
protected:
    // In the world of a scenario with the main role at level 70 and the bear in view, once the
    // map's loading screen has gone.
    void enterBesideTheBear(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(enterWorld(scenario));
        ASSERT_TRUE(until(
            [] {
                const Actor_Data* role = Player_GetPlayers();
                return role && role->Attribute->Level == 70 && Player_GetPlayers("Monster-91001");
            },
            10));
        run(3);
    }
    // The main role with one skill on the auto-fight bar, 943001, and the MP for it.
    static Actor_Data* withTheBarSkill() {
        Actor_Data* role = Player_GetPlayers();
        role->Attribute->Skill.push_back({.nID = 943001, .nLevel = 1});
        setAutoFightBarSkills([] {
            return std::vector<Actor_Skill_Data*>{&Player_GetPlayers()->Attribute->Skill.back()};
        });
        role->Attribute->MP = role->Attribute->MPMax = 500;
        return role;
    }
};

TEST_F(AutoFightE2ETest, FightsBuysAndDrinksAndTellsThePeer) {
    ASSERT_NO_FATAL_FAILURE(enterBesideTheBear("autofight.json"));
    ASSERT_TRUE(autoPotionTimerId().has_value()) << "the world's creation started the potions";

    Actor_Data* role = withTheBarSkill();
    role->yb = role->bindyb = 0;  // gold only, so the goods are the gold ones
    role->dwGold = 1000;
    AutoFightSettings& settings = autoFightSettings();
    settings.autoBuyDrug = 1;

    AutoFight();
    ASSERT_TRUE(peerGot(cmd(7, 21)));
    netData::stAutokillMonStateChange state;
    ASSERT_TRUE(state.ParseFromString(peer_->messages(cmd(7, 21)).back().body));
    EXPECT_TRUE(state.boauto());
    ASSERT_TRUE(until([] { return autoFightServerFlag(); }, 5)) << "the peer's echo";

    ASSERT_TRUE(peerGot(cmd(7, 8), 1, 10));
    netData::stFightAttackSkill cast;
    ASSERT_TRUE(cast.ParseFromString(peer_->messages(cmd(7, 8)).front().body));
    EXPECT_EQ(cast.skillid(), 943001);
    ASSERT_TRUE(autoFightTarget().has_value());
    const Actor_Data* target = Player_GetPlayers(*autoFightTarget());
    ASSERT_TRUE(target);
    ASSERT_TRUE(until([&] { return target->Attribute->HP == 460; }, 5)) << "the peer's hit";

    // No potion carried: HP and MP goods bought with gold, the best grade first.
    ASSERT_TRUE(peerGot(cmd(4, 65), 2, 5));
    netData::stBuyItemInNpc hp, mp;
    ASSERT_TRUE(hp.ParseFromString(peer_->messages(cmd(4, 65))[0].body));
    ASSERT_TRUE(mp.ParseFromString(peer_->messages(cmd(4, 65))[1].body));
    EXPECT_EQ(hp.dwgoodsid(), 94301);
    EXPECT_EQ(hp.count(), std::min<int64_t>(role->dwGold / 20, 99)) << "as the gold pays";
    EXPECT_EQ(mp.dwgoodsid(), 94303);

    // The goods arrive (here by hand); below the HP line one is drunk, and its answer starts
    // the cooldown.
    Item_Data& potion = Item_Create(943043001, 943001);
    potion.btLocation = LOC.BAG;
    potion.dwCount = 50;
    settings.addBlood = 1;
    role->Attribute->HP = role->Attribute->HPMax / 10;
    ASSERT_TRUE(peerGot(cmd(2, 108), 1, 5));
    netData::stCretGetUseItem use;
    ASSERT_TRUE(use.ParseFromString(peer_->messages(cmd(2, 108)).front().body));
    EXPECT_EQ(use.i64id(), 943043001);
    ASSERT_TRUE(until([] { return g_item_cd.contains(943001); }, 5));

    AutoFight();
    ASSERT_TRUE(peerGot(cmd(7, 21), 2, 5));
    ASSERT_TRUE(state.ParseFromString(peer_->messages(cmd(7, 21)).back().body));
    EXPECT_FALSE(state.boauto());
    setAutoFightBarSkills(nullptr);
}

// The pick-up step against the peer: the kill drops gold and a material beside the role; with
// room in the bag and materials switched off in the pick-up filter, auto-fight asks only for
// the gold (3-54).
TEST_F(AutoFightE2ETest, PicksUpWhatTheFilterTakesAfterTheKill) {
    ASSERT_NO_FATAL_FAILURE(enterBesideTheBear("autofight-pickup.json"));
    withTheBarSkill();
    pickupSwitches()[Auto_CL] = 0;

    AutoFight();
    ASSERT_TRUE(peerGot(cmd(7, 8), 1, 10));
    ASSERT_TRUE(peerGot(cmd(3, 54), 1, 10)) << "the gold is asked for";
    netData::stPickupItem pick;
    ASSERT_TRUE(pick.ParseFromString(peer_->messages(cmd(3, 54)).front().body));
    EXPECT_EQ(pick.itemtmpid(), 84601u);
    run(5);
    for (const auto& m : peer_->messages(cmd(3, 54))) {
        ASSERT_TRUE(pick.ParseFromString(m.body));
        EXPECT_NE(pick.itemtmpid(), 84602u) << "the material is left: its class is off";
    }
    AutoFight();
    setAutoFightBarSkills(nullptr);
}

}  // namespace
