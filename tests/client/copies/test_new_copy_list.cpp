// The new copies' list: the ten rows with their counts and level locks, the poll of the
// selected copy and its move with a tap, the room answer with the selection, the reward strip,
// the rooms with the filter, joining and the other buttons, the answers' messages, and the
// lobby entry by the has-room flag.
#include <gtest/gtest.h>

#include "about_equip.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewMultiplyInfo.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/kit/HelpPage.h"
#include "engine/ui/ListView.h"
#include "tests/client/copies/NewCopiesFixture.h"

namespace {

using namespace client;
using testsupport::newMember;
using testsupport::newRoom;
using testsupport::textUnder;

// w() looks these tags up below the list screen's root, so they have to equal the tags its widgets
// carry.
constexpr int kHelp = 60302, kRefresh = 60303, kCreate = 60305, kQuickJoin = 60306, kFilter = 60308,
              kFilterTick = 60309, kCopyList = 60310, kRewardStrip = 60311, kTodayLabel = 60312, kRoomList = 60313,
              kNoRooms = 60314;
// These tags repeat in every copy row, so they are looked up from one row returned by copyRow()
// and not from the screen's root.
constexpr int kRowFrame = 60401, kRowPicture = 60402, kRowName = 60403, kRowRight = 60404;
// The room rows repeat their tags in the same way; the tests search below an element of
// items(kRoomList), which keeps the order of the answer's rooms.
constexpr int kRoomScore = 60601, kRoomLeader = 60602, kRoomCount = 60603, kRoomButton = 60604;
// 28-189 is the poll of one copy's rooms. 28-197 is both the join request and its answer, with the
// same message type in either direction.
const int k28_189 = make_cmd(28, 189), k28_197 = make_cmd(28, 197);

// Drives the real list screen from both ends: widgets are tapped and read by tag, while answers
// are fed into the capturing socket and requests are read back from it. The lookups start from the
// current root on each call, so they still work after the screen has been closed and opened again.
class NewCopyListTest : public testsupport::NewCopiesFixture {
protected:
    // Opens through the lobby entry, which leads to the list while the player has no room; with a
    // room record it would bring up the room screen and the assertion would fail. A failed ASSERT
    // here returns from open() alone, and the test body goes on.
    void open() {
        Player_bHaveNewMultiply_Room();
        ASSERT_NE(getNewMultiFuBen(), nullptr);
        frames(12);
    }
    static engine::Node* w(int tag) { return FindWidByTag(getNewMultiFuBen(), tag); }
    // A missing widget and one that is not a list both give an empty vector, so a size check fails
    // instead of a null pointer being followed.
    static std::vector<engine::Widget*> items(int tag) {
        auto* list = dynamic_cast<engine::ListView*>(w(tag));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    // Takes a 1-based index. A row whose tag or name equals the index wins; otherwise the position
    // decides, so index 3 gives rows[2]. An index outside the rows gives null.
    static engine::Node* copyRow(int index) {
        for (engine::Widget* row : items(kCopyList)) {
            if (row->getTag() == index || row->getName() == std::to_string(index)) return row;
        }
        const auto rows = items(kCopyList);
        return index >= 1 && index <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index - 1)] : nullptr;
    }
    static std::string rowText(int index, int tag) { return textUnder(FindWidByTagEx(copyRow(index), tag)); }
    // Follows the looked-up pointer without a check, so the row has to exist when this is called.
    static bool framed(int index) { return FindWidByTagEx(copyRow(index), kRowFrame)->isVisible(); }
    // Feeds the 28-190 room answer for one copy and runs a frame before the widgets are read.
    // myTime is the number of rewards left, not the number used; a code other than 0 makes the
    // answer a refusal.
    void answer(int copy, int myTime, std::vector<netData::stMulRoomInfo> rooms, int code = 0) {
        netData::stMulRoomInfoByType msg;
        msg.set_thecode(code);
        msg.set_copyid(copy);
        msg.set_mytime(myTime);
        for (auto& r : rooms) *msg.add_infos() = r;
        socket.feed(make_cmd(28, 190), msg);
        frames(1);
    }
    // Decodes the captured 28-189 requests in the order they were sent, so [1] is the second poll
    // since the last socket.clear().
    static std::vector<netData::stQueryMulRoomInfo> polls(const testsupport::CapturingSocket& s) {
        std::vector<netData::stQueryMulRoomInfo> out;
        for (const auto& sent : s.sent()) {
            if (sent.cmd != k28_189) continue;
            netData::stQueryMulRoomInfo m;
            m.ParseFromString(sent.body);
            out.push_back(m);
        }
        return out;
    }
};

