// The auto-fight settings against the server's 7-20 record: reading its bits and clamps, what
// goes back on a close (the received record with only the client's edits written in), the
// drop filter, the line steps, and the panel, pick-up screen and potion tip over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Colors.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoState.h"
#include "client/items/ItemBase.h"
#include "AutoFightScreensFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

using namespace client;

namespace {

// Feeds 7-20 records in through CallBack_7_20 and checks the settings, the switches and the record
// that g_ConfirmSet sends back through the fake socket. Three states work together: the record
// last received, the live settings and switches, and a working copy that the pick-up screen edits
// until it is confirmed. The panel writes to the live state at once, the pick-up screen only on
// confirm. Tests open a screen, attach it to the scene and tap widgets by tag, and the VIP level
// comes from the role, set before each test to 0.
const int kRecord = make_cmd(7, 20);
using namespace testsupport::pickup;
constexpr int64_t kBigInstant = 944001;
constexpr int64_t kTwinInstant = 944002;  // shares its name with 1100201

class AutoFightSettingsTest : public testsupport::AutoFightScreensFixture {
protected:
    AutoFightSettingsTest() : AutoFightScreensFixture("autofight_panel.json") {}
    void SetUp() override {
        AutoFightScreensFixture::SetUp();
        for (const char* file : {"pickup_set.json", "potion_tip.json"}) {
            ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1);
        }
        setVip(0);
    }
    void TearDown() override {
        resetAutoFightPanels();
        AutoFightScreensFixture::TearDown();
    }
    // Adds the role again under the same key with only the level filled in. An open panel does not
    // follow by itself; AutoFight_VIPSet refreshes it.
    static void setVip(int64_t level) {
        Actor_Data role;
        role.viplvl = level;
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    // Packs the fields the client reads, with defaults that need no clamping. The star is fixed at
    // grade 1 and colour 1, 1 + (1 << 16) = 65537, as the tests that care about it set their own.
    static netData::stAutoKillMonster record(uint32_t pickup, uint32_t model = 0, int hp = 20,
                                             int mp = 20, int instant = 20,
                                             int64_t potion = kDefaultInstantPotion) {
        netData::stAutoKillMonster m;
        m.set_dwautopickup(static_cast<int32_t>(pickup));
        m.set_dwautomodel(static_cast<int32_t>(model));
        m.set_petequipstar(1 + (1 << 16));
        m.set_roleaddhp(hp);
        m.set_roleaddmp(mp);
        m.set_instantaddhp(instant);
        m.set_dwinstantaddid(static_cast<int32_t>(potion));
        return m;
    }
    // Decodes the newest 7-20 packet only; use the socket's count to tell how many were sent.
    netData::stAutoKillMonster sent() const { return socket.last<netData::stAutoKillMonster>(kRecord); }

    // The panel on the scene.
    engine::Node* openPanel() {
        // Returns null when the panel is already open, in which case nothing is attached to the
        // scene.
        engine::Node* root = UI_AutoFightSet2();
        if (root) scene->addChild(root);
        return root;
    }
    // Null while the panel is closed, so a lookup cannot find a widget of some other screen with
    // the same tag.
    engine::Node* panelWidget(int tag) const {
        return GetVisibleUI_AutoFightSet2() ? FindWidByTagEx(scene, tag) : nullptr;
    }
};

TEST_F(AutoFightSettingsTest, AReceivedRecordSetsTheSwitchesByItsBitsAndKeepsOrderAndColourWhenAbsent) {
    // An empty record clears the on/off switches but leaves the order and colour numbers at their
    // default of 1, since it has no bit to read them from.
    CallBack_7_20(record(0));
    for (int k = Auto_YP; k <= Equip_Color; ++k) EXPECT_EQ(pickupSwitches()[k], 0) << k;
    EXPECT_EQ(pickupSwitches()[Equip_LV_NUM], 1);
    EXPECT_EQ(pickupSwitches()[Equip_Color_NUM], 1);
    EXPECT_FALSE(g_can_collect(kPotion)) << "the master switch is off too";

    // Both order 3 and order 7 are set to show that several bits resolve to the largest. The
    // working copy follows each record, so the pick-up screen never starts from older values.
    CallBack_7_20(record(sw(1) | sw(2) | sw(7) | sw(8) | sw(9) | order(3) | order(7) | colour(2)));
    EXPECT_EQ(pickupSwitches()[Auto_YP], 1);
    EXPECT_EQ(pickupSwitches()[Auto_JB], 0);
    EXPECT_EQ(pickupSwitches()[Equip_Sel], 1);
    EXPECT_EQ(pickupSwitches()[Equip_LV_NUM], 7) << "the largest order wins";
    EXPECT_EQ(pickupSwitches()[Equip_Color_NUM], 2);
    EXPECT_EQ(pickupWorkingCopy(), pickupSwitches());
    CallBack_7_20(record(sw(7)));
    EXPECT_EQ(pickupSwitches()[Equip_LV_NUM], 7) << "no order bit keeps the last";
}

TEST_F(AutoFightSettingsTest, TheRecordFillsTheSettingsWithClampsThePotionFallBackAndTheVipRule) {
    // Bit 1 is left clear, which is what turns addBloodOrder to 0. Bit 5 is set on purpose to show
    // that the live form skips it, and bit 8 asks for the purchase that VIP 0 does not allow.
    const uint32_t model = (1u << 0) | (1u << 2) | (1u << 4) | (1u << 5) | (1u << 7) | (1u << 8);
    // 0 and 150 lie outside the lines' range and become 1 and 99, while 37 stays, since reading
    // does not round to the steps of the panel. 123456 is no instant potion, so the default id
    // takes its place.
    CallBack_7_20(record(sw(7), model, 0, 150, 37, 123456));
    const AutoFightSettings& s = autoFightSettings();
    EXPECT_EQ(s.addBlood, 1);
    EXPECT_EQ(s.addBloodOrder, 0);
    EXPECT_EQ(s.addMagic, 1);
    EXPECT_EQ(s.addBloodSpeedy, 1);
    EXPECT_EQ(s.autoSellQuality, 0) << "bit 5 is not read";
    EXPECT_EQ(s.autoRelive, 1);
    EXPECT_EQ(s.autoBuyDrug, 0) << "below VIP 1";
    EXPECT_EQ(s.addBloodLine, 1);
    EXPECT_EQ(s.addMagicLine, 99);
    EXPECT_EQ(s.addBloodSpeedyLine, 37);
    EXPECT_EQ(s.addBloodSpeedyID, kDefaultInstantPotion);
    EXPECT_EQ(GetAutoFight_BMLine(), (std::pair{1, 99}));
    setVip(1);
    // The model bits are the same as before; the role's level alone now lets the purchase flag
    // through.
    CallBack_7_20(record(sw(7), model, 20, 20, 20, kBigInstant));
    EXPECT_EQ(s.autoBuyDrug, 1);
    EXPECT_EQ(s.addBloodSpeedyID, kBigInstant);
}

TEST_F(AutoFightSettingsTest, TheDefaultsPackAsTheServerExpects) {
    // The two order flags are bits 1 and 3, so 2 + 8 = 10, with every other flag off. The second
    // value is the master pick-up switch.
    const auto [r, master] = AutoFight_DataGet();
    EXPECT_EQ(r.dwAutoModel, 10) << "both orders highest grade first";
    EXPECT_EQ(r.PetEquipStar, 1 + (int64_t{1} << 16));
    EXPECT_EQ(r.RoleAddHp, 20);
    EXPECT_EQ(r.RoleAddMp, 20);
    EXPECT_EQ(r.instantAddHp, 20);
    EXPECT_EQ(r.dwInstantAddID, kDefaultInstantPotion);
    EXPECT_TRUE(master);
}

TEST_F(AutoFightSettingsTest, NothingIsSentBeforeTheFirstRecordArrives) {
    // Without a received record there is nothing to write the edits into, so a confirm at this
    // point must stay silent and not overwrite the server's settings with defaults.
    g_ConfirmSet();
    EXPECT_EQ(socket.count(kRecord), 0);
    EXPECT_FALSE(autoFightRecordReceived());
}

TEST_F(AutoFightSettingsTest, AConfirmSendsTheReceivedRecordBackWithOnlyTheClientsEditsWritten) {
    // Switches the screens do not show, order and colour bits, a bit above the layout, the
    // auto-sell bits and levels, and a field the schema does not name.
    const uint32_t pickup = sw(1) | sw(2) | sw(5) | sw(7) | sw(8) | sw(9) | sw(10) | order(4) |
                            colour(3) | (1u << 28);
    netData::stAutoKillMonster in = record(pickup, (1u << 5) | (1u << 6) | (1u << 12) | 2u);
    in.set_petequipstar(3 + (2 << 16));
    netData::stAutoKillMonster withUnknown;
    // Parsing keeps the extra bytes as an unknown field of the message, and the client must carry
    // it through to the record it sends, which the field count checks below.
    ASSERT_TRUE(withUnknown.ParseFromString(in.SerializeAsString() + std::string("\x48\x05", 2)));
    CallBack_7_20(withUnknown);

    // Nothing was edited, so this must return exactly what arrived, including bits the client has
    // no name for.
    g_ConfirmSet();
    netData::stAutoKillMonster out = sent();
    EXPECT_EQ(static_cast<uint32_t>(out.dwautopickup()), pickup) << "unchanged, sent as received";
    EXPECT_EQ(out.dwautomodel(), static_cast<int32_t>((1u << 5) | (1u << 6) | (1u << 12) | 2u));
    EXPECT_EQ(out.petequipstar(), 3 + (2 << 16));
    EXPECT_EQ(out.GetReflection()->GetUnknownFields(out).field_count(), 1);

    // Edits: the master switch off, a pick-up switch on through the screen, a flag and a line.
    g_setAutoItem(false);
    pickupSwitches()[Auto_JB] = 1;
    autoFightSettings().addBlood = 1;
    autoFightSettings().addBloodOrder = 0;
    autoFightSettings().addMagicLine = 55;
    autoFightSettings().addBloodSpeedyID = kBigInstant;
    g_ConfirmSet();
    out = sent();
    EXPECT_EQ(static_cast<uint32_t>(out.dwautopickup()), (pickup & ~sw(7)) | sw(3));
    EXPECT_EQ(out.dwautomodel(), static_cast<int32_t>((1u << 5) | (1u << 6) | (1u << 12) | 1u));
    EXPECT_EQ(out.roleaddmp(), 55);
    EXPECT_EQ(out.dwinstantaddid(), kBigInstant);
    EXPECT_EQ(socket.count(kRecord), 2) << "every close sends, changed or not";
}

TEST_F(AutoFightSettingsTest, TheDropFilterFollowsTheMasterTheClassAndTheEquipmentFilter) {
    struct Case {
        const char* what;
        uint32_t pickup;
        int64_t item;
        bool taken;
    };
    // The seven plain switches without the equipment filter; each case adds to this mask or takes
    // one away.
    const uint32_t all = sw(1) | sw(2) | sw(3) | sw(4) | sw(5) | sw(6) | sw(7);
    // sw(8) turns the equipment filter on, while sw(9) and sw(10) choose whether order and colour
    // are tested. With both chosen the item must pass both: in the case with colour short, the
    // order of 2 is met and colour 3 is not. An id without an item row is refused even with
    // everything on.
    const Case cases[] = {
        {"everything on", all, kScroll, true},
        {"master off", all & ~sw(7), kPotion, false},
        {"class off", all & ~sw(6), kScroll, false},
        {"filter on, neither test", all | sw(8), kArmour, true},
        {"order below", all | sw(8) | sw(9) | order(5), kArmour, false},
        {"order reached", all | sw(8) | sw(9) | order(5), kCrown, true},
        {"colour below", all | sw(8) | sw(10) | colour(3), kArmour, false},
        {"both reached", all | sw(8) | sw(9) | sw(10) | order(7) | colour(4), kCrown, true},
        {"both, colour short", all | sw(8) | sw(9) | sw(10) | order(2) | colour(3), kArmour, false},
        {"filter off ignores order", all | sw(9) | order(10), kArmour, true},
        {"no item row", all, 999999, false},
    };
    for (const Case& c : cases) {
        // The order and colour numbers outlast a record that lacks them, so a case that tests one
        // of them sets its bit itself.
        CallBack_7_20(record(c.pickup));
        EXPECT_EQ(g_can_collect(c.item), c.taken) << c.what;
    }
}

TEST_F(AutoFightSettingsTest, LineStepsStayOnTheGridAndInsideTheRange) {
    // Steps are of 5, also from a line off the grid: 37 goes to 32 or 42. The ends of the range
    // are 1 and 99 instead of 0 and 100, so 5 steps down to 1 and 95 up to 99, and from there the
    // next step returns to the grid, 1 to 5 and 99 to 95.
    const std::vector<std::tuple<int, int, int>> steps = {
        // line, down, up
        {20, 15, 25}, {5, 1, 10}, {1, 1, 5}, {95, 90, 99}, {99, 95, 99}, {37, 32, 42}, {2, 2, 7},
        {97, 92, 97},
    };
    for (const auto& [line, down, up] : steps) {
        EXPECT_EQ(lineStepDown(line), down) << line;
        EXPECT_EQ(lineStepUp(line), up) << line;
    }
}

TEST_F(AutoFightSettingsTest, ThePanelShowsAndEditsTheSettingsInPlace) {
    ASSERT_TRUE(openPanel());
    EXPECT_EQ(UI_AutoFightSet2(), nullptr) << "open already";
    EXPECT_EQ(text(afpanel::kHpLine), "20%");
    EXPECT_EQ(dynamic_cast<engine::Text*>(panelWidget(afpanel::kHpLine))->getColor(), g_color.Red);
    EXPECT_EQ(text(afpanel::kHpOrderLabel), "从大到小");
    EXPECT_EQ(text(afpanel::kPotionName), "瞬回丹");
    // A tick is a child node added to the check box, so the child count tells whether it is shown.
    EXPECT_EQ(panelWidget(afpanel::kCheckPickup)->getChildrenCount(), 1u) << "master on: ticked";
    EXPECT_EQ(panelWidget(afpanel::kCheckBlood)->getChildrenCount(), 0u);

    tapOn(afpanel::kCheckBlood);
    EXPECT_EQ(autoFightSettings().addBlood, 1);
    EXPECT_EQ(panelWidget(afpanel::kCheckBlood)->getChildrenCount(), 1u);
    // The master switch changes in the live switches and in the working copy together, so opening
    // the pick-up screen later cannot bring the old value back.
    tapOn(afpanel::kCheckPickup);
    EXPECT_FALSE(pickupSwitchOn(Auto_Item));
    EXPECT_EQ(pickupWorkingCopy()[Auto_Item], 0);
    // Eleven steps of 5 from the default 20 give 75; the colour of the text changes with the
    // value, from red at 20 to green here.
    for (int i = 0; i < 11; ++i) tapOn(afpanel::kMpUp);
    EXPECT_EQ(autoFightSettings().addMagicLine, 75);
    EXPECT_EQ(text(afpanel::kMpLine), "75%");
    EXPECT_EQ(dynamic_cast<engine::Text*>(panelWidget(afpanel::kMpLine))->getColor(), g_color.Green);
    tapOn(afpanel::kHpOrder2);
    EXPECT_EQ(autoFightSettings().addBloodOrder, 0);
    EXPECT_EQ(text(afpanel::kHpOrderLabel), "从小到大");

    // Below VIP 1 the buy switch is not touchable.
    tapOn(afpanel::kCheckBuyDrug);
    EXPECT_EQ(autoFightSettings().autoBuyDrug, 0);
    EXPECT_FALSE(panelWidget(afpanel::kVipOnly)->isVisible());
    setVip(2);
    // The level changed while the panel was open, so the buy switch becomes touchable only after
    // this refresh.
    AutoFight_VIPSet();
    tapOn(afpanel::kCheckBuyDrug);
    EXPECT_EQ(autoFightSettings().autoBuyDrug, 1);
    EXPECT_EQ(panelWidget(afpanel::kVipLabel)->getColor(), g_color.Green);

    CloseUI_AutoFightSet2();
    EXPECT_FALSE(GetVisibleUI_AutoFightSet2());
    // Closing a panel that is already closed has to be accepted without effect.
    CloseUI_AutoFightSet2();
}

TEST_F(AutoFightSettingsTest, TheStartButtonRunsAutoFightOnlyWhereTheMapAllowsIt) {
    ASSERT_TRUE(openPanel());
    EXPECT_TRUE(panelWidget(afpanel::kStartLabel)->isVisible());
    tapOn(afpanel::kStartButton);
    EXPECT_TRUE(GetIsAutoFight());
    EXPECT_TRUE(panelWidget(afpanel::kStopLabel)->isVisible());
    EXPECT_FALSE(panelWidget(afpanel::kStartLabel)->isVisible());
    // The one button both starts and stops, and its two labels swap with the state, never both
    // shown.
    tapOn(afpanel::kStartButton);
    EXPECT_FALSE(GetIsAutoFight());
    CloseUI_AutoFightSet2();

    // The map is changed while the panel is closed, and the same tap that started auto-fight
    // before must now leave it off.
    GameScene_SetNowMapID(1001);
    ASSERT_TRUE(openPanel());
    tapOn(afpanel::kStartButton);
    EXPECT_FALSE(GetIsAutoFight()) << "the map has no Botting";
}

TEST_F(AutoFightSettingsTest, TheChooserSetsTheTappedRowsOwnPotionAndCloses) {
    // The choices come in ascending id, and a row is found by its place in this list.
    const std::vector<int64_t> choices = instantPotionChoices();
    EXPECT_EQ(choices, (std::vector<int64_t>{943005, kBigInstant, kTwinInstant, kDefaultInstantPotion}))
        << "nRecoType 3 with nAttrType 4 or 6 only";
    ASSERT_TRUE(openPanel());
    tapOn(afpanel::kPotionChooser);
    ASSERT_TRUE(autoFightChooserOpen());
    // Rows count from 1, so 3 is the third id, the twin. Looking the potion up by its name could
    // give the default one instead, as both read the same on the panel.
    chooseAutoFightPotion(3);
    EXPECT_FALSE(autoFightChooserOpen());
    EXPECT_EQ(autoFightSettings().addBloodSpeedyID, kTwinInstant)
        << "the row's id, though 1100201 has the same name";
    EXPECT_EQ(text(afpanel::kPotionName), "瞬回丹");

    tapOn(afpanel::kPotionChooser2);
    ASSERT_TRUE(autoFightChooserOpen());
    // The open list covers the panel with a catcher, so this tap only closes the list and does not
    // reach the button below it.
    tapOn(afpanel::kStartButton);  // under the catcher
    EXPECT_FALSE(autoFightChooserOpen()) << "a tap outside the list closes it";
    EXPECT_FALSE(GetIsAutoFight());
}

TEST_F(AutoFightSettingsTest, ThePickUpScreenChangesTheSwitchesOnlyOnConfirm) {
    CallBack_7_20(record(sw(1) | sw(3) | sw(7)));
    engine::Node* screen = UI_PickupSet();
    ASSERT_TRUE(screen);
    scene->addChild(screen);
    EXPECT_EQ(UI_PickupSet(), nullptr);
    EXPECT_TRUE(FindWidByTagEx(scene, pickupset::kPotions)->getChildByTag(pickupset::kTickTag));
    EXPECT_FALSE(FindWidByTagEx(scene, pickupset::kOthers)->getChildByTag(pickupset::kTickTag));
    // Both taps change only the working copy: potions go off and the others on, while the live
    // switches keep the record's values.
    tapOn(pickupset::kPotions);
    tapOn(pickupset::kOthers);
    EXPECT_EQ(pickupWorkingCopy()[Auto_YP], 0);
    tapOn(pickupset::kCancel);
    EXPECT_FALSE(GetVisibleUI_PickupSet());
    EXPECT_EQ(pickupSwitches()[Auto_YP], 1) << "cancel keeps the live switches";
    EXPECT_EQ(pickupSwitches()[Auto_QT], 0);

    // Opening takes a new copy of the live switches, so the edits dropped by the cancel do not
    // return.
    screen = UI_PickupSet();
    scene->addChild(screen);
    EXPECT_TRUE(FindWidByTagEx(scene, pickupset::kPotions)->getChildByTag(pickupset::kTickTag))
        << "the next opening shows the live switches again";
    tapOn(pickupset::kOthers);
    tapOn(pickupset::kConfirm);
    EXPECT_FALSE(GetVisibleUI_PickupSet());
    EXPECT_EQ(pickupSwitches()[Auto_QT], 1);
    // The confirm on the screen only updates the live switches. Sending is a separate step, and
    // the packet holds the received bits 1, 3 and 7 plus the newly added 6.
    g_ConfirmSet();
    EXPECT_EQ(static_cast<uint32_t>(sent().dwautopickup()), sw(1) | sw(3) | sw(6) | sw(7));
}

TEST_F(AutoFightSettingsTest, ThePotionTipShowsTheLinesOfTheSwitchesThatAreOn) {
    // Only the HP switch is turned on; the MP one keeps its default of off, so one tip shows both
    // forms.
    autoFightSettings().addBlood = 1;
    autoFightSettings().addBloodLine = 75;
    engine::Node* root = UI_AutoFight_BMTips();
    ASSERT_TRUE(root);
    EXPECT_EQ(UI_AutoFight_BMTips(), nullptr);
    // Looks widgets up from the tip's own root, since the tip is not attached to the scene here.
    auto shown = [root](int tag) { return FindWidByTag(root, tag)->isVisible(); };
    EXPECT_TRUE(shown(potiontip::kHpLine));
    EXPECT_TRUE(shown(potiontip::kHpValue));
    EXPECT_FALSE(shown(potiontip::kHpOff));
    EXPECT_EQ(dynamic_cast<engine::Text*>(FindWidByTag(root, potiontip::kHpValue))->getString(), "75%");
    EXPECT_FALSE(shown(potiontip::kMpLine));
    EXPECT_TRUE(shown(potiontip::kMpOff));
    CloseUI_AutoFight_BMTips();
    EXPECT_FALSE(GetVisibleUI_AutoFight_BMTips());
}

}  // namespace
