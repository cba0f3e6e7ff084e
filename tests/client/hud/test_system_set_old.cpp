// The two older settings modules, each requested in a fresh client state: what their screens
// hold, what SystemSet's close sends, and the handlers they bind over the live ones.
#include <gtest/gtest.h>

#include <string>

#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFightOld.h"
#include "client/hud/AutoState.h"
#include "client/hud/Register.h"
#include "client/hud/SystemSetOld.h"
#include "AutoFightScreensFixture.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace client::oldset;

namespace {

const int kRecord = make_cmd(7, 20);
using namespace testsupport::pickup;

// Requesting an old module replaces handlers that registerHud bound, so the HUD is registered
// first and each test then requires only the module it examines. Both older modules keep their own
// state, which TearDown resets.
class OldSettingsTest : public testsupport::AutoFightScreensFixture {
protected:
    OldSettingsTest() : AutoFightScreensFixture("system_set_old.json") {}
    void SetUp() override {
        AutoFightScreensFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/autofight_old.json"), 1);
        registerHud();
        defineClientModules();
    }
    void TearDown() override {
        resetOldSettings();
        resetOldAutoFight();
        AutoFightScreensFixture::TearDown();
    }
    engine::Node* open(engine::Node* root) {
        if (root) scene->addChild(root);
        return root;
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(scene, tag); }
    bool ticked(int tag) const { return at(tag)->getChildrenCount() == 1; }
};

TEST_F(OldSettingsTest, RequestingSystemSetBindsItsHandlerAndFilterOverTheLiveOnes) {
    ASSERT_TRUE(require(kOldSystemSetModule));
    ASSERT_TRUE(oldSystemSetModuleLoaded());
    netData::stAutoKillMonster m;
    // Switches 1, 7, 8 and 9 are set and the minimum order is 5, with no colour bit. The unset
    // equipment switch reads 0, but a missing colour keeps its former value 1 instead of becoming
    // 0.
    m.set_dwautopickup(static_cast<int32_t>(sw(1) | sw(7) | sw(8) | sw(9) | order(5)));
    m.set_roleaddhp(40);
    m.set_dwinstantaddid(1100201);
    // The call goes to whichever handler was bound last, here the old module's. It fills its own
    // switches and the shared auto-fight settings, but not the live handler's mark that a record
    // arrived.
    CallBack_7_20(m);
    PickupSwitches& own = oldSystemSetSwitches();
    EXPECT_EQ(own[Auto_YP], 1);
    EXPECT_EQ(own[Auto_ZB], 0);
    EXPECT_EQ(own[Equip_LV_NUM], 5);
    EXPECT_EQ(own[Equip_Color_NUM], 1) << "no colour bit: unchanged";
    EXPECT_EQ(autoFightSettings().addBloodLine, 40) << "the record still reaches the settings";
    EXPECT_FALSE(autoFightRecordReceived()) << "the live handler did not run";
    EXPECT_TRUE(g_can_collect(kPotion));
    EXPECT_FALSE(g_can_collect(kScroll));
    // Changing the module's own switch is enough to let the scroll through, with no new record and
    // no screen open.
    own[Auto_QT] = 1;
    EXPECT_TRUE(g_can_collect(kScroll)) << "its own switches decide";
}

TEST_F(OldSettingsTest, SystemSetEditsAllTwelveSettingsAndItsCloseSendsThemPacked) {
    ASSERT_TRUE(require(kOldSystemSetModule));
    // This value is not edited on the screen, so finding 35 in the sent record shows that the
    // close packs the shared settings together with the switches.
    autoFightSettings().addMagicLine = 35;
    ASSERT_TRUE(open(UI_SystemSet()));
    EXPECT_TRUE(GetVisibleUI_AutoFightSet()) << "the older auto-fight page is inside";
    EXPECT_FALSE(at(kPickupPage)->isVisible());
    // The chosen tab is at full opacity and the other is dimmed, so both must change on a switch.
    EXPECT_EQ(at(kAutoFightTab)->getOpacity(), 255);
    EXPECT_EQ(at(kPickupTab)->getOpacity(), kDimmed);
    tapOn(kPickupTab);
    EXPECT_TRUE(at(kPickupPage)->isVisible());
    EXPECT_EQ(at(kAutoFightTab)->getOpacity(), kDimmed);
    EXPECT_TRUE(ticked(kChecks[0]));
    EXPECT_FALSE(ticked(kChecks[7]));

    tapOn(kChecks[1]);   // equipment off
    tapOn(kChecks[9]);   // colour filter on
    tapOn(kColourList);
    // chooseOldSettingsEntry acts on the list that is open, so a list has to be opened first;
    // choosing closes it again.
    ASSERT_TRUE(oldSettingsListOpen());
    chooseOldSettingsEntry(3);
    EXPECT_FALSE(oldSettingsListOpen());
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(kColourLabel))->getString(), "紫色");
    tapOn(kOrderList);
    chooseOldSettingsEntry(10);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(kOrderLabel))->getString(), "10阶");

    tapOn(kClose);
    EXPECT_FALSE(GetVisibleUI_SystemSet());
    EXPECT_FALSE(GetVisibleUI_AutoFightSet());
    const auto out = socket.last<netData::stAutoKillMonster>(kRecord);
    // kChecks[i] stands for switch i + 1. Of the defaults 1 to 7, switch 2 was turned off through
    // kChecks[1], and kChecks[9] added switch 10; switches 8 and 9 stay off. The two lists add
    // order 10 and colour 3.
    const uint32_t expected = sw(1) | sw(3) | sw(4) | sw(5) | sw(6) | sw(7) | sw(10) | order(10) | colour(3);
    EXPECT_EQ(static_cast<uint32_t>(out.dwautopickup()), expected);
    EXPECT_EQ(out.roleaddmp(), 35);

    // Reopening rebuilds it; reset gives the defaults back.
    open(UI_SystemSet());
    // Unlike the newer screen, which returns null when it is already open, this one returns a new
    // root.
    ASSERT_TRUE(open(UI_SystemSet())) << "an open one is closed and built again";
    tapOn(kReset);
    EXPECT_EQ(oldSystemSetSwitches(), defaultPickupSwitches());
}

