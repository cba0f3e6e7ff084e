// The formation upgrade screen, its member card and the next-level preview on the sample
// formations: the slots and their taps, activation and upgrade with their refusals, the top
// level, the slide through the ring, the success effect and the preview's thirteen lines.
#include <gtest/gtest.h>

#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/treasure/DeployFixture.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployScreens.h"
#include "engine/action/Action.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace testsupport;

// Drives the formation upgrade screen by tapping widgets found by tag and checks the widgets, the
// messages shown and the packets left in the socket. A test first sets the formations, the bag or
// the player level, then opens one formation, since the screen takes its record when it is
// created. Server answers are fed in by hand, so a test can look at the screen between a request
// and its reply. The member card is looked up afresh on each use, because a slide exchanges the
// shown card with the spare one.
class DeployUpgradeTest : public DeployFixture {
protected:
    // A refused open returns null and pushes nothing. That happens while the screen is already up,
    // so a test calls CloseUI_NewDeployUpgrade before it opens another formation.
    engine::Node* open(int64_t id) {
        engine::Node* root = UI_NewDeployUpgrade(&record(id));
        if (root) PushUI(root);
        return root;
    }
    // Passing null through lets lookups be chained: a missing card gives a missing frame and then
    // a missing button, not a crash.
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
    // A missing widget and a hidden one both read as false here. Where the difference matters, the
    // tests compare with null or look for the child by name.
    static bool shownTag(engine::Node* root, int tag) { return visible(at(root, tag)); }
    static engine::Node* card() { return deployShownCard(); }
    static engine::Node* frame(int n) { return at(card(), kDeployMemberSlot + n); }
    static engine::Node* inlayButton(int n) { return frame(n) ? frame(n)->getChildByName("inlay") : nullptr; }
    // The cast also gives null when the child exists but is another kind of node, so null means
    // that the slot shows no bag cell.
    static CBagCell* cellOfSlot(int n) {
        return frame(n) ? dynamic_cast<CBagCell*>(frame(n)->getChildByName("itemCell")) : nullptr;
    }
    // Counts over the whole tree, not just the first match, so a second effect added by a refresh
    // would show up as 2. The comparison adds 0 or 1 for each node.
    static int readyEffects(engine::Node* root) {
        int n = 0;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            n += node->getName() == "readyEffect";
            for (const auto& c : node->getChildren()) walk(c.get());
        };
        walk(root);
        return n;
    }
    // "(none)" stands for a missing parent, a missing child or a child that is no image, which
    // keeps these cases apart from an image whose file name is empty.
    static std::string imageOf(engine::Node* parent, const std::string& name) {
        auto* image = parent ? dynamic_cast<engine::ImageView*>(parent->getChildByName(name)) : nullptr;
        return image ? image->getFile() : "(none)";
    }
};

