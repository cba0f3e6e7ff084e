// The formations end to end against the formations scenario: the HUD's formation button opens
// the main screen with the strip, the totals and the slots locked by the sample role's level
// (only the lock message while function 17 is locked); a strip cell opens the upgrade screen;
// inlays send 18-19 and the replies mark the slots, show their messages and move the inlay
// buttons with the bag; activation and upgrade send 18-20 and the screen follows the 18-22;
// the setup screen sets and takes off battle skills through 18-21 and the main screen's slots
// follow its close; the HUD's formation dot and menu dot 8 follow the bag and the free draw;
// closing the main screen closes the upgrade screen and runs its on-close.
#include "about_equip.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployMsg.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kMainMenuButton = 12397;

class FormationsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
    static Deploy_Data& formation(int64_t id) { return *DeployInfoManage->find(id); }
    static engine::Node* hudButton() {
        engine::Node* head = getPlayerHeadNode();
        engine::Node* panel = FindWidByTagEx(head, hudtag::kFunctionMenuPanel);
        if (panel) panel->setVisible(true);
        engine::Node* button = FindWidByTagEx(head, hudtag::kFormations);
        if (button) button->setVisible(true);
        return button;
    }
    static bool menuDot() {
        engine::Node* menu = FindWidByTagEx(getPlayerHeadNode(), kMainMenuButton);
        engine::Node* dot = menu ? menu->getChildByTag(kMenuDotBase + kDeployMenuDot) : nullptr;
        return dot && dot->isVisible();
    }
    // A system message shown or waiting in any queue.
    static bool shownMsg(int id) {
        for (const auto& r : sysMsgRecentList()) {
            if (r._nMsgId == id) return true;
        }
        for (int p = 1; p <= 6; ++p) {
            for (const auto& e : sysMsgQueue(p)) {
                if (e.nMsgId == id) return true;
            }
        }
        return false;
    }
    static bool buttonDot() { return functionTipShown(kDeployHudButton).value_or(false); }
    static engine::Node* cardFrame(int n) { return at(deployShownCard(), kDeployMemberSlot + n); }
    static engine::Node* inlayButton(int n) {
        return cardFrame(n) ? cardFrame(n)->getChildByName("inlay") : nullptr;
    }

    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("formations.json"));
        ASSERT_TRUE(until([] {
            return DeployInfoManage && formation(10002).itemPos[2] == 1 && functionLearned(kDeployFunction);
        }));
    }
    engine::Node* openMain() {
        run(0.2);
        tap(hudButton());
        run(0.2);
        return at(game(), kDeployMainClose) ? at(game(), kDeployMainClose)->getParent()->getParent() : nullptr;
    }
    static engine::Node* game() { return native::GameDirector::getInstance().get_game_scene(); }
    // Every text shown under node, in tree order.
    static std::string textOf(const engine::Node* node) {
        if (!node) return "(none)";
        std::string out;
        if (const auto* text = dynamic_cast<const engine::Text*>(node); text && node->isVisible()) {
            out += text->getString();
        }
        for (const auto& child : node->getChildren()) {
            if (child->isVisible()) out += textOf(child.get());
        }
        return out;
    }
};

TEST_F(FormationsEndToEndTest, TheHudOpensTheStripTotalsAndLockedSlots) {
    ASSERT_NO_FATAL_FAILURE(enter());
    engine::Node* root = openMain();
    ASSERT_TRUE(GetVisibleUI_DeployMain().has_value()) << "the HUD's button opens the main screen";
    ASSERT_TRUE(root);
    EXPECT_FALSE(visible(at(root, kDeployMainAttrEmpty)));
    auto* attrs = dynamic_cast<engine::ListView*>(at(root, kDeployMainAttrList));
    ASSERT_TRUE(attrs);
    EXPECT_EQ(attrs->getItems().size(), DeployInfoManage->getAllDeployAttr().size());
    EXPECT_GT(DeployInfoManage->getAllDeployFightV(), 0);
    EXPECT_EQ(dynamic_cast<engine::Text*>(at(root, kDeployMainPower))->getString(),
              std::to_string(DeployInfoManage->getAllDeployFightV()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(visible(at(at(root, kDeployMainSlot + i), kDeploySlotLock))) << "level 30: slot " << i;
    }
    int cells = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        cells += n->getTag() == kDeployCellButton;
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    walk(at(root, kDeployMainStrip)->getParent());
    EXPECT_GT(cells, 0) << "the strip holds formation cells";

    // The strip's first cell, the first formation, opens the upgrade screen on it.
    engine::Node* first = nullptr;
    std::function<void(engine::Node*)> find = [&](engine::Node* n) {
        if (!first && n->getTag() == kDeployCellButton) first = n;
        for (const auto& c : n->getChildren()) find(c.get());
    };
    find(at(root, kDeployMainStrip)->getParent());
    ASSERT_TRUE(first);
    tap(first);
    run(0.2);
    ASSERT_TRUE(deployUpgradeRecord()) << "a strip cell opens the upgrade screen";
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10001);
}

TEST_F(FormationsEndToEndTest, WhileTheFunctionIsLockedOnlyItsMessageShows) {
    startPeer("", R"({"base": "formations.json",
                      "game": {"rules": [{"on": "2-9", "times": 1, "do": []}]}})");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    ASSERT_TRUE(until([] { return getPlayerHeadNode() != nullptr; }));
    ASSERT_TRUE(until([] { return GameScene_IsMapLoaded() && !Is_Loading_2(); }));
    CloseUI_LogTest();
    run(0.2);
    runHudButton(hudtag::kFormations);
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
    EXPECT_TRUE(until([] { return shownMsg(937017); }));
}

