// The soul-banner room screen: both views, the room notice, kick, start, leave and recruit with
// their answers, the leave notice, and the call popup on an event map and elsewhere.
#include <gtest/gtest.h>

#include <limits>

#include "about_activities_3.pb.h"
#include "about_logic_1.pb.h"
#include "client/copies/RoomCalls.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// The arrays hold slots 1 to 3 at positions 0 to 2. The kick, recruit and empty-slot tags have the
// slot number in their names and exist here for slots 2 and 3, as the tests keep the leader in
// slot 1.
constexpr int kNumber = 60801, kCondition = 60802, kFrames[] = {60811, 60812, 60813},
              kNames[] = {60831, 60832, 60833}, kMaps[] = {60821, 60822, 60823}, kKick2 = 60852, kKick3 = 60853,
              kRecruit2 = 60862, kRecruit3 = 60863, kEmpty2 = 60872, kEmpty3 = 60873, kClose = 60881,
              kLeave = 60882, kStart = 60883, kAlter = 60884;
// The popup has two forms built from the same widgets: countdown, teleport and cancel, or OK
// alone. The tests check which of them are visible.
constexpr int kCallBody = 60901, kCallCountdown = 60902, kCallTeleport = 60903, kCallCancel = 60904,
              kCallOk = 60905;

// Every member stands on map 1006, which SetUp names 主城, so that the map label of a filled slot
// has a known text.
netData::PBKillFlagMemberInfo member(const std::string& name, bool master, int sex = 0) {
    netData::PBKillFlagMemberInfo m;
    m.set_name(Return_ASC(name));
    m.set_ismaster(master);
    m.set_sex(sex);
    m.set_mapid(1006);
    m.set_fightscorre(4321);
    return m;
}

netData::PBSingleKFRoomInfo room(int index, int score, std::vector<netData::PBKillFlagMemberInfo> members) {
    netData::PBSingleKFRoomInfo r;
    r.set_index(index);
    r.set_requirescore(score);
    for (auto& m : members) *r.add_members() = m;
    return r;
}

class RoomScreenTest : public testsupport::ScreenDataFixture {
protected:
    RoomScreenTest() : ScreenDataFixture("copies_room.json", 2) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
        native::GameDirector::getInstance().run_game_scene();
        // Map 7001 carries the Activitymap flag that turns the call popup into a plain notice, and
        // 1006 is an ordinary map. Copy 6021 has a map name here and another name in the instance
        // table below, so the popup's text shows which one is used.
        ASSERT_GT(loadMapInfoText(R"({"1006": {"MapName": "主城"}, "6041": {"MapName": "招魂幡", "nSpecialMark": 33},
                                     "6021": {"MapName": "新副本", "nSpecialMark": 27},
                                     "7001": {"MapName": "活动地图", "Activitymap": 1}})",
                                  "test"),
                  0);
        // Area 102 is the call's destination: its name appears in the popup and its id is sent in
        // the fly request.
        writeTable("mydb_map_area_tbl", R"({"102": {"AreaName": "青竹林"}})");
        writeTable("mydb_InstanceInfo_tbl", R"({"6021": {"InsName": "镇妖塔"}})");
        std::string rows = "{";
        // Each id is a message base plus an answer code or reason, for example 115000 plus code 3
        // for a refused kick. A new code used in a test needs its row here, and the count checked
        // after loading must follow.
        for (int id : {115000, 115003, 118000, 118002, 118004, 120000, 120001}) {
            // These two rows contain %s, so the tests can check that the member's name is put into
            // the message.
            const bool named = id == 118002 || id == 120000;
            // The text starts as "{" with length 1, so the first row gets no comma before it and
            // the later ones do.
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\": {\"CONTENT\": \"" +
                    (named ? "队员%s不行" : "x") + "\", \"ENUM_TIPS_TYPE\": 5, \"frequency\": 1}";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 7);
        Actor_Data role;
        role.Name = "我";
        Player_AddPlayer(playerActorKey(5), role, true);
        frameServices().mainRoleName = [] { return std::optional<std::string>("我"); };
        bindMsg(28, 72, CallBack_28_72);
        bindMsg(28, 94, CallBack_28_94);
        bindMsg(28, 97, CallBack_28_97);
        bindMsg(28, 85, CallBack_28_85);
        bindMsg(28, 99, CallBack_28_99);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // The leader flag picks the view and is passed apart from the record. A null record makes the
    // screen show the last one stored.
    engine::Node* open(bool leader, const netData::PBSingleKFRoomInfo* info) {
        engine::Node* root = UI_Multiplayer_FuBen_Home(leader, info);
        EXPECT_TRUE(root);
        PushUI(root);
        frames(1);
        return root;
    }
    static engine::Node* w(int tag) { return FindWidByTag(getMultiplayerNode(), tag); }
    // Also false when the widget doesn't exist, so a check that something is hidden would pass
    // with a wrong tag. The tags are best confirmed by a check that shows them.
    static bool shown(int tag) { return w(tag) && w(tag)->isVisible(); }
    static std::string texture(int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(w(tag));
        return image ? image->getFile() : std::string();
    }
    // Slots count from 1, so slot 2 reads position 1. The model is a child of the slot's frame,
    // and a null result means that the slot is drawn empty.
    static engine::Node* model(int slot) { return w(kFrames[slot - 1])->getChildByTag(kRoomModelTag); }
    // Empty when no message was shown, which the leader's case in the leave test relies on.
    static std::optional<int> lastMsg() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    static std::string lastMsgText() {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? std::string() : recent.back()._sMsg.value_or("");
    }
};