TEST_F(OldSettingsTest, SysSetLetsEverythingPassUntilBuiltThenFiltersByItsKindsAndLabels) {
    ASSERT_TRUE(require(kOldSysSetModule));
    EXPECT_TRUE(g_can_collect(kScroll)) << "never built in this run";
    // Turned off in the live switches only, to prove that the bound filter does not read them.
    pickupSwitches()[Auto_Item] = 0;
    EXPECT_TRUE(g_can_collect(kPotion)) << "the live switches do not count";

    ASSERT_TRUE(open(UI_SysSet()));
    EXPECT_TRUE(g_can_collect(kScroll));
    // The order list takes no touches until filtering by order is switched on.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(at(kOrderList))->isTouchEnabled());
    tapOn(kChecks[5]);  // other items off
    EXPECT_FALSE(g_can_collect(kScroll));
    // With the equipment filter on, an item must be let in by order or colour. Neither is active
    // yet, so all armour is refused.
    tapOn(kChecks[7]);  // equipment filter on, neither filter: equipment does not pass
    EXPECT_FALSE(g_can_collect(kArmour));
    tapOn(kChecks[8]);  // by order
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(at(kOrderList))->isTouchEnabled());
    tapOn(kOrderList);
    chooseOldSettingsEntry(5);
    EXPECT_EQ(oldSysSetMinOrder(), 5);
    // The armour's order is below 5 and the crown's is not, so the same setting refuses one and
    // passes the other.
    EXPECT_FALSE(g_can_collect(kArmour));
    EXPECT_TRUE(g_can_collect(kCrown));
    // Both filters are now on. The lowest colour counts as 0, so the colour check refuses nothing
    // yet and the crown still passes.
    tapOn(kChecks[9]);  // and by colour, "白色" counting 0
    EXPECT_EQ(oldSysSetMinColour(), 0);
    EXPECT_TRUE(g_can_collect(kCrown));
    tapOn(kColourList);
    chooseOldSettingsEntry(4);
    EXPECT_EQ(oldSysSetMinColour(), 4);
    EXPECT_TRUE(g_can_collect(kCrown));
    // The master switch comes before the kinds: even the potion, which no other tap here touched,
    // is refused.
    tapOn(kChecks[6]);  // master off
    EXPECT_FALSE(g_can_collect(kPotion));

    tapOn(kClose);
    EXPECT_EQ(socket.count(kRecord), 0) << "SysSet never sends";
    EXPECT_FALSE(g_can_collect(kPotion)) << "its choices stay for the run";
    open(UI_SysSet());
    tapOn(kReset);
    // Reset turns the master and the item kinds on again and drops the equipment filter, so both
    // the scroll and the armour pass.
    EXPECT_TRUE(g_can_collect(kScroll));
    EXPECT_TRUE(g_can_collect(kArmour));
}

}  // namespace
