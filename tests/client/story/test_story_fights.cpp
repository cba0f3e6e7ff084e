// The prologue's local combat: the casts' hits, the fire wall, the blink, how hits land and
// the monster-AI tick.
#include <cmath>
#include <set>

#include "StoryFixture.h"
#include "client/frame/Commands.h"
#include "client/skills/SkillCast.h"
#include "client/story/StoryFights.h"
#include "client/world/MapLoad.h"
#include "client/world/SkillCast.h"
#include "engine/platform/Random.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Casts skills directly into the local combat code and measures the result by the health that each
// monster has lost. Monsters start with a million points, far more than the hits tested here take,
// so none dies and the loss can be read after any number of hits. Damage is checked as a range
// with a second, doubled range for critical hits. Delays are tested by stepping frames to just
// before and just after the expected moment.
constexpr int64_t kMonsterHp = 1000000;

// Sets a quiet stage: a fixed random seed, known health and mana, and the role at (20, 20), from
// which the cells in the tests are counted.
class StoryFightsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        prologue().started = true;  // no scene runs: the fights alone
        arrive();
        engine::randomSource().seed(7);
        role().Attribute->HP = 5000;
        role().Attribute->HPMax = 5000;
        role().Attribute->MP = 1000;
        role().Attribute->MPMax = 1000;
        Player_SetPos(std::nullopt, 20, 20);
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static ActorKey monster(int n, int x, int y, int64_t model = 2600) {
        const ActorKey key("Monster-" + std::to_string(n));
        Player_Create(key, model, CellPos{x, y});
        // Replaces whatever health the model brought, since lost() measures from this value.
        Player_GetPlayers(key)->Attribute->HP = kMonsterHp;
        return key;
    }
    static int64_t lost(const ActorKey& key) {
        const Actor_Data* a = Player_GetPlayers(key);
        // An actor that is gone gives -1, so that it is not mistaken for an unhurt one.
        return a ? kMonsterHp - *a->Attribute->HP : -1;
    }
    static void cast(int64_t skill, int level, const std::optional<ActorKey>& target,
                     int64_t x = 0, int64_t y = 0) {
        // Goes straight to the combat code without the skill buttons. The x and y are the aimed
        // cell, which matters to the fire wall and is left at 0 for the others.
        useSkillInJuQingFuBen(Player_GetMainRole(), FindSkillIndexByIDandLevel(skill, level),
                              target, x, y, role().FaceTo);
    }
    // A cast works without this; it is needed where a test reads the cooldown kept in the skill's
    // entry.
    static void learn(int64_t skill) { role().Attribute->Skill.push_back({.nID = skill, .nLevel = 1}); }
    static const Actor_Skill_Data& entry(int64_t skill) {
        // Returns the first entry with that id, so a second copy added by learn() is not seen
        // here. An unknown skill gives a blank entry.
        for (const auto& s : role().Attribute->Skill)
            if (s.nID == skill) return s;
        static Actor_Skill_Data none;
        return none;
    }
};

TEST_F(StoryFightsTest, TheStaffStrikeHitsItsTargetAndTwoNeighboursWithinThreeCells) {
    const ActorKey target = monster(1, 22, 20);
    std::vector<ActorKey> near;
    for (int i = 0; i < 4; ++i) near.push_back(monster(10 + i, 23, 20 + (i % 2)));
    // Four cells from the target, one beyond the reach of the splash.
    const ActorKey far = monster(20, 26, 20);
    cast(200100, 1, target);
    EXPECT_EQ(lost(target), 0) << "0.1 s later";
    frames(7);
    const int64_t main = lost(target);
    // The ranges are 10000 give or take 20 percent, and twice that for a critical hit.
    EXPECT_TRUE((main >= 8000 && main <= 12000) || (main >= 16000 && main <= 24000)) << main;
    int splashed = 0;
    for (const ActorKey& k : near) {
        if (lost(k) == 0) continue;
        ++splashed;
        EXPECT_GE(lost(k), 5000);
    }
    // Four neighbours stand in reach, but the target uses up one of the three hits.
    EXPECT_EQ(splashed, 2) << "three hits in all";
    EXPECT_EQ(lost(far), 0);
}

