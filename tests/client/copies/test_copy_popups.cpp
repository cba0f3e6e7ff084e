// The copies' popups: the revive popup's wait, the re-entry prompt and its reply, the drop list's
// rows of five, the end popup and the soul-banner screens nothing opens.
#include <gtest/gtest.h>

#include "about_activities_4.pb.h"
#include "about_fight.pb.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyPopups.h"
#include "client/frame/Binding.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Widget tags that FindWidByTag looks up in the popups' layouts. A layout that renumbers one of
// these widgets needs the same number here.
constexpr int kReviveText = 67401, kReviveSeconds = 67402, kReviveButton = 67403;
constexpr int kTipsText = 15321, kTipsClose = 39318, kTipsConfirm = 9175;
constexpr int kEndImageA = 67501, kEndRay = 67503, kEndButton = 67504;
constexpr int kMainLevel = 67601, kMainCells = 67605, kMainClose = 67606;

// Brings up a running game scene, small tables with known contents and the 28-154 and 28-155
// handlers, so the tests can feed server messages and count what the client sends back.
class CopyPopupsTest : public testsupport::ScreenDataFixture {
protected:
    CopyPopupsTest() : ScreenDataFixture("copies_popups.json", 7) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/sys_tips_2.json"), 1);
        native::GameDirector::getInstance().run_game_scene();
        writeTable("mydb_InstanceInfo_tbl", R"({"6601": {"InsName": "镇妖塔"}, "6602": {"InsName": "锁龙井"}})");
        // Twelve items, so that rows of five leave a short last row of two.
        writeTable("wx2_mydb_zuduifuben_tbl",
                   R"({"1": {"AllItem": "1,2,3,4,5,6,7,8,9,10,11,12", "DropItem": "1"}})");
        // 380007 keeps its %s so the revive test can see the remaining wait filled in. 154000 and
        // 154002 are the two reply messages that the re-entry test expects. The loader returns the
        // number of messages read, hence 3.
        ASSERT_EQ(loadSysMsgText(R"({"380007": {"CONTENT": "%s", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                    "154000": {"CONTENT": "x", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                    "154002": {"CONTENT": "x", "ENUM_TIPS_TYPE": 5, "frequency": 1}})",
                                 "test"),
                  3);
        bindMsg(28, 154, CallBack_28_154);
        bindMsg(28, 155, CallBack_28_155);
    }
    void TearDown() override {
        // The director is reset before the base class tears down, the reverse of the order in
        // SetUp.
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    static engine::Node* push(engine::Node* root) {
        // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void
        // and this one hands the root back.
        EXPECT_TRUE(root);
        PushUI(root);
        return root;
    }
    // Rounds to whole frames at 60 a second and adds one, so a timer due exactly at the mark has
    // passed it: seconds(1) runs 61 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5) + 1, 1.0f / 60); }
    // Id of the newest system message. An empty list gives nullopt, so a comparison with an id
    // fails instead of reading back() of an empty list.
    static std::optional<int> lastMsg() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
};

TEST_F(CopyPopupsTest, TheRevivePopupWaitsTenSecondsThenRevivesAtThePoint) {
    engine::Node* root = push(UI_Multiplayer_FuBen_FightTips("<i>凶手"));
    EXPECT_FALSE(UI_Multiplayer_FuBen_FightTips("又一个")) << "one popup per death";
    const std::string text = textUnder(FindWidByTag(root, kReviveText));
    // The killer's name must go through RichText_Escape, so that a name holding "<i>" is shown as
    // written and not taken as markup.
    EXPECT_NE(text.find(RichText_Escape("<i>凶手")), std::string::npos) << text;
    EXPECT_NE(text.find("击杀,复活剩余时间:"), std::string::npos);
    auto* label = FindWidByTag(root, kReviveSeconds);
    EXPECT_EQ(textUnder(label), "10");
    const float x = label->getPositionX();
    seconds(1);
    EXPECT_EQ(textUnder(label), "9");
    // The label moves 17 to the right when the count drops from two digits to one. The later check
    // at 4 seconds shows that the shift does not add up with further ticks.
    EXPECT_FLOAT_EQ(label->getPositionX(), x + 17);
    // Bounded to ten rounds, so a countdown that stops ticking fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 10 && reviveSecondsLeft() > 4; ++i) seconds(1);
    EXPECT_EQ(reviveSecondsLeft(), 4);
    EXPECT_FLOAT_EQ(label->getPositionX(), x + 17) << "moved once";
    // A tap before the time is up names the seconds left and sends no 7-13.
    tap(FindWidByTag(root, kReviveButton));
    EXPECT_EQ(lastMsg(), 380007);
    EXPECT_EQ(sysMsgRecentList().back()._sMsg, "需要等待4秒");
    EXPECT_EQ(socket.count(make_cmd(7, 13)), 0);
    // Outlasts the four seconds left, after which the popup sends the revive by itself, closes,
    // and puts the counter back to 10 for the next death.
    seconds(4.5);
    EXPECT_EQ(socket.last<netData::stFightRelive>(make_cmd(7, 13)).relivetype(), 2);
    EXPECT_EQ(socket.count(make_cmd(7, 13)), 1);
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_FightTips());
    EXPECT_EQ(reviveSecondsLeft(), 10);
}

