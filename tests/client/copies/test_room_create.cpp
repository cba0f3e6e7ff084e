// The condition dialogs: the two per-frame checks by their table, the creation confirm on and
// off map 1006, the change confirm of both kinds, and the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Binding.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/ui/EditBox.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// The creation and the change dialog use the same four tags, so the helpers below serve both.
constexpr int kClose = 61001, kConfirm = 61002, kLabel = 61003, kBox = 61004;

// Runs the two condition dialogs in a game scene with small map and message tables. The dialogs
// check their box on each frame, so a test sets a text, lets frames pass and then reads the box,
// the label and the tips.
class RoomCreateTest : public testsupport::ScreenDataFixture {
protected:
    RoomCreateTest() : ScreenDataFixture("copies_condition.json", 2) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The counts returned by the loaders are asserted, so a missing or changed layout stops
        // the set-up here rather than as a null widget in a test. The room and lobby layouts serve
        // the two screens that the answers act on.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_room.json"), 2);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_lobby.json"), 4);
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_GT(loadMapInfoText(R"({"1006": {"MapName": "主城"}, "1001": {"MapName": "岚渊城"}})", "test"), 0);
        std::string rows = "{";
        for (int id : {380007, 113004, 117000, 117002, 175003}) {
            // The comma is left out for the first row, when the text is still the single "{". The
            // very small frequency belongs to each row, as the tests raise the same message
            // several times in quick succession.
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"x\", \"ENUM_TIPS_TYPE\": 5, \"frequency\": 0.001}";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 5);
        // The fixture binds these three answers itself; feeding 28-90, 28-92 or 28-198 reaches the
        // dialogs' handlers through these lines.
        bindMsg(28, 90, CallBack_28_90);
        bindMsg(28, 92, CallBack_28_92);
        bindMsg(28, 198, CallBack_28_198);
        // Creation is allowed on map 1006, so each test starts there and moves away when it wants
        // the refusal.
        GameScene_SetNowMapID(1006);
    }
    void TearDown() override {
        // Taken down before the base fixture, the reverse of the order in SetUp.
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // The builders return null while their dialog is open, so a null here usually means that an
    // earlier one was not closed.
    engine::Node* push(engine::Node* root) {
        EXPECT_TRUE(root);
        PushUI(root);
        frames(1);
        return root;
    }
    // Types a text into the open dialog's box and lets the check run for a few frames; the
    // tips it gave, in order.
    std::vector<std::string> type(engine::Node* root, const std::string& text) {
        // Earlier messages are dropped, so the result holds the tips of this text alone.
        resetSysMsg();
        dynamic_cast<engine::EditBox*>(FindWidByTag(root, kBox))->setText(text);
        std::vector<std::string> tips;
        for (int i = 0; i < 4; ++i) {
            frames(1);
            for (const auto& r : sysMsgRecentList()) {
                // A tip repeated from frame to frame is kept once, while a different one following
                // it is added, so the order of distinct tips can be compared.
                if (r._nMsgId == kInputTipMsg && (tips.empty() || tips.back() != r._sMsg.value_or("")))
                    tips.push_back(r._sMsg.value_or(""));
            }
            // Cleared after each frame, or the next pass would read the same messages again.
            resetSysMsg();
        }
        return tips;
    }
    static std::string box(engine::Node* root) {
        return dynamic_cast<engine::EditBox*>(FindWidByTag(root, kBox))->getText();
    }
    static std::string label(engine::Node* root) { return textUnder(FindWidByTag(root, kLabel)); }
    using Tips = std::vector<std::string>;
};

