// The actor effects on the virtual clock: experience labels batched per 0.3 s (the
// accumulator that carries over a pause, the clearing), afterimages (one run per actor, the
// wings setting, the ghosts' opacity and place), revival, the level-up request and the masking
// of other players' names.
#include <gtest/gtest.h>

#include "client/effects/SceneEffects.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "client/quests/QuestHud.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/World.h"
#include "engine/node/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70001);

class ActorEffectsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        saved_ = worldHudHooks();
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
    }
    void TearDown() override {
        worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    static int timersNamed(const std::string& comment) {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.find(comment) != std::string::npos;
        return n;
    }
    // The texts of the experience labels on the main role.
    static std::vector<std::string> expLabels() {
        std::vector<std::string> out;
        for (engine::Node* child : Player_GetPlayers()->Sender->getChildren()) {
            if (child->getLocalZOrder() != kExpLabelZOrder) continue;
            for (engine::Node* part : child->getChildren()) {
                if (auto* digits = dynamic_cast<engine::TextAtlas*>(part))
                    out.push_back(digits->getString());
            }
        }
        return out;
    }
    // Body, weapon and both wings on an actor's node, each with its frame sprite.
    static void dress(const ActorKey& key) {
        auto texture = std::make_shared<engine::Texture>("frame-" + key.text(), 8, 8);
        for (int tag : {kActorBodyTag, kActorWeaponTag, kActorLeftWingTag, kActorRightWingTag}) {
            engine::Ref<engine::Node> layer = engine::Node::create();
            layer->setTag(tag);
            engine::Ref<engine::Sprite> frame = engine::Sprite::createWithTexture(texture);
            frame->setTag(kLayerFrameTag);
            frame->setPosition(3, 4);
            layer->addChild(frame.get());
            Player_GetPlayers(key)->Sender->addChild(layer.get());
        }
    }
    // The ghosts made so far: the containers the scene effects hold.
    static std::vector<engine::Node*> ghosts() {
        std::vector<engine::Node*> out;
        for (int id = 1; id < 200; ++id) {
            SceneEffectPtr e = Effect_GetStatic(id);
            if (e && e->Sender && !e->Sender->getChildren().empty())
                out.push_back(e->Sender->getChildren().front());
        }
        return out;
    }

    WorldHudHooks saved_;
};

TEST_F(ActorEffectsTest, GainsAreBatchedIntoOneLabelPerBatchTime) {
    g_AddExpLabel(0);
    g_AddExpLabel(-5);
    EXPECT_EQ(timersNamed("经验飘字队列"), 0) << "nothing for 0 or less";

    // The accumulator starts full: gains after a pause show on the next tick.
    g_AddExpLabel(10);
    g_AddExpLabel(20);
    g_AddExpLabel(30);
    frames(1);
    EXPECT_EQ(expLabels(), (std::vector<std::string>{"60"}));
    // Gains within 0.3 s of a label are summed into the next one.
    g_AddExpLabel(5);
    frames(6);
    g_AddExpLabel(7);
    frames(6);
    EXPECT_EQ(expLabels().size(), 1u);
    frames(8);
    EXPECT_EQ(expLabels(), (std::vector<std::string>{"60", "12"}));
    // An empty queue at the check goes idle.
    frames(30);
    EXPECT_EQ(timersNamed("经验飘字队列"), 0);
    // A label lives one second.
    frames(40);
    EXPECT_TRUE(expLabels().empty());
}

TEST_F(ActorEffectsTest, ALabelGrowsAndRisesFromAboveTheHpBar) {
    g_AddExpLabel(99);
    frames(1);
    engine::Node* label = nullptr;
    for (engine::Node* c : Player_GetPlayers()->Sender->getChildren())
        if (c->getLocalZOrder() == kExpLabelZOrder) label = c;
    ASSERT_TRUE(label);
    const float y0 = label->getPositionY();
    EXPECT_NEAR(y0, 100, 3.01) << "no HP bar: from 100";
    EXPECT_LT(label->getScale(), 0.4f);
    frames(25);  // about 0.43 s: growing and rising
    EXPECT_GT(label->getScale(), 1.2f);
    EXPECT_GT(label->getPositionY(), y0 + 60);
    frames(12);  // holding at full opacity
    EXPECT_EQ(cachedOpacity(label), 255);
}

TEST_F(ActorEffectsTest, ClearingDropsTheGainsNotYetShown) {
    g_AddExpLabel(10);
    frames(1);
    g_AddExpLabel(20);
    g_ClearExpLabel();
    frames(30);
    EXPECT_EQ(expLabels(), (std::vector<std::string>{"10"}));
}

