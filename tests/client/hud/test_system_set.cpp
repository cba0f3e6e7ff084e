// The settings screen over its three pages: which tab and buttons an opening shows, the five
// display switches saving and applying their flags, the close sending the auto-fight record,
// the exit question, the login load of every key, and the boss-map rule.
#include <gtest/gtest.h>

#include <string>

#include "about_fight.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/Weather.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Storage.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoState.h"
#include "client/hud/BasicSetting.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/Settings.h"
#include "client/hud/SystemSet.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "AutoFightScreensFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

using namespace client;
using namespace client::systemset;

namespace {

const int kRecord = make_cmd(7, 20);
// How far a knob moves left when its switch goes off: an off knob stands at its on position minus
// 65.
constexpr float kShift = 65;

// The settings screen builds the auto-fight and performance pages inside itself and can open the
// name-plate and exit screens, so their layouts are loaded as well. Its flags, the platform and
// the full-screen mode are global, and TearDown returns them to fixed values before the base
// fixture is torn down.
class SystemSetTest : public testsupport::AutoFightScreensFixture {
protected:
    SystemSetTest() : AutoFightScreensFixture("system_set.json") {}
    void SetUp() override {
        AutoFightScreensFixture::SetUp();
        for (const char* file : {"autofight_panel.json", "pickup_set.json", "capability_set.json",
                                 "play_info_set.json", "exit_tips.json", "gift_code.json"}) {
            ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0)
                << file;
        }
        ASSERT_TRUE(loadSysMsgTable());
        engine::keyValueStore().setString("account", "u46");
        // The gift-code button depends on the platform, so the tests start from the one that shows
        // it.
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadSettingsModule();
        Actor_Data role;
        role.Name = "主角";
        Player_AddPlayer(playerActorKey(1), role, true);
        // Drops whatever the setup itself called, so that calls().back() reflects what a test did.
        audio().clearCalls();
    }
    void TearDown() override {
        resetSystemSet();
        resetPlayInfoSet();
        resetCapabilitySet();
        resetAutoFightPanels();
        resetSettingsModule();
        SpanService = false;
        Game_IOS_DEBUG = false;
        Game_SDK.clear();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        Cls_FULLSCREEN_UI_OPEN_MODE();
        AutoFightScreensFixture::TearDown();
    }
    // The cast to a reference throws if another audio backend is installed, so a wrong setup fails
    // at once.
    static engine::NullAudio& audio() { return dynamic_cast<engine::NullAudio&>(engine::audio()); }
    // Returns null when the screen is already open, in which case nothing is added to the scene.
    engine::Node* open(int tab = 1) {
        engine::Node* root = UI_SystemSet2(tab);
        if (root) scene->addChild(root);
        return root;
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(scene, tag); }
    // A missing node and a hidden one both count as not shown, so a false result does not prove
    // that the node exists.
    bool shown(int tag) const {
        engine::Node* n = at(tag);
        return n && n->isVisible();
    }
    float knobX(int tag) const { return at(tag)->getPositionX(); }
    static std::string stored(const std::string& key) { return engine::keyValueStore().getString(key); }
    // Hands a record straight to the handler, as if the server had sent it. The health line of 30
    // is the value the close test later looks for in the record sent back.
    static void receiveRecord() {
        netData::stAutoKillMonster m;
        m.set_dwautopickup(static_cast<int32_t>(1u << 17));
        m.set_roleaddhp(30);
        m.set_dwinstantaddid(static_cast<int32_t>(kDefaultInstantPotion));
        CallBack_7_20(m);
    }
    // Another player with its wings, buff and plate layers.
    static Actor_Data& addPlayer(int64_t tmpId, int type = 1, const std::string& master = "") {
        Actor_Data a;
        a.Type = type;
        a.MasterName = master;
        a.Sender = engine::Node::create();
        // Tags 1 to 25 cover each layer the tests look at, such as 3, 11 and 24. layerShown has no
        // null check, so a layer missing here would crash instead of failing a test.
        for (int layer = 1; layer <= 25; ++layer) {
            engine::Ref<engine::Node> child = engine::Node::create();
            a.Sender->addChild(child.get(), 0, layer);
        }
        Player_AddPlayer(playerActorKey(tmpId), a, false);
        return *Player_GetPlayers(playerActorKey(tmpId));
    }
    static bool layerShown(const Actor_Data& a, int layer) { return a.Sender->getChildByTag(layer)->isVisible(); }
};