TEST_F(StoryFightsTest, TheStaffStrikeWithoutATargetSplashesAroundTheCaster) {
    std::vector<ActorKey> near;
    for (int i = 0; i < 4; ++i) near.push_back(monster(10 + i, 21, 19 + i));
    cast(200100, 1, std::nullopt);
    frames(7);
    int hit = 0;
    for (const ActorKey& k : near) hit += lost(k) > 0;
    // With no target to take the first hit, all three go to monsters near the caster.
    EXPECT_EQ(hit, 3);
}

TEST_F(StoryFightsTest, TheFireStormHitsTenOfTwelveOneEveryTwentiethOfASecond) {
    std::vector<ActorKey> keys;
    // Twelve monsters in two rows of six, from (18, 18) to (23, 19), two more than the storm may
    // hit.
    for (int i = 0; i < 12; ++i) keys.push_back(monster(100 + i, 18 + i % 6, 18 + i / 6));
    cast(200300, 1, keys[0]);
    auto hit = [&] {
        int n = 0;
        for (const ActorKey& k : keys) n += lost(k) > 0;
        return n;
    };
    // 4 frames are 0.067 s, time for one hit at most. After 64 frames, over a second, all ten have
    // landed and the last two monsters stay unhurt.
    frames(4);
    EXPECT_LE(hit(), 1) << "one every 0.05 s";
    frames(60);
    EXPECT_EQ(hit(), 10);
}

TEST_F(StoryFightsTest, TheSwordStrikeHitsOnlyTheBossAndIsEmpoweredAfterTheBattleCry) {
    learn(100100);
    const ActorKey other = monster(5, 21, 20);
    SetNowSelectedTar(other);
    cast(100100, 1, other);
    frames(12);
    EXPECT_EQ(lost(other), 0);
    EXPECT_GT(entry(100100).leftMs, 0) << "the cooldown still starts";

    // Model 2608 is what makes this one the boss; the default model above took no damage from the
    // same strike.
    const ActorKey boss = monster(1, 21, 21, 2608);
    SetNowSelectedTar(boss);
    cast(100300, 1, std::nullopt);
    EXPECT_EQ(empowerCounter(), 10);
    cast(100100, 1, boss);
    frames(12);
    const int64_t hit = lost(boss);
    // An empowered hit is 21600 give or take 20 percent, so 17280 to 25920, and twice that when
    // critical.
    EXPECT_TRUE((hit >= 17280 && hit <= 25920) || (hit >= 34560 && hit <= 51840)) << hit;
}

TEST_F(StoryFightsTest, TheFireWallKeepsItsTenSecondCooldownOnTheWallClock) {
    learn(200200);
    role().FaceTo = 4;
    cast(200200, 1, std::nullopt, 20, 24);
    EXPECT_EQ(burningTiles().size(), 18u) << "3 wide and 6 long";
    // The entry shows only 5 s although the wall may return after 10, so the longer limit must be
    // kept apart from the entry.
    EXPECT_EQ(entry(200200).leftMs, 5000);
    EXPECT_EQ(role().Attribute->MP, 990);
    learn(200200);  // a second entry shows whether the bookkeeping ran again
    role().Attribute->Skill.back().leftMs = 0;
    // By 9 s the entry's own cooldown has long run out, so only the separate limit can refuse the
    // cast. No mana may be spent on it.
    frames(9 * 60);
    cast(200200, 1, std::nullopt, 30, 24);
    EXPECT_EQ(burningTiles().size(), 18u) << "9 s: nothing";
    EXPECT_EQ(role().Attribute->MP, 990);
    // One frame past 10 s the cast works. The second wall lies ten columns away, so 18 and 18
    // tiles add up without overlap.
    frames(61);
    cast(200200, 1, std::nullopt, 30, 24);
    EXPECT_EQ(burningTiles().size(), 36u);
}