// A text that passes stays in the box as typed while the label shows its whole number: "12.9"
// stands beside "12". A text that fails sets both back to 0.
TEST_F(RoomCreateTest, TheCreationCheckByItsTable) {
    engine::Node* root = push(UI_Multiplayer_FuBen_CreateFighting(0));
    EXPECT_EQ(UI_Multiplayer_FuBen_CreateFighting(0), nullptr);
    EXPECT_EQ(box(root), "0");
    EXPECT_EQ(label(root), "0");
    struct Case {
        std::string typed, box, label;
        Tips tips;
    };
    // The limit lies between 99999999, eight digits and accepted, and 100000000, which is refused.
    // The refused one gives two tips, the second being the one an empty text also gets. A plain 0
    // passes without a tip, although the tip for -5 asks for more than 0.
    const Case cases[] = {
        {"12.9", "12.9", "12", {}},
        {"99999999", "99999999", "99999999", {}},
        {"abc", "0", "0", {"请输入数字"}},
        {"", "0", "0", {"请输入数字"}},
        {"0x10", "0", "0", {"请输入数字"}},
        {" 42 ", " 42 ", "42", {}},
        {"-5", "0", "0", {"请输入大于0的数字"}},
        {"0", "0", "0", {}},
        {"100000000", "0", "0", {"请输入小于八位的数字", "请输入数字"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type(root, c.typed), c.tips) << c.typed;
        EXPECT_EQ(box(root), c.box) << c.typed;
        EXPECT_EQ(label(root), c.label) << c.typed;
    }
}

// The change dialog starts with an empty box and the room's condition, 5000, in the label. Unlike
// the creation dialog it falls back to the last accepted number, not to 0.
TEST_F(RoomCreateTest, TheChangeCheckByItsTable) {
    engine::Node* root = push(UI_Multiplayer_FuBen_AlterFighting(3, 5000, 0));
    EXPECT_EQ(box(root), "");
    EXPECT_EQ(label(root), "5000");
    frames(3);
    EXPECT_EQ(box(root), "") << "the empty box stays while nothing is typed";
    struct Case {
        std::string typed, box, label;
        Tips tips;
    };
    // The order of the cases matters: the first sets 7000, which the four after it fall back to,
    // and 0 comes last because it is accepted and would replace that number. An emptied box is
    // refilled with 7000 without a tip.
    const Case cases[] = {
        {"7000.5", "7000.5", "7000", {}},
        {"abc", "7000", "7000", {"请输入数字"}},
        {"", "7000", "7000", {}},
        {"-1", "7000", "7000", {"请输入大于0的数字"}},
        {"100000000", "7000", "7000", {"请输入小于八位的数字"}},
        {"0", "0", "0", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type(root, c.typed), c.tips) << c.typed;
        EXPECT_EQ(box(root), c.box) << c.typed;
        EXPECT_EQ(label(root), c.label) << c.typed;
    }
}

// The first argument chooses the request: 0 sends 28-89, while 1 sends 28-191 with the copy id
// given as the second argument. The dialog closes on the tap without waiting for an answer.
TEST_F(RoomCreateTest, CreationConfirmSendsOnMap1006AndClosesEitherWay) {
    engine::Node* root = push(UI_Multiplayer_FuBen_CreateFighting(0));
    type(root, "12.9");
    socket.clear();
    tap(FindWidByTag(root, kConfirm));
    // The number sent is the label's whole number, 12, not the text 12.9.
    EXPECT_EQ(socket.last<netData::stCreateKillFlagRoom>(make_cmd(28, 89)).fightscore(), 12);
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_CreateFighting());

    root = push(UI_Multiplayer_FuBen_CreateFighting(1, 6021));
    type(root, "300");
    tap(FindWidByTag(root, kConfirm));
    const auto create = socket.last<netData::stQueryCreateMulRoom>(make_cmd(28, 191));
    EXPECT_EQ(create.fightscore(), 300);
    EXPECT_EQ(create.ncopyid(), 6021);

    // Off map 1006 the confirm button gives a tip and sends nothing, but the dialog closes just
    // the same.
    GameScene_SetNowMapID(1001);
    socket.clear();
    root = push(UI_Multiplayer_FuBen_CreateFighting(0));
    resetSysMsg();
    tap(FindWidByTag(root, kConfirm));
    EXPECT_TRUE(socket.sent().empty());
    ASSERT_FALSE(sysMsgRecentList().empty());
    EXPECT_EQ(sysMsgRecentList().back()._sMsg, "请到主城地图创建副本房间");
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_CreateFighting());

    root = push(UI_Multiplayer_FuBen_CreateFighting(0));
    tap(FindWidByTag(root, kClose));
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_CreateFighting());
    EXPECT_TRUE(socket.sent().empty());

    // The answer: 0 closes the room list, another code shows its message.
    PushUI(UI_Multiplayer_FuBen_Enter());
    // The message id is 113000 plus the code, 4 here, and the room list stays open.
    netData::stPlayerCreateRoom_Ret ret;
    ret.set_thecode(4);
    socket.feed(make_cmd(28, 90), ret);
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, 113004);
    EXPECT_TRUE(getMultiplayerFuBenEnterNode());
    // A message with nothing set has code 0, which is the accepted answer.
    socket.feed(make_cmd(28, 90), netData::stPlayerCreateRoom_Ret());
    EXPECT_FALSE(getMultiplayerFuBenEnterNode());
}

