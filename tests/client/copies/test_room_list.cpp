// The soul-banner room list: its query and refresh, the filter by the fight score read at
// opening, the rows, joining by a row and by quick join with its cooldown, the answers, the
// room notice and the entry card screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "about_activities_3.pb.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Tags looked up under the list's root through w(). They must match the loaded layouts: a tag
// changed there makes the lookup miss here.
constexpr int kQuickJoin = 60603, kQuickJoinLabel = 60604, kFilter = 60606, kFilterMark = 60607,
              kEntries = 60608, kRoomList = 60609, kNoRooms = 60610, kClose = 60601;
// These tags repeat in every row, so they are looked up from one row's node, through at() or
// FindWidByTagEx, and not from the root.
constexpr int kRowTouch = 60701, kRowNumber = 60702, kRowCondition = 60703, kRowLeader = 60704,
              kRowCount = 60705;
// 28-73 asks for the rooms. 28-87 asks to join and serves both a row tap and quick join, so tests
// that count joins clear the socket first.
const int k28_73 = make_cmd(28, 73), k28_87 = make_cmd(28, 87);

// Builds one room record as an answer or notice carries it. Each member is a name and a leader
// flag, and nothing stops a test from marking several leaders or none. A status of 1 stands for a
// started room. The index counts from 0, while the rows show it counted from 1.
netData::PBSingleKFRoomInfo room(int index, int score, std::vector<std::pair<std::string, bool>> members,
                                 int status = 0) {
    netData::PBSingleKFRoomInfo r;
    r.set_index(index);
    r.set_requirescore(score);
    r.set_roomstatus(status);
    for (const auto& [name, master] : members) {
        netData::PBKillFlagMemberInfo* m = r.add_members();
        // Names travel in the game's code page, so a name read back from a sent message is
        // compared with Return_ASC of the literal, not with the literal itself.
        m->set_name(Return_ASC(name));
        m->set_ismaster(master);
        m->set_mapid(1006);
    }
    return r;
}

class RoomListTest : public testsupport::ScreenDataFixture {
protected:
    RoomListTest() : ScreenDataFixture("copies_lobby.json", 4) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The room screen's layouts are needed as well, because a room notice opens that screen
        // over the list.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/copies_room.json"), 2);
        native::GameDirector::getInstance().run_game_scene();
        // Rows with a repeat window, so that the shown ids stay in the recent list.
        ASSERT_EQ(loadSysMsgText(R"({"114003": {"CONTENT": "a", "ENUM_TIPS_TYPE": 5, "frequency": 1},
                                     "116004": {"CONTENT": "b", "ENUM_TIPS_TYPE": 5, "frequency": 1}})",
                                 "test"),
                  2);
        // The score of 5000 is the limit the filter tests are built around: a room asking for 5000
        // is shown and one asking for 9000 is hidden. It has to be set before open(), since the
        // list reads it at opening.
        Actor_Data role;
        role.Name = "我";
        role.Attribute->FightScore = 5000;
        Player_AddPlayer(playerActorKey(5), role, true);
        // A room notice is matched against this name: the player is in the room if a member is
        // called 我, and leads it if that member is marked.
        frameServices().mainRoleName = [] { return std::optional<std::string>("我"); };
        // The handlers are bound by hand here, so that socket.feed reaches the code under test.
        bindMsg(28, 74, CallBack_28_74);
        bindMsg(28, 72, CallBack_28_72);
        bindMsg(28, 88, CallBack_28_88);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // UI_Multiplayer_FuBen_Enter builds the screen and sends the first query, and PushUI then puts
    // the root on the stack. Call this with the list closed: while it is open the builder returns
    // null and the check fails.
    engine::Node* open() {
        engine::Node* root = UI_Multiplayer_FuBen_Enter();
        EXPECT_NE(root, nullptr);
        PushUI(root);
        frames(1);
        return root;
    }
    // Fetches the root anew on each call, so it also works after a close and reopen. A widget
    // needed after the close must be fetched and held beforehand.
    static engine::Node* w(int tag) { return FindWidByTag(getMultiplayerFuBenEnterNode(), tag); }
    // Gives an empty vector both for a list without rows and for a missing list widget, so an
    // empty result alone doesn't prove that the list was emptied.
    static std::vector<engine::Node*> rows() {
        std::vector<engine::Node*> out;
        if (auto* list = dynamic_cast<engine::ListView*>(w(kRoomList))) {
            for (engine::Widget* item : list->getItems()) out.push_back(item);
        }
        return out;
    }
    static std::string at(engine::Node* row, int tag) { return textUnder(FindWidByTagEx(row, tag)); }
    // Feeds a 28-74 answer to its handler, then runs one frame before the caller looks at the
    // rows. mytime is the left number of the entry count, and a code other than 0 means the query
    // was refused. The rooms come by value, so allRooms() can be passed back in while the handler
    // replaces its own store.
    void answer(std::vector<netData::PBSingleKFRoomInfo> rooms, int mytime = 0, int code = 0) {
        netData::stQueryKillRooms_Ret ret;
        ret.set_thecode(code);
        ret.set_mytime(mytime);
        for (auto& r : rooms) *ret.add_infos() = r;
        socket.feed(make_cmd(28, 74), ret);
        frames(1);
    }
    // Returns 0 when no message was shown. It reads the recent list, which keeps an id only if its
    // row has a repeat window, hence the rows loaded in SetUp.
    static int lastMsg() {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? 0 : recent.back()._nMsgId;
    }
    // The colours of the text pieces under a widget, in tree order.
    static void colours(const engine::Node* node, std::vector<engine::Color3B>& out) {
        // Empty text pieces are skipped, so that the colours line up with the visible parts: "0/1"
        // gives two, first the used count and then the rest.
        if (const auto* t = dynamic_cast<const engine::Text*>(node); t && !t->getString().empty())
            out.push_back({t->getTextColor().r, t->getTextColor().g, t->getTextColor().b});
        for (const auto& child : node->getChildren()) colours(child.get(), out);
    }
};

