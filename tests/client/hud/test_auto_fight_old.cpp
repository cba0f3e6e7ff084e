// The older auto-fight module, requested in a fresh client of its own: its settings forms bound
// over the live ones (the auto-sell settings read back from 7-20), its panel with the grade,
// colour and potion lists, and the older engine rules it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Layout.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightOld.h"
#include "client/hud/AutoState.h"
#include "client/hud/Register.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "AutoFightScreensFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Exercises the older module through the same settings object that the live screens use.
// Requesting the module by name swaps in its own way of reading a 7-20 record, after which its
// panel, lists and auto-sell rules work on those shared settings. Engine rules are checked as
// plain functions of their arguments, without a running auto-fight. The module's state and the
// item store outlive a single test, so TearDown resets both before the base fixture is taken down.
constexpr int64_t kArmour = 944010;  // order 3, colour 2
constexpr int64_t kCrown = 944011;   // order 7, colour 4
constexpr int64_t kOldInstant = 944003;

class OldAutoFightTest : public testsupport::AutoFightScreensFixture {
protected:
    OldAutoFightTest() : AutoFightScreensFixture("autofight_old.json") {}
    void SetUp() override {
        AutoFightScreensFixture::SetUp();
        // The panel and its VIP rule read the role, so one has to exist; this one has the default
        // level, below VIP 1.
        Player_AddPlayer(playerActorKey(1), Actor_Data{}, true);
        registerHud();
        defineClientModules();
        resetItemStore();
    }
    void TearDown() override {
        resetOldAutoFight();
        resetItemStore();
        AutoFightScreensFixture::TearDown();
    }
    // Builds a record with both auto-sell bits on, 5 for grade and 6 for colour. The star packs
    // the two levels, grade in the low 16 bits and colour above them: 4 + (3 << 16) is grade 4,
    // colour 3.
    static netData::stAutoKillMonster sellRecord(uint32_t star) {
        netData::stAutoKillMonster m;
        m.set_dwautopickup(1 << 17);
        m.set_dwautomodel((1 << 5) | (1 << 6));
        m.set_petequipstar(static_cast<int32_t>(star));
        m.set_roleaddhp(20);
        m.set_roleaddmp(20);
        m.set_instantaddhp(20);
        m.set_dwinstantaddid(static_cast<int32_t>(kDefaultInstantPotion));
        return m;
    }
};

TEST_F(OldAutoFightTest, OnlyRequestingTheModuleReadsTheAutoSellSettingsBack) {
    CallBack_7_20(sellRecord(4 + (3 << 16)));
    EXPECT_EQ(autoFightSettings().autoSellQuality, 0) << "the live form leaves them";
    EXPECT_EQ(autoFightSettings().autoSellQualityLevel, 1);
    EXPECT_FALSE(oldAutoFightModuleLoaded());

    // From here on the module's reader handles the record; the same bytes that changed nothing
    // above now fill all four auto-sell fields.
    ASSERT_TRUE(require(kOldAutoFightModule));
    ASSERT_TRUE(oldAutoFightModuleLoaded());
    CallBack_7_20(sellRecord(4 + (3 << 16)));
    // A reference to the live settings, so the checks after the next record see its values too.
    const AutoFightSettings& s = autoFightSettings();
    EXPECT_EQ(s.autoSellQuality, 1);
    EXPECT_EQ(s.autoSellMaterialType, 1);
    EXPECT_EQ(s.autoSellQualityLevel, 4);
    EXPECT_EQ(s.autoSellMaterialTypeLevel, 3);
    EXPECT_TRUE(pickupSwitchOn(Auto_Item)) << "the live switches are still read";
    // A level out of range falls back to 1 and is not clamped to the nearest bound: 9 gives 1, not
    // 5.
    CallBack_7_20(sellRecord(9 + (5 << 16)));
    EXPECT_EQ(s.autoSellQualityLevel, 1) << "grade outside 1..5";
    EXPECT_EQ(s.autoSellMaterialTypeLevel, 1) << "colour outside 1..4";
}

