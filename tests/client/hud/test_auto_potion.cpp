// The automatic potions: the lines (strictly below), the grade order, the cooldown margin, the
// both-kinds potion and full values, the preferred instant potion and its fall-back, and the
// frames in which nothing moves, with the open auto-fight panel showing the preferred one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFightFixture.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoPotion.h"
#include "client/hud/Register.h"
#include "client/world/HudHooks.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

const int k2_108 = make_cmd(2, 108);

class AutoPotionTest : public testsupport::AutoFightFixture {
protected:
    // The item ids sent in 2-108, in order.
    std::vector<int64_t> used() const {
        std::vector<int64_t> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != k2_108) continue;
            netData::stCretGetUseItem m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            EXPECT_EQ(m.dwcrettmpid(), 0u);
            out.push_back(m.i64id());
        }
        return out;
    }
    static void frame() { autoPotionFrame(1.0 / 60); }
    // Two seconds with every kind off: the countdowns are below 0, the next attempt comes at once.
    static void settle() {
        AutoFightSettings& s = autoFightSettings();
        const AutoFightSettings kept = s;
        s.addBlood = s.addMagic = s.addBloodSpeedy = 0;
        autoPotionFrame(2);
        s = kept;
    }
    static AutoFightSettings& settings() { return autoFightSettings(); }
};

TEST_F(AutoPotionTest, HpPotionsStrictlyBelowTheLineInTheChosenGradeOrder) {
    role().Attribute->Level = 60;
    carry(10, 943006);  // HP grade 50
    carry(11, 943001);  // HP grade 1
    carry(12, 943002);  // HP grade 30
    settings().addBlood = 1;
    struct Case {
        int order;
        int64_t hp;
        std::vector<int64_t> used;
    };
    for (const Case& c : {Case{1, 200, {}}, Case{1, 199, {10}}, Case{0, 199, {11}}}) {
        socket.clear();
        resetAutoPotion();
        settings().addBloodOrder = c.order;
        role().Attribute->HP = c.hp;  // the line is 20 % of 1000
        frame();  // the countdown starts at 1: not yet
        autoPotionFrame(1);
        EXPECT_TRUE(used().empty());
        frame();
        EXPECT_EQ(used(), c.used) << c.order << " " << c.hp;
    }
    // Once a second per kind.
    socket.clear();
    for (int i = 0; i < 59; ++i) frame();
    EXPECT_TRUE(used().empty());
    frame();
    frame();
    EXPECT_EQ(used().size(), 1u);
}

TEST_F(AutoPotionTest, CooldownAndLevelSkipToTheNextPotionAndBothKindsServeMp) {
    carry(20, 943002);  // HP grade 30, item needs level 30
    carry(21, 943004);  // both, grade 10
    carry(22, 943001);  // HP grade 1
    role().Attribute->Level = 20;
    settle();
    settings().addBlood = 1;
    settings().addBloodOrder = 1;
    role().Attribute->HP = 100;
    TimeManager.SynServerTimeSeconds(1000);
    g_item_cd[943004] = 1000;  // usable from 1000.1 on: still cooling at 1000
    autoPotionFrame(2);
    EXPECT_EQ(used(), (std::vector<int64_t>{22})) << "30 above the level, 10 cooling";

    // The both-kinds potion serves MP too, and is skipped when HP and MP are full.
    g_item_cd.clear();
    socket.clear();
    resetAutoPotion();
    settle();
    settings().addBlood = 0;
    settings().addMagic = 1;
    role().Attribute->MP = 50;
    autoPotionFrame(2);
    EXPECT_EQ(used(), (std::vector<int64_t>{21}));
    socket.clear();
    settings().addMagicLine = 99;
    role().Attribute->MP = role().Attribute->MPMax - 10;
    autoPotionFrame(2);
    EXPECT_EQ(used(), (std::vector<int64_t>{21})) << "98 % is below 99 %";
}

