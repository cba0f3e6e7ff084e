// Buffs on actors: adding and refreshing by status id, the statuses the client does not keep,
// the overlays in front of and behind the body with shared effects, the stun and move flags,
// the cleaner's countdown, the special skill of status 10200, the rising label and the buff
// list model of the HUD's strips.
#include <gtest/gtest.h>

#include "client/effects/Animation.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/world/CombatFixture.h"
#include "client/world/ActorEffects.h"
#include "client/world/Buffs.h"
#include "client/world/PlayerUpdate.h"

using namespace client;

namespace {

const ActorKey kMonster = "Monster-900";

// Every test starts with the monster standing for one frame. If it was not created, the ASSERT
// ends SetUp and gtest skips the test body, so actor(kMonster) is never reached without an actor.
class BuffsTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Player_Create(kMonster, 0, CellPos{22, 20});
        ASSERT_NE(Player_GetPlayers(kMonster), nullptr);
        frames(1);
    }
    // Gives the names of the overlays under one tag, in child order. A missing overlay layer and a
    // layer without children both give an empty list, so a test that expects no overlays accepts
    // either.
    static std::vector<std::string> overlayNames(const ActorKey& key, int tag) {
        std::vector<std::string> out;
        engine::Node* layout = actor(key).Sender->getChildByTag(tag);
        if (!layout) return out;
        for (const auto& child : layout->getChildren()) out.push_back(child->getName());
        return out;
    }
};

TEST_F(BuffsTest, ARefreshBySameIdReplacesTheEntryAndTakesTheNewLevelsLook) {
    Player_BuffAdd(kMonster, 10501, 1, 5000, kRole);
    // The second add differs in level and time alone, so the checks below tell a replaced entry
    // from a kept or a second one: one entry, level 1 → 2, time 5000 → 8000.
    Player_BuffAdd(kMonster, 10501, 2, 8000, kRole);
    const auto& list = *actor(kMonster).Buff;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].lev, 2);
    EXPECT_EQ(list[0].ResidualTime, 8000);
    EXPECT_EQ(list[0].masterid, kRole);
    EXPECT_EQ(list[0].targetid, kMonster);
    EXPECT_EQ(actor(kMonster).Body_Color, 3);
    EXPECT_EQ(overlayNames(kMonster, kBuffFrontTag), std::vector<std::string>{"10501_loop"});
    EXPECT_EQ(actor(kMonster).Sender->getChildByTag(kBuffFrontTag)->getLocalZOrder(),
              kBuffFrontOrder);
    EXPECT_EQ(actor(kMonster).Sender->getChildByTag(kBuffBackTag)->getLocalZOrder(),
              kBuffBackOrder);
}

TEST_F(BuffsTest, AStatusTheClientDoesNotKeepOnlyFloatsItsNumber) {
    Player_BuffAdd(kMonster, 10505, 1, 3000);
    EXPECT_TRUE(actor(kMonster).Buff->empty());
    ASSERT_EQ(numDisplays().size(), 1u);
    EXPECT_EQ(numDisplays()[0].kind, 1);
    EXPECT_EQ(numDisplays()[0].value, 15);
    EXPECT_EQ(numDisplays()[0].key, kMonster);
    // The number is the information divided by 100 and rounded down: -150 gives -1.5 and so -2,
    // where cutting off the fraction would give -1. A negative result also changes the kind from 1
    // to 101.
    Player_BuffAdd(kMonster, 93404, 1, 3000);  // information -150
    ASSERT_EQ(numDisplays().size(), 2u);
    EXPECT_EQ(numDisplays()[1].kind, 101);
    EXPECT_EQ(numDisplays()[1].value, -2) << "the floor of -1.5";
}

TEST_F(BuffsTest, UnknownActorsAndStatusLevelsChangeNothing) {
    // Three calls that fail in different ways: an actor that does not exist, a level without a
    // row, and the removal of a status the monster does not carry. The last two leave a log line.
    Player_BuffAdd(ActorKey("Monster-1"), 10501, 1, 5000);
    Player_BuffAdd(kMonster, 10501, 9, 5000);
    Player_BuffSub(kMonster, 10503);
    EXPECT_TRUE(actor(kMonster).Buff->empty());
    EXPECT_TRUE(log.count("no status row 10501 level 9") > 0);
    EXPECT_TRUE(log.count("status 10503 to remove is not on Monster-900") > 0);
}

