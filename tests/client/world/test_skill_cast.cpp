// Casting and the battle display: the action cycle per caster and skill with its fallbacks, a
// monster's cast action, the projectile's flight, the name banner, the prologue's hand-over,
// the HP bar and the kind-27 plate, the floating numbers of a hit and the speech bubble.
#include <gtest/gtest.h>

#include "client/effects/AmbientSpeech.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/story/StoryFights.h"
#include "client/world/CombatFixture.h"
#include "client/world/BattleShow.h"
#include "client/world/SkillCast.h"

using namespace client;

namespace {

const ActorKey kOther = playerActorKey(70002);
const ActorKey kMonster = "Monster-900";

// Sets up another player and a monster beside the fixture's main role. A test casts or hits
// through the world's functions and then reads the actors' fields and child nodes, or the records
// kept of effects, numbers and prologue casts; where something moves or expires, it plays a set
// number of frames in between.
class SkillCastTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Player_Create(kMonster, 0, CellPos{22, 20});
        Player_Create(kOther, 0);
        Player_SetPos(kOther, 20, 22);
        frames(1);
    }
    // Turns a skill id at level 1 into the row key that Player_UseSkill expects. The result is
    // optional and is passed on as it is, since a cast without a key plays nothing.
    static std::optional<int64_t> skill(int64_t id) { return FindSkillIndexByIDandLevel(id, 1); }
    // The bar hangs below a holder node. Null means that either of the two is absent, so a test
    // that needs to know the holder is gone looks for that itself.
    static engine::Node* bar(const ActorKey& key) {
        engine::Node* holder = actor(key).Sender->getChildByTag(kHpHolderTag);
        return holder ? holder->getChildByTag(kHpBarTag) : nullptr;
    }
};

TEST_F(SkillCastTest, ACasterWalksThroughTheSkillsActionsAndEffectsInTurn) {
    std::vector<int> actions;
    for (int i = 0; i < 3; ++i) {
        // The last argument is the facing, which the caster takes over as FaceTo; the two before
        // it are the position.
        Player_UseSkill(kOther, skill(43051), kMonster, -1, -1, 2);
        actions.push_back(actor(kOther).ActionLevel);
    }
    // The skill has two actions and two effects, so the third cast starts again with the first of
    // each.
    EXPECT_EQ(actions, (std::vector<int>{2, 4, 2}));
    std::vector<std::string> effects;
    for (const SkillPlayRecord& p : skillPlays()) effects.push_back(p.effect);
    EXPECT_EQ(effects, (std::vector<std::string>{"43051_a", "43051_b", "43051_a"}));
    EXPECT_EQ(actor(kOther).FaceTo, 2);
    // Another caster has its own count; a monster always shows its cast action.
    Player_UseSkill(kMonster, skill(43051), kOther, -1, -1, 4);
    // The effect still moves on for a monster although its action does not. This is its second
    // cast and gives 43051_b; a count shared with the other player would make it the fifth and
    // give 43051_a.
    Player_UseSkill(kMonster, skill(43051), kOther, -1, -1, 4);
    EXPECT_EQ(actor(kMonster).ActionLevel, 3);
    EXPECT_EQ(skillPlays().back().effect, "43051_b");
}

TEST_F(SkillCastTest, UnknownActionWordsAndMissingActionsFallBackToStanding) {
    Player_UseSkill(kOther, skill(43056), std::nullopt, -1, -1, 0);
    EXPECT_EQ(actor(kOther).ActionLevel, 7);
    EXPECT_EQ(log.count("没有找到动作jump因而被设置为7"), 1);
    // Set to another value first, so that the 7 below must come from this cast and not from the
    // one before.
    actor(kOther).ActionLevel = 6;
    Player_UseSkill(kOther, skill(43057), std::nullopt, -1, -1, 0);
    EXPECT_EQ(actor(kOther).ActionLevel, 7);
    EXPECT_EQ(log.count("error:技能动作配置出错：4305701"), 1);
    // A skill key that is no row plays nothing.
    actor(kOther).ActionLevel = 6;
    // 99 is passed as a row key here, not as a skill id. The action must keep the 6 set above, so
    // a cast that finds no row does not even fall back to standing.
    Player_UseSkill(kOther, 99, std::nullopt, -1, -1, 0);
    Player_UseSkill(kOther, std::nullopt, std::nullopt, -1, -1, 0);
    EXPECT_EQ(actor(kOther).ActionLevel, 6);
}