TEST_F(StoryFightsTest, AFireWallLaysOnlyFreeCellsAndNeverRenewsABurningOne) {
    role().FaceTo = 2;
    Map_SetAble(21, 24, false);
    OrderOfMakeFire(20, 24);
    EXPECT_EQ(burningTiles().size(), 17u);
    // Tiles are keyed by x + 100 * y, so the blocked cell (21, 24) would be 2421.
    EXPECT_FALSE(burningTiles().count(21 + 100 * 24));
    const int effect = burningTiles().at(20 + 100 * 24).effect;
    OrderOfMakeFire(20, 24);
    // The same effect number shows that the second laying left the burning tile alone and did not
    // replace it.
    EXPECT_EQ(burningTiles().at(20 + 100 * 24).effect, effect);
    role().FaceTo = 1;
    const size_t before = burningTiles().size();
    OrderOfMakeFire(30, 16);
    EXPECT_EQ(burningTiles().size() - before, 18u) << "the tilted square and two diagonals";
}

TEST_F(StoryFightsTest, TheBlinkStepsFourStraightOrThreeAcrossAndStopsAtABlock) {
    struct Case {
        int face;
        int64_t x, y;
    };
    // Facing 2 moves four cells in x, 3 moves three in both x and y, and 0 moves four up, where y
    // gets smaller.
    for (const Case& c : {Case{2, 24, 20}, Case{3, 23, 23}, Case{0, 20, 16}}) {
        Player_SetPos(std::nullopt, 20, 20);
        role().FaceTo = c.face;
        cast(200400, 1, std::nullopt);
        EXPECT_EQ(role().LogicPos->x, c.x) << c.face;
        EXPECT_EQ(role().LogicPos->y, c.y) << c.face;
    }
    Player_SetPos(std::nullopt, 20, 20);
    role().FaceTo = 6;
    // The very next cell on the way is blocked, so the role must not move at all, not even to a
    // free cell behind it.
    Map_SetAble(19, 20, false);
    cast(200400, 1, std::nullopt);
    EXPECT_EQ(role().LogicPos->x, 20);
    EXPECT_FALSE(Test_OffLine_Mode);
}

TEST_F(StoryFightsTest, TheRoleKeepsOneHpAndThePetIsNeverHurt) {
    role().Attribute->HP = 5;
    const ActorKey pet = monster(999, 21, 20, 10110);
    const ActorKey wolf = monster(7, 21, 21);
    useSkillInJuQingFuBen(wolf, FindSkillIndexByIDandLevel(800010, 1), Player_GetMainRole(), 0,
                          0, 0);
    frames(7);
    // The hit would take more than the 5 points left, but the loss stops at 1.
    EXPECT_EQ(*role().Attribute->HP, 1);
    // The storm is aimed at the pet itself. The wolf's loss proves that the storm ran, so the
    // pet's 0 is not just a cast that failed.
    cast(200300, 1, pet);
    frames(20, 0.05f);
    EXPECT_EQ(lost(pet), 0);
    EXPECT_GT(lost(wolf), 0);
}

TEST_F(StoryFightsTest, TheTickBurnsStandingMonstersAndPutsTilesOutAfterThirtyTicks) {
    prologue().monsterAi = true;
    role().FaceTo = 4;
    OrderOfMakeFire(30, 24);
    const ActorKey burning = monster(3, 30, 25);
    startMonsterAiTick();
    // One frame of half a second makes one tick of the monster AI.
    frames(1, 0.5f);
    // A burn is 3000 give or take 20 percent, and the upper bound leaves no room for a doubled
    // one.
    EXPECT_GE(lost(burning), 2400);
    EXPECT_LE(lost(burning), 3600) << "one burn, never critical";
    frames(30, 0.5f);
    EXPECT_TRUE(burningTiles().empty());
    // The tick goes on after the last tile has gone out and ends only when the map changes.
    EXPECT_EQ(timersNamed("新手剧情怪物AI"), 1);
    ASSERT_TRUE(GameScene_SetMap(1001));
    frames(2, 0.5f);
    EXPECT_EQ(timersNamed("新手剧情怪物AI"), 0);
}

}  // namespace