TEST_F(DeployUpgradeTest, ALevelZeroFormationShowsActivateTheHintAndItsSlots) {
    bagOf({918004});
    engine::Node* root = open(10002);
    ASSERT_TRUE(root);
    EXPECT_EQ(open(10003), nullptr) << "open already";
    EXPECT_TRUE(shownTag(root, kDeployUpActivate));
    EXPECT_FALSE(shownTag(root, kDeployUpUpgrade));
    EXPECT_FALSE(shownTag(root, kDeployUpTop));
    EXPECT_TRUE(shownTag(root, kDeployUpHint));
    EXPECT_EQ(readyEffects(root), 0);
    EXPECT_EQ(textOf(at(root, kDeployUpSkillDesc)), "阵法技能：全队防御提高5%");
    EXPECT_FALSE(shownTag(root, kDeployUpName));
    // The name image is a sibling of the name label, so it is reached through the label's parent.
    EXPECT_EQ(imageOf(at(root, kDeployUpName)->getParent(), "nameImage"),
              "res/UIEditor/zerarurezudare/zhenfa/zf_05_01.png")
        << "the second formation takes the first's file";

    // Slot 1's item is in the bag: the inlay button, the cell untouchable; slot 2 grey alone.
    ASSERT_TRUE(cellOfSlot(1));
    // The button and the cell's touch exclude each other: slot 1 has a button and an untouchable
    // cell, slot 2 has no button and a cell that answers taps.
    EXPECT_TRUE(inlayButton(1));
    EXPECT_FALSE(cellOfSlot(1)->isTouchEnabled());
    EXPECT_FALSE(inlayButton(2));
    EXPECT_TRUE(cellOfSlot(2)->isTouchEnabled());
    EXPECT_EQ(textOf(at(card(), kDeployMemberName + 2)), "厚土印");
    EXPECT_EQ(at(card(), kDeployMemberName + 2)->getColor(), g_color.Gray);
    EXPECT_FALSE(visible(at(card(), kDeployMemberBadge)));
    EXPECT_EQ(imageOf(at(card(), kDeployMemberBadge)->getParent(), "badge"), "(none)") << "level 0";
    EXPECT_EQ(imageOf(at(card(), kDeployMemberPicture)->getParent(), "picture"),
              "res/UIEditor/zerarurezudare/zhenfa/zf_11_02.png");

    tapNode(inlayButton(1));
    const auto inlay = socket.last<netData::stInlayMagicItem>(make_cmd(18, 19));
    EXPECT_EQ(inlay.nid(), 10002);
    EXPECT_EQ(inlay.npos(), 1);
    inlayReply(10002, 1, 0);
    EXPECT_FALSE(inlayButton(1)) << "inlaid";
    EXPECT_EQ(at(card(), kDeployMemberName + 1)->getColor(), *g_quality_color[3]);
    EXPECT_FALSE(shownTag(root, kDeployUpHint)) << "a slot is inlaid";
    // Comparing the whole list also proves that nothing was shown before the inlay reply.
    EXPECT_EQ(shown(), (std::vector<int>{kDeployInlayDoneMsg}));

    // An empty slot whose item the bag lacks explains and opens the material sources.
    tapNode(cellOfSlot(2));
    EXPECT_EQ(shown().back(), kDeployNoItemMsg);
}

TEST_F(DeployUpgradeTest, ActivationAndUpgradeCheckTheSlotsTheLevelAndTheTop) {
    // The third value decides the slot check: with 15 both activation and upgrade are refused for
    // an empty slot, with 31 the check passes and the level is tested next.
    formations({state(10002, 0, 15), state(10004, 0, 31), state(10001, 1, 15)});
    engine::Node* root = open(10002);
    tapWidget(root, kDeployUpActivate);
    EXPECT_EQ(shown(), (std::vector<int>{kDeployActivateEmptyMsg}));
    // The refusal is made on the client, so no 18-20 may leave.
    EXPECT_EQ(socket.count(make_cmd(18, 20)), 0);
    CloseUI_NewDeployUpgrade();

    root = open(10001);
    EXPECT_TRUE(shownTag(root, kDeployUpUpgrade));
    tapWidget(root, kDeployUpUpgrade);
    EXPECT_EQ(shown().back(), kDeployUpgradeEmptyMsg);
    CloseUI_NewDeployUpgrade();

    root = open(10004);  // level 1 needs 40
    EXPECT_EQ(readyEffects(root), 1);
    tapWidget(root, kDeployUpActivate);
    EXPECT_EQ(shownText(kDeployUpgradeLevelMsg), "需要达到40级才能激活");
    EXPECT_EQ(socket.count(make_cmd(18, 20)), 0);
    // The level is raised while the screen stays open. The next tap passes without reopening, so
    // the level is read at the tap and not kept from the opening.
    Player_GetPlayers()->Attribute->Level = 40;
    tapWidget(root, kDeployUpActivate);
    EXPECT_EQ(socket.last<netData::stUpgradeStragatem>(make_cmd(18, 20)).nid(), 10004);
    UpdateUI_NewDeployUpgrade();
    EXPECT_EQ(readyEffects(root), 1) << "one ready effect however often it refreshes";

    // The reply before the 18-22 leaves the level; the update then shows it.
    upgradeReply(10004, 0);
    EXPECT_TRUE(shownTag(root, kDeployUpActivate));
    // The new state has level 1 and no filled slot, which is why the ready effect is gone below
    // while the badge for level 1 appears.
    updateOne(state(10004, 1, 0));
    upgradeReply(10004, 0);
    EXPECT_TRUE(shownTag(root, kDeployUpUpgrade));
    EXPECT_EQ(readyEffects(root), 0);
    EXPECT_EQ(imageOf(at(card(), kDeployMemberBadge)->getParent(), "badge"),
              "res/UIEditor/zerarurezudare/beibao/qh_02.png");
    EXPECT_TRUE(card()->getChildByName("successEffect")) << "the success effect plays on the card";
    frames(120);
    EXPECT_FALSE(card()->getChildByName("successEffect")) << "once, then it removes itself";
}

