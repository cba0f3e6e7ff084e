// The actor redraw: what the first pass builds from a record, what a pass over an unchanged
// record leaves alone, the forced actions (the dead, the living marked dying, NPCs), attacks
// that stand the actor up, the facings and their depths, the mounted run, outlines, grey and
// tints, the model ids of 0, dropped items, the wings setting, the shadow switch and the
// treasure dig broken by the main role's step.
#include <gtest/gtest.h>

#include "client/activities/TreasureDig.h"
#include "client/activities/TreasureMap.h"
#include "client/frame/Layout.h"
#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/Fades.h"
#include "client/skills/ActiveWeapon.h"
#include "client/world/ActorDrawingFixture.h"
#include "client/world/ActorMounts.h"
#include "engine/node/Sprite.h"

using namespace client;

namespace {

const ActorKey kOther("Player-7");

class ActorDrawing : public worldtest::ActorDrawingFixture {
protected:
    void SetUp() override {
        ActorDrawingFixture::SetUp();
        Player_Create(kOther, 0);
    }
    // Writes the fields and redraws.
    template <class Write>
    void redraw(Write write, const ActorKey& key = kOther) {
        write(actor(key));
        Player_Update(key);
    }
};

TEST_F(ActorDrawing, TheFirstPassBuildsTheRecordAndAnUnchangedOneTouchesNothing) {
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_stand/A0");
    EXPECT_EQ(shows(kOther, kActorWeaponTag), "Role_Action/60003/60003_stand/A0");
    EXPECT_EQ(child(kOther, kActorBodyTag)->getLocalZOrder(), 4);
    EXPECT_EQ(child(kOther, kActorWeaponTag)->getLocalZOrder(), 5);
    EXPECT_FALSE(child(kOther, kActorLeftWingTag));
    engine::Node* shadow = child(kOther, kActorShadowTag);
    ASSERT_TRUE(shadow) << "res/img/shadow.png is drawn by the build";
    EXPECT_EQ(shadow->getPositionY(), -25);
    EXPECT_EQ(shadow->getLocalZOrder(), 1);

    const auto children = actor(kOther).Sender->getChildren();
    const size_t timers = Timer_GetAllInfo().size();
    Player_Update(kOther);
    EXPECT_EQ(actor(kOther).Sender->getChildren(), children);
    EXPECT_EQ(Timer_GetAllInfo().size(), timers);

    // Wings come with their ids and go with a wing id of 0; a facing written with them turns
    // the other layers as well.
    redraw([](Actor_Data& a) {
        a.L_ChiBang_Ani_ID = 40103;
        a.R_ChiBang_Ani_ID = 41103;
        a.FaceTo = 1;
    });
    EXPECT_EQ(shows(kOther, kActorLeftWingTag), "Role_Action/40103/40103_stand/A1");
    EXPECT_EQ(shows(kOther, kActorRightWingTag), "Role_Action/41103/41103_stand/A1");
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_stand/A1");
    EXPECT_EQ(shows(kOther, kActorWeaponTag), "Role_Action/60003/60003_stand/A1");
    EXPECT_EQ(child(kOther, kActorLeftWingTag)->getLocalZOrder(), 6);
    redraw([](Actor_Data& a) { a.L_ChiBang_Ani_ID = 0; });
    EXPECT_FALSE(child(kOther, kActorLeftWingTag));
    EXPECT_TRUE(child(kOther, kActorRightWingTag));
}

TEST_F(ActorDrawing, EachFacingHasItsFramesAndDepths) {
    redraw([](Actor_Data& a) { a.L_ChiBang_Ani_ID = a.R_ChiBang_Ani_ID = 40103; });
    struct Case {
        int face;
        bool mirrored;
        int weaponWithSword, weaponWithStaff, wings;
    };
    const Case cases[] = {{0, false, 5, 5, 6}, {1, false, 5, 5, 6}, {2, false, 5, 5, 3},
                          {3, false, 5, 3, 3}, {4, false, 3, 3, 3}, {5, true, 5, 3, 3},
                          {6, true, 5, 5, 3},  {7, true, 5, 5, 6}};
    for (bool sword : {true, false}) {
        ChangeWeapon_UI_Main_Skill(sword ? 10 : 11, true);
        for (const Case& c : cases) {
            redraw([&c](Actor_Data& a) {
                // Through another facing, so that every case is a change.
                a.FaceTo = (c.face + 1) % 8;
                Player_Update(a.id);
                a.FaceTo = c.face;
            });
            const std::string digit = std::to_string(c.face);
            EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_stand/A" + digit);
            engine::Node* body = child(kOther, kActorBodyTag);
            EXPECT_EQ(body->getRotationSkewY(), c.mirrored ? 180 : 0) << c.face;
            EXPECT_EQ(body->getLocalZOrder(), 4);
            EXPECT_EQ(child(kOther, kActorWeaponTag)->getLocalZOrder(),
                      sword ? c.weaponWithSword : c.weaponWithStaff)
                << c.face << " sword " << sword;
            EXPECT_EQ(child(kOther, kActorLeftWingTag)->getLocalZOrder(), c.wings) << c.face;
            EXPECT_EQ(child(kOther, kActorRightWingTag)->getLocalZOrder(), c.wings) << c.face;
        }
    }
}

TEST_F(ActorDrawing, TheDeadHoldTheirLastFrameAndTheLivingNeverDie) {
    redraw([](Actor_Data& a) { a.Attribute->HP = 0; });
    EXPECT_EQ(actor(kOther).ActionLevel, 1);
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_die/A0");
    frames(30);
    // The third and last frame, of a sheet two frames wide.
    ASSERT_TRUE(child(kOther, kActorBodyTag)) << "the die action keeps its last frame";
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(sprite(kOther, kActorBodyTag))->getTextureRect().origin,
              (engine::Vec2{0, 107}));
    frames(90);
    ASSERT_TRUE(child(kOther, kActorBodyTag));
    ASSERT_TRUE(child(kOther, kActorWeaponTag));
    // Another action written while HP stays 0 is overruled.
    engine::Node* body = child(kOther, kActorBodyTag);
    redraw([](Actor_Data& a) { a.ActionLevel = 6; });
    EXPECT_EQ(actor(kOther).ActionLevel, 1);
    EXPECT_EQ(child(kOther, kActorBodyTag), body);