// The used count and the role's level are set before open(), so the rows already show them when
// they are first read.
TEST_F(NewCopyListTest, OpensOnCopyOneWithItsRowsCountsAndRewardsAndPollsItEverySixSeconds) {
    netData::InsStatus used;
    used.set_btcopynum(6601);
    // In spite of its name this field holds the rewards used: the row shows the limit less this
    // value, 2 - 2, as "0/2".
    used.set_bcanenter(2);
    Update_NewMultiply_EnterTime(used);
    // One level below the 22 that row 2 asks for, which locks that row while row 1 still shows its
    // count.
    Player_GetPlayers()->Attribute->Level = 21;
    open();
    EXPECT_EQ(UI_UI_NewMultiply_FuBen(), nullptr);
    // The first poll goes out with the opening and does not wait for the six seconds. ASSERT is
    // needed since the next lines index the vector.
    ASSERT_EQ(polls(socket).size(), 1u);
    EXPECT_EQ(polls(socket)[0].copyid(), 6601);
    EXPECT_EQ(polls(socket)[0].type(), REFRESH_ROOM_TYPE.TOTAL);
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6601);
    EXPECT_EQ(getNewMultiply_tItem()[0].InsName, "蚩尤古冢");
    // Seven of the ten copies have a row at this point, so the checks below keep to the first
    // rows.
    ASSERT_EQ(items(kCopyList).size(), 7u) << "the rows that fit and three";
    EXPECT_TRUE(framed(1));
    EXPECT_FALSE(framed(2));
    // The level lock shows twice in a row: as a shader on the picture and as the required level in
    // the right-hand text.
    EXPECT_TRUE(wears(FindWidByTagEx(copyRow(2), kRowPicture), ShaderKey::GH));
    EXPECT_EQ(rowText(1, kRowName), "蚩尤古冢");
    EXPECT_EQ(rowText(1, kRowRight), "今日剩余奖励次数:0/2") << "two of two used";
    EXPECT_EQ(rowText(2, kRowRight), "需要22级") << "the level condition above the role's 21";
    EXPECT_EQ(rowText(2, kRowName), "蚩尤古冢·困难");
    EXPECT_TRUE(w(kNoRooms)->isVisible());
    EXPECT_EQ(items(kRewardStrip).size(), 1u) << "6601's one reward";
    EXPECT_EQ(textUnder(w(kTodayLabel)), "今日已领取") << "myTime 2 is not 0";
    seconds(6);
    EXPECT_EQ(polls(socket).size(), 2u);
    EXPECT_EQ(polls(socket)[1].copyid(), 6601);
    CloseUI_UI_NewMultiply_FuBen();
    // The polls sent so far are dropped, and seven seconds is longer than the interval, so a timer
    // that outlived the screen would leave a request here.
    socket.clear();
    seconds(7);
    EXPECT_TRUE(polls(socket).empty()) << "the poll ends with the screen";
}