TEST_F(DeployUpgradeTest, TheTopLevelShowsItsButtonMarkAndFiveLocks) {
    formations({state(10003, 3)});
    engine::Node* root = open(10003);
    EXPECT_TRUE(shownTag(root, kDeployUpTop));
    EXPECT_FALSE(shownTag(root, kDeployUpActivate));
    EXPECT_FALSE(shownTag(root, kDeployUpUpgrade));
    EXPECT_TRUE(visible(at(card(), kDeployMemberTop)));
    // At the top level a lock takes the place of the bag cell in slots 1 to 5. The assertion stops
    // the test before a missing lock could be tapped further down.
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(frame(n)->getChildByName("slotLock")) << n;
        EXPECT_FALSE(cellOfSlot(n)) << n;
    }
    tapNode(frame(3)->getChildByName("slotLock"));
    tapWidget(root, kDeployUpTop);
    tapWidget(root, kDeployUpPreview);
    // One message for each tap, in order: the lock, the top button, then the preview, which gives
    // the same answer as the top button.
    EXPECT_EQ(shown(), (std::vector<int>{kDeployNoItemsLevelMsg, kDeployTopLevelMsg, kDeployTopLevelMsg}));
    EXPECT_EQ(textOf(at(root, kDeployUpSkillDesc)), "阵法技能：鹤翼3级，全队攻击提高15%");
}

TEST_F(DeployUpgradeTest, InlayBelowTheRowsLevelShowsTheLevelAndSendsNothing) {
    formations({state(10004, 1)});
    bagOf({918011});
    open(10004);
    // The button is there although the player's level is too low: having the item is enough to
    // show it, and the level is checked only at the tap.
    ASSERT_TRUE(inlayButton(1));
    tapNode(inlayButton(1));
    EXPECT_EQ(shownText(kDeployInlayLevelMsg), "需要达到40级才能镶嵌");
    EXPECT_EQ(socket.count(make_cmd(18, 19)), 0);
}