TEST_F(ActorEffectsTest, AfterimagesCopyTheFramesAndHideOthersWingsBySetting) {
    worldHudHooks().showOtherWings = [] { return false; };
    Player_Create("Player-2", 1);
    Player_SetPos(ActorKey("Player-2"), 5, 6);
    dress("Player-2");
    dress(kRole);

    Player_Effect_Shadow(ActorKey("Player-2"), 5, 1, 0.15);
    Player_Effect_Shadow(ActorKey("Player-2"), 5, 1, 0.15);
    EXPECT_EQ(timersNamed(" 角色幻影[玩家类型]"), 1) << "a second run replaces the first";
    frames(12);  // 0.2 s: one ghost
    std::vector<engine::Node*> made = ghosts();
    ASSERT_EQ(made.size(), 1u);
    engine::Node* ghost = made.front();
    ASSERT_EQ(ghost->getChildren().size(), 4u);
    EXPECT_EQ(cachedOpacity(ghost), 128);
    int hidden = 0;
    for (engine::Node* copy : ghost->getChildren()) {
        hidden += !copy->isVisible();
        EXPECT_EQ(copy->getPosition(), (engine::Vec2{3, 4}));
    }
    EXPECT_EQ(hidden, 2) << "the wing copies of another actor";
    EXPECT_EQ(Effect_GetStatic(1)->PointPos, (engine::Vec2{5 * 64 + 32, 6 * 64 + 32}));
    Player_Effect_Shadow_Stop(ActorKey("Player-2"));
    EXPECT_FALSE(hasShadowRun("Player-2"));

    // The main role's ghosts always show its wings; the run ends by itself.
    Player_Effect_Shadow(std::nullopt, 0.1, 0.5);
    frames(1);
    made = ghosts();
    ASSERT_EQ(made.size(), 2u);
    for (engine::Node* copy : made.back()->getChildren()) EXPECT_TRUE(copy->isVisible());
    frames(10);
    EXPECT_FALSE(hasShadowRun(kRole));
}

TEST_F(ActorEffectsTest, AnActorWithoutBodyGivesNoGhosts) {
    Player_Effect_Shadow(std::nullopt, 1, 0.5, 0);
    frames(5);
    EXPECT_TRUE(ghosts().empty());
    EXPECT_TRUE(hasShadowRun(kRole));
}

TEST_F(ActorEffectsTest, RevivalResetsActionAndLockAndRaisesOnlyADeadHp) {
    Actor_Data* role = Player_GetPlayers();
    role->Attribute->HP = 0;
    role->ActionLevel = 1;
    role->RunLock = true;
    Player_ReLife();
    EXPECT_EQ(role->Attribute->HP, 1);
    EXPECT_EQ(role->ActionLevel, 7);
    EXPECT_FALSE(role->RunLock);
    role->Attribute->HP = 50;
    Player_ReLife(kRole);
    EXPECT_EQ(role->Attribute->HP, 50);

    Player_LevelUP_Ani();
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni().back().category, 999);
}

TEST_F(ActorEffectsTest, MaskingRenamesOtherPlayersAndHidesEveryonesClanAndTitle) {
    Actor_Data* role = Player_GetPlayers();
    role->Name = "云中君";
    Player_Create("Player-2", 1);
    Player_Create("Monster-3", 40001, CellPos{1, 1});
    Player_Create("Monster-4", 40001, CellPos{1, 1});
    Actor_Data* other = Player_GetPlayers("Player-2");
    other->Name = "路人";
    other->Attribute->Level = 42;
    Player_GetPlayers("Monster-3")->MasterName = "路人";
    Player_GetPlayers("Monster-4")->MasterName = "云中君";
    // A plate of our own in place of whatever the redraw built under the tag.
    auto plate = [](const ActorKey& key, int tag, const std::string& text) {
        engine::Node* sender = Player_GetPlayers(key)->Sender.get();
        while (engine::Node* built = sender->getChildByTag(tag)) built->removeFromParent();
        engine::Ref<engine::Text> t = engine::Text::create(text, "", 20);
        t->setTag(tag);
        sender->addChild(t.get());
        return t;
    };
    auto roleName = plate(kRole, kActorNamePlateTag, "云中君");
    auto roleClan = plate(kRole, kActorClanPlateTag, "青云门");
    auto roleTitle = plate(kRole, kActorTitleTag, "");
    auto otherName = plate("Player-2", kActorNamePlateTag, "42级 路人");
    auto petLine = plate("Monster-3", kActorClanPlateTag, "路人的宠物");
    auto ownLine = plate("Monster-4", kActorClanPlateTag, "云中君的宠物");

    g_MaskPlayerName(true);
    EXPECT_TRUE(g_GetMaskName());
    EXPECT_EQ(otherName->getString(), "神秘玩家");
    EXPECT_EQ(roleName->getString(), "云中君");
    EXPECT_FALSE(roleClan->isVisible());
    EXPECT_FALSE(roleTitle->isVisible());
    EXPECT_EQ(petLine->getString(), "神秘玩家的宠物");
    EXPECT_EQ(ownLine->getString(), "云中君的宠物");

    otherName->setString("changed");
    g_MaskPlayerName(true);  // the same flag: nothing
    EXPECT_EQ(otherName->getString(), "changed");
    g_MaskPlayerName(false);
    EXPECT_EQ(otherName->getString(), "42级 路人");
    EXPECT_TRUE(roleClan->isVisible());
    EXPECT_EQ(petLine->getString(), "路人的宠物");
}

}  // namespace