TEST_F(SkillCastTest, AProjectileStepsToItsTargetAndGoesOnArrival) {
    struct Case {
        int64_t skill;
        double distance;
        int frames;
    };
    // The first skill flies 15 px a frame: after 6 frames it is at 90 of 100 px and the seventh
    // reaches the target. The second flies 10 px a frame and lands exactly on 100 with the tenth.
    // The first projectile must be gone before the second case, which expects a single one in
    // flight.
    for (const Case c : {Case{43052, 100, 7}, Case{43053, 100, 10}}) {
        SCOPED_TRACE(c.skill);
        // The target is put level with the caster, so the whole flight runs along x and the
        // distance can be read from one coordinate.
        actor(kMonster).PointPos->x = actor(kOther).PointPos->x + c.distance;
        actor(kMonster).PointPos->y = actor(kOther).PointPos->y;
        Player_UseSkill(kOther, skill(c.skill), kMonster, -1, -1, 2);
        ASSERT_EQ(flyingProjectiles().size(), 1u);
        const int id = flyingProjectiles()[0];
        // Stops one frame short of arrival, where both projectiles have covered 90 px and must
        // still exist.
        frames(c.frames - 1);
        ASSERT_NE(Effect_GetStatic(id), nullptr);
        EXPECT_NEAR(Effect_GetStatic(id)->PointPos.x - actor(kOther).PointPos->x,
                    (c.frames - 1) * (c.skill == 43053 ? 10 : 15), 0.01);
        frames(1);
        EXPECT_EQ(Effect_GetStatic(id), nullptr);
        EXPECT_TRUE(flyingProjectiles().empty());
    }
    // Without a target only the action and effect play.
    Player_UseSkill(kOther, skill(43052), std::nullopt, -1, -1, 2);
    EXPECT_TRUE(flyingProjectiles().empty());
}

TEST_F(SkillCastTest, TheMainRolesCastShowsTheNameBannerAndStopsItsWalk) {
    // The banner shows the skill's own image, so the file has to exist before the cast.
    writePng("res/img/skill_icon/43051.png", 120, 36);
    // Gives the main role a step still to walk; without it the empty path below would prove
    // nothing.
    actor(kRole).A_Star->push_back(CellPos{21, 20});
    // An empty caster stands for the main role.
    Player_UseSkill(std::nullopt, skill(43051), kMonster, -1, -1, 2);
    EXPECT_TRUE(actor(kRole).A_Star->empty());
    engine::Node* banner = nullptr;
    for (const auto& c : actor(kRole).Sender->getChildren()) {
        if (c->getName() == kSkillBannerName) banner = c.get();
    }
    ASSERT_NE(banner, nullptr);
    // Keeps the banner alive after it leaves the scene, so that its parent can still be asked for
    // below.
    engine::Ref<engine::Node> hold = banner;
    EXPECT_EQ(banner->getPosition(), engine::Vec2(-150, 185));
    frames(3);
    EXPECT_NEAR(banner->getScale(), 2, 1e-4);
    frames(70);
    EXPECT_EQ(banner->getParent(), nullptr);
    // Other casters show none.
    Player_UseSkill(kOther, skill(43051), kMonster, -1, -1, 2);
    for (const auto& c : actor(kOther).Sender->getChildren()) {
        EXPECT_NE(c->getName(), kSkillBannerName);
    }
}

TEST_F(SkillCastTest, ThePoisonBallBurstsFromItsCasterAndCrowdsPlayNoEffects) {
    const size_t before = actor(kOther).Sender->getChildrenCount();
    Player_UseSkill(kOther, skill(43054), kMonster, -1, -1, 2);
    EXPECT_EQ(actor(kOther).Sender->getChildrenCount(), before + 1) << "the burst";
    // The flight takes 200 / 5 = 40 frames, which leaves 20 to spare before the burst must be
    // gone.
    frames(60);  // 200 px at 5 px a frame
    EXPECT_EQ(actor(kOther).Sender->getChildrenCount(), before);
    // With 40 monsters on the map no effect plays.
    for (int i = 0; i < 39; ++i) Player_Create("Monster-" + std::to_string(2000 + i), 0, CellPos{30, 30});
    // The 39 new monsters and the fixture's own make 40. The count is taken after they are
    // created, so that only the cast could change it.
    const size_t plays = skillPlays().size();
    Player_UseSkill(kOther, skill(43051), kMonster, -1, -1, 2);
    EXPECT_EQ(skillPlays().size(), plays);
}

TEST_F(SkillCastTest, OfflineCastsGoToTheProloguesFights) {
    // While this is set, a cast is recorded for the prologue with its target, position and facing.
    // It is cleared at the end so that later casts take the normal way again.
    Test_OffLine_Mode = true;
    Player_UseSkill(kOther, skill(43051), kMonster, 3, 4, 5);
    ASSERT_EQ(storyCasts().size(), 1u);
    EXPECT_TRUE(storyCasts()[0].offline);
    EXPECT_EQ(storyCasts()[0].target, kMonster);
    EXPECT_EQ(storyCasts()[0].x, 3);
    EXPECT_EQ(storyCasts()[0].facing, 5);
    Test_OffLine_Mode = false;
}