TEST_F(SystemSetTest, EachTabShowsItsPageAndEveryOpeningBuildsBothPages) {
    struct Case {
        int asked, tab;
    };
    // The last case asks for tab 0, which is not a page, and gets tab 1.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}}) {
        ASSERT_TRUE(open(c.asked)) << c.asked;
        EXPECT_EQ(systemSetTab(), c.tab);
        EXPECT_EQ(GetVisibleUI_AutoFightSet2(), c.tab == 2) << "both pages exist whatever the tab";
        EXPECT_EQ(GetVisibleUI_CapabilitySet(), c.tab == 3);
        for (int tag : {kBasicPanel, kGiftCode, kExit, kNamePlates}) EXPECT_EQ(shown(tag), c.tab == 1) << tag;
        // The switches of the first page must also stop taking touches when another tab is shown,
        // not merely disappear.
        EXPECT_EQ(dynamic_cast<engine::Widget*>(at(kMusic))->isTouchEnabled(), c.tab == 1);
        engine::Node* container = at(kPageContainer);
        // The count stays 2 on each tab because a page that is not shown is hidden, not removed.
        EXPECT_EQ(container->getChildrenCount(), 2u);
        EXPECT_TRUE(Get_FULLSCREEN_UI_OPEN_MODE());
        EXPECT_EQ(UI_SystemSet2(c.asked), nullptr) << "a second opening shows nothing";
        // The screen must be closed before the next case, since opening it while it is open
        // returns null and the ASSERT would end the test.
        CloseUI_SystemSet2();
        EXPECT_FALSE(GetVisibleUI_AutoFightSet2());
        EXPECT_FALSE(GetVisibleUI_CapabilitySet());
        EXPECT_FALSE(Get_FULLSCREEN_UI_OPEN_MODE());
    }
    // Tabs switch by their buttons and only show and hide the pages.
    open(1);
    // kTabs counts from 0 while tab numbers count from 1, so kTabs[2] is tab 3.
    tapOn(kTabs[2]);
    EXPECT_EQ(systemSetTab(), 3);
    EXPECT_TRUE(GetVisibleUI_CapabilitySet());
    EXPECT_FALSE(shown(kBasicPanel));
    EXPECT_TRUE(wears(at(kTabs[1]), ShaderKey::GH));
    EXPECT_FALSE(wears(at(kTabs[2]), ShaderKey::GH));
    EXPECT_FALSE(wears(at(kTabLooks[2]), ShaderKey::GH));
}

TEST_F(SystemSetTest, RunningAutoFightForcesTheAutoFightTabAndCrossServerModeDropsIt) {
    AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    open(1);
    // Tab 1 was asked for, but running auto-fight overrides the request.
    EXPECT_EQ(systemSetTab(), 2);
    EXPECT_TRUE(shown(kTabs[1]));
    CloseUI_SystemSet2();

    SpanService = true;
    open(2);
    // Tab 2 is asked for outright and auto-fight was started above, yet tab 1 opens: the
    // cross-server rule is the stronger one.
    EXPECT_EQ(systemSetTab(), 1) << "cross-server mode forces tab 1";
    EXPECT_FALSE(shown(kTabs[1]));
    // The third tab moves into the place of the hidden second one, so no gap is left.
    EXPECT_FLOAT_EQ(at(kTabs[2])->getPositionX(), at(kTabs[1])->getPositionX());
    AutoFight();
}

TEST_F(SystemSetTest, TheGiftCodeButtonIsNeverShownOnIosNorInReviewMode) {
    struct Case {
        engine::TargetPlatform platform;
        bool review;
        bool shown;
    };
    // The button needs both conditions: a platform that is not iOS and review mode off. The last
    // case shows that review mode hides it on Android too.
    for (const Case c : {Case{engine::TargetPlatform::Android, false, true},
                         Case{engine::TargetPlatform::IPhone, false, false},
                         Case{engine::TargetPlatform::IPad, false, false},
                         Case{engine::TargetPlatform::Android, true, false}}) {
        engine::setTargetPlatform(c.platform);
        Game_IOS_DEBUG = c.review;
        // Opening on tab 2 and then switching to tab 1 makes the tab switch itself show the page's
        // buttons, so the rule must hold there and not only at opening.
        open(2);
        tapOn(kTabs[0]);
        EXPECT_EQ(shown(kGiftCode), c.shown);
        EXPECT_TRUE(shown(kExit));
        CloseUI_SystemSet2();
    }
}