TEST_F(RoomScreenTest, TheLeaderSeesCardsKicksAndABlinkingRecruitOnTheEmptySlot) {
    const auto info = room(4, 3000, {member("我", true), member("乙", false, 1)});
    open(true, &info);
    EXPECT_TRUE(getbHaveRoom());
    EXPECT_EQ(textUnder(w(kNumber)), "5");
    EXPECT_EQ(textUnder(w(kCondition)), "3000");
    EXPECT_EQ(textUnder(w(kNames[0])), "我");
    EXPECT_EQ(textUnder(w(kNames[1])), "乙");
    EXPECT_EQ(textUnder(w(kMaps[1])), "主城");
    ASSERT_TRUE(model(1));
    ASSERT_TRUE(model(2));
    EXPECT_FALSE(model(3));
    // A filled slot and an empty one have different frame pictures, here slot 2 against slot 3.
    EXPECT_EQ(texture(kFrames[1]), "res/UIEditor/zerarurezudare/leitai/LT_01.png");
    EXPECT_EQ(texture(kFrames[2]), "res/UIEditor/zerarurezudare/leitai/LT_02_2.png");
    EXPECT_TRUE(shown(kKick2));
    EXPECT_FALSE(shown(kKick3));
    EXPECT_FALSE(shown(kRecruit2));
    // For the leader an empty slot offers the recruit button in place of the empty mark. A member
    // sees the mark instead.
    EXPECT_TRUE(shown(kRecruit3));
    EXPECT_FALSE(shown(kEmpty2));
    EXPECT_FALSE(shown(kEmpty3));
    EXPECT_TRUE(shown(kStart));
    const int before = w(kRecruit3)->getOpacity();
    frames(10, 0.06f);
    EXPECT_NE(w(kRecruit3)->getOpacity(), before) << "the recruit button blinks";

    // A room notice: the third member fills slot 3; the stored condition changes, its label not.
    socket.feed(make_cmd(28, 72), [] {
        netData::stNoticeOneRoom n;
        *n.mutable_info() = room(4, 9000, {member("我", true), member("乙", false), member("丙", false)});
        return n;
    }());
    // The notice updates the stored condition, but the label still reads 3000. The two are
    // separate values: the update call below sets the label to 8000 and leaves the stored 9000
    // alone.
    EXPECT_EQ(roomCondition(), 9000);
    EXPECT_EQ(textUnder(w(kCondition)), "3000");
    EXPECT_TRUE(model(3));
    EXPECT_FALSE(shown(kRecruit3));
    EXPECT_TRUE(shown(kKick3));
    EXPECT_EQ(roomMemberCount(), 3);
    UpdateUI_Multiplayer_FuBen_Home(8000);
    EXPECT_EQ(textUnder(w(kCondition)), "8000");
    EXPECT_EQ(roomCondition(), 9000);

    // A room number at the integer's limit is shown counted from 1, in full.
    socket.feed(make_cmd(28, 72), [] {
        netData::stNoticeOneRoom n;
        *n.mutable_info() = room(std::numeric_limits<int32_t>::max(), 9000, {member("我", true)});
        return n;
    }());
    EXPECT_EQ(textUnder(w(kNumber)), "2147483648");
    // The number is written both by a notice to an open screen and by opening with a record. The
    // close and reopen cover the second path, where index plus one must not overflow 32 bits
    // either.
    CloseUI_Multiplayer_FuBen_Home();
    const auto top = room(std::numeric_limits<int32_t>::max(), 0, {member("我", true)});
    open(true, &top);
    EXPECT_EQ(textUnder(w(kNumber)), "2147483648");
}