TEST_F(SkillCastTest, TheHpBarFollowsTheHpAndGoesAtZero) {
    struct Case {
        int64_t hp, max;
        float width;
    };
    actor(kMonster).Attribute->HP = 100;
    actor(kMonster).Attribute->HPMax = 100;
    update_blood(kMonster);
    ASSERT_NE(bar(kMonster), nullptr);
    // A full bar is 59 wide, so 50 of 100 gives 29.5. A maximum of zero or below gives width 0
    // instead of a division by it, and the bar itself stays because the HP is still 10.
    for (const Case c : {Case{50, 100, 29.5f}, Case{100, 100, 59}, Case{10, 0, 0}, Case{10, -5, 0}}) {
        actor(kMonster).Attribute->HP = c.hp;
        actor(kMonster).Attribute->HPMax = c.max;
        update_blood(kMonster);
        ASSERT_NE(bar(kMonster), nullptr);
        EXPECT_FLOAT_EQ(bar(kMonster)->getContentSize().width, c.width) << c.hp << "/" << c.max;
        EXPECT_FLOAT_EQ(bar(kMonster)->getContentSize().height, 8);
    }
    actor(kMonster).Attribute->HP = 0;
    update_blood(kMonster);
    // The holder goes too, not just the bar inside it.
    EXPECT_EQ(actor(kMonster).Sender->getChildByTag(kHpHolderTag), nullptr);
    update_blood(ActorKey("Monster-1"));  // absent: nothing
}

TEST_F(SkillCastTest, AKind27MonsterWearsThePlate) {
    actor(kMonster).Attribute->Type = kPlateMonsterType;
    actor(kMonster).Attribute->HP = 25;
    actor(kMonster).Attribute->HPMax = 100;
    update_blood(kMonster);
    engine::Node* holder = actor(kMonster).Sender->getChildByTag(kHpHolderTag);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getPositionY(), 170);
    EXPECT_EQ(holder->getLocalZOrder(), kHpHolderOrder);
    // The plate's full width is 170, of which 25 of 100 HP fills 42.5.
    EXPECT_FLOAT_EQ(bar(kMonster)->getContentSize().width, 42.5f);
    EXPECT_FLOAT_EQ(bar(kMonster)->getContentSize().height, 17);
}

TEST_F(SkillCastTest, BattleNumbersFloatAwayFromTheAttacker) {
    actor(kMonster).StepLevel = 0;
    // The HP stays above zero because an update at zero would remove the bar that the last check
    // looks for.
    actor(kMonster).Attribute->HP = 40;
    actor(kMonster).Attribute->HPMax = 80;
    const int heads = playerHeadUpdates();
    // The arguments are the actor hit, the kind, the value and the attacker. The main role is
    // recorded with an empty key even though its own key is passed.
    Player_BattelShow(kRole, 3, 120, kMonster);
    ASSERT_EQ(numDisplays().size(), 1u);
    const NumDisplayRecord& n = numDisplays()[0];
    EXPECT_EQ(n.key, std::nullopt) << "the main role";
    EXPECT_EQ(n.kind, 3);
    EXPECT_EQ(n.value, 120);
    EXPECT_EQ(n.direction.x, actor(kRole).PointPos->x - actor(kMonster).PointPos->x);
    // The y part is taken the other way round from x: attacker minus target here, target minus
    // attacker above.
    EXPECT_EQ(n.direction.y, actor(kMonster).PointPos->y - actor(kRole).PointPos->y);
    EXPECT_FALSE(n.fromPet);
    EXPECT_EQ(playerHeadUpdates(), heads + 1);
    // An attacker of another step level than 0 counts as a pet; the main role never does.
    Player_BattelShow(kMonster, 0, 5, kOther);
    EXPECT_TRUE(numDisplays().back().fromPet);
    Player_BattelShow(kMonster, 0, 5, kRole);
    EXPECT_FALSE(numDisplays().back().fromPet);
    // Without attacker nothing; the actor as its own attacker only refreshes its bar.
    const size_t before = numDisplays().size();
    // An empty key and a key that no actor has both count as no attacker.
    Player_BattelShow(ActorKey(""), 0, 0, ActorKey(""));
    Player_BattelShow(kMonster, 0, 0, ActorKey("Monster-1"));
    Player_BattelShow(kMonster, 0, 0, kMonster);
    EXPECT_EQ(numDisplays().size(), before);
    EXPECT_NE(bar(kMonster), nullptr);
}

TEST_F(SkillCastTest, ASayingShowsForThreeSecondsAndASecondReplacesIt) {
    Player_Say(kOther, "你好");
    engine::Node* first = actor(kOther).Sender->getChildByTag(kSayBubbleTag);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPositionY(), 150);
    frames(60);
    Player_Say(kOther, "再见");
    engine::Node* second = actor(kOther).Sender->getChildByTag(kSayBubbleTag);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // At 60 frames a second a bubble lasts 180 frames. By now 185 have passed since the first
    // saying but only 125 since the second, so a removal left over from the first would wrongly
    // take the second bubble.
    frames(125);  // the first bubble's time is over: the second stays
    EXPECT_EQ(actor(kOther).Sender->getChildByTag(kSayBubbleTag), second);
    // This brings the second bubble to 185 frames, past its own three seconds.
    frames(60);
    EXPECT_EQ(actor(kOther).Sender->getChildByTag(kSayBubbleTag), nullptr);
    Player_Say(std::nullopt, "主角");
    EXPECT_NE(actor(kRole).Sender->getChildByTag(kSayBubbleTag), nullptr);
}

}  // namespace