TEST_F(SystemSetTest, ASwitchMovesItsKnobInvertsItsFlagAppliesItAndSavesItInItsScope) {
    Actor_Data& other = addPlayer(2);
    open(1);
    const float musicOn = knobX(kMusicKnob);
    tapOn(kMusic);
    EXPECT_FALSE(basicSetings().music);
    EXPECT_FLOAT_EQ(knobX(kMusicKnob), musicOn - kShift);
    // Music is paused and resumed, not stopped, so the track can go on from where it was.
    EXPECT_EQ(audio().calls().back(), "pauseMusic");
    EXPECT_EQ(stored("u46_BasicSet_Music"), "false");
    tapOn(kMusic);
    EXPECT_FLOAT_EQ(knobX(kMusicKnob), musicOn);
    EXPECT_EQ(audio().calls().back(), "resumeMusic");
    EXPECT_EQ(stored("u46_BasicSet_Music"), "true");

    tapOn(kWings);
    // One switch covers several layers: wings hide 11 and 19, and effects hide 4 and 15.
    EXPECT_FALSE(layerShown(other, 11));
    EXPECT_FALSE(layerShown(other, 19));
    EXPECT_EQ(stored("u46_BasicSet_Wings"), "false");
    tapOn(kEffects);
    EXPECT_FALSE(layerShown(other, 15));
    EXPECT_FALSE(layerShown(other, 4));
    // This key has no account prefix, unlike the other four switches, so each account on the
    // device shares it.
    EXPECT_EQ(stored("BasicSet_SpecialEffects"), "false") << "one choice per device";
    tapOn(kSound);
    EXPECT_EQ(stored("u46_BasicSet_SoundEffect"), "false");
    tapOn(kPlayers);
    // Hiding players hides the whole actor node, whereas wings and effects hide only single layers
    // of it.
    EXPECT_FALSE(other.Sender->isVisible());
    EXPECT_EQ(stored("u46_BasicSet_ShowPlayer"), "false");
    EXPECT_FALSE(g_GetBasicSetings().showPlayer);

    // A knob takes the touch and does nothing; the next opening starts the off knobs left.
    tapOn(kWingsKnob);
    EXPECT_FALSE(basicSetings().wings);
    // The rebuilt screen starts from the layout's on positions, so the builder has to shift the
    // knob of each flag that is off. Without that, wings would look on while the flag is false.
    const float wingsOff = knobX(kWingsKnob);
    CloseUI_SystemSet2();
    open(1);
    EXPECT_FLOAT_EQ(knobX(kWingsKnob), wingsOff);
    EXPECT_FLOAT_EQ(knobX(kMusicKnob), musicOn);
}

TEST_F(SystemSetTest, EveryCloseSendsTheRecordOnceOneHasArrivedAndLeavesTheOtherScreensOpen) {
    open(1);
    CloseUI_SystemSet2();
    // Until a record has arrived there is nothing from the server to send back, so closing stays
    // silent.
    EXPECT_EQ(socket.count(kRecord), 0) << "nothing before the first 7-20";

    receiveRecord();
    open(1);
    tapOn(kNamePlates);
    ASSERT_TRUE(GetVisibleUI_PlayInfoSet());
    tapOn(kClose);
    EXPECT_EQ(socket.count(kRecord), 1) << "tab 2 never shown, nothing changed";
    // The health line is the one received, so a close without edits returns the same value and
    // doesn't overwrite it with a default.
    EXPECT_EQ(socket.last<netData::stAutoKillMonster>(kRecord).roleaddhp(), 30);
    EXPECT_FALSE(GetVisibleUI_SystemSet2());
    EXPECT_TRUE(GetVisibleUI_PlayInfoSet()) << "the name-plate screen stays";
    // Closing twice is harmless: the count stays at 1 because the second call finds no open
    // screen.
    CloseUI_SystemSet2();
    EXPECT_EQ(socket.count(kRecord), 1) << "a closed screen sends nothing";
}

TEST_F(SystemSetTest, ExitGoesThroughTheChannelOrAsksFirst) {
    // The question is pushed onto the game scene's top layer.
    native::GameDirector::getInstance().run_game_scene();
    // The fixture's scene is swapped for the running one, because at() and tapOn search this scene
    // and the question is added to the running scene.
    scene = engine::Ref<engine::Scene>(dynamic_cast<engine::Scene*>(engine::Director::instance().runningScene()));
    open(1);
    tapOn(kExit);
    auto* text = dynamic_cast<engine::Text*>(at(exittips::kText));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), kExitQuestion);
    tapOn(exittips::kCancel);
    // Cancel removes the question and leaves the game running; only OK ends the director.
    EXPECT_FALSE(at(exittips::kText));
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    tapOn(kExit);
    tapOn(exittips::kOk);
    EXPECT_TRUE(engine::Director::instance().hasEnded());

    // With this channel the button skips the question, so no text node may appear.
    Game_SDK = kExitSdk;
    tapOn(kExit);
    EXPECT_FALSE(at(exittips::kText)) << "易接 hands the exit to its SDK";
    CloseUI_SystemSet2();
    // This test alone starts the game scene, so it resets the game director itself.
    native::GameDirector::getInstance().reset();
}