TEST_F(RoomListTest, OpeningQueriesOnceShowsTheCountAndRefreshesEveryFiveSecondsWhileOpen) {
    socket.clear();
    open();
    EXPECT_EQ(socket.count(k28_73), 1);
    EXPECT_EQ(socket.last<netData::stQueryKillRooms>(k28_73).type(), REFRESH_ROOM_TYPE.TOTAL);
    // A second opening must return null and also send nothing, which the unchanged count below
    // confirms.
    EXPECT_EQ(UI_Multiplayer_FuBen_Enter(), nullptr) << "open: nothing, and nothing sent";
    EXPECT_EQ(socket.count(k28_73), 1);
    EXPECT_EQ(textUnder(w(kEntries)), "0/1");
    std::vector<engine::Color3B> c;
    colours(w(kEntries), c);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], g_color.Red);
    EXPECT_EQ(c[1], g_color.Green);

    // Nine half-second frames make 4.5 s, just short of the period, and two more make 5.5 s, just
    // past it. The query is thus pinned to about five seconds without depending on the exact
    // frame.
    frames(9, 0.5f);
    EXPECT_EQ(socket.count(k28_73), 1);
    frames(2, 0.5f);
    EXPECT_EQ(socket.count(k28_73), 2);
    answer({}, 1);
    EXPECT_EQ(textUnder(w(kEntries)), "1/1");
    c.clear();
    colours(w(kEntries), c);
    // The used count turns from red to green once it reaches the limit, here 1 of 1.
    EXPECT_EQ(c[0], g_color.Green);

    tap(w(kClose));
    EXPECT_FALSE(getMultiplayerFuBenEnterNode());
    // Fifteen seconds would hold three more refreshes if the timer outlived the screen.
    frames(30, 0.5f);
    EXPECT_EQ(socket.count(k28_73), 2) << "the refresh ends with the list";
    // The entry count is kept apart from the screen and can still be read after the close.
    EXPECT_EQ(roomEntryCount(), 1);
}

