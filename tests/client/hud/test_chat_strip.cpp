// The HUD's chat strip and the quest-accept hook: lines rise and hold in arrival order, a burst
// keeps the newest waiting lines, the channel table decides the label, colours and VIP mark,
// lines wait for the HUD, received lines are checked before they are filed; an accepted quest
// flags its tracker row and queues its toast.
#include <gtest/gtest.h>

#include "HudStripFixture.h"
#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/hud/ChatStrip.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/quests/QuestServices.h"
#include "client/quests/TrackerAnims.h"
#include "client/social/ChatFiling.h"
#include "client/social/Register.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// Fills just the fields these tests vary; a VIP level of 0 means no VIP.
Chat_Msg_Data chatLine(int64_t type, const std::string& name, const std::string& text,
                       int64_t vip = 0) {
    Chat_Msg_Data line;
    line.Type = type;
    line.szName = name;
    line.szChatMsg = text;
    line.btVipLv = vip;
    return line;
}

// Runs the strip on the fixture's HUD with the social module registered, so lines can come in
// directly through Msg_Chat_In or by way of the chat filing.
class ChatStripTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        registerSocial();
        // Points the filing's outlet at the strip; the test of received lines needs this link.
        chatStripSink() = Msg_Chat_In;
    }
    // Looks the node up afresh on each call, so the helpers still work after the HUD is taken down
    // and built again.
    engine::Node* line(int tag) const { return FindWidByTagEx(hudChatStripNode(), tag); }
    std::string text(int tag) const {
        auto* t = dynamic_cast<engine::Text*>(line(tag));
        // A missing node and a node that is no text both give an empty string.
        return t ? t->getString() : std::string();
    }
    std::string message() const { return laidText(line(kChatText)); }
    engine::Color4B messageColour() const {
        // Reads the first laid piece only, so the message on show must not be empty.
        engine::Node* container = line(kChatText)->getChildByTag(kRichTextContainerTag);
        return dynamic_cast<engine::Text*>(container->getChildren().front().get())->getTextColor();
    }
    float y() const { return hudChatStripNode()->getPositionY(); }
};

TEST_F(ChatStripTest, LinesRiseAndHoldInArrivalOrderAndTheLastStays) {
    Msg_Chat_In(chatLine(2, "甲", "一"));
    Msg_Chat_In(chatLine(2, "乙", "二"));
    Msg_Chat_In(chatLine(2, "丙", "三"));
    ASSERT_TRUE(hudChatStripNode());
    // The first line goes on show at once; the other two wait behind it.
    EXPECT_EQ(message(), "一");
    EXPECT_LT(y(), 0) << "it rises from below";
    frames(60);  // 1 s: 62 px, more than the line's height and its header
    EXPECT_FLOAT_EQ(y(), 0);
    // The hold begins once the line is in view, within the first second. At 2 s it has not run
    // out; the 30 frames after that take it past 1.5 s.
    frames(60);
    EXPECT_EQ(message(), "一") << "held 1.5 s once in view";
    frames(30);
    EXPECT_EQ(message(), "二");
    EXPECT_EQ(text(kChatName), "乙");
    frames(200);
    EXPECT_EQ(message(), "三");
    frames(600);
    EXPECT_EQ(message(), "三") << "the last line stays until another comes";
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ChatStripTest, ABurstKeepsTheNewestWaitingLinesInTheirOrder) {
    Msg_Chat_In(chatLine(2, "甲", "on show"));
    // The line on show does not count towards the limit. Ten more than fit are sent, so "1" to
    // "10" are dropped and "11" is the oldest left.
    const size_t sent = kChatStripMaxWaiting + 10;
    for (size_t i = 1; i <= sent; ++i) Msg_Chat_In(chatLine(2, "乙", std::to_string(i)));
    EXPECT_EQ(hudChatWaiting(), kChatStripMaxWaiting);
    EXPECT_EQ(message(), "on show");
    // Three seconds cover one rise and hold but not two, so exactly one waiting line has moved up.
    frames(60 * 3);
    EXPECT_EQ(message(), "11") << "the ten oldest waiting lines gave way";
    EXPECT_EQ(hudChatWaiting(), kChatStripMaxWaiting - 1);
}

TEST_F(ChatStripTest, TheChannelTableSetsLabelColoursAndTheVipMark) {
    struct Case {
        int64_t type;
        int64_t vip;
        const char* label;
        bool mark;
        float nameX;
        engine::Color3B nameColour;
        uint8_t textRed;
    };
    // The rows run in order on one strip, and the last depends on the one before it: type 4 shows
    // the label left by type 5. Where the VIP mark shows, the name moves from x 78 to 121 to make
    // room; type 1 gets no mark even at VIP 3.
    const Case cases[] = {
        {7, 3, "【世界】", true, 121, g_color.BightOrange, 246},
        {7, 0, "【世界】", false, 78, g_color.Purple, 246},
        {1, 3, "【私聊】", false, 78, g_color.BightOrange, 255},
        {3, 0, "【系统】", false, 78, g_color.BightOrange, 255},
        {5, 1, "【家族】", true, 121, g_color.BightOrange, 246},
        {4, 0, "【家族】", false, 78, g_color.Green, 246},  // another type keeps the label
    };
    for (const Case& c : cases) {
        // The trace number joins type and VIP level: 73 is type 7 at VIP 3.
        SCOPED_TRACE(c.type * 10 + c.vip);
        Msg_Chat_In(chatLine(c.type, "某人", "话", c.vip));
        // Long enough for the previous line to finish its hold and give way to this one.
        frames(200);
        EXPECT_EQ(text(kChatChannel), c.label);
        EXPECT_EQ(line(kChatVip)->isVisible(), c.mark);
        EXPECT_FLOAT_EQ(line(kChatName)->getPositionX(), c.nameX);
        EXPECT_EQ(line(kChatName)->getColor(), c.nameColour);
        EXPECT_EQ(messageColour().r, c.textRed);
    }
}

