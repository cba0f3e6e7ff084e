// The formation main screen and the battle-skill setup on the sample formations: the lock of
// the function, the strip, the totals, the slots by the player's level, the lottery dot, the
// close with its on-close, and setting and taking off battle skills.
#include <gtest/gtest.h>

#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/treasure/DeployFixture.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace testsupport;

// Opens the formation main screen, the battle-skill setup and the upgrade screen, feeds them
// levels, server states and taps, and reads texts and visibility back by tag. A builder returns
// its root, or null when it refuses to open, and the helpers here put a root on the screen stack.
// A tap on a set or take-off button sends a request, and battleReply then plays the server's
// answer that changes the record.
class DeployMainTest : public DeployFixture {
protected:
    // The builder does not push its screen, so that is done here. A refusal comes back as null
    // with nothing pushed, which lets a test check it through the return value.
    engine::Node* openMain(std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_DeployMain(std::move(onClose));
        if (root) PushUI(root);
        return root;
    }
    engine::Node* openSetup() {
        engine::Node* root = UI_setDeploySkill();
        if (root) PushUI(root);
        return root;
    }
    // A null root passes through as null, so lookups can be nested, as in at(row(root, 2), tag).
    // Together with visible() this means that false stands for a hidden node and for a missing one
    // alike; assert that the parent exists where the difference matters.
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
    // Writes the level straight into the player's attributes and redraws nothing, so set it before
    // opening a screen whose locks depend on it.
    static void setLevel(int64_t level) { Player_GetPlayers()->Attribute->Level = level; }
    // The texts of the three slots of the main screen, left to right.
    static std::vector<std::string> mainSlots(engine::Node* root) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(textOf(at(root, kDeployMainSlot + i)));
        return out;
    }
    // Gives 0 for a missing list as well as for an empty one.
    static size_t listCount(engine::Node* root, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(at(root, tag));
        return list ? list->getItems().size() : 0;
    }
    // The setup row of a formation (rows are in list order), or null.
    static engine::Node* row(engine::Node* root, int position) {
        auto* list = dynamic_cast<engine::ListView*>(at(root, kDeploySetupList));
        return list ? list->getItem(position) : nullptr;
    }
};

TEST_F(DeployMainTest, ALockedFunctionShowsItsMessageAndOpensNothing) {
    learned = false;
    EXPECT_EQ(openMain(), nullptr);
    EXPECT_EQ(shown(), (std::vector<int>{937017}));
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
}