    // Alive again: the die action is taken back, with a log line.
    redraw([](Actor_Data& a) { a.Attribute->HP = 10; });
    EXPECT_EQ(actor(kOther).ActionLevel, 7);
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_stand/A0");
    EXPECT_EQ(log.count("marked as dying"), 1);

    // Without HP an actor counts as alive; NPCs always stand.
    Player_Create("NPC-8", 60002, CellPos{3, 3});
    redraw([](Actor_Data& a) { a.ActionLevel = 2; }, "NPC-8");
    EXPECT_EQ(actor("NPC-8").ActionLevel, 7);
}

TEST_F(ActorDrawing, AnAttackPlaysOnceAndTheActorStandsUnlessAnotherActionCameFirst) {
    redraw([](Actor_Data& a) { a.ActionLevel = 2; });
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_fight_gongji/A0");
    EXPECT_EQ(shows(kOther, kActorWeaponTag), "Role_Action/60003/60003_fight_gongji/A0");
    frames(60);
    EXPECT_EQ(actor(kOther).ActionLevel, 7);
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_stand/A0");
    EXPECT_EQ(shows(kOther, kActorWeaponTag), "Role_Action/60003/60003_stand/A0");

    redraw([](Actor_Data& a) { a.ActionLevel = 5; });
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_magic_hengtui/A0");
    redraw([](Actor_Data& a) { a.ActionLevel = 6; });
    frames(60);
    EXPECT_EQ(actor(kOther).ActionLevel, 6);
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_run/A0");
}

TEST_F(ActorDrawing, AMountedRunShowsTheStand) {
    redraw([](Actor_Data& a) {
        a.L_ChiBang_Ani_ID = 40103;
        a.FLY_ID = 302;
    });
    redraw([](Actor_Data& a) { a.ActionLevel = 6; });
    for (int tag : {kActorBodyTag, kActorWeaponTag, kActorLeftWingTag})
        EXPECT_NE(shows(kOther, tag).find("_stand/A0"), std::string::npos) << tag;
    redraw([](Actor_Data& a) { a.FLY_ID = 0; });
    redraw([](Actor_Data& a) { a.FaceTo = 2; });
    EXPECT_EQ(shows(kOther, kActorBodyTag), "Role_Action/201002/201002_run/A2");
}