TEST_F(RoomListTest, RowsShowTheFilteredRoomsByIndexAndARowTapJoinsWithItsLeader) {
    open();
    // Fed out of order on purpose: indexes 7, 4, 2, 3. Index 7 asks for 9000 and drops out, and
    // the others are shown as 2, 3, 4. Index 4 has two marked leaders, index 2 has none, and index
    // 3 has started.
    answer({room(7, 9000, {{"强者", true}}), room(4, 5000, {{"甲", false}, {"乙", true}, {"丙", true}}),
            room(2, 100, {{"无首", false}}), room(3, 0, {{"开打", true}, {"二", false}, {"三", false}}, 1)});
    ASSERT_EQ(shownRooms().size(), 3u) << "the room above 5000 is filtered out, the one at 5000 kept";
    const std::vector<engine::Node*> r = rows();
    ASSERT_EQ(r.size(), 3u);
    // Index 2 is shown as 3, because the number on the row is the index plus one.
    EXPECT_EQ(at(r[0], kRowNumber), "3");
    // A room without a marked leader shows this stand-by name. It is for display and isn't sent
    // when joining.
    EXPECT_EQ(at(r[0], kRowLeader), "蚩尤");
    EXPECT_EQ(at(r[0], kRowCount), "1/3");
    EXPECT_EQ(at(r[1], kRowNumber), "4");
    EXPECT_EQ(at(r[1], kRowCount), "3/3");
    EXPECT_EQ(at(r[2], kRowNumber), "5");
    EXPECT_EQ(at(r[2], kRowCondition), "5000");
    EXPECT_EQ(at(r[2], kRowLeader), "丙") << "the last member marked leads";
    EXPECT_FALSE(w(kNoRooms)->isVisible());
    EXPECT_EQ(w(kFilterMark)->getOpacity(), 255);

    auto* started = dynamic_cast<engine::Widget*>(FindWidByTagEx(r[1], kRowTouch));
    ASSERT_TRUE(started);
    // A started room stays listed but is disabled and wears the HD shader. The tap further down
    // checks that it really sends nothing.
    EXPECT_FALSE(started->isTouchEnabled());
    EXPECT_TRUE(wears(started, ShaderKey::HD));
    auto* open0 = dynamic_cast<engine::Widget*>(FindWidByTagEx(r[2], kRowTouch));
    EXPECT_TRUE(open0->isTouchEnabled());

    socket.clear();
    tap(FindWidByTagEx(r[2], kRowTouch));
    auto join = socket.last<netData::stRoomAnswerCall>(k28_87);
    // The join carries the raw index 4, although the row reads 5. Sending the shown number would
    // ask for the neighbouring room.
    EXPECT_EQ(join.index(), 4);
    EXPECT_EQ(join.leadername(), Return_ASC("丙"));
    tap(FindWidByTagEx(r[0], kRowTouch));
    join = socket.last<netData::stRoomAnswerCall>(k28_87);
    EXPECT_EQ(join.index(), 2);
    EXPECT_EQ(join.leadername(), "") << "no marked leader: an empty name";
    tap(FindWidByTagEx(r[1], kRowTouch));
    EXPECT_EQ(socket.count(k28_87), 2) << "a started room takes no taps";

    // The fight score read at opening stands while the list stays open.
    Player_GetPlayers()->Attribute->FightScore = 100000;
    // The same rooms come again after the player's score rose to 100000. Were the live score used,
    // the 9000 room would pass and four rows would show.
    answer(allRooms());
    EXPECT_EQ(shownRooms().size(), 3u);
}

// The shown number is the index plus one, which doesn't fit 32 bits at the maximum: 2147483647
// must read 2147483648 and not wrap to a negative number. The minimum gives -2147483647.
TEST_F(RoomListTest, RoomIndexesAtTheEndsOfTheirNumbersShowWhole) {
    open();
    answer({room(std::numeric_limits<int32_t>::max(), 0, {{"甲", true}}),
            room(std::numeric_limits<int32_t>::min(), 0, {{"乙", true}})});
    std::vector<std::string> numbers;
    for (engine::Node* row : rows()) numbers.push_back(at(row, kRowNumber));
    // Sorting as text makes the check independent of row order, and the minus sign sorts before
    // the digit.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"-2147483647", "2147483648"}));
}

