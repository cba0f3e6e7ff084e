// The auto-fight settings end to end against the autofight-settings scenario: the server's
// 7-20 after entry fills the settings and the pick-up filter, a close of the settings screen
// without changes (on its basic tab, the auto-fight page never shown) sends the server's own
// record back field by field, and a close after edits on the auto-fight page and the pick-up
// screen sends those edits and nothing else changed.
#include "about_fight.pb.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoState.h"
#include "client/hud/SystemSet.h"
#include "e2e_fixture.h"
#include "engine/core/Director.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kOnTop = 100000;
constexpr uint32_t sw(int k) { return 1u << (24 - k); }

class AutoFightSettingsEndToEndTest : public e2e::ClientPeerTest {
protected:
    netData::stAutoKillMonster sentBack(size_t index) {
        netData::stAutoKillMonster m;
        const auto all = peer_->messages(cmd(7, 20));
        if (index < all.size()) {
            EXPECT_TRUE(m.ParseFromString(all[index].body));
        }
        return m;
    }
    // The settings screen shown over everything on a tab, and closed as its close button does.
    static void openSettings(int tab) {
        engine::Node* screen = UI_SystemSet2(tab);
        ASSERT_TRUE(screen);
        engine::Director::instance().runningScene()->addChild(screen, kOnTop);
        EXPECT_EQ(GetVisibleUI_AutoFightSet2(), tab == 2);
    }
    static void closeSettings() { CloseUI_SystemSet2(); }
};

TEST_F(AutoFightSettingsEndToEndTest, TheServersRecordComesBackAsSentAndWithTheEditsOnly) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("autofight-settings.json"));
    ASSERT_TRUE(until(autoFightRecordReceived));

    const AutoFightSettings& s = autoFightSettings();
    EXPECT_EQ(s.addBlood, 1);
    EXPECT_EQ(s.addMagic, 1);
    EXPECT_EQ(s.addBloodLine, 35);
    EXPECT_EQ(s.addMagicLine, 40);
    EXPECT_EQ(s.addBloodSpeedyLine, 25);
    EXPECT_EQ(s.addBloodSpeedyID, 944001);
    EXPECT_EQ(s.autoRelive, 1);
    EXPECT_EQ(pickupSwitches()[Equip_LV_NUM], 4);
    EXPECT_EQ(pickupSwitches()[Equip_Color_NUM], 3);
    EXPECT_TRUE(g_can_collect(908001)) << "potions are taken";
    EXPECT_FALSE(g_can_collect(908004)) << "other items are not";

    openSettings(1);
    run(0.5);
    closeSettings();
    ASSERT_TRUE(peerGot(cmd(7, 20)));
    netData::stAutoKillMonster first = sentBack(0);
    EXPECT_EQ(static_cast<uint32_t>(first.dwautopickup()), 280216578u);
    EXPECT_EQ(first.dwautomodel(), 263);
    EXPECT_EQ(first.petequipstar(), 131075);
    EXPECT_EQ(first.roleaddhp(), 35);
    EXPECT_EQ(first.roleaddmp(), 40);
    EXPECT_EQ(first.instantaddhp(), 25);
    EXPECT_EQ(first.dwinstantaddid(), 944001);

    openSettings(2);
    run(0.5);
    // The edits the panel's HP + button, MP check box and the pick-up screen's confirm make
    // (their taps are the unit tests'; the world's touch layer lies over a panel added here).
    AutoFightSettings& edit = autoFightSettings();
    edit.addBloodLine = lineStepUp(edit.addBloodLine);
    edit.addMagic = 0;
    pickupSwitches()[Auto_QT] = 1;
    closeSettings();
    ASSERT_TRUE(peerGot(cmd(7, 20), 2));
    netData::stAutoKillMonster second = sentBack(1);
    EXPECT_EQ(static_cast<uint32_t>(second.dwautopickup()), 280216578u | sw(6));
    EXPECT_EQ(second.dwautomodel(), 263 & ~4);
    EXPECT_EQ(second.petequipstar(), 131075);
    EXPECT_EQ(second.roleaddhp(), 40);
    EXPECT_EQ(second.roleaddmp(), 40);
    EXPECT_EQ(second.instantaddhp(), 25);
    EXPECT_EQ(second.dwinstantaddid(), 944001);
}

}  // namespace