// Three things are followed separately: the frame and the polled copy change with the tap, the
// selected item changes with the answer. They can therefore name different copies for a while, as
// the late answer further down shows.
TEST_F(NewCopyListTest, ATapMovesTheFrameAndThePollAndTheCopysAnswerMovesTheSelection) {
    open();
    // Drops the poll sent by the opening, so the one counted next comes from the tap.
    socket.clear();
    tap(FindWidByTagEx(copyRow(3), kRowPicture));
    ASSERT_EQ(polls(socket).size(), 1u);
    EXPECT_EQ(polls(socket)[0].copyid(), 6611);
    EXPECT_TRUE(framed(3));
    EXPECT_FALSE(framed(1));
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6601) << "only the answer moves the selection";
    seconds(6);
    ASSERT_EQ(polls(socket).size(), 2u);
    EXPECT_EQ(polls(socket)[1].copyid(), 6611) << "6601 is no longer polled";

    // The three rooms differ on purpose: an ordinary one with a leader and a follower, one whose
    // 9000 is above the role's fight score, and one without a leader whose last argument 1 turns
    // its button off.
    answer(6611, 2, {newRoom(4, 6611, 100, {newMember("领队", true), newMember("随从", false)}),
                     newRoom(5, 6611, 9000, {newMember("强者", true)}),
                     newRoom(6, 6611, 0, {newMember("无首", false)}, 1)});
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6611);
    EXPECT_EQ(getNewMultiply_tItem()[2].myTime, 0) << "nStoryTime 2 less the 2 left";
    // With no reward used the label holds a single space, not an empty string; compare the first
    // test, where two used ones give the claimed text.
    EXPECT_EQ(textUnder(w(kTodayLabel)), " ");
    EXPECT_EQ(items(kRewardStrip).size(), 3u);
    const auto rooms = items(kRoomList);
    ASSERT_EQ(rooms.size(), 3u) << "the filter is off at start-up";
    EXPECT_FALSE(w(kNoRooms)->isVisible());
    EXPECT_EQ(textUnder(FindWidByTagEx(rooms[0], kRoomScore)), "100");
    EXPECT_EQ(textUnder(FindWidByTagEx(rooms[0], kRoomLeader)), "领队");
    EXPECT_EQ(textUnder(FindWidByTagEx(rooms[0], kRoomCount)), "2/3");
    EXPECT_EQ(textUnder(FindWidByTagEx(rooms[2], kRoomLeader)), kNewNoLeaderName);
    auto* closed = dynamic_cast<engine::ImageView*>(FindWidByTagEx(rooms[2], kRoomButton));
    EXPECT_EQ(closed->getFile(), "res/UIEditor/zerarurezudare/duoren/ZH_10_2.png");
    EXPECT_FALSE(closed->isTouchEnabled());
    socket.clear();
    tap(FindWidByTagEx(rooms[0], kRoomButton));
    // The request takes its room index from the tapped row and its copy from the answer that
    // filled the list.
    const auto join = socket.last<netData::stQueryEnterMulRoom>(k28_197);
    EXPECT_EQ(join.index(), 4);
    EXPECT_EQ(join.ncopyid(), 6611);

    // A late answer for the copy polled before moves the selection back; the frame stays.
    answer(6601, 2, {});
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6601);
    EXPECT_TRUE(framed(3));
    EXPECT_TRUE(w(kNoRooms)->isVisible());
    answer(6999, 0, {});
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6601) << "a copy outside the ten is ignored";
    // The message id is 171000 plus the code. The refusal names copy 6611, yet the selection stays
    // on 6601, so a refused answer changes nothing but the message.
    answer(6611, 0, {}, 1);
    EXPECT_EQ(lastMsg(), 171001);
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6601);
}

// The role's fight score starts at 5000, and the bound is inclusive: the room asking 5000 stays
// and the one asking 5001 goes.
TEST_F(NewCopyListTest, TheFilterHidesRoomsAboveTheFightScoreAndIsKeptAcrossOpenings) {
    open();
    answer(6601, 1, {newRoom(1, 6601, 5000, {newMember("甲", true)}), newRoom(2, 6601, 5001, {newMember("乙", true)})});
    EXPECT_FALSE(w(kFilterTick)->isVisible());
    tap(w(kFilter));
    // The filter's state is 1 when on and -1 when off, not 0, so it must not be tested as a truth
    // value.
    EXPECT_EQ(newMultiplyFilter(), 1);
    EXPECT_TRUE(w(kFilterTick)->isVisible());
    ASSERT_EQ(items(kRoomList).size(), 1u);
    EXPECT_EQ(textUnder(FindWidByTagEx(items(kRoomList)[0], kRoomScore)), "5000");
    Player_GetPlayers()->Attribute->FightScore = 10;
    // Redraws from the rooms already received, as no new answer is fed. With the score now 10 the
    // remaining room, asking 5000, is hidden too.
    UpdateUI_NewMultiply_RoomInfo(0);
    EXPECT_TRUE(items(kRoomList).empty());
    EXPECT_TRUE(w(kNoRooms)->isVisible()) << "every room is filtered out";
    // The setting lives outside the screen's widgets: the new screen has to show the tick without
    // another tap.
    CloseUI_UI_NewMultiply_FuBen();
    open();
    EXPECT_EQ(newMultiplyFilter(), 1);
    EXPECT_TRUE(w(kFilterTick)->isVisible());
    tap(w(kFilter));
    EXPECT_EQ(newMultiplyFilter(), -1);
    EXPECT_FALSE(w(kFilterTick)->isVisible());
}

