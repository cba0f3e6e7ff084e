// The name-plate screen and the performance page: working copies, what OK and cancel keep,
// the plates of actors in the scene, the choices that every building applies and saves again,
// the locked switches and force move.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/Settings.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/TapInput.h"
#include "AutoFightScreensFixture.h"
#include "engine/storage/KeyValueStore.h"

using namespace client;

namespace {

// Both pages save their choices under keys that begin with the account name, so each test runs as
// account "u46" with a main role in the world. The particle level, the force-move switch and the
// two pages' state live outside the fixture, which is why TearDown has to put them back by hand.
class SettingsPagesTest : public testsupport::AutoFightScreensFixture {
protected:
    SettingsPagesTest() : AutoFightScreensFixture("play_info_set.json") {}
    void SetUp() override {
        AutoFightScreensFixture::SetUp();
        // A failed ASSERT in SetUp makes gtest skip the test body but still run TearDown, so the
        // resets there must also work after a partial setup.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/capability_set.json"), 1);
        ASSERT_TRUE(loadSysMsgTable());
        // This must be set before a page opens or loads, because the name becomes the "u46_"
        // prefix of the stored keys.
        engine::keyValueStore().setString("account", "u46");
        Actor_Data role;
        // A pet belongs to the main role when its MasterName equals this name; the name-plate test
        // relies on that match to tell the two pets apart.
        role.Name = "主角";
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    void TearDown() override {
        resetPlayInfoSet();
        resetCapabilitySet();
        // Tests leave other values behind, for example level 0 after the low particle button, so
        // both are set to fixed values for whichever test runs next.
        Particle_SetLevel(2);
        game_SetForceMove(true);
        AutoFightScreensFixture::TearDown();
    }
    // The builders return a detached root, and at() searches the scene, so a page must be attached
    // before its tags can be found. Null passes through, which lets ASSERT_TRUE(open(...)) catch a
    // builder that refused.
    engine::Node* open(engine::Node* root) {
        if (root) scene->addChild(root);
        return root;
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(scene, tag); }
    // A tick is a child node put on the box, so one child means ticked. The box must be in the
    // scene, because the result of at() is used without a null check.
    bool ticked(int tag) const { return at(tag)->getChildrenCount() == 1; }
    static std::string stored(const std::string& key) { return engine::keyValueStore().getString(key); }
    // Registers an actor whose node carries children tagged 7, 8 and 18, the layers a name-plate
    // change may show or hide. The returned reference points at the registered entry, not at the
    // local one.
    static Actor_Data& addActor(int64_t tmpId, int type, const std::string& master = "") {
        Actor_Data a;
        a.Type = type;
        a.MasterName = master;
        a.Sender = engine::Node::create();
        for (int layer : {7, 8, 18}) {
            engine::Ref<engine::Node> child = engine::Node::create();
            a.Sender->addChild(child.get(), 0, layer);
        }
        Player_AddPlayer(playerActorKey(tmpId), a, false);
        return *Player_GetPlayers(playerActorKey(tmpId));
    }
    static bool layerShown(const Actor_Data& a, int layer) { return a.Sender->getChildByTag(layer)->isVisible(); }
};

TEST_F(SettingsPagesTest, NamePlateOkTakesTheWorkingCopyAppliesItAndSavesAllFiveKeys) {
    using namespace playinfoset;
    Actor_Data& player = addActor(2, 1);
    // Type 3 with a master name makes a pet. The two pets differ only in their master, so a
    // different result for them can only come from the ownership check.
    Actor_Data& pet = addActor(3, 3, "路人");
    Actor_Data& ownPet = addActor(4, 3, "主角");
    ASSERT_TRUE(open(UI_PlayInfoSet()));
    EXPECT_EQ(UI_PlayInfoSet(), nullptr) << "a second opening shows nothing";
    for (int box : {kBasicInfo, kClanInfo, kPetOwner, kPetInfo, kTitle}) EXPECT_TRUE(ticked(box)) << box;

    // Basic info and pet info end up off. The title is tapped twice and returns to on, which shows
    // that a tap inverts the working copy instead of only clearing it.
    tapOn(kBasicInfo);
    tapOn(kPetInfo);
    tapOn(kTitle);
    tapOn(kTitle);
    EXPECT_FALSE(ticked(kBasicInfo));
    EXPECT_TRUE(ticked(kTitle));
    EXPECT_TRUE(g_GetPlayInfoSetings().basicInfo) << "only the working copy changed";
    tapOn(kOk);
    EXPECT_FALSE(GetVisibleUI_PlayInfoSet());
    const PlayInfoSetings f = g_GetPlayInfoSetings();
    EXPECT_FALSE(f.basicInfo);
    EXPECT_FALSE(f.petInfo);
    EXPECT_TRUE(f.playerTitle);
    // The actors were registered before the page opened, so OK must walk the actors already in the
    // scene and not just affect later ones. Layer 8 goes, while layer 7 stays because its flags
    // were left on.
    EXPECT_FALSE(layerShown(player, 8));
    EXPECT_TRUE(layerShown(player, 7));
    EXPECT_FALSE(layerShown(pet, 8));
    EXPECT_TRUE(layerShown(pet, 7));
    EXPECT_TRUE(layerShown(ownPet, 8)) << "the main role's own pet is not another's";
    // Flags are stored as the words "true" and "false". The key names don't follow the field
    // names: clanInfo is saved under bJiaZuInfo, so renaming a field must not change its key.
    EXPECT_EQ(stored("u46_BasicSet_bBasicInfo"), "false");
    EXPECT_EQ(stored("u46_BasicSet_bJiaZuInfo"), "true") << "unchanged keys are written too";
    EXPECT_EQ(stored("u46_BasicSet_bPetBelong"), "true");
    EXPECT_EQ(stored("u46_BasicSet_bPetInfo"), "false");
    EXPECT_EQ(stored("u46_BasicSet_bPlayerTitle"), "true");
}

TEST_F(SettingsPagesTest, NamePlateCancelKeepsTheFlagsAndTheNextOpeningShowsThem) {
    using namespace playinfoset;
    open(UI_PlayInfoSet());
    tapOn(kClanInfo);
    tapOn(kCancel);
    EXPECT_FALSE(GetVisibleUI_PlayInfoSet());
    // Cancel drops the working copy altogether, so the next opening has to start again from the
    // saved flags.
    EXPECT_FALSE(playInfoWorkingCopy());
    EXPECT_TRUE(g_GetPlayInfoSetings().clanInfo);
    // An empty string is what the store gives for a key that was not written, so this proves that
    // cancel saved nothing.
    EXPECT_EQ(stored("u46_BasicSet_bJiaZuInfo"), "");
    open(UI_PlayInfoSet());
    EXPECT_TRUE(ticked(kClanInfo));
}

TEST_F(SettingsPagesTest, EveryBuildingOfThePageAppliesAndSavesBothChoicesAgain) {
    using namespace capabilityset;
    ASSERT_TRUE(open(UI_CapabilitySet()));
    EXPECT_EQ(UI_CapabilitySet(), nullptr);
    // No button has been tapped yet: building the page is enough to write both keys and to apply
    // them. Choice 2 becomes a cap of 15 actors and quality 1 becomes particle level 1.
    EXPECT_EQ(stored("u46_CapabilitySet_MaxCount_Player"), "2");
    EXPECT_EQ(stored("u46_CapabilitySet_EffectQuality"), "1");
    EXPECT_EQ(Player_GetMaxCount(), 15);
    EXPECT_EQ(Particle_GetLevel(), 1);
    // The GH shader marks the buttons that are not chosen, so the chosen one is the one without
    // it.
    EXPECT_FALSE(wears(at(kPlayers15), ShaderKey::GH));
    EXPECT_TRUE(wears(at(kPlayers5), ShaderKey::GH));
    for (int tag : kGreyed) EXPECT_TRUE(wears(at(tag), ShaderKey::GH)) << tag;

    tapOn(kPlayers25);
    tapOn(kParticleLow);
    // The stored value is the index of the choice, not the cap: the 25 button saves "3" and sets
    // the cap to 25.
    EXPECT_EQ(Player_GetMaxCount(), 25);
    EXPECT_EQ(Particle_GetLevel(), 0);
    EXPECT_EQ(stored("u46_CapabilitySet_MaxCount_Player"), "3");
    EXPECT_EQ(stored("u46_CapabilitySet_EffectQuality"), "0");
    EXPECT_TRUE(wears(at(kPlayers15), ShaderKey::GH));
    EXPECT_FALSE(wears(at(kPlayers25), ShaderKey::GH));

    // The chosen button again does nothing; a new building saves both again.
    engine::keyValueStore().setString("u46_CapabilitySet_MaxCount_Player", "");
    // The key was blanked just before, so any save would show up here. It stays empty because the
    // handler does nothing when the choice is already current.
    tapOn(kPlayers25);
    EXPECT_EQ(stored("u46_CapabilitySet_MaxCount_Player"), "");
    CloseUI_CapabilitySet();
    open(UI_CapabilitySet());
    // The choice is still 3 in memory although its key was blanked, and rebuilding the page writes
    // it back.
    EXPECT_EQ(stored("u46_CapabilitySet_MaxCount_Player"), "3");
}

TEST_F(SettingsPagesTest, TheLockedSwitchesOnlyTellWhyAndForceMoveFlipsAndSaves) {
    using namespace capabilityset;
    g_InitCapabilitySet();
    EXPECT_FALSE(game_GetForceMove()) << "off after login unless stored";
    open(UI_CapabilitySet());
    // Positions are taken before any tap, so the checks below compare against the layout's own
    // values and survive a change of layout.
    const float forceX = at(kForceMoveKnob)->getPositionX();
    const float sceneX = at(kSceneEffectsKnob)->getPositionX();
    tapOn(kSceneEffects);
    tapOn(kWeather);
    tapOn(kHighRes);
    std::vector<int> ids;
    for (const auto& m : sysMsgQueue(2)) ids.push_back(m.nMsgId);
    // The order follows the taps. Scene effects and weather share one message, so its id appears
    // twice before the high-resolution one.
    EXPECT_EQ(ids, (std::vector<int>{kSceneEffectsMsg, kSceneEffectsMsg, kHighResMsg}));
    EXPECT_FLOAT_EQ(at(kSceneEffectsKnob)->getPositionX(), sceneX);

    tapOn(kForceMove);
    EXPECT_TRUE(game_GetForceMove());
    EXPECT_TRUE(capabilitySettings().forceMove);
    // Turning force move on shifts its knob left, and turning it off returns it to the start. The
    // music switch of the settings screen works the other way round and goes left when turned off.
    EXPECT_FLOAT_EQ(at(kForceMoveKnob)->getPositionX(), forceX - kKnobShift);
    EXPECT_EQ(stored("u46_CapabilitySet_TouchSreen"), "true");
    tapOn(kForceMove);
    EXPECT_FALSE(game_GetForceMove());
    EXPECT_FLOAT_EQ(at(kForceMoveKnob)->getPositionX(), forceX);
    EXPECT_EQ(stored("u46_CapabilitySet_TouchSreen"), "false");
}

TEST_F(SettingsPagesTest, StoredChoicesOutsideTheirRangesFallBackWhereTheyAreApplied) {
    auto& store = engine::keyValueStore();
    store.setString("u46_CapabilitySet_MaxCount_Player", "7");
    store.setString("u46_CapabilitySet_EffectQuality", "5");
    // Level 1 is neither the fixture's usual 2 nor the stored 5, so finding 1 after the load shows
    // that the level was left alone and not clamped or reset.
    Particle_SetLevel(1);
    g_InitCapabilitySet();
    // The load keeps the raw number. Only the code that applies it falls back, so other readers of
    // the setting must expect values out of range.
    EXPECT_EQ(capabilitySettings().playersChoice, 7);
    EXPECT_EQ(Player_GetMaxCount(), 15) << "another number caps at 15";
    EXPECT_EQ(Particle_GetLevel(), 1) << "a level outside 0..2 leaves it unchanged";
    open(UI_CapabilitySet());
    EXPECT_FALSE(wears(at(capabilityset::kPlayers15), ShaderKey::GH));
    EXPECT_FALSE(wears(at(capabilityset::kParticleHigh), ShaderKey::GH));
    // Building the page treats the stored 5 differently from the load: it marks the high button as
    // chosen and sets level 2, where the load had left level 1 in place.
    EXPECT_EQ(Particle_GetLevel(), 2);
}

}  // namespace