TEST_F(OldAutoFightTest, ThePanelsListsSetTheAutoSellLevelsAndThePotion) {
    ASSERT_TRUE(require(kOldAutoFightModule));
    engine::Node* root = UI_AutoFightSet();
    ASSERT_TRUE(root);
    // The panel comes back unattached, and the tag lookups below start from the scene, so it has
    // to be added first.
    scene->addChild(root);
    EXPECT_EQ(UI_AutoFightSet(), nullptr);
    EXPECT_FALSE(FindWidByTagEx(scene, oldaf::kCheckBuyDrug)->isVisible()) << "below VIP 1";
    EXPECT_EQ(FindWidByTagEx(scene, oldaf::kVipLabel)->getColor(), g_color.Red);

    tapOn(oldaf::kGradeList);
    EXPECT_EQ(oldAutoFightListOpen(), OldAutoFightList::Grade);
    // Entries count from 1, so the entry's number is also the grade it sets.
    tapOn(oldaf::kEntryTagBase + 3);
    EXPECT_EQ(autoFightSettings().autoSellQualityLevel, 3);
    EXPECT_EQ(text(oldaf::kGradeLabel), "3阶");
    EXPECT_EQ(oldAutoFightListOpen(), OldAutoFightList::None);

    tapOn(oldaf::kColourList);
    // Chooses without a tap; it applies to whichever list is open, so the colour list has to be
    // opened first.
    chooseOldAutoFightEntry(4);
    EXPECT_EQ(text(oldaf::kColourLabel), "橙色");
    EXPECT_EQ(FindWidByTagEx(scene, oldaf::kColourLabel)->getColor(), g_color.Orange);

    EXPECT_EQ(oldInstantPotionChoices(), (std::vector<int64_t>{kOldInstant}))
        << "nRecoType 3 with nAttrType 3 only";
    tapOn(oldaf::kPotionList);
    chooseOldAutoFightEntry(1);
    EXPECT_EQ(autoFightSettings().addBloodSpeedyID, kOldInstant);

    tapOn(oldaf::kHpUp);
    EXPECT_EQ(text(oldaf::kHpLine), "25%");
    tapOn(oldaf::kStart);
    EXPECT_TRUE(GetIsAutoFight());
    EXPECT_TRUE(FindWidByTagEx(scene, oldaf::kStopLabel)->isVisible());
    CloseUI_AutoFightSet();
    EXPECT_FALSE(GetVisibleUI_AutoFightSet());
}

TEST_F(OldAutoFightTest, TheOlderEngineRulesDifferWhereItsFormSays) {
    // Half the visible size is 480 x 320 pixels. Cell 18 begins at 1152, which is 512 from the
    // centre and so too far, while cell 10 lies almost on it.
    const engine::Vec2 centre{640, 640};
    const engine::Size visible{960, 640};
    EXPECT_FALSE(oldAutoFightLeashBreaks(1004, 10, 10, 1004, centre, visible));
    EXPECT_TRUE(oldAutoFightLeashBreaks(1001, 10, 10, 1004, centre, visible)) << "another map";
    EXPECT_TRUE(oldAutoFightLeashBreaks(1004, 18, 10, 1004, centre, visible)) << "past half width";
    // Cell 0 is 640 pixels to the left of the centre, farther than the half width, yet it counts
    // as in reach because only the far side is limited.
    EXPECT_TRUE(oldDropInReach(0, 0, centre, visible)) << "no lower bound";
    EXPECT_FALSE(oldDropInReach(18, 0, centre, visible));

    EXPECT_TRUE(oldIsHpPotion(1, 3));
    EXPECT_FALSE(oldIsHpPotion(1, 4)) << "the live kind 4 is not the older one's";
    EXPECT_TRUE(oldIsMpPotion(1, 2));
    EXPECT_FALSE(oldIsMpPotion(1, 5));
    EXPECT_TRUE(oldIsInstantPotion(3, 3));
    EXPECT_FALSE(oldIsInstantPotion(3, 4));
}

TEST_F(OldAutoFightTest, AutoSellOffersTheCarriedWearablesWithinItsLevelsEveryTenSeconds) {
    for (auto [id, templateId] : {std::pair{1, kArmour}, std::pair{2, kCrown}}) {
        Item_Data& item = Item_Create(id, templateId);
        // Only an item placed in the bag counts as carried, so the location has to be set by hand
        // on a newly created one.
        item.btLocation = LOC.BAG;
        item.dwCount = 1;
    }
    EXPECT_TRUE(oldAutoSellItems().empty()) << "both options off";
    AutoFightSettings& s = autoFightSettings();
    s.autoSellQuality = 1;
    s.autoSellQualityLevel = 5;
    EXPECT_EQ(oldAutoSellItems(), (std::vector<int64_t>{1})) << "order 3 within 5; 7 is not";
    // The armour passes the grade test but has colour 2, above the level of 1, so it drops out.
    s.autoSellMaterialType = 1;
    s.autoSellMaterialTypeLevel = 1;
    EXPECT_TRUE(oldAutoSellItems().empty()) << "both options must pass";

    // The countdown begins at 10: four seconds leave 6, and six more bring it to zero, where it
    // starts over.
    oldAutoSellTick(4);
    EXPECT_DOUBLE_EQ(oldAutoSellCountdown(), 6);
    oldAutoSellTick(6);
    EXPECT_DOUBLE_EQ(oldAutoSellCountdown(), 10) << "set to 10 again at its end";
}

}  // namespace