TEST_F(NewCopyListTest, ButtonsJoinQuicklyRefreshCreateAndShowTheHelpOfThePair) {
    open();
    socket.clear();
    tap(w(kQuickJoin));
    const auto quick = socket.last<netData::stQueryEnterMulRoom>(k28_197);
    // Quick joining sends -1 in place of a room index and names the selected copy.
    EXPECT_EQ(quick.index(), -1);
    EXPECT_EQ(quick.ncopyid(), 6601);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(w(kQuickJoin))->isTouchEnabled()) << "cooling 5 s";
    // 51 frames of 0.101 s make 5.151 s, just past the five-second cooldown.
    frames(51, 0.101f);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(w(kQuickJoin))->isTouchEnabled());

    socket.clear();
    tap(w(kRefresh));
    EXPECT_EQ(polls(socket).size(), 1u);
    // More than 5.1 s had passed since the opening poll, so without a restart the next poll would
    // fall inside these 5.8 s. After the restart it comes between 5.8 s and 6.1 s.
    seconds(5.8);
    EXPECT_EQ(polls(socket).size(), 1u) << "the 6-s cadence restarts with the refresh";
    seconds(0.3);
    EXPECT_EQ(polls(socket).size(), 2u);

    tap(w(kHelp));
    ASSERT_NE(getNewMultiplyInfoNode(), nullptr);
    // The text is fetched to be printed when the check below fails; at() throws if the key is
    // missing.
    const std::string help = Help_Data_UI_Config_GongLue().at("多人副本1");
    EXPECT_NE(textUnder(getNewMultiplyInfoNode()).find("蚩尤古冢"), std::string::npos) << help;
    CloseUI_NewMultiply_Info();

    tap(w(kCreate));
    EXPECT_TRUE(GetVisibleUI_Multiplayer_FuBen_CreateFighting().has_value());
}

// A refusal's code is added to the base of its own message group: 174000 for joining and 172000
// for creating. Code 0 shows no message check here but closes the list for either request.
TEST_F(NewCopyListTest, AnswersCloseTheListOrShowTheirMessages) {
    open();
    netData::stQueryEnterMulRoom join;
    // The text for code 3 is built from the copy named in the answer, 6642, with that copy's name
    // and level, although the list is still on 6601.
    join.set_thecode(3);
    join.set_ncopyid(6642);
    socket.feed(make_cmd(28, 197), join);
    EXPECT_EQ(lastMsg(), 174003);
    EXPECT_EQ(lastMsgText(), "进入九婴火窟·困难需要31级");
    // The message object is reused, so it still carries copy 6642 while the code changes.
    join.set_thecode(5);
    socket.feed(make_cmd(28, 197), join);
    EXPECT_EQ(lastMsg(), 174005);
    netData::stQueryCreateMulRoom create;
    create.set_thecode(2);
    socket.feed(make_cmd(28, 191), create);
    EXPECT_EQ(lastMsg(), 172002);
    ASSERT_NE(getNewMultiFuBen(), nullptr);
    create.set_thecode(0);
    socket.feed(make_cmd(28, 191), create);
    EXPECT_EQ(getNewMultiFuBen(), nullptr);
    // The list opens again after the accepted creation, so that answer by itself does not yet
    // count as having a room; the room record does that in the next test.
    open();
    join.set_thecode(0);
    socket.feed(make_cmd(28, 197), join);
    EXPECT_EQ(getNewMultiFuBen(), nullptr);
}