TEST_F(BuffsTest, SharedEffectsShowOnceAndStayWhileOneStatusCarriesThem) {
    Player_BuffAdd(kMonster, 10501, 1, -1);
    // 10501 and 10507 both carry the front effect 10501_loop, while 10502 brings its own behind
    // the body. Three statuses therefore show two overlays.
    Player_BuffAdd(kMonster, 10507, 1, -1);
    Player_BuffAdd(kMonster, 10502, 1, -1);
    EXPECT_EQ(overlayNames(kMonster, kBuffFrontTag), std::vector<std::string>{"10501_loop"});
    EXPECT_EQ(overlayNames(kMonster, kBuffBackTag), std::vector<std::string>{"10502_loop"});
    EXPECT_EQ(actor(kMonster).LimiteMove, 1);
    Player_BuffSub(kMonster, 10501);
    // The overlay outlives the status it is named after, because 10507 still carries it. It goes
    // only with the last carrier.
    EXPECT_EQ(overlayNames(kMonster, kBuffFrontTag), std::vector<std::string>{"10501_loop"});
    Player_BuffSub(kMonster, 10507);
    Player_BuffSub(kMonster, 10502);
    EXPECT_TRUE(overlayNames(kMonster, kBuffFrontTag).empty());
    EXPECT_TRUE(overlayNames(kMonster, kBuffBackTag).empty());
    EXPECT_EQ(actor(kMonster).LimiteMove, 0);
    EXPECT_EQ(actor(kMonster).Body_Color, 0);
}

TEST_F(BuffsTest, AStunFreezesTheCarrierAndItsEndResumesIt) {
    client::FUN_Shader_Admin_Init();
    // Finds the body's shader anew on each call and keeps no node between calls, so it also holds
    // when an update replaces the layer. Without a body layer it gives nullptr.
    const auto body = [] {
        engine::Node* layer = actor(kRole).Sender->getChildByTag(kActorBodyTag);
        return layer ? lookTarget(layer->getChildByTag(kLayerFrameTag))->getShaderProgram()
                     : nullptr;
    };
    actor(kRole).YiFu_Ani_ID = 201002;
    actor(kRole).YiFu_ShaderMode = 1;
    Player_Update(kRole);
    // The outline must be in place before the stun, or the later check for its return would prove
    // nothing.
    ASSERT_EQ(body(), ShaderControl(ShaderKey::MB_Red));
    Player_BuffAdd(kRole, 10503, 1, -1);
    EXPECT_EQ(actor(kRole).Stun, 1);
    EXPECT_EQ(body(), ShaderControl(ShaderKey::HD)) << "the stun forces the grey look";
    EXPECT_FALSE(animationOwnerPlays(kRole));
    // A refresh while the stun lasts must not bring the outline back early.
    Player_BuffRefresh(kRole);
    EXPECT_EQ(body(), ShaderControl(ShaderKey::HD));
    Player_BuffSub(kRole, 10503);
    EXPECT_EQ(actor(kRole).Stun, 0);
    EXPECT_EQ(body(), ShaderControl(ShaderKey::MB_Red)) << "its end forces the outline back";
    EXPECT_TRUE(animationOwnerPlays(kRole));
}

TEST_F(BuffsTest, TheCleanerCountsDownByHalfSecondsAndKeepsEndlessStatuses) {
    // Times are in milliseconds and drop by 500 a step: 1200 → 700 → 200 → -300, so the status
    // goes at the third step. The -1 of 10506 marks it endless.
    Player_BuffAdd(kMonster, 10501, 1, 1200);
    Player_BuffAdd(kMonster, 10506, 1, -1);
    Buff_StartCleaner();
    int ticks = 0;
    // The limit of 10 rounds ends the loop even if the status is never removed; the count of 3
    // then fails instead of the test hanging.
    while (actor(kMonster).Buff->size() == 2 && ticks < 10) {
        frames(31);  // a little over 0.5 s
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(actor(kMonster).Buff->size(), 1u);
    EXPECT_EQ((*actor(kMonster).Buff)[0].statusid, 10506);
    frames(600);
    EXPECT_EQ(actor(kMonster).Buff->size(), 1u);
}

TEST_F(BuffsTest, Status10200ShowsTheSpecialSkillOnTheMainRoleWithTheRaisedWing) {
    // Without a key the call means the main role, whose overlays are read below.
    Player_BuffAdd(std::nullopt, kSpecialSkillStatus, 1, -1);
    EXPECT_TRUE(specalSkillShown());
    engine::Node* wing = actor(kRole).Sender->getChildByTag(kBuffFrontTag)->getChildByName("wing07_02");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->getPositionY(), 25);
    Player_BuffSub(std::nullopt, kSpecialSkillStatus);
    EXPECT_FALSE(specalSkillShown());
    // On another actor the status shows no special skill.
    Player_BuffAdd(kMonster, kSpecialSkillStatus, 1, -1);
    EXPECT_FALSE(specalSkillShown());
}