TEST_F(RoomScreenTest, AMemberSeesNoLeaderControlsAndTheLeaveButtonMovesRight) {
    const auto info = room(0, 0, {member("甲", true), member("我", false)});
    // Opens the leader's view just to read where the leave button normally stands. It isn't pushed
    // on the stack, and it must be closed again before the member's view can be opened.
    UI_Multiplayer_FuBen_Home(true, nullptr);
    const float leaderX = w(kLeave)->getPositionX();
    CloseUI_Multiplayer_FuBen_Home();
    open(false, &info);
    EXPECT_FALSE(getbMuster());
    for (int tag : {kKick2, kKick3, kStart, kAlter, kRecruit2, kRecruit3}) EXPECT_FALSE(shown(tag)) << tag;
    EXPECT_TRUE(shown(kEmpty3));
    // The member has no start button, and the leave button moves 340 to the right of its place in
    // the leader's view.
    EXPECT_FLOAT_EQ(w(kLeave)->getPositionX(), leaderX + 340);
    // An empty slot's name is a single space and not an empty string.
    EXPECT_EQ(textUnder(w(kNames[2])), " ");

    // Closed by its close button the player stays in the room; reopened without a record it
    // shows the last record.
    tap(w(kClose));
    EXPECT_FALSE(getMultiplayerNode());
    // Closing the screen isn't leaving the room: the membership flag and the record stay, which
    // lets the next opening work without a record.
    EXPECT_TRUE(getbHaveRoom());
    open(false, nullptr);
    EXPECT_EQ(textUnder(w(kNames[0])), "甲");
}

TEST_F(RoomScreenTest, AKickAsksThenSendsAndTheAcceptedAnswerEmptiesTheSlot) {
    // The name contains markup on purpose. It must be escaped in the question, yet sent unchanged
    // in the kick, or the server would be asked about a different name.
    const auto info = room(2, 0, {member("我", true), member("<b>乙", false), member("丙", false)});
    open(true, &info);
    tap(w(kKick2));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("踢出房间？"), std::string::npos);
    EXPECT_EQ(lastFuBenTrips()->text.find("</F0,20,239-116-3-255,noneF/><b>"), std::string::npos)
        << "the name is escaped";
    socket.clear();
    // Pressing yes sends the kick and remembers its slot. The answer fed below sets just a code,
    // so the remembered slot tells which member to remove.
    ASSERT_TRUE(fuBenTripsPress(true));
    const auto kick = socket.last<netData::stRoomKickPlayerFromRoom>(make_cmd(28, 93));
    EXPECT_EQ(kick.index(), 2);
    EXPECT_EQ(kick.name(), Return_ASC("<b>乙"));
    EXPECT_EQ(pendingKickSlot(), 2);

    netData::stRoomKickPlayerFromRoom_Ret answer;
    answer.set_thecode(3);
    // A refused kick shows 115000 plus 3 and leaves the slot filled. The same message with code 0
    // then empties it.
    socket.feed(make_cmd(28, 94), answer);
    EXPECT_EQ(lastMsg(), 115003);
    EXPECT_TRUE(roomSlot(2));
    answer.set_thecode(0);
    socket.feed(make_cmd(28, 94), answer);
    EXPECT_EQ(lastMsg(), 115000);
    EXPECT_FALSE(roomSlot(2));
    EXPECT_FALSE(model(2));
    EXPECT_TRUE(shown(kRecruit2));
    // The member count comes from the last record, not from the filled slots, so it is still 3
    // with two members left.
    EXPECT_EQ(roomMemberCount(), 3) << "the count stays the last record's";

    // So the start asks nothing.
    socket.clear();
    tap(w(kStart));
    EXPECT_EQ(socket.count(make_cmd(28, 96)), 1);
}

