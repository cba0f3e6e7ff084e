// The revive dialog: where a death revives at once, does nothing or hands over; the lines it
// draws; the countdown on the server clock and its request; the two buttons and their refusals;
// auto-revive; and the world's 2-70 closing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "about_logic_1.pb.h"
#include "client/duels/SiegeFight.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/AutoFight.h"
#include "client/hud/LaidText.h"
#include "client/hud/Register.h"
#include "client/hud/Revive.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/support/TapWidget.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/ActorEffects.h"
#include "client/world/CombatMsg.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Follows a death record through the revive dialog to the 7-13 request it ends in. open() builds
// the dialog and pushes it on the UI stack, ticks() advances its countdown by hand, tap() presses
// its buttons, and requests() reads back what the capturing socket recorded. Where the death
// happens is global state: the map ID, the siege flag, the name mask and the revivePlaces()
// callbacks choose the countdown, the buttons and the request type. Tests therefore set the place
// before opening the dialog, and the looped ones put it back before each case.
constexpr int kRelive = make_cmd(7, 13);

class ReviveTest : public testsupport::WalkWorldFixture {
protected:
    // The main role is Player-1, which the 2-70 test addresses as temporary id 1.
    ReviveTest() : WalkWorldFixture(ActorKey(std::string("Player-1"))) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/revive.json"),
                  2);
        ASSERT_TRUE(loadSysMsgTable());
        loadDataTable("mydb_mapinfo_tbl");
        loadDataTable("mydb_item_base_tbl");
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        registerHud();
        // Level 80 is past the free revives and 100 yuanbao covers the price of 20, so a plain
        // death offers a paid revive unless a test changes one of them.
        role()->Attribute->Level = 80;
        role()->yb = 100;
        // Cleared last, so that nothing sent while the scene and the HUD start up counts as a
        // test's own request.
        socket.clear();
    }
    // The dialog, the siege flag and the name mask outlive a test, so they are reset here before
    // the base fixture takes the world down.
    void TearDown() override {
        resetRevive();
        setWCZBFighting(false);
        g_MaskPlayerName(false);
        native::GameDirector::getInstance().reset();
        WalkWorldFixture::TearDown();
    }
    static PlayerDieRecord death(const std::string& killer = "赤焰", int64_t freeRevives = 0) {
        PlayerDieRecord r;
        r.MapID = 1004;
        r.szKillName = killer;
        r.free_revive_cnt = freeRevives;
        return r;
    }
    // For deaths that do get a dialog. Tests that expect none call UI_ReviveViewNew themselves, so
    // no null root is pushed.
    engine::Node* open(const PlayerDieRecord& r = death()) {
        engine::Node* root = UI_ReviveViewNew(r);
        PushUI(root);
        return root;
    }
    // The request types sent, in order.
    std::vector<int> requests() const {
        // Other commands are skipped, and the list grows until socket.clear(), so a later check in
        // the same test still sees earlier requests. The parse check is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        std::vector<int> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != kRelive) continue;
            netData::stFightRelive m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            out.push_back(m.relivetype());
        }
        return out;
    }
    static std::string laid(int tag) {
        return testsupport::laidWords(reviveViewRoot() ? FindWidByTag(reviveViewRoot(), tag)
                                                       : nullptr);
    }
    // Needs an open dialog. A tag the dialog lacks counts as not shown.
    static bool shown(int tag) {
        engine::Node* w = FindWidByTag(reviveViewRoot(), tag);
        return w && w->isVisible();
    }
    static std::vector<int> msgs() {
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    static void ticks(int n) {
        // One call is one second of the countdown, so a 30 s dialog runs out in 30 calls without
        // real waiting.
        for (int i = 0; i < n; ++i) TimeManager.Timer();
    }
    void tap(int tag) { testsupport::tapWidget(reviveViewRoot(), tag); }
};