TEST_F(RoomListTest, TheFilterSwitchShowsAllAndPutsTheNextQueryFiveSecondsAfterIt) {
    open();
    answer({room(1, 9000, {{"强者", true}}), room(0, 10, {{"弱者", true}})});
    ASSERT_EQ(rows().size(), 1u);
    frames(8, 0.5f);  // four seconds into the refresh
    socket.clear();
    // Flipping the filter rebuilds the rows from the stored answer: the second room appears at
    // once, and the count of 0 below shows that no query was sent for it.
    tap(w(kFilter));
    EXPECT_FALSE(roomFilterOn());
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(w(kFilterMark)->getOpacity(), 0);
    frames(4, 0.5f);
    tap(w(kFilter));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(w(kFilterMark)->getOpacity(), 255);
    // The last flip comes two seconds after the first. A timer left alone would fire one second
    // after the first flip, and one restarted by the first flip alone three seconds after the
    // second. Staying quiet for 4.5 s rules out both.
    frames(9, 0.5f);
    EXPECT_EQ(socket.count(k28_73), 0) << "the last flip restarted the refresh";
    frames(2, 0.5f);
    EXPECT_EQ(socket.count(k28_73), 1);

    // The filter is kept for the next opening.
    tap(w(kFilter));
    // The filter was just switched off. The flag isn't part of the screen, so closing and
    // reopening must not switch it on again.
    CloseUI_Multiplayer_FuBen_Enter();
    open();
    EXPECT_FALSE(roomFilterOn());
}

TEST_F(RoomListTest, EmptyAndRefusedAnswers) {
    open();
    answer({room(0, 10, {{"甲", true}})}, 0);
    ASSERT_EQ(rows().size(), 1u);
    // An accepted answer without rooms clears the stored list as well as the rows. Otherwise the
    // flip below would bring the old room back.
    answer({}, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(allRooms().empty());
    EXPECT_TRUE(w(kNoRooms)->isVisible());
    tap(w(kFilter));
    EXPECT_TRUE(rows().empty()) << "flipping after an empty answer shows nothing";

    answer({room(0, 10, {{"甲", true}})}, 0);
    ASSERT_EQ(rows().size(), 1u);
    // Code 3 gives the message at the base plus 3 and leaves the rooms alone, although this answer
    // has none. The entry count is taken from it all the same and goes from 0 to 1.
    answer({}, 1, 3);
    EXPECT_EQ(lastMsg(), kRoomListErrBase + 3);
    EXPECT_EQ(rows().size(), 1u) << "rows and lists stay";
    EXPECT_EQ(allRooms().size(), 1u);
    EXPECT_EQ(textUnder(w(kEntries)), "1/1") << "the count is stored whatever the code";

    CloseUI_Multiplayer_FuBen_Enter();
    // The handler must cope with an answer that arrives after the close. It still stores the
    // count, which goes from 1 back to 0.
    answer({room(0, 10, {{"甲", true}})}, 0);
    EXPECT_EQ(roomEntryCount(), 0) << "stored while closed";
}

TEST_F(RoomListTest, QuickJoinCoolsDownFiveSecondsThenTakesTouchesAgain) {
    open();
    auto* button = dynamic_cast<engine::Widget*>(w(kQuickJoin));
    socket.clear();
    tap(button);
    const auto join = socket.last<netData::stRoomAnswerCall>(k28_87);
    // Index -1 with an empty leader name asks for no particular room, which tells quick join from
    // a row tap.
    EXPECT_EQ(join.index(), -1);
    EXPECT_EQ(join.leadername(), "");
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_FALSE(w(kQuickJoinLabel)->isVisible());
    EXPECT_TRUE(wears(button, ShaderKey::HD));
    // Reads the countdown text, a child of the button that is removed when the count ends. The
    // loop therefore checks that the child exists before each call.
    auto count = [&] { return textUnder(button->getChildByTag(kClickCdTextTag)); };
    std::vector<std::string> seen{count()};
    for (int i = 0; i < 10; ++i) {
        // Five frames of 0.101 s step just past each half second. After the first step about 4.5 s
        // are left, shown as 5, and after the second about 3.99 s, shown as 4. The tenth step
        // passes 5 s and removes the text, so ten readings are collected with the one taken right
        // after the tap.
        frames(5, 0.101f);
        if (button->getChildByTag(kClickCdTextTag)) seen.push_back(count());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "5", "4", "4", "3", "3", "2", "2", "1", "1"}))
        << "the ceiling of the time left, each half second";
    EXPECT_EQ(button->getChildByTag(kClickCdTextTag), nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(w(kQuickJoinLabel)->isVisible());
    EXPECT_TRUE(wears(button, ShaderKey::Close));

    // Closing the list during a count ends it.
    const engine::Ref<engine::Widget> held(button);
    tap(button);
    frames(5, 0.101f);
    CloseUI_Multiplayer_FuBen_Enter();
    // Six seconds would be enough to finish the count. The button still being disabled shows that
    // the count stopped and didn't run on against a closed screen.
    frames(60, 0.101f);
    EXPECT_FALSE(button->isTouchEnabled()) << "the count ended with its screen";
}