TEST_F(RoomScreenTest, StartAsksBelowThreeAndItsAnswers) {
    // With two members the start first asks for confirmation. Nothing may be sent until the
    // question is answered with yes.
    const auto info = room(2, 0, {member("我", true), member("乙", false)});
    open(true, &info);
    socket.clear();
    tap(w(kStart));
    EXPECT_EQ(socket.count(make_cmd(28, 96)), 0);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("3人"), std::string::npos);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(make_cmd(28, 96)), 1);

    netData::stQueryKFEnterRoom_Ret ret;
    // Code 2 adds to the base 118000, and its text takes the member's name from the answer,
    // converted back from the code page.
    ret.set_thecode(2);
    ret.set_name(Return_ASC("乙"));
    socket.feed(make_cmd(28, 97), ret);
    EXPECT_EQ(lastMsg(), 118002);
    EXPECT_EQ(lastMsgText(), "队员乙不行");
    EXPECT_TRUE(getMultiplayerNode()) << "refused: the screen stays";
    ret.set_thecode(4);
    socket.feed(make_cmd(28, 97), ret);
    EXPECT_EQ(lastMsg(), 118004);
    // Code 0 ends the stay in the room: the screen closes, the flag drops and the slots are
    // cleared.
    ret.set_thecode(0);
    socket.feed(make_cmd(28, 97), ret);
    EXPECT_EQ(lastMsg(), 118000);
    EXPECT_FALSE(getMultiplayerNode());
    EXPECT_FALSE(getbHaveRoom());
    EXPECT_FALSE(roomSlot(1));
}

TEST_F(RoomScreenTest, LeaveAndLeaveNotices) {
    const auto info = room(1, 0, {member("甲", true), member("我", false), member("丙", false)});
    open(false, &info);
    netData::stLeaveRoomReason notice;
    notice.set_playername(Return_ASC("丙"));
    // Reason 0 about another member gives 120000 with the name filled in, and the player's own
    // screen stays open.
    notice.set_reason(0);
    socket.feed(make_cmd(28, 85), notice);
    EXPECT_EQ(lastMsg(), 120000);
    EXPECT_EQ(lastMsgText(), "队员丙不行");
    EXPECT_TRUE(getMultiplayerNode());
    // The same notice with the player's own name means that the player is out, so the screen, the
    // flag and the slots all go.
    notice.set_playername(Return_ASC("我"));
    notice.set_reason(1);
    socket.feed(make_cmd(28, 85), notice);
    EXPECT_EQ(lastMsg(), 120001);
    EXPECT_FALSE(getMultiplayerNode());
    EXPECT_FALSE(getbHaveRoom());
    EXPECT_FALSE(roomSlot(1));

    // The leader gets no message; the leave button sends 28-95 and leaves at once.
    const auto mine = room(1, 0, {member("我", true), member("乙", false)});
    open(true, &mine);
    // Clears the recent list, which still holds 120001 from the notice above. Without this the
    // check for no message would fail.
    resetSysMsg();
    // The notice still names the player with reason 1, yet the leader's screen isn't closed by it:
    // the leave button is tapped right after.
    socket.feed(make_cmd(28, 85), notice);
    EXPECT_FALSE(lastMsg());
    socket.clear();
    tap(w(kLeave));
    // The screen and slots go without waiting for an answer, as none is fed here.
    EXPECT_EQ(socket.count(make_cmd(28, 95)), 1);
    EXPECT_FALSE(getMultiplayerNode());
    EXPECT_FALSE(getbHaveRoom());
    EXPECT_FALSE(roomSlot(1));
}

TEST_F(RoomScreenTest, RecruitSendsTheWorldLineWithItsLinkAndCoolsOnlyItsButton) {
    // The name contains the characters | and -, and the link uses - between its parts. An
    // unescaped name would split the link in the wrong place.
    const auto info = room(6, 0, {member("我|-", true)});
    // The player's name is changed to match the record before the screen opens, so that the leader
    // in it is still the player.
    frameServices().mainRoleName = [] { return std::optional<std::string>("我|-"); };
    open(true, &info);
    socket.clear();
    // Slots 2 and 3 are both empty, so two recruit buttons are shown and the test can see that
    // pressing one leaves the other usable.
    tap(w(kRecruit3));
    const auto chat = socket.last<netData::stCretChat>(make_cmd(2, 57));
    const std::string text = Return_UTF8(chat.szchatmsg());
    EXPECT_EQ(chat.btchattype(), 7);
    EXPECT_EQ(chat.btfamilyinfoid(), 1);
    EXPECT_EQ(chat.dwsrconlyid(), 1);
    EXPECT_EQ(chat.dwdestonlyid(), 1);
    EXPECT_EQ(Return_UTF8(chat.szname()), text);
    EXPECT_NE(text.find("【守护招魂幡】"), std::string::npos);
    EXPECT_EQ(text.find("我|-"), std::string::npos) << "the name is escaped in the run and the link";
    const std::string head = "</S招魂幡-立即加入-";
    // The link's argument runs from the end of the head to the closing S/> of three characters.
    // For a text of 100 characters whose argument starts at 60, the length is 100 - 3 - 60 = 37.
    const size_t link = text.find(head);
    ASSERT_NE(link, std::string::npos);
    ASSERT_EQ(text.substr(text.size() - 3), "S/>");
    // The link's argument, as the chat hands it to the link handler, names the room and the
    // whole name.
    roomCallLink(text.substr(link + head.size(), text.size() - 3 - link - head.size()));
    const auto join = socket.last<netData::stRoomAnswerCall>(make_cmd(28, 87));
    // The link carries the raw index 6, and the join must bring back the whole name after the
    // escaping is undone.
    EXPECT_EQ(join.index(), 6);
    EXPECT_EQ(join.leadername(), Return_ASC("我|-"));
    auto* pressed = dynamic_cast<engine::Widget*>(w(kRecruit3));
    auto* other = dynamic_cast<engine::Widget*>(w(kRecruit2));
    EXPECT_FALSE(pressed->isTouchEnabled());
    EXPECT_TRUE(other->isTouchEnabled());
    // 101 frames of 0.101 s make about 10.2 s, just past the cooldown.
    frames(101, 0.101f);
    EXPECT_TRUE(pressed->isTouchEnabled()) << "after 10 s";
}