TEST_F(CopyPopupsTest, TheReEntryPromptIsRebuiltAndItsConfirmAsksBack) {
    netData::stNoticePlayerReEnterMulCopy notice;
    notice.set_ncopyid(6601);
    socket.feed(make_cmd(28, 154), notice);
    notice.set_ncopyid(6602);
    // The second notice comes while the first prompt is up and must replace it.
    socket.feed(make_cmd(28, 154), notice);
    frames(1);
    int prompts = 0;
    std::string text;
    // Counts all scene children that hold the prompt's text rather than stopping at the first, so
    // a prompt left over from 6601 would show as 2.
    for (const auto& child : native::GameDirector::getInstance().get_game_scene()->getChildren()) {
        if (engine::Node* t = FindWidByTag(child.get(), kTipsText)) {
            ++prompts;
            text = textUnder(t);
        }
    }
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(text, "您的队友仍然在【锁龙井】副本中浴血奋战,是否立即返回战斗?");
    engine::Node* root = UI_Tips(6602);
    PushUI(root);
    // Taken before the tap: the confirm detaches the root, so the later check goes through the
    // handle and not the raw pointer.
    const engine::NodeHandle handle(root);
    tap(FindWidByTag(root, kTipsConfirm));
    EXPECT_EQ(socket.count(make_cmd(28, 155)), 1);
    EXPECT_FALSE(handle.hasParent());
    root = push(UI_Tips(6601));
    tap(FindWidByTag(root, kTipsClose));
    EXPECT_EQ(socket.count(make_cmd(28, 155)), 1) << "close sends nothing";

    // The reply's code is added to 154000 to pick the message: 0 gives 154000 and 2 gives 154002.
    for (int code : {0, 2}) {
        netData::stQueryReEnterMulCopy reply;
        reply.set_thecode(code);
        socket.feed(make_cmd(28, 155), reply);
        EXPECT_EQ(lastMsg(), 154000 + code);
    }
}

TEST_F(CopyPopupsTest, TheDropListCutsRowOneIntoRowsOfFive) {
    push(UI_Multiplayer_FuBen_Drop());
    // Items 1 to 12 become 1-5, 6-10 and 11-12. The rows are shared state outside the popup, so
    // closing has to empty them as well.
    ASSERT_EQ(dropListRows().size(), 3u);
    EXPECT_EQ(dropListRows()[0], (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(dropListRows()[2], (std::vector<int64_t>{11, 12}));
    EXPECT_FALSE(UI_Multiplayer_FuBen_Drop());
    CloseUI_Multiplayer_FuBen_Drop();
    EXPECT_TRUE(dropListRows().empty());
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_Drop());
}

TEST_F(CopyPopupsTest, TheEndPopupAndTheSoulBannerScreensThatNothingOpens) {
    engine::Node* end = push(UI_Multiplayer_FuBen_End(0));
    EXPECT_EQ(endPopupKind(), 0);
    EXPECT_EQ(static_cast<engine::ImageView*>(FindWidByTag(end, kEndImageA))->getFile(),
              "res/UIEditor/zerarurezudare/daohu/hu_13_2.png");
    seconds(1);
    // The ray turns about 100 degrees in a second. The helper runs 61 frames, which at that rate
    // gives 101.7, hence the tolerance of 3.
    EXPECT_NEAR(FindWidByTag(end, kEndRay)->getRotation(), 100, 3);
    tap(FindWidByTag(end, kEndButton));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_End());

    engine::Node* main = push(UI_ZhaoHunFan_Main());
    EXPECT_EQ(textUnder(FindWidByTag(main, kMainLevel)), "90");
    EXPECT_EQ(FindWidByTag(main, kMainCells)->getChildren().size(), 7u);
    tap(FindWidByTag(main, kMainClose));
    EXPECT_FALSE(GetVisibleUI_ZhaoHunFan_Main());
    // These two screens are checked just for being built; push itself also fails on a null root.
    EXPECT_TRUE(push(UI_ZhaoHunFan_Death()));
    EXPECT_TRUE(push(UI_ZhaoHunFan_Fighting()));
}

}  // namespace