TEST_F(RoomListTest, JoinAnswersAndRoomNotices) {
    open();
    socket.feed(make_cmd(28, 88), [] {
        netData::stRoomAnswerCall_Ret r;
        r.set_thecode(4);
        return r;
    }());
    EXPECT_EQ(lastMsg(), kJoinErrBase + 4);
    EXPECT_TRUE(getMultiplayerFuBenEnterNode());

    netData::stNoticeOneRoom notice;
    *notice.mutable_info() = room(2, 10, {{"别人", true}, {"路人", false}});
    socket.feed(make_cmd(28, 72), notice);
    EXPECT_FALSE(getbHaveRoom()) << "not a member: nothing opens";
    *notice.mutable_info() = room(2, 10, {{"别人", true}, {"我", false}});
    socket.feed(make_cmd(28, 72), notice);
    EXPECT_TRUE(getbHaveRoom());
    ASSERT_TRUE(getMultiplayerNode()) << "the room screen opens over the list";
    EXPECT_FALSE(getbMuster());
    *notice.mutable_info() = room(2, 10, {{"我", true}});
    // The player is now marked as leader, but an open room screen keeps the view it was opened
    // with. The same notice takes effect as the leader's once the screen has been closed.
    socket.feed(make_cmd(28, 72), notice);
    EXPECT_FALSE(getbMuster()) << "the open screen takes the notice as it is";
    CloseUI_Multiplayer_FuBen_Home();
    socket.feed(make_cmd(28, 72), notice);
    EXPECT_TRUE(getbMuster()) << "reopened as the leader's";

    // A default answer has code 0, which means accepted. The refusal with code 4 above left the
    // list open.
    socket.feed(make_cmd(28, 88), netData::stRoomAnswerCall_Ret());
    EXPECT_FALSE(getMultiplayerFuBenEnterNode()) << "accepted: the list closes";
}

TEST_F(RoomListTest, TheEntryCardPulsesAndOpensTheRoomList) {
    engine::Node* root = UI_Multiplayer_FuBen();
    ASSERT_TRUE(root);
    PushUI(root);
    frames(3);
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(root, 60402));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItems().size(), 1u) << "one card for the one entry";
    engine::Node* card = list->getItems().front();
    engine::Node* placeholder = FindWidByTagEx(card, 60502);
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(textUnder(FindWidByTagEx(card, 60503)), "每日18:00~19:00");
    // The banner is found by position, as the last child beside the hidden placeholder. A child
    // added after it would make the test watch the wrong node.
    engine::Node* banner = placeholder->getParent()->getChildren().back().get();
    const int before = banner->getOpacity();
    frames(10);
    EXPECT_NE(banner->getOpacity(), before) << "the banner pulses";
    socket.clear();
    // The tap must go through the same opening as elsewhere, including the one query sent at once.
    tap(FindWidByTagEx(card, 60501));
    EXPECT_TRUE(getMultiplayerFuBenEnterNode());
    EXPECT_EQ(socket.count(k28_73), 1);
    CloseUI_Multiplayer_FuBen();
    EXPECT_NE(UI_Multiplayer_FuBen(), nullptr) << "closed, it opens again";
    CloseUI_Multiplayer_FuBen();
}

}  // namespace