TEST_F(ReviveTest, PlacesThatReviveAtOnceOrDoNothing) {
    // The set members are plain function pointers, so their lambdas capture nothing and can change
    // only global state.
    struct Case {
        const char* name;
        void (*set)();
        std::vector<int> sent;
    } cases[] = {
        {"shared instance",
         [] {
             revivePlaces().instance = [] { return std::optional<ReviveInstance>({false, 99}); };
         },
         {kReviveTown}},
        {"realm trial", [] { revivePlaces().realmTrial = [] { return true; }; }, {kReviveTown}},
        {"dreamland", [] { revivePlaces().dreamland = [] { return true; }; }, {kReviveTown}},
        {"clan boss", [] { revivePlaces().clanBoss = [] { return true; }; }, {kReviveTown}},
        {"war-god tower", [] { revivePlaces().marsTower = [] { return true; }; }, {kReviveTown}},
        {"forbidden floor, panel open",
         [] {
             GameScene_SetNowMapID(8205);
             revivePlaces().forbiddenAreaPanel = [] { return true; };
         },
         {}},
        {"forbidden floor, panel closed", [] { GameScene_SetNowMapID(8205); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is set back before c.set(), because the forbidden-floor cases choose their own.
        // Auto-fight is started again since a town request in the case before stopped it, and the
        // socket is cleared after that to leave only this case's messages.
        resetRevive();
        GameScene_SetNowMapID(1004);
        if (!GetIsAutoFight()) AutoFight();
        socket.clear();
        c.set();
        EXPECT_EQ(UI_ReviveViewNew(death()), nullptr);
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(GetIsAutoFight(), c.sent.empty()) << "a town request stops auto-fight";
        // Of all the places, only the forbidden floor with its panel open sends 7-51; with the
        // panel closed nothing happens at all.
        const bool left = socket.count(make_cmd(7, 51)) == 1;
        EXPECT_EQ(left, std::string(c.name) == "forbidden floor, panel open");
    }
    AutoFight_IsClose();
}

TEST_F(ReviveTest, OldCopyHandsTheKillerToItsOwnPopup) {
    std::string handed;
    revivePlaces().oldCopyDeathTips = [&handed](const std::string& name) { handed = name; };
    GameScene_SetNowMapID(kOldCopyMap);
    EXPECT_EQ(UI_ReviveViewNew(death("某人")), nullptr);
    EXPECT_EQ(handed, "某人");
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(ReviveTest, LinesFollowKillerEquipmentAndPrice) {
    // This killer name gets a line of its own instead of being inserted in the usual sentence, and
    // equipment id 0 leaves the equipment line empty.
    PlayerDieRecord r = death("系统");
    r.nEquipID = 0;
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(laid(kReviveKillLineTag), "您穷凶极恶，被天罚击败！");
    EXPECT_EQ(laid(kReviveEquipLineTag), "");
    EXPECT_EQ(laid(kReviveCountdownTag), "30秒后自动回城复活！");
    EXPECT_EQ(laid(kRevivePriceLineTag), "原地复活需要消耗20元宝");
    EXPECT_EQ(revivePrice(), 20);

    // A name that carries markup stays one name: it opens no font run of its own.
    const std::string marked = "</F0,20,255-0-0-255,noneF/>x";
    ASSERT_NE(open(death(marked)), nullptr);
    EXPECT_EQ(laid(kReviveKillLineTag), "您被" + RichText_Escape(marked) + "击败！");

    // The price belongs to the dialog being opened, so the level is changed first: 59 revives
    // free, while 80 paid 20 above.
    role()->Attribute->Level = 59;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(laid(kRevivePriceLineTag), "本次免费");
    EXPECT_EQ(revivePrice(), 0);

    role()->Attribute->Level = 80;
    // A free revive in the record also makes the price 0, but no line is laid over the layout's
    // text, so laid() finds nothing.
    ASSERT_NE(open(death("赤焰", 1)), nullptr);
    EXPECT_EQ(laid(kRevivePriceLineTag), "") << "the layout's own text stays";
    EXPECT_EQ(revivePrice(), 0);
}

TEST_F(ReviveTest, EquipmentLineNamesTheItemInItsQualityColour) {
    PlayerDieRecord r = death();
    r.nEquipID = 945001;
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(laid(kReviveEquipLineTag), "玄铁战靴强化等级 -1");
    engine::Node* box =
        FindWidByTag(reviveViewRoot(), kReviveEquipLineTag)->getChildByTag(kRichTextContainerTag);
    // The line is made of separate Text nodes, with the item's name first, so its colour can be
    // checked apart from the words after it.
    ASSERT_TRUE(box && !box->getChildren().empty());
    auto* name = dynamic_cast<engine::Text*>(box->getChildren().front().get());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getTextColor().r, 163) << "quality 3 draws purple";
}

TEST_F(ReviveTest, CountdownSendsItsRequestAtTheLastTick) {
    struct Case {
        const char* name;
        void (*set)();
        int countdown;
        int request;
        const char* tail;
    } cases[] = {
        {"ordinary map", [] {}, 30, kReviveTown, "后自动回城复活！"},
        {"personal instance, 12 s left",
         [] { revivePlaces().instance = [] {
                  // The 12 seconds the personal instance has left replace the usual 30.
                  return std::optional<ReviveInstance>({true, 12});
              }; },
         12, kReviveTown, "后自动回城复活！"},
        {"siege", [] { setWCZBFighting(true); }, 5, kRevivePoint, "后自动复活点复活！"},
        {"new copy", [] { GameScene_SetNowMapID(4502); }, 10, kRevivePoint, "后自动复活点复活！"},
        {"masked on a new copy",
         [] {
             // Both conditions hold here: the mask shortens the new copy's countdown from 10 to 5,
             // and the request stays the revive point.
             GameScene_SetNowMapID(4502);
             g_MaskPlayerName(true);
         },
         5, kRevivePoint, "后自动复活点复活！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRevive();
        setWCZBFighting(false);
        g_MaskPlayerName(false);
        GameScene_SetNowMapID(1004);
        c.set();
        socket.clear();
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(laid(kReviveCountdownTag), std::to_string(c.countdown) + "秒" + c.tail);
        // All ticks but the last must stay silent. In the siege case four pass with the dialog
        // open, and the fifth sends the request, closes the dialog and removes the tick function.
        ticks(c.countdown - 1);
        EXPECT_TRUE(requests().empty());
        ASSERT_NE(reviveViewRoot(), nullptr);
        ticks(1);
        EXPECT_EQ(requests(), std::vector<int>{c.request});
        EXPECT_EQ(reviveViewRoot(), nullptr);
        EXPECT_FALSE(TimeManager.hasSchedulerFunction(kReviveTickName));
    }
}

TEST_F(ReviveTest, SiegeAndNewCopyChangeTheDialog) {
    setWCZBFighting(true);
    ASSERT_NE(open(), nullptr);
    for (int tag : {kReviveSiegeHidden1Tag, kRevivePriceLineTag, kReviveSiegeHidden2Tag}) {
        EXPECT_FALSE(shown(tag)) << tag;
    }
    for (int tag : {kReviveSiegeShown1Tag, kReviveSiegeShown2Tag}) EXPECT_TRUE(shown(tag)) << tag;
    // Two of the siege's five ticks have passed, so the dialog is still counting and the button
    // answers with the wait message.
    ticks(2);
    tap(kReviveHereTag);
    EXPECT_EQ(msgs(), std::vector<int>{kReviveWaitMsg});
    EXPECT_TRUE(requests().empty());
    // An empty answer does not mean that nothing was sent: here the request goes to the revive
    // point, while with no dialog open the same answer comes without one.
    EXPECT_EQ(AutoFight_RelifeNew(), std::nullopt);
    EXPECT_EQ(requests(), std::vector<int>{kRevivePoint}) << "auto-revive at the revive point";

    setWCZBFighting(false);
    GameScene_SetNowMapID(4502);
    ASSERT_NE(open(), nullptr);
    // With the town button hidden, the on-the-spot button moves to its own position.
    EXPECT_FALSE(shown(kReviveTownTag));
    EXPECT_FLOAT_EQ(FindWidByTag(reviveViewRoot(), kReviveHereTag)->getPositionX(),
                    kNewCopyHereButtonX);
}

TEST_F(ReviveTest, OnTheSpotRefusalsKeepTheDialogOpen) {
    PlayerDieRecord r = death();
    // The record holds back the on-the-spot button for ten seconds. Ten ticks end that wait and
    // stay well inside the 30 s countdown, so the dialog is still open for the next taps.
    r.iMapReviveTime = 10;
    ASSERT_NE(open(r), nullptr);
    tap(kReviveHereTag);
    EXPECT_EQ(msgs(), std::vector<int>{kReviveWaitMsg});
    ticks(10);
    resetSysMsg();
    // One below the price of 20 is refused and the dialog stays; exactly 20 is enough.
    role()->yb = 19;
    tap(kReviveHereTag);
    EXPECT_TRUE(msgs().empty()) << "not enough yuanbao opens the top-up dialog, no message";
    EXPECT_TRUE(requests().empty());
    EXPECT_NE(reviveViewRoot(), nullptr);
    role()->yb = 20;
    tap(kReviveHereTag);
    EXPECT_EQ(requests(), std::vector<int>{kReviveHere});
    EXPECT_EQ(reviveViewRoot(), nullptr);

    // This map refuses a revive on the spot even though the role could pay, and auto-revive
    // answers false without sending anything.
    GameScene_SetNowMapID(4501);
    ASSERT_NE(open(), nullptr);
    tap(kReviveHereTag);
    EXPECT_EQ(msgs(), std::vector<int>{kReviveRefusedMsg});
    EXPECT_EQ(AutoFight_RelifeNew(), std::optional<bool>(false));
    EXPECT_EQ(requests(), std::vector<int>{kReviveHere}) << "nothing more sent";
    EXPECT_NE(reviveViewRoot(), nullptr);
}

TEST_F(ReviveTest, TownButtonAndMaskedNames) {
    if (!GetIsAutoFight()) AutoFight();
    ASSERT_NE(open(), nullptr);
    tap(kReviveTownTag);
    EXPECT_EQ(requests(), std::vector<int>{kReviveTown});
    EXPECT_FALSE(GetIsAutoFight());

    g_MaskPlayerName(true);
    socket.clear();
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(shown(kReviveMaskHiddenTag));
    EXPECT_TRUE(shown(kReviveMaskShownTag));
    // With masked names the town button only gives the wait message, while the other one sends at
    // once.
    tap(kReviveTownTag);
    EXPECT_EQ(msgs(), std::vector<int>{kReviveWaitMsg});
    EXPECT_TRUE(requests().empty());
    tap(kReviveHereTag);
    EXPECT_EQ(requests(), std::vector<int>{kReviveHere}) << "on the spot works as elsewhere";
}

// The three answers differ: empty when no dialog is open, false when the role cannot pay and the
// dialog stays, true when the request was sent and the dialog closed.
TEST_F(ReviveTest, AutoReviveOnTheSpotPaysOrAnswersFalse) {
    EXPECT_EQ(AutoFight_RelifeNew(), std::nullopt) << "closed";
    ASSERT_NE(open(), nullptr);
    role()->yb = 5;
    EXPECT_EQ(AutoFight_RelifeNew(), std::optional<bool>(false));
    role()->yb = 20;
    EXPECT_EQ(AutoFight_RelifeNew(), std::optional<bool>(true));
    EXPECT_EQ(requests(), std::vector<int>{kReviveHere});
    EXPECT_EQ(reviveViewRoot(), nullptr);
    EXPECT_TRUE(msgs().empty());
}

TEST_F(ReviveTest, TheMainRoleAliveAgainClosesTheDialog) {
    put("Player-2", 12, 40);
    ASSERT_NE(open(), nullptr);
    netData::stCretLifestateChange life;
    life.set_dwtmpid(2);
    life.set_curlifestate(0);
    CallBack_2_70(life);
    EXPECT_NE(reviveViewRoot(), nullptr) << "another player's revival";
    // The life state stays 0 from the first message; only the id changes, so the id alone decides
    // whether the dialog closes.
    life.set_dwtmpid(1);
    CallBack_2_70(life);
    EXPECT_EQ(reviveViewRoot(), nullptr);
    // 40 ticks go past the 30 s countdown, so a tick function left behind would have sent a town
    // request by now.
    ticks(40);
    EXPECT_TRUE(requests().empty()) << "no request for a living role";
}

TEST_F(ReviveTest, OlderDialogSharesTheTickAndNeverAutoRevives) {
    ASSERT_NE(UI_ReviveView(death("系统")), nullptr);
    // The older dialog has no special line for this killer and puts the name in its ordinary
    // sentence.
    EXPECT_EQ(laid(kReviveKillLineTag), "您被系统击杀！");
    EXPECT_EQ(AutoFight_Relife(), std::nullopt);
    EXPECT_EQ(AutoFight_RelifeNew(), std::nullopt);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kReviveTickName));
    ASSERT_NE(open(), nullptr) << "a new death replaces the older dialog";
    // The new dialog starts from the full countdown under the same tick name, taking nothing over
    // from the older one.
    EXPECT_EQ(reviveCountdown(), kReviveCountdown);
    // This closing call belongs to the older dialog, so it must leave the new one standing.
    CloseUI_ReviveView_Mask();
    EXPECT_NE(reviveViewRoot(), nullptr);
}

}  // namespace