TEST_F(BuffsTest, TheRisingLabelGrowsRisesStandsFadesAndGoes) {
    writePng("res/img/skill_icon/10501.png", 64, 32);
    Player_BuffAdd(kMonster, 10501, 1, -1);  // the label rises over the main role
    engine::Node* label = nullptr;
    for (const auto& child : actor(kRole).Sender->getChildren()) {
        // The label is recognised by its local order 10000 among the main role's children.
        if (child->getLocalZOrder() == 10000) label = child.get();
    }
    ASSERT_NE(label, nullptr);
    // The reference keeps the label alive after it leaves its parent, so that getParent() at the
    // end still reads a valid node.
    engine::Ref<engine::Node> hold = label;
    frames(20);  // 1/3 s: near the top of the scale
    // The scale grows by 3.5 a second: 20 frames give about 1.17, and one frame more about 1.23.
    // The tolerance covers both.
    EXPECT_NEAR(label->getScale(), 3.5 / 3 + 3.5 / 60, 0.1);
    EXPECT_GT(label->getPositionY(), 150);
    frames(16);  // 0.6 s: standing
    const engine::Vec2 standing = label->getPosition();
    EXPECT_LT(label->getScale(), 1.2);
    frames(3);
    EXPECT_EQ(label->getPosition(), standing);
    EXPECT_EQ(label->getOpacity(), 255);
    frames(24);  // 1.05 s: fading
    EXPECT_LT(label->getOpacity(), 200);
    frames(12);
    EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(BuffsTest, TheBuffListModelFollowsItsOwnersLists) {
    TimeManager.SynServerTimeSeconds(1000);
    CBuffInfo& info = BuffInfoManage();
    EXPECT_TRUE(info.getBuffList(kMonster).empty());
    Player_BuffAdd(kMonster, 10501, 1, 5000);
    Player_BuffAdd(std::nullopt, 10506, 1, -1);
    Player_BuffAdd(std::nullopt, 10502, 1, 2000);

    // A list entry is the status id times 100 plus the level: 10501 at level 1 becomes 1050101.
    EXPECT_EQ(info.getBuffList(kMonster), std::vector<int64_t>{1050101});
    EXPECT_EQ(info.getIconByBuff(1050101), "res/img/buff/10501.png");
    // The model gives the end on the server's clock in seconds, not the time left: 1000 + 5000 /
    // 1000 = 1005. An endless status stays -1.
    EXPECT_EQ(info.getResidualTimeByBuff(1050101, kMonster), 1005);

    EXPECT_EQ(info.getBuffList(), (std::vector<int64_t>{1050601, 1050201}));
    EXPECT_EQ(info.getIconByBuff(1050101), std::nullopt) << "the icons of the list built last";
    EXPECT_EQ(info.getResidualTimeByBuff(1050601), -1);
    EXPECT_EQ(info.getResidualTimeByBuff(std::nullopt), std::nullopt);
    EXPECT_EQ(info.getResidualTimeByBuff(1050601, ActorKey("Monster-5")), std::nullopt);

    // Removing works on the model's list alone and returns what is left of it; the icon goes along
    // with the entry.
    EXPECT_EQ(info.removBuff(1050601), std::vector<int64_t>{1050201});
    EXPECT_EQ(info.getIconByBuff(1050601), std::nullopt);
    EXPECT_EQ(actor(kRole).Buff->size(), 2u) << "the actor keeps its statuses";
    EXPECT_TRUE(info.removBuff(1050201, ActorKey("Monster-5")).empty());
}

}  // namespace