TEST_F(AutoPotionTest, ThePreferredInstantPotionFirstThenTheLowestUsableBecomesPreferred) {
    std::vector<int64_t> told;
    auto wired = setInstantPotionChanged([&](int64_t id) { told.push_back(id); });
    settle();
    settings().addBloodSpeedy = 1;
    role().Attribute->HP = 100;
    carry(31, 943001);  // an HP potion over time is no instant heal
    settings().addBloodSpeedyID = 943999;
    autoPotionFrame(2);
    EXPECT_EQ(settings().addBloodSpeedyID, kDefaultInstantPotion) << "none carried: fall-back";
    EXPECT_TRUE(used().empty());

    carry(30, 943005);
    autoPotionFrame(2);  // the fall-back ended the last frame before its countdown moved
    autoPotionFrame(2);
    EXPECT_EQ(used(), (std::vector<int64_t>{30}));
    EXPECT_EQ(settings().addBloodSpeedyID, 943005) << "the one used becomes the preferred";
    autoPotionFrame(2);
    EXPECT_EQ(used(), (std::vector<int64_t>{30, 30}));
    EXPECT_EQ(told, (std::vector<int64_t>{kDefaultInstantPotion, 943005}));
    setInstantPotionChanged(std::move(wired));
}

TEST_F(AutoPotionTest, TheOpenAutoFightPanelShowsEachPotionTheTimerPrefers) {
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/autofight_panel.json"),
              0);
    settings().addBloodSpeedyID = 943999;
    engine::Ref<engine::Node> panel(UI_AutoFightSet2());
    ASSERT_TRUE(panel);
    auto* name = dynamic_cast<engine::Text*>(FindWidByTag(panel.get(), afpanel::kPotionName));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "") << "a potion without a row has no name";
    settle();
    settings().addBloodSpeedy = 1;
    role().Attribute->HP = 100;
    carry(31, 943001);  // an HP potion over time is no instant heal
    autoPotionFrame(2);
    EXPECT_EQ(name->getString(), "瞬回丹") << "none carried: the fall-back, as the wiring tells it";
    carry(30, 943005);
    autoPotionFrame(2);
    autoPotionFrame(2);
    EXPECT_EQ(name->getString(), "疾风丹") << "the one used becomes the preferred";
    CloseUI_AutoFightSet2();
}

TEST_F(AutoPotionTest, NothingMovesWhileDeadOnShieldedMapsAndNothingIsUsedCrossServer) {
    carry(40, 943001);
    settings().addBlood = 1;
    role().Attribute->HP = 100;
    role().ActionLevel = 1;
    autoPotionFrame(5);
    EXPECT_EQ(autoPotionCountdowns().hp, 1) << "dead: the countdowns stand still";
    role().ActionLevel = 7;
    SpanService = true;
    autoPotionFrame(2);
    EXPECT_LT(autoPotionCountdowns().hp, 0);
    autoPotionFrame(2);
    EXPECT_TRUE(used().empty()) << "cross-server: tried, never sent";
    SpanService = false;

    ASSERT_TRUE(createWorld(4302, 20, 20, kRole));  // MapType 97: 33 modulo 64
    role().Attribute->HP = 100;
    role().Attribute->HPMax = 1000;
    const double before = autoPotionCountdowns().hp;
    autoPotionFrame(5);
    EXPECT_EQ(autoPotionCountdowns().hp, before);
    EXPECT_TRUE(used().empty());
}

TEST_F(AutoPotionTest, TheWorldsFirstCreationStartsTheTimerForTheRun) {
    const WorldHudHooks saved = worldHudHooks();
    resetAutoPotion();
    registerHud();
    worldHudHooks().autoAddBM();  // what the world's first creation calls
    ASSERT_TRUE(autoPotionTimerId().has_value());
    carry(50, 943001);
    settings().addBlood = 1;
    role().Attribute->HP = 100;
    frames(70);
    EXPECT_EQ(used(), (std::vector<int64_t>{50}));
    AutoAddBM();
    EXPECT_FALSE(autoPotionTimerId().has_value());
    worldHudHooks() = saved;
}

}  // namespace