// Here the dialog stays open after the tap and closes with the accepting answer, so confirming
// twice sends two requests.
TEST_F(RoomCreateTest, ChangeConfirmSendsEveryTapAndClosesOnAnAcceptedAnswer) {
    netData::PBSingleKFRoomInfo info;
    info.set_index(3);
    info.set_requirescore(5000);
    // The room screen lies below the dialog because the accepted answer writes the new condition
    // into one of its labels.
    push(UI_Multiplayer_FuBen_Home(true, &info));
    engine::Node* root = push(UI_Multiplayer_FuBen_AlterFighting(3, 5000, 0));
    socket.clear();
    tap(FindWidByTag(root, kConfirm));
    auto set = socket.last<netData::stRoomSetContdition>(make_cmd(28, 91));
    EXPECT_EQ(set.roomindex(), 3);
    EXPECT_EQ(set.fightscore(), 5000) << "the empty box sends the current condition";
    type(root, "6500.7");
    tap(FindWidByTag(root, kConfirm));
    EXPECT_EQ(socket.last<netData::stRoomSetContdition>(make_cmd(28, 91)).fightscore(), 6500);
    EXPECT_EQ(socket.count(make_cmd(28, 91)), 2);

    netData::stRoomSetCondition_Ret ret;
    // A refusal shows 117000 plus its code and keeps the dialog; acceptance shows 117000 itself
    // and closes it.
    ret.set_thecode(2);
    socket.feed(make_cmd(28, 92), ret);
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, 117002);
    EXPECT_TRUE(GetVisibleUI_Multiplayer_FuBen_AlterFighting());
    ret.set_thecode(0);
    socket.feed(make_cmd(28, 92), ret);
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, 117000);
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_AlterFighting());
    // The label takes the 6500 sent last, although the answer carries no score, while
    // roomCondition() still gives the 5000 of the record.
    EXPECT_EQ(textUnder(FindWidByTag(getMultiplayerNode(), 60802)), "6500");
    EXPECT_EQ(roomCondition(), 5000) << "the stored condition waits for the next record";

    // A new copy's room: 28-198 both ways; a refusal keeps the dialog, the dim background
    // dismisses it.
    root = push(UI_Multiplayer_FuBen_AlterFighting(8, 100, 1));
    tap(FindWidByTag(root, kConfirm));
    // The third argument 1 switches the dialog from 28-91 to 28-198, whose request and answer
    // share one message type.
    const auto set2 = socket.last<netData::stSetMulRoomFightScore>(make_cmd(28, 198));
    EXPECT_EQ(set2.index(), 8);
    EXPECT_EQ(set2.fightscore(), 100);
    netData::stSetMulRoomFightScore answer;
    answer.set_thecode(3);
    resetSysMsg();
    socket.feed(make_cmd(28, 198), answer);
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, 175003);
    EXPECT_TRUE(GetVisibleUI_Multiplayer_FuBen_AlterFighting());
    answer.set_thecode(0);
    // Cleared first, since the refusal's message would otherwise still be in the list that has to
    // be empty.
    resetSysMsg();
    socket.feed(make_cmd(28, 198), answer);
    EXPECT_TRUE(sysMsgRecentList().empty()) << "accepted with no message";
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_AlterFighting());
    root = push(UI_Multiplayer_FuBen_AlterFighting(8, 100, 1));
    socket.clear();
    tap(FindWidByTag(root, 99999));
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_AlterFighting());
    EXPECT_TRUE(socket.sent().empty());
}

}  // namespace