TEST_F(FormationsEndToEndTest, InlaysActivationAndUpgradeFollowTheReplies) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(openMain());
    PushUI(UI_NewDeployUpgrade(&formation(10002)));
    ASSERT_TRUE(GetVisibleUI_NewDeployUpgrade().has_value());
    run(0.2);
    ASSERT_TRUE(inlayButton(4));
    ASSERT_TRUE(inlayButton(5));
    EXPECT_FALSE(inlayButton(1)) << "inlaid";

    tap(inlayButton(4));
    ASSERT_TRUE(peerGot(cmd(18, 19)));
    EXPECT_EQ(lastBody<netData::stInlayMagicItem>(cmd(18, 19)).npos(), 4);
    ASSERT_TRUE(until([] { return formation(10002).itemPos[3] == 1 && !inlayButton(4); }));
    EXPECT_TRUE(shownMsg(kDeployInlayDoneMsg));
    tap(inlayButton(5));
    ASSERT_TRUE(until([] { return formation(10002).itemPos[4] == 1; }));

    // All five inlaid: activation, the update first, then the reply.
    // The pane is looked up after each wait.
    auto pane = [] {
        engine::Node* activate = at(game(), kDeployUpActivate);
        return activate ? activate->getParent()->getParent() : nullptr;
    };
    tap(at(pane(), kDeployUpActivate));
    ASSERT_TRUE(peerGot(cmd(18, 20)));
    ASSERT_TRUE(until([] { return formation(10002).nLevel == 1; }));
    // The reply comes after the update, frames later on a slow machine: the buttons follow it.
    ASSERT_TRUE(until([&] { return visible(at(pane(), kDeployUpUpgrade)); })) << "the reply";
    EXPECT_FALSE(visible(at(pane(), kDeployUpActivate)));
    EXPECT_EQ(formation(10002).itemPos, (std::array<int, 5>{0, 0, 0, 0, 0}));

    // The next inlay is answered silently, the one after refused; the next 18-20 refused too.
    sendMsg_DeployMosaic(10002, 1);
    sendMsg_DeployMosaic(10002, 2);
    ASSERT_TRUE(until([] { return shownMsg(46002); }));
    EXPECT_FALSE(shownMsg(46005));
    sendMsg_DeployUpdate(10002);
    ASSERT_TRUE(until([] { return shownMsg(47003); }));
    sendMsg_DeployUpdate(10002);
    ASSERT_TRUE(until([] { return formation(10002).nLevel == 2; }));
}

TEST_F(FormationsEndToEndTest, TheSetupScreenSetsAndTakesOffAndTheMainSlotsFollowItsClose) {
    ASSERT_NO_FATAL_FAILURE(enter());
    Player_GetPlayers()->Attribute->Level = 90;
    engine::Node* root = openMain();
    ASSERT_TRUE(root);
    EXPECT_EQ(DeployInfoManage->getOnBattleSkillList(), (std::map<int64_t, int64_t>{{904131, 2}}));
    tap(at(root, kDeployMainBattle));
    ASSERT_TRUE(GetVisibleUI_setDeploySkill().has_value());
    sendMsg_DeploySetBattle(10001, 0);
    ASSERT_TRUE(until([] { return formation(10001).nIfSkillused == 0; }));
    sendMsg_DeploySetBattle(10002, 1);
    ASSERT_TRUE(until([] { return formation(10002).nIfSkillused == 1; }));
    sendMsg_DeploySetBattle(10001, 1);
    ASSERT_TRUE(until([] { return shownMsg(48001); }));
    EXPECT_EQ(formation(10001).nIfSkillused, 0);
    EXPECT_EQ(textOf(at(root, kDeployMainSlot)), "锋矢 lv.2") << "the main screen waits for the close";
    CloseUI_setDeploySkill();
    EXPECT_EQ(textOf(at(root, kDeployMainSlot)), "无技能") << "10002 is at level 0: no row, the slot stays";
}

TEST_F(FormationsEndToEndTest, TheDotsFollowTheBagAndTheFreeDraw) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return buttonDot() && menuDot(); })) << "918007 and 918012 fit empty slots";
    // 40 s: 918007 goes (918012 still fits); 45 s: 918012 goes; 50 s: 918013 comes; 55 s: it
    // goes; 60 s: a free bronze draw.
    ASSERT_TRUE(until([] { return !buttonDot(); }, 90)) << "nothing inlayable is left";
    EXPECT_FALSE(menuDot());
    ASSERT_TRUE(until([] { return buttonDot(); }, 60)) << "918013 fits 10007";
    EXPECT_TRUE(menuDot());
    ASSERT_TRUE(until([] { return !buttonDot(); }, 60));
    ASSERT_TRUE(until([] { return buttonDot() && menuDot(); }, 60)) << "the free draw";
}

TEST_F(FormationsEndToEndTest, ClosingTheMainScreenClosesTheUpgradeScreenAndRunsItsOnClose) {
    ASSERT_NO_FATAL_FAILURE(enter());
    run(0.2);
    int closed = 0;
    PushUI(UI_DeployMain([&] { ++closed; }));
    PushUI(UI_NewDeployUpgrade(&formation(10001)));
    ASSERT_TRUE(GetVisibleUI_NewDeployUpgrade().has_value());
    CloseUI_DeployMain();
    EXPECT_FALSE(GetVisibleUI_NewDeployUpgrade().has_value());
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
    EXPECT_EQ(closed, 1);
}

}  // namespace
