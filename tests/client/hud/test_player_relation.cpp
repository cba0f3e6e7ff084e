// The hostility rule by PK mode, level, PK value, grey time and clan, pets by their owner, and
// the variant with messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/hud/PlayerRelation.h"
#include "client/kit/SysMsg.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"

using namespace client;

namespace {

// Asks whether another actor may be attacked, through g_palyer_relation and through the variant
// that also shows a message with the reason. The local player and the others are put into the
// shared actor table under keys, and the answer follows from the key's kind, the role's PK mode
// and the target's values. A pet is traced to its owner by name. The fixture loads the five
// message texts that the refusals use.
class PlayerRelationTest : public testsupport::FrameFixture {
protected:
    static inline const ActorKey kRole = playerActorKey(1);
    static inline const ActorKey kOther = playerActorKey(2);

    void SetUp() override {
        FrameFixture::SetUp();
        std::string rows = "{";
        for (int id : {200028, 200038, 200041, 200044, 200050}) {
            // The string starts as a single brace, so a length above 1 means that a row is already
            // there and a comma is needed.
            if (rows.size() > 1) rows += ",";
            rows +=
                "\"" + std::to_string(id) +
                R"(": {"CONTENT": "m", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1})";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 5);
        Actor_Data role;
        role.Name = "me";
        // The last argument marks this actor as the local player, the one that Player_GetPlayers
        // returns without a key.
        Player_AddPlayer(kRole, role, true);
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static Actor_Data& add(const ActorKey& key, Actor_Data data) {
        Player_AddPlayer(key, std::move(data));
        // Returns the actor stored in the table, not the one passed in, so changes made through
        // the reference take effect.
        return *Player_GetPlayers(key);
    }
    static Actor_Data playerOf(int64_t level, const std::string& name = "other") {
        Actor_Data p;
        p.Attribute->Level = level;
        p.Name = name;
        return p;
    }
    // The kind goes into Attribute->Type, where the tests use 0 for a monster that can be attacked
    // and 6 for a friendly one; a master's name makes it a pet.
    static Actor_Data monsterOf(int64_t kind, const std::string& master = "") {
        Actor_Data m;
        m.Attribute->Type = kind;
        m.MasterName = master;
        return m;
    }
    // The answer with messages and what it showed.
    static std::pair<bool, std::vector<int>> withInfo(const ActorKey& key) {
        // Messages from earlier questions are cleared first, so the ids belong to this one answer.
        resetSysMsg();
        const bool answer = g_palyer_relation_WithInfo(key);
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return {answer, ids};
    }
};

TEST_F(PlayerRelationTest, PlayersByModeLevelRedGreyAndClan) {
    // The message list is what the variant should show: empty for a hostile target, one id naming
    // the reason for a refusal.
    struct Case {
        const char* name;
        int64_t mode;
        int64_t level;
        int64_t pk, grey;
        int64_t myClan, theirClan;
        bool hostile;
        std::vector<int> message;
    };
    // The rows sit on both sides of the limits: level 59 and 60, PK value 199 and 200, grey time 0
    // and 1. In clan mode an id of 0 means no clan, so 0 against 0 is hostile, while 5 against 5
    // is spared. Message 200044 goes with the level, 200050 with the shared clan and 200028 with
    // the mode.
    const std::vector<Case> cases = {
        {"all: any player from level 60", kPKModeAll, 60, 0, 0, 0, 0, true, {}},
        {"all: level 59 never", kPKModeAll, 59, 0, 0, 0, 0, false, {200044}},
        {"peace: never", kPKModePeace, 80, 500, 10, 0, 0, false, {200028}},
        {"team: never", kPKModeTeam, 80, 500, 10, 1, 2, false, {200028}},
        {"evil: a plain player is spared", kPKModeEvil, 80, 199, 0, 0, 0, false, {200028}},
        {"evil: a red name", kPKModeEvil, 80, 200, 0, 0, 0, true, {}},
        {"evil: a grey name", kPKModeEvil, 80, 0, 1, 0, 0, true, {}},
        {"clan: both clanless", kPKModeClan, 60, 0, 0, 0, 0, true, {}},
        {"clan: another clan", kPKModeClan, 60, 0, 0, 5, 6, true, {}},
        {"clan: a clanless player, mine is 5", kPKModeClan, 60, 0, 0, 5, 0, true, {}},
        {"clan: the same clan", kPKModeClan, 60, 0, 0, 5, 5, false, {200050}},
        {"a mode outside 0 to 4", 9, 80, 500, 10, 1, 2, false, {200028}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role().btPKModel = c.mode;
        role().ClanID = c.myClan;
        Actor_Data p = playerOf(c.level);
        p.dwPKValue = c.pk;
        p.graytime = c.grey;
        p.ClanID = c.theirClan;
        // The other player is added again under the same key for each case, and both functions
        // must answer by the new values.
        add(kOther, p);
        EXPECT_EQ(g_palyer_relation(kOther), c.hostile);
        EXPECT_EQ(withInfo(kOther), std::make_pair(c.hostile, c.message));
    }
}

TEST_F(PlayerRelationTest, OtherKindsAndTheVariantsDifferences) {
    role().btPKModel = kPKModeAll;
    add("Monster-1", monsterOf(0));
    add("Monster-2", monsterOf(6));
    // NPC and item have default data, so nothing but the prefix of their key tells them apart.
    add("NPC-3", {});
    add("Item-4", {});
    EXPECT_TRUE(g_palyer_relation("Monster-1"));
    EXPECT_FALSE(g_palyer_relation("Monster-2")) << "friendly";
    EXPECT_EQ(withInfo("Monster-2"), std::make_pair(true, std::vector<int>{}))
        << "the variant does not test the monster kind";
    EXPECT_FALSE(g_palyer_relation("NPC-3"));
    EXPECT_EQ(withInfo("NPC-3"), std::make_pair(false, std::vector<int>{200041}));
    EXPECT_FALSE(g_palyer_relation("Item-4"));
    EXPECT_EQ(withInfo("Item-4"), std::make_pair(false, std::vector<int>{200038}));
    EXPECT_FALSE(g_palyer_relation(kRole));
    // Asking about oneself gives the same message as asking about an item.
    EXPECT_EQ(withInfo(kRole), std::make_pair(false, std::vector<int>{200038}));
    // An unknown key is refused without a message, unlike the refusals above.
    EXPECT_EQ(withInfo("Monster-99"), std::make_pair(false, std::vector<int>{}))
        << "no actor: silent";
}

TEST_F(PlayerRelationTest, PetsFollowTheirOwnerAndTheSearchCannotLoop) {
    role().btPKModel = kPKModeAll;
    add(kOther, playerOf(80, "owner"));
    // Level 30 is below the limit of 60, so this owner is spared even in the mode that attacks
    // players, and the pet with him.
    add(playerActorKey(3), playerOf(30, "young"));
    add("Monster-1", monsterOf(0, "me"));
    add("Monster-2", monsterOf(0, "owner"));
    add("Monster-3", monsterOf(0, "young"));
    // No actor has the name "gone", so the pet is judged as an ordinary monster and stays hostile.
    add("Monster-4", monsterOf(0, "gone"));
    EXPECT_FALSE(g_palyer_relation("Monster-1")) << "the own pet";
    EXPECT_EQ(withInfo("Monster-1"), std::make_pair(false, std::vector<int>{200038}));
    EXPECT_TRUE(g_palyer_relation("Monster-2")) << "a hostile owner's pet";
    EXPECT_FALSE(g_palyer_relation("Monster-3"));
    EXPECT_EQ(withInfo("Monster-3"), std::make_pair(false, std::vector<int>{200044}));
    EXPECT_TRUE(g_palyer_relation("Monster-4")) << "an owner out of sight";

    // A pet named as its own owner, and two pets naming each other.
    Actor_Data self = monsterOf(0, "narcissus");
    self.Name = "narcissus";
    add("Monster-5", self);
    // The two name each other as master, so following owners without a stop would go round for
    // good.
    Actor_Data a = monsterOf(0, "b"), b = monsterOf(0, "a");
    a.Name = "a";
    b.Name = "b";
    add("Monster-6", a);
    add("Monster-7", b);
    for (const ActorKey& pet : {ActorKey("Monster-5"), ActorKey("Monster-6")}) {
        // When the names lead in a circle the search must end, and the pet then counts as hostile.
        EXPECT_TRUE(g_palyer_relation(pet));
        EXPECT_TRUE(g_palyer_relation_WithInfo(pet));
    }

    // A scan answers as single questions do, with the names indexed once.
    std::vector<bool> single, scanned;
    // No actor is added between the two walks, so both visit the table in the same order and the
    // answers can be compared by position.
    for (const auto& [key, actor] : Player_GetAllPlayers())
        single.push_back(g_palyer_relation(key));
    relationScan(true);
    for (const auto& [key, actor] : Player_GetAllPlayers())
        scanned.push_back(g_palyer_relation(key));
    // The scan is ended before the mode changes, so the last question is again answered on its
    // own.
    relationScan(false);
    EXPECT_EQ(scanned, single);

    // The pet's data is unchanged; its answer turns because it is the owner who is judged by the
    // mode.
    role().btPKModel = kPKModePeace;
    EXPECT_FALSE(g_palyer_relation("Monster-2")) << "the owner is spared in peace mode";
}

}  // namespace
