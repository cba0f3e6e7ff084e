// The duel's result popups: the choice by _Win, the points cell, the gold and rank lines, the
// banner between its markers, and the button's 7-85, closes and 7-70 in that order.
#include <gtest/gtest.h>

#include "client/duels/DuelReplay.h"
#include "client/duels/DuelResult.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "DuelFixture.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

class DuelResultTest : public testsupport::DuelFixture {
protected:
    static netData::stRaceBattleOverSend result(int winFlag, int rank, int prize, int gold, int first) {
        netData::stRaceBattleOverSend msg;
        msg.set__win(winFlag);
        msg.set__rank(rank);
        msg.set__prizeexp(prize);
        msg.set__prizegold(gold);
        msg.set__firstrank(first);
        return msg;
    }
    // A rich text label keeps its drawn text in a child tagged kRichTextContainerTag, so the words
    // are read there. A label that isn't found passes null on to texts.
    static std::string rich(engine::Node* root, int tag) {
        engine::Node* label = under(root, tag);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
};

TEST_F(DuelResultTest, TheWinFlagChoosesThePopupAndItsWords) {
    CallBack_7_84(result(1, 57, 1, 300, 1));
    ASSERT_TRUE(GetVisibleUI_DaoHu_Win());
    EXPECT_FALSE(GetVisibleUI_DaoHu_ShiBai());
    // The victory popup reuses the defeat popup's tags with kVictoryTagOffset added, which lets
    // both be searched while both are open. The root is taken as the confirm button's grandparent,
    // so the lookups below depend on that nesting.
    engine::Node* root = FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(),
                                        kResultConfirm + kVictoryTagOffset)->getParent()->getParent();
    EXPECT_EQ(rich(root, kResultRank + kVictoryTagOffset), "您的历史最高纪录上升至：57名");
    EXPECT_EQ(rich(root, kResultGold + kVictoryTagOffset), "获取金币：300");
    EXPECT_FALSE(under(root, kResultHiddenA + kVictoryTagOffset)->isVisible());
    for (int w : {0, 2}) {
        // The second pass needs this close: with the popup of flag 0 still up, flag 2 would open
        // nothing and the check would pass on the old one.
        CloseUI_DaoHu_ShiBai();
        CallBack_7_84(result(w, 80, 25000, 10, 0));
        ASSERT_TRUE(GetVisibleUI_DaoHu_ShiBai()) << w;
    }
    EXPECT_TRUE(GetVisibleUI_DaoHu_Win()) << "both may be open together";
    EXPECT_EQ(UI_DaoHu_ShiBai(1, 1, 1, 0), nullptr) << "one of each at a time";
}

TEST_F(DuelResultTest, ThePointsCellBannerAndRotation) {
    engine::Node* root = UI_DaoHu_ShiBai(80, 25000, 10, 0);
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(rich(root, kResultRank), "当前排名：80名");
    EXPECT_EQ(rich(root, kResultGold), "获得金币：10");
    // Counts in ten thousands lose their fraction: 25000 / 10000 is 2.5 and shows as 2万.
    EXPECT_NE(texts(under(root, kResultSlot)).find("2万"), std::string::npos) << texts(under(root, kResultSlot));
    EXPECT_NE(texts(under(root, kResultSlot)).find("积分"), std::string::npos);
    auto* banner = dynamic_cast<engine::ImageView*>(under(root, kResultBanner));
    EXPECT_FLOAT_EQ(banner->getContentSize().width, 851);
    EXPECT_FLOAT_EQ(banner->getContentSize().height,
                    under(root, kResultMarkHigh)->getPositionY() - under(root, kResultMarkLow)->getPositionY());
    EXPECT_FLOAT_EQ(banner->getPositionY(), under(root, kResultMarkLow)->getPositionY());
    engine::Node* light = under(root, kResultRotate);
    // 30 frames of 0.05 s make 1.5 s, and 150 degrees in that time is 100 degrees a second. The
    // tolerance absorbs the rounding of 30 additions.
    frames(30, 0.05f);
    EXPECT_NEAR(light->getRotation(), 150, 0.01);

    CloseUI_DaoHu_ShiBai();
    root = UI_DaoHu_ShiBai(80, 1, 10, 0);
    PushUI(root);
    EXPECT_EQ(texts(under(root, kResultSlot)).find('1'), std::string::npos) << "a prize of 1 shows no count";
}

TEST_F(DuelResultTest, TheButtonLeavesTheResultAndAsksForAFreshPanel) {
    Duel_Fighter_Data enemy;
    enemy.hp = 100;
    enemy.fightscore = 10;
    enemy.equipid = 60003;
    PushUI(UI_DaoHu_TiaoZhan_Main(enemy, 1));
    ASSERT_NE(getDaoHuReplayNode(), nullptr);
    CallBack_7_84(result(1, 3, 50, 20, 0));
    // Drops what opening the replay and the popup may have sent, so that the list compared below
    // holds the button's commands alone.
    socket.clear();
    engine::Node* confirm =
        FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kResultConfirm + kVictoryTagOffset);
    frames(30);
    tap(confirm);
    // Comparing whole vectors checks the order and also that the tap sends no third command.
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(7, 85), make_cmd(7, 70)}));
    EXPECT_FALSE(GetVisibleUI_DaoHu_Win());
    // The one tap also closes the replay that was open beneath the popup.
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
}

}  // namespace