TEST_F(DeployMainTest, NothingActiveShowsTheHintPowerZeroAndThreeLockedSlots) {
    engine::Node* root = openMain();
    ASSERT_NE(root, nullptr);
    // The second call returns null and leaves the first screen alone, so the full-screen count
    // below stays at 1.
    EXPECT_EQ(openMain(), nullptr) << "open already";
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_TRUE(visible(at(root, kDeployMainAttrEmpty)));
    EXPECT_EQ(listCount(root, kDeployMainAttrList), 0u);
    EXPECT_EQ(textOf(at(root, kDeployMainPower)), "0");
    EXPECT_EQ(mainSlots(root), (std::vector<std::string>{"81级开启", "85级开启", "90级开启"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(visible(at(at(root, kDeployMainSlot + i), kDeploySlotLock))) << i;
    }
}

TEST_F(DeployMainTest, SlotsFollowTheSkillsSetAndLockByTheLevel) {
    struct Case {
        int64_t level;
        std::vector<netData::StratagemData> states;
        std::vector<std::string> slots;
    };
    // The slots open at levels 81, 85 and 90, and reaching the level is enough: at 85 the second
    // slot is open. Open slots are filled by ascending skill id, not in the order the states
    // arrive. In the last case the skill of 10004 comes before that of 10005, so it takes the
    // third slot and the skill of 10005 is not shown.
    const std::vector<Case> cases = {
        {85, {}, {"无技能", "无技能", "90级开启"}},
        {88, {state(10002, 2, 0, 1), state(10003, 1, 0, 1)}, {"雁行 lv.2", "鹤翼阵势 lv.1", "90级开启"}},
        // The level locks the slots even over a skill that is set.
        {80, {state(10002, 2, 0, 1)}, {"81级开启", "85级开启", "90级开启"}},
        {95,
         {state(10002, 2, 0, 1), state(10003, 1, 0, 1), state(10005, 10, 0, 1)},
         {"雁行 lv.2", "鹤翼阵势 lv.1", "八卦阵势 lv.10"}},
        // A fourth set by the server fills no slot of its own (by ascending skill id).
        {95,
         {state(10002, 2, 0, 1), state(10003, 1, 0, 1), state(10005, 10, 0, 1), state(10004, 1, 0, 1)},
         {"雁行 lv.2", "鹤翼阵势 lv.1", "鱼鳞阵势 lv.1"}},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        // Takes off the skills an earlier case set; otherwise they could still fill slots in this
        // one.
        formations({state(10002, 0), state(10003, 0), state(10004, 0), state(10005, 0)});
        formations(c.states);
        engine::Node* root = openMain();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(mainSlots(root), c.slots) << "level " << c.level;
        // Without the close, the next openMain would find the screen open and return null.
        CloseUI_DeployMain();
    }
}

TEST_F(DeployMainTest, AttributesAndPowerSumEveryFormation) {
    // Two sources feed the sum: 10001 at level 2 counts the full sets of levels 0 and 1, and 10002
    // at level 0 counts its slots 1 to 3, since 7 is 00111 in binary.
    formations({state(10001, 2), state(10002, 0, 7)});
    engine::Node* root = openMain();
    EXPECT_FALSE(visible(at(root, kDeployMainAttrEmpty)));
    EXPECT_EQ(listCount(root, kDeployMainAttrList), deploy().getAllDeployAttr().size());
    EXPECT_EQ(textOf(at(root, kDeployMainPower)), std::to_string(deploy().getAllDeployFightV()));
    auto* list = dynamic_cast<engine::ListView*>(at(root, kDeployMainAttrList));
    ASSERT_TRUE(list);
    EXPECT_EQ(textOf(list->getItem(0)), deployAttrLine(1, 20));
}

TEST_F(DeployMainTest, TheLotteryButtonCarriesOneDotWhileADrawIsFree) {
    engine::Node* root = openMain();
    auto dots = [&] {
        int n = 0;
        for (const auto& child : at(root, kDeployMainLottery)->getChildren()) n += child->getName() == "lotteryDot";
        return n;
    };
    EXPECT_EQ(dots(), 0);
    FaBao_Info.freecdybtime = 0;
    // Two updates in a row check that a dot already there is not joined by a second one.
    UpdateUI_DeployMain();
    UpdateUI_DeployMain();
    EXPECT_EQ(dots(), 1);
    noFreeDraw();
    UpdateUI_DeployMain();
    EXPECT_EQ(dots(), 0);
}

TEST_F(DeployMainTest, StripCellsShowTheStateAndOpenTheUpgradeScreen) {
    formations({state(10001, 2)});
    bagOf({918012});  // 10002's fifth slot alone
    engine::Node* root = openMain();
    // The strip builds its cells over frames, so they are looked up after these have run.
    frames(2);
    std::vector<engine::Node*> cells;
    // The cells share one tag and a lookup by tag gives a single node, so the tree is walked to
    // collect them. Parents come before children and siblings stay in order, which makes cells[0]
    // formation 10001 and cells[1] 10002.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (n->getTag() == kDeployCellButton) cells.push_back(n);
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    walk(root);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_FALSE(visible(at(cells[0], kDeployCellNotActive))) << "10001 is active";
    EXPECT_FALSE(visible(at(cells[0], kDeployCellDot)));
    EXPECT_TRUE(visible(at(cells[1], kDeployCellNotActive)));
    // A formation at level 0 can carry the dot too: being inactive does not stop its slots from
    // taking items.
    EXPECT_TRUE(visible(at(cells[1], kDeployCellDot))) << "10002's item is in the bag";
    tapNode(cells[0]);
    ASSERT_TRUE(deployUpgradeRecord());
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10001);
    tapNode(cells[0]);
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10001) << "open already";
}

TEST_F(DeployMainTest, ClosingClosesTheUpgradeScreenThenRunsOnClose) {
    int closed = 0;
    // Starts as true so that the false expected below can come only from the callback, run after
    // the upgrade screen has closed.
    bool upgradeOpenAtOnClose = true;
    engine::Node* root = openMain([&] {
        ++closed;
        upgradeOpenAtOnClose = GetVisibleUI_NewDeployUpgrade().has_value();
    });
    ASSERT_TRUE(root);
    PushUI(UI_NewDeployUpgrade(&record(10003)));
    ASSERT_TRUE(GetVisibleUI_NewDeployUpgrade().has_value());
    bagOf({918007});
    // Forgets the dots written so far, so the true read after the close must come from the close
    // itself.
    menuDots.clear();
    CloseUI_DeployMain();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(upgradeOpenAtOnClose);
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_TRUE(menuDots[kDeployMenuDot]) << "the close recomputes the red dot";
    CloseUI_DeployMain();
    EXPECT_EQ(closed, 1) << "closed already";
}