TEST_F(NewCopyListTest, TheLobbyOpensTheRoomScreenWhileThePlayerHasARoom) {
    // The record alone opens the room screen. Its leader bears the role's own name, which is also
    // what makes the muster flag true below.
    roomRecord(newRoom(3, 6601, 100, {newMember("我", true)}));
    ASSERT_NE(getNewMultiplayerNode(), nullptr);
    // Closing the screen is not leaving the room: the record and the has-room flag stay, and the
    // lobby entry rebuilds the screen from them.
    CloseUI_UI_NewMultiFuBen_Home();
    EXPECT_TRUE(getbNewHaveRoom());
    Player_bHaveNewMultiply_Room();
    EXPECT_NE(getNewMultiplayerNode(), nullptr) << "the same room, without asking";
    EXPECT_EQ(getNewMultiFuBen(), nullptr);
    EXPECT_TRUE(getbNewMultiMuster());
    EXPECT_EQ(getMusterName(), "我");
}

// The popup keeps its text in the first entry of the rule table, which outlives the popup; the
// list widget's own data does not.
TEST_F(NewCopyListTest, TheRulesPopupShowsItsTextInOneRowAndKeepsItAfterClosing) {
    EXPECT_EQ(newMultiplyRuleTable().front().myrank, "");
    engine::Node* root = UI_NewMultiply_Info("</F0,20,255-255-255-255,noneF/>规则一");
    ASSERT_NE(root, nullptr);
    // The builder returns a root that the caller has to push. While that popup is open, a second
    // call returns null and leaves the shown text as it was.
    PushUI(root);
    frames(2);
    EXPECT_EQ(UI_NewMultiply_Info("x"), nullptr);
    EXPECT_EQ(textUnder(root), "规则一");
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(root, kNewMultiplyInfoText));
    ASSERT_NE(list, nullptr);
    // Holds a reference across the close, so the list pointer is still valid when it is used as
    // the lookup key below.
    const engine::Ref<engine::ListView> held(list);
    EXPECT_EQ(list->getItems().size(), 1u);
    tap(FindWidByTag(root, kNewMultiplyInfoClose));
    EXPECT_EQ(getNewMultiplyInfoNode(), nullptr);
    EXPECT_EQ(findListViewData(list), nullptr) << "the list is cleared";
    EXPECT_EQ(newMultiplyRuleTable().front().myrank, "</F0,20,255-255-255-255,noneF/>规则一");
}

TEST_F(NewCopyListTest, TheDormantPiecesKeepTheirOwnSmallBehaviour) {
    // The second room-row module makes blank rows of "新多人副本06" and draws nothing into them.
    const ListView_ItemFUNs two = ListView_UI_NewMultiply_FuBenItemTwo();
    two.SetDataFUN(ListData(std::vector<int>{1, 2}), std::nullopt, std::nullopt, std::nullopt);
    engine::Widget* row = two.CreateFUN(1, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textUnder(FindWidByTagEx(row, kRoomScore)), "") << "the layout's blank, not a score";
    // The second call with index 1 returns the same widget, so anything changed on a row would be
    // seen by the next caller.
    EXPECT_EQ(two.CreateFUN(1, false), row) << "cached by index";
    two.CloseFUN();

    EXPECT_FALSE(getbHaveMultiRoom());
    setbHaveMultiRoom(true);
    EXPECT_TRUE(getbHaveMultiRoom());
    EXPECT_FALSE(getbNewHaveRoom()) << "no behaviour beyond the flag";

    // Index 4 is the fifth copy, 6621. A room is added before the item is stored and cleared
    // afterwards, so a shared room list would show up as size 0.
    NewMultiply_Item item = getNewMultiply_tItem()[4];
    item.RoomInfo.push_back(newRoom(1, item.MapId, 0, {}));
    setSelectNewMultiItem(item);
    item.RoomInfo.clear();
    EXPECT_EQ(getSelectNewMultiItem().MapId, 6621);
    EXPECT_EQ(getSelectNewMultiItem().RoomInfo.size(), 1u) << "a copy of its own";

    socket.clear();
    Send_Msg_28_192();
    EXPECT_EQ(socket.count(make_cmd(28, 192)), 1);
}

}  // namespace