TEST_F(ChatStripTest, LinesBeforeTheHudWaitAndReceivedLinesAreChecked) {
    // The fixture has already built a HUD, so it is taken out of the scene and its registration
    // cleared.
    root_->removeFromParent();
    setPlayerHeadNode(nullptr);
    add_new_msg_Sys(chatLine(3, "", "欢迎来到岚渊纪"));
    netData::stCretChat received;
    received.set_btchattype(7);
    // Received strings are passed in the encoding Return_ASC makes, and the receiving side turns
    // them back, as the name at the end of the test shows.
    received.set_szname(Return_ASC("路人"));
    received.set_btviplv(2);
    received.set_szchatmsg(Return_ASC("看</Tres/img/a.pngT/>图"));
    CallBack_2_57(received);
    received.set_btchattype(4);  // not a chat line
    CallBack_2_57(received);
    // Still 1 after the second call: the line of type 4 was neither checked nor filed, and the
    // counts of 3 below leave it out too.
    EXPECT_EQ(log.count("markup from chat shown as text"), 1);
    // The name set above is still in the message, but a line on this channel is filed under the
    // system's name.
    received.set_btchattype(3);  // the server's own channel
    received.set_szchatmsg(Return_ASC("</T/etc/passwdT/>"));
    CallBack_2_57(received);
    EXPECT_EQ(log.count("markup from GM chat shown as text"), 1);
    EXPECT_EQ(hudChatWaiting(), 3u);
    EXPECT_EQ(chatCombinedList().size(), 3u);
    // Equality alone would also hold if the check changed nothing, hence the second comparison
    // with the raw text.
    EXPECT_EQ(chatCombinedList()[1].szChatMsg,
              RichText_Validate("看</Tres/img/a.pngT/>图", kRichTextChat));
    EXPECT_NE(chatCombinedList()[1].szChatMsg, "看</Tres/img/a.pngT/>图")
        << "players may not send images";
    EXPECT_EQ(chatCombinedList().back().szName, "系统");

    buildHud();
    ASSERT_TRUE(hudChatStripNode()) << "the strip starts with the HUD";
    EXPECT_EQ(message(), "欢迎来到岚渊纪");
    frames(200);
    EXPECT_EQ(text(kChatName), "路人");
}

TEST_F(ChatStripTest, AnAcceptedQuestFlagsItsRowAndQueuesItsToast) {
    // These lists are global and outlive a test, so they are set before use.
    getMissionAni().clear();
    Mission_Track_Data bounty;
    bounty.MissionCategory = RewardLine;
    Mission_Track_Data main;
    main.MissionCategory = MainLine;
    // The main quest stands second on purpose: the reported row is 2, counted from 1, while the
    // vector element is [1].
    getMissionTotal() = {bounty, main};
    getT_MissionItem() = getMissionTotal();

    // Called with the text alone, it finds the main quest's row itself and queues a toast with
    // category 0 and offset 0.
    PHead_AcceptMission("接到新任务: 再探");
    EXPECT_EQ(Zhu_TeXiaoIndex, 2);
    EXPECT_EQ(getT_MissionItem()[1].PlayerAcceptAni, 1);
    EXPECT_EQ(missionItemAnimations(), 1);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].category, 0);
    EXPECT_EQ(getMissionAni()[0].MissionName, "接到新任务: 再探");
    EXPECT_EQ(getMissionAni()[0].Offset_height, 0);
    EXPECT_FALSE(getMissionAni()[0].Mission_category);

    // The last argument makes the insertion quiet: the row is still flagged, but the toast count
    // stays at 1.
    PHead_AcceptMission("支线", 30, BraLine, 2, true);
    EXPECT_EQ(ChanSheng_TeXiao, 2);
    EXPECT_EQ(getMissionAni().size(), 1u) << "a quiet insertion queues nothing";
    PHead_AcceptMission("悬赏", 30, RewardLine, 1);
    EXPECT_EQ(getMissionAni().back().category, RewardLine);
    EXPECT_EQ(getMissionAni().back().Mission_category, RewardLine);

    getMissionTotal() = {main};
    PHead_AcceptMission("接到新任务: 第一");
    EXPECT_EQ(newMissionAnimations(), 1) << "the first quest of the list";
    // For ZShengLine the flagged row is 1, although 5 is passed.
    PHead_AcceptMission("转生", std::nullopt, ZShengLine, 5);
    EXPECT_EQ(ChanSheng_TeXiao, 1);

    // The tracked list's insertions report through the hook.
    getMissionTotal() = {main, main};
    // Position 1 here arrives at the hook as row 2, and the toast gets an offset of 30 instead of
    // the 0 of the plain call.
    Fun_Insert_Mission(getMissionTotal(), 1, bounty, "悬赏任务", false, RewardLine);
    EXPECT_EQ(ChanSheng_TeXiao, 2);
    EXPECT_EQ(getMissionAni().back().MissionName, "悬赏任务");
    EXPECT_EQ(getMissionAni().back().Offset_height, 30);
}

}  // namespace