TEST_F(RoomScreenTest, TheCallTeleportsByItselfAfterTenSecondsAndOnAnEventMapOnlyInforms) {
    // An ordinary map, so the popup takes its countdown form. The map must be set before the
    // notice is fed, since the form depends on it.
    GameScene_SetNowMapID(1006);
    netData::stNoticeFlyKillFlag call;
    call.set_ncopyid(6041);
    socket.feed(make_cmd(28, 99), call);
    frames(1);
    ASSERT_TRUE(GetVisibleUI_Multiplayer_FuBen_Call());
    EXPECT_EQ(UI_Multiplayer_FuBen_Call(0, 6041), nullptr) << "one popup at a time";
    engine::Node* popup = callPopupNode();
    ASSERT_TRUE(popup);
    engine::Node* body = FindWidByTagEx(popup, kCallBody);
    EXPECT_EQ(textUnder(body), "队长即将发起进军【【招魂幡】】,需要你即刻前往青竹林,是否传送？");
    EXPECT_EQ(textUnder(FindWidByTagEx(popup, kCallCountdown)), "10秒后自动传送");
    EXPECT_FALSE(FindWidByTagEx(popup, kCallOk)->isVisible());
    socket.clear();
    // Frames of 1.01 s pass a full second each despite rounding. Three of them bring the countdown
    // from 10 to 7, and seven more reach 10.1 s and set off the teleport without a tap.
    frames(3, 1.01f);
    EXPECT_EQ(textUnder(FindWidByTagEx(popup, kCallCountdown)), "7秒后自动传送");
    frames(7, 1.01f);
    const auto fly = socket.last<netData::stQueryFlyMove>(make_cmd(2, 63));
    EXPECT_EQ(fly.parmvalue(), 102);
    EXPECT_EQ(fly.flytype(), 4);
    // The teleport also closes the popup, which makes room for the next call: a second one is
    // refused while a popup is up.
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_Call());
    EXPECT_EQ(getMapFly(), 1);

    // On an event map: the notice and OK only, no countdown.
    GameScene_SetNowMapID(7001);
    call.set_ncopyid(6021);
    socket.feed(make_cmd(28, 99), call);
    frames(1);
    // The flag is 1 while the notice form is up and returns to 0 when OK closes it.
    EXPECT_EQ(callPopupFlag(), 1);
    popup = callPopupNode();
    ASSERT_TRUE(popup);
    body = FindWidByTagEx(popup, kCallBody);
    EXPECT_EQ(textUnder(body),
              "队长即将发起进军【【镇妖塔】】,需要你即刻前往青竹林,你所在地图无法直接传送,请通过世界地图传送到主城");
    EXPECT_FALSE(FindWidByTagEx(popup, kCallTeleport)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(popup, kCallCancel)->isVisible());
    socket.clear();
    // Twelve seconds is longer than the countdown of the other form, so a timer running unseen
    // would have sent a fly request by now.
    frames(12, 1.01f);
    EXPECT_EQ(socket.count(make_cmd(2, 63)), 0);
    tap(FindWidByTagEx(popup, kCallOk));
    EXPECT_FALSE(GetVisibleUI_Multiplayer_FuBen_Call());
    EXPECT_EQ(callPopupFlag(), 0);
}

}  // namespace