TEST_F(DeployUpgradeTest, TheSkillShowsItsLevelOrTheFirstRowMet) {
    formations({state(10001, 3)});
    engine::Node* root = open(10001);
    // Level 3 has no skill row for this formation, so the text falls back to the first row that
    // matches it.
    EXPECT_EQ(textOf(at(root, kDeployUpSkillDesc)), "阵法技能：全队攻击提高5%") << "no row at level 3";
    CloseUI_NewDeployUpgrade();
    root = open(10005);
    engine::Node* cell = at(root, kDeployUpSkillDesc)->getParent()->getChildByName("skillCell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(textOf(at(cell, kDeploySlotName)), "八卦阵势(未激活)");
}

TEST_F(DeployUpgradeTest, TheSlideWrapsAroundTheRingAndIgnoresTapsWhileItRuns) {
    engine::Node* root = open(10001);
    tapWidget(root, kDeployUpPrev);
    EXPECT_TRUE(deploySlideRunning());
    // The record changes as soon as the slide starts, before any card has moved.
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10010) << "the first wraps to the last";
    ASSERT_TRUE(deploySpareCard());
    EXPECT_EQ(deploySpareCard()->getName(), "memberNode_1");
    EXPECT_EQ(deploySpareCard()->getPositionX(), -552);
    EXPECT_FALSE(visible(at(root, kDeployUpName)));
    EXPECT_EQ(imageOf(at(root, kDeployUpName)->getParent(), "nameImage"), "(none)")
        << "position 10 has no name image";
    tapWidget(root, kDeployUpNext);
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10010) << "ignored while sliding";
    // The incoming card is held by pointer because deploySpareCard stops naming it once the slide
    // ends and it becomes the shown card.
    engine::Node* incoming = deploySpareCard();
    frames(1);
    // The first frame moves the card by 50, from -552 to -502. At that pace 11 frames leave it 2
    // short, so the twelfth brings it to 0.
    EXPECT_EQ(incoming->getPositionX(), -502);
    frames(11);
    EXPECT_FALSE(deploySlideRunning());
    EXPECT_EQ(deployShownCard(), incoming);
    EXPECT_EQ(incoming->getPositionX(), 0);
    EXPECT_EQ(imageOf(at(incoming, kDeployMemberPicture)->getParent(), "picture"), "(none)")
        << "10010 has no picture";

    tapWidget(root, kDeployUpNext);
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10001) << "the last wraps to the first";
    // The next formation comes in from the right, the previous one from the left.
    EXPECT_EQ(deploySpareCard()->getPositionX(), 552);
    frames(12);
    EXPECT_FALSE(deploySlideRunning());
    EXPECT_EQ(deployShownCard()->getPositionX(), 0);
    for (int tag : {kDeployMemberRing1, kDeployMemberRing2}) {
        EXPECT_EQ(engine::numberOfRunningActions(at(deployShownCard(), tag)), 1u) << tag;
    }
    // A refresh must not start a second turn on a ring that is already turning, so the count has
    // to stay at 1.
    UpdateUI_DeployMember(deployUpgradeRecord());
    EXPECT_EQ(engine::numberOfRunningActions(at(deployShownCard(), kDeployMemberRing1)), 1u)
        << "a refresh leaves the rings' turn";
}

TEST_F(DeployUpgradeTest, ThePreviewListsThirteenLinesOfTheNextLevelsItems) {
    formations({state(10007, 0)});
    engine::Node* root = open(10007);
    tapWidget(root, kDeployUpPreview);
    EXPECT_EQ(shown(), (std::vector<int>{kDeployPreviewInactiveMsg}));
    CloseUI_NewDeployUpgrade();
    formations({state(10007, 1, 0)});
    root = open(10007);
    tapWidget(root, kDeployUpPreview);
    ASSERT_TRUE(GetVisibleUI_DeployNextProperty().has_value());
    // The preview outlives the screen that opened it, so the lines below are gathered from the
    // game root and not from the closed screen.
    CloseUI_NewDeployUpgrade();
    EXPECT_TRUE(GetVisibleUI_DeployNextProperty().has_value()) << "it stays open";
    std::vector<std::string> lines;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        // A node is recorded before its children are visited, so the lines come out in tree order
        // and lines[0] is the first one listed.
        if (node->getTag() == kDeployLineText) lines.push_back(textOf(node));
        for (const auto& c : node->getChildren()) walk(c.get());
    };
    walk(game);
    // This has to stop the test on a wrong count, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], deployAttrLine(AffixexToAttrType.ATAT_DC, 250));
    // The full-width colon is part of the search, so a value such as 100 does not pass for a zero.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].find("：0"), std::string::npos) << lines[i];
    // The formation is at level 1, and the preview names the skill of level 2.
    EXPECT_EQ(textOf(at(game, kDeployPreviewSkillName)), "偃月阵势 lv2");
}

}  // namespace