TEST_F(SystemSetTest, TheLoginLoadTurnsOffWhatWasStoredOffAndNeverTurnsAnythingOn) {
    auto& store = engine::keyValueStore();
    // The single load call below reads the keys of the basic, name-plate and performance settings;
    // the first three keys are basic flags and the last belongs to the name plates.
    for (const char* key : {"BasicSet_Music", "BasicSet_Wings", "BasicSet_ShowPet", "BasicSet_bPetInfo"})
        store.setString(std::string("u46_") + key, "false");
    store.setString("u46_BasicSet_SpecialEffects", "false");  // account scope: not this flag's
    // Only the exact word "false" turns a flag off, so "off" leaves sound on.
    store.setString("u46_BasicSet_SoundEffect", "off");
    store.setString("u46_CapabilitySet_MaxCount_Player", "3");
    store.setString("u46_CapabilitySet_EffectQuality", "x");
    store.setString("u46_CapabilitySet_TouchSreen", "true");
    // Nothing is stored for this flag, and it must still be off after the load: the load clears
    // flags but does not reset them to their defaults.
    basicSetings().showPlayer = false;  // turned off earlier in the run
    g_InitBasicSeting();
    const BasicSetings f = g_GetBasicSetings();
    EXPECT_FALSE(f.music);
    EXPECT_TRUE(f.soundEffect);
    EXPECT_FALSE(f.wings);
    EXPECT_TRUE(f.specialEffects);
    EXPECT_FALSE(f.showPlayer);
    EXPECT_FALSE(f.showPet);
    EXPECT_TRUE(f.monsters);
    EXPECT_EQ(audio().calls().back(), "pauseMusic");
    EXPECT_FALSE(g_GetPlayInfoSetings().petInfo);
    EXPECT_TRUE(g_GetPlayInfoSetings().basicInfo);
    EXPECT_EQ(capabilitySettings().playersChoice, 3);
    EXPECT_EQ(Player_GetMaxCount(), 25);
    EXPECT_EQ(capabilitySettings().particleLevel, 1) << "not a number: unchanged";
    EXPECT_TRUE(capabilitySettings().forceMove);
    // This flag and the weather flag start differently. With nothing stored, scene effects stay on
    // while weather stays off.
    EXPECT_TRUE(capabilitySettings().sceneEffects);
    EXPECT_FALSE(Able_Weather_Eff) << "only a stored \"true\" turns weather on";
}

TEST_F(SystemSetTest, CrowdedBossMapsHideOtherPlayersWingsAndPetsUntilLeft) {
    // Two maps are enough: 4645 carries the special mark 45 that makes it a boss map, and 1004 has
    // no mark. The table must be loaded before Boss_optimize is called.
    writeTable("mydb_mapinfo_tbl", R"({"1004": {"Botting": 1}, "4645": {"nSpecialMark": 45}})");
    ASSERT_TRUE(loadMapInfoTable());
    Actor_Data& first = addPlayer(2);
    Actor_Data& pet = addPlayer(3, 3, "路人");
    Actor_Data& ownPet = addPlayer(4, 3, "主角");
    Boss_optimize(4645);
    EXPECT_TRUE(onBossMap());
    // Two pets are in the scene as well, and wings are still on, so pets don't count towards the
    // crowd.
    EXPECT_TRUE(g_GetBasicSetings().wings) << "the main role and one other player";
    // A third player tips the scale: two leave everything shown, three hide wings and pets. The
    // check runs only when Boss_optimize is called, hence the second call.
    addPlayer(5);
    Boss_optimize(4645);
    EXPECT_FALSE(g_GetBasicSetings().wings);
    EXPECT_FALSE(g_GetBasicSetings().showPet);
    EXPECT_FALSE(layerShown(first, 11));
    EXPECT_FALSE(layerShown(pet, 3));
    EXPECT_TRUE(layerShown(pet, 24)) << "a hidden pet keeps its shadow";
    // The main role's own pet is exempt, just as it is for the name plates.
    EXPECT_TRUE(layerShown(ownPet, 3));
    // The flags change in memory only, so the player's stored choices survive the visit to the
    // boss map.
    EXPECT_EQ(stored("u46_BasicSet_Wings"), "") << "nothing is saved";

    // Stored while the boss map is active, to show that leaving it does not consult this key for
    // pets.
    engine::keyValueStore().setString("u46_BasicSet_ShowPet", "false");
    Boss_optimize(1004);
    EXPECT_FALSE(onBossMap());
    EXPECT_TRUE(g_GetBasicSetings().wings);
    EXPECT_TRUE(g_GetBasicSetings().showPet) << "pets come back whatever was stored";
    EXPECT_TRUE(layerShown(first, 11));
    EXPECT_TRUE(layerShown(pet, 3));

    // The flag in memory is still on at this point. That it ends up off shows that leaving reads
    // wings from the store and does not restore the value held before entering.
    engine::keyValueStore().setString("u46_BasicSet_Wings", "false");
    Boss_optimize(4645);
    Boss_optimize(1004);
    EXPECT_FALSE(g_GetBasicSetings().wings) << "the stored choice comes back";
}

}  // namespace