TEST_F(DeployMainTest, TheSetupScreenSetsAndTakesOffWithinTheSlotsTheLevelOpens) {
    // One short of 85, so slot 1 alone is open, and the skill of 10001 already fills it.
    setLevel(84);
    formations({state(10001, 2, 0, 1), state(10002, 1), state(10003, 0)});
    engine::Node* root = openSetup();
    ASSERT_TRUE(root);
    // The rows are built over frames; row() gives null for a row that is not there yet.
    frames(12);
    ASSERT_TRUE(row(root, 2));
    EXPECT_TRUE(visible(at(row(root, 0), kDeployRowTakeOff)));
    EXPECT_FALSE(visible(at(row(root, 0), kDeployRowSet)));
    EXPECT_TRUE(visible(at(row(root, 1), kDeployRowSet)));
    EXPECT_FALSE(visible(at(row(root, 2), kDeployRowSet)));
    EXPECT_FALSE(visible(at(row(root, 2), kDeployRowTakeOff)));
    EXPECT_TRUE(visible(at(row(root, 2), kDeployRowNotActive)));
    EXPECT_EQ(textOf(at(row(root, 0), kDeployRowName)), "锋矢阵 lv.2");
    EXPECT_EQ(textOf(at(row(root, 2), kDeployRowName)), "鹤翼阵");

    // Slot 1 shows 10001's skill; slots 2 and 3 need 85 and 90.
    engine::Node* slots = at(root, kDeploySetupSlots);
    ASSERT_TRUE(slots);
    std::vector<std::string> names;
    for (const auto& cell : slots->getChildren()) names.push_back(textOf(cell.get()));
    EXPECT_EQ(names, (std::vector<std::string>{"锋矢", "85级后开启", "90级后开启"}));

    // Setting a second skill is refused before anything is sent: the full message is shown and no
    // 18-21 request goes out.
    tapNode(at(row(root, 1), kDeployRowSet));
    EXPECT_EQ(socket.count(make_cmd(18, 21)), 0);
    tapNode(at(row(root, 2), kDeployRowNotActive));
    EXPECT_EQ(shown(), (std::vector<int>{kDeployBattleFullMsg, kDeployNotActiveMsg}));

    // The limit is taken from the level at the tap, so 86 lets the same button through without
    // reopening the screen.
    setLevel(86);
    tapNode(at(row(root, 1), kDeployRowSet));
    auto set = socket.last<netData::stSetActiveSkill>(make_cmd(18, 21));
    EXPECT_EQ(set.nids(), 10002);
    EXPECT_EQ(set.ntype(), 1);
    battleReply(10002, 1, 0);
    EXPECT_TRUE(visible(at(row(root, 1), kDeployRowTakeOff)));
    names.clear();
    for (const auto& cell : slots->getChildren()) names.push_back(textOf(cell.get()));
    EXPECT_EQ(names, (std::vector<std::string>{"锋矢", "雁行", "90级后开启"}))
        << "the locks stay as they were at opening";

    // The filled slots close up when one is taken off: with the skill of 10001 gone, that of 10002
    // moves from slot 2 to slot 1, and slot 2, open at 86, shows that it has no skill.
    tapNode(at(row(root, 0), kDeployRowTakeOff));
    auto off = socket.last<netData::stSetActiveSkill>(make_cmd(18, 21));
    EXPECT_EQ(off.nids(), 10001);
    EXPECT_EQ(off.ntype(), 0);
    battleReply(10001, 0, 0);
    names.clear();
    for (const auto& cell : slots->getChildren()) names.push_back(textOf(cell.get()));
    EXPECT_EQ(names, (std::vector<std::string>{"雁行", "无技能", "90级后开启"}));
}

TEST_F(DeployMainTest, TheMainScreenSlotsFollowTheSetupScreensClose) {
    // At 90 the three slots are open, so the texts below depend on the skills alone.
    setLevel(90);
    formations({state(10004, 1)});
    engine::Node* root = openMain();
    openSetup();
    battleReply(10004, 1, 0);
    EXPECT_EQ(mainSlots(root)[0], "无技能") << "the main screen waits for the setup screen";
    // The close is what refills the main screen's slots; the reply before it changed the record
    // but not the texts.
    CloseUI_setDeploySkill();
    EXPECT_EQ(mainSlots(root)[0], "鱼鳞阵势 lv.1");
}

}  // namespace