TEST_F(ActorDrawing, OutlinesGreyAndTintsGoOnTheFrameSprites) {
    struct Case {
        int mode;
        ShaderKey key;
    };
    const Case cases[] = {{7, ShaderKey::MB_Green},
                          {0, ShaderKey::Close},
                          {3, ShaderKey::MB_Blue},
                          {10, ShaderKey::MB_Gold},
                          {1, ShaderKey::MB_Red}};
    for (const Case& c : cases) {
        redraw([&c](Actor_Data& a) { a.WuQi_ShaderMode = c.mode; });
        EXPECT_TRUE(wears(sprite(kOther, kActorWeaponTag), c.key)) << c.mode;
    }
    // A mode outside 0 to 10 leaves the look as it is.
    redraw([](Actor_Data& a) { a.WuQi_ShaderMode = 11; });
    EXPECT_TRUE(wears(sprite(kOther, kActorWeaponTag), ShaderKey::MB_Red));
    // A rebuilt layer gets its outline again.
    redraw([](Actor_Data& a) {
        a.WuQi_ShaderMode = 2;
        a.FaceTo = 4;
    });
    EXPECT_TRUE(wears(sprite(kOther, kActorWeaponTag), ShaderKey::MB_Green));

    // Stunned, the body is grey whatever its mode; the buffs force the look through the copy.
    redraw([](Actor_Data& a) {
        a.Stun = 1;
        a.YiFu_ShaderMode = 1;
    });
    EXPECT_TRUE(wears(sprite(kOther, kActorBodyTag), ShaderKey::HD));
    redraw([](Actor_Data& a) {
        a.Stun = 0;
        a.Last_YiFu_ShaderMode = -99;
    });
    EXPECT_TRUE(wears(sprite(kOther, kActorBodyTag), ShaderKey::MB_Red));

    // A tint alone re-tints the same layers.
    engine::Node* body = child(kOther, kActorBodyTag);
    redraw([](Actor_Data& a) { a.Body_Color = 2; });
    EXPECT_EQ(child(kOther, kActorBodyTag), body);
    engine::Ref<engine::Node> probe = engine::Node::create();
    FUN_3D_Eff(probe.get(), 2);
    const engine::Color3B green = probe->getColor();
    ASSERT_NE(green, (engine::Color3B{255, 255, 255}));
    for (int tag : {kActorBodyTag, kActorWeaponTag})
        EXPECT_EQ(sprite(kOther, tag)->getColor(), green) << tag;
    redraw([](Actor_Data& a) { a.FaceTo = 6; });
    EXPECT_EQ(sprite(kOther, kActorBodyTag)->getColor(), green)
        << "a rebuilt layer is tinted again";
    redraw([](Actor_Data& a) { a.Body_Color = 0; });
    EXPECT_EQ(sprite(kOther, kActorBodyTag)->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(ActorDrawing, IdsOfZeroItemsAndMissingActorsAndTheSwitches) {
    engine::Node* body = child(kOther, kActorBodyTag);
    redraw([](Actor_Data& a) {
        a.WuQi_Ani_ID = 0;
        a.YiFu_Ani_ID = 0;
    });
    EXPECT_FALSE(child(kOther, kActorWeaponTag));
    EXPECT_EQ(child(kOther, kActorBodyTag), body) << "a body id of 0 keeps the body";
    // A model without frames draws no layer and the pass goes on.
    redraw([](Actor_Data& a) { a.WuQi_Ani_ID = 123; });
    EXPECT_FALSE(child(kOther, kActorWeaponTag));
    EXPECT_EQ(actor(kOther).Last_WuQi_Ani_ID, 123);

    Player_Create("Item-9", 9399999, CellPos{2, 2});
    const size_t itemChildren = actor("Item-9").Sender->getChildrenCount();
    redraw([](Actor_Data& a) { a.YiFu_Ani_ID = 201002; }, "Item-9");
    EXPECT_EQ(actor("Item-9").Sender->getChildrenCount(), itemChildren);
    Player_Update(ActorKey("Player-404"));  // nobody: nothing

    // The wings setting hides other players' wings, never the main role's.
    bool wings = false;
    worldHudHooks().showOtherWings = [&wings] { return wings; };
    Actor_Data main;
    main.Sender = engine::Node::create();
    Player_AddPlayer("Player-1", main, true);
    for (const ActorKey& key : {kOther, ActorKey("Player-1")}) {
        redraw([](Actor_Data& r) { r.L_ChiBang_Ani_ID = r.R_ChiBang_Ani_ID = 40103; }, key);
    }
    EXPECT_FALSE(child(kOther, kActorLeftWingTag)->isVisible());
    EXPECT_FALSE(child(kOther, kActorRightWingTag)->isVisible());
    EXPECT_TRUE(child("Player-1", kActorLeftWingTag)->isVisible());
    wings = true;
    Player_Update(kOther);
    EXPECT_TRUE(child(kOther, kActorLeftWingTag)->isVisible());

    // The shadow switch of the developer pad.
    Render_Move_Ani_High = true;
    Player_Update(kOther);
    EXPECT_FALSE(child(kOther, kActorShadowTag));
    Render_Move_Ani_High = false;
    Player_Update(kOther);
    EXPECT_TRUE(child(kOther, kActorShadowTag));

    // Only the main role's step breaks a running treasure dig.
    ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/treasure_dig.json"), 1);
    ASSERT_TRUE(UI_Begin_WaBao(kOrdinaryMap, 1));
    redraw([](Actor_Data& a) { a.FaceTo = 3; });
    EXPECT_FALSE(digBreakFlag());
    redraw([](Actor_Data& a) { a.FaceTo = 3; }, "Player-1");
    EXPECT_TRUE(digBreakFlag());
    CloseUI_Begin_WaBao();
}

}  // namespace
