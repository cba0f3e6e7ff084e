// The chat store: received lines filed by channel with their texts checked, the lists' bound,
// the near line's bubble, system lines and their history, local lines; the public send's
// refusals, its message, the shared cooldowns and their countdown; the spam scores with their
// likeness arithmetic, warning, exit timer and forced exit.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "client/effects/AmbientSpeech.h"
#include "client/frame/Layout.h"
#include "client/instances/InstanceCalls.h"
#include "client/social/Relations.h"
#include "engine/core/Clock.h"

using namespace client;

namespace {

// Every private line kept, by the other party's name.
std::vector<Chat_Msg_Data> privateChatLines() {
    // Joins the lists kept per name into one copy, which stays valid after the relations are
    // reset. Lines of different parties follow the container's order of names, not their time.
    std::vector<Chat_Msg_Data> out;
    for (const auto& [name, lines] : Private_Talk_Data()) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

// Drives the chat store from both ends: CallBack_2_57 plays the server's lines,
// All_DisplayerInfo_Near adds local ones, and chatPublicSend plays the player. Results are read
// from the channel lists, the fake socket and the fixture's records, where netErrors counts the
// forced exits.
class ChatStoreTest : public testsupport::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // The spam warning's two-button dialog.
        ASSERT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
    }
    // Passes one text as both the typed input and its converted form. The result is dropped, so a
    // refusal shows up through the message ids or a missing sent line.
    void send(int tab, const std::string& text) { chatPublicSend(tab, text, text); }
    // Gives -1 for a text that was never counted, which cannot be mistaken for a score since a
    // first count is 1.
    static double score(const std::string& text) {
        const auto scores = GetWhatISay();
        const auto it = scores.find(text);
        return it == scores.end() ? -1 : it->second;
    }
};

TEST_F(ChatStoreTest, ReceivedLinesAreFiledByTheirChannel) {
    struct Case {
        int type;
        bool all, system, nearby, world, family, privateLine, popup, notice;
    };
    // Types 3, 6 and 9 share the system list, while 1, 2, 5 and 7 each have their own. Type 10 is
    // a popup and is kept in no list; 4 and 78 belong to no channel here and go to the notice
    // hook.
    const Case cases[] = {
        {1, true, false, false, false, false, true, false, false},
        {2, true, false, true, false, false, false, false, false},
        {3, true, true, false, false, false, false, false, false},
        {5, true, false, false, false, true, false, false, false},
        {6, true, true, false, false, false, false, false, false},
        {7, true, false, false, true, false, false, false, false},
        {9, true, true, false, false, false, false, false, false},
        {10, false, false, false, false, false, false, true, false},
        {78, false, false, false, false, false, false, false, true},
        {4, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each store has its own reset: the channel lists, the private lines held with the
        // relations, the shown messages and the fixture's notices. Leaving one out would carry a
        // line into the next case's count of 1.
        resetChatFiling();
        resetRelations();
        resetSysMsg();
        notices.clear();
        CallBack_2_57(received(c.type, "第" + std::to_string(c.type) + "频道"));
        EXPECT_EQ(chatCombinedList().size(), c.all ? 1u : 0u);
        EXPECT_EQ(chatSystemList().size(), c.system ? 1u : 0u);
        EXPECT_EQ(chatNearList().size(), c.nearby ? 1u : 0u);
        EXPECT_EQ(chatWorldList().size(), c.world ? 1u : 0u);
        EXPECT_EQ(chatFamilyList().size(), c.family ? 1u : 0u);
        EXPECT_EQ(privateChatLines().size(), c.privateLine ? 1u : 0u);
        EXPECT_EQ(shown() == std::vector<int>{kChatPopupMsg}, c.popup);
        EXPECT_EQ(notices.size(), c.notice ? 1u : 0u);
        if (c.system) {
            EXPECT_EQ(chatSystemList().front().szName, "系统");
        }
    }
}

TEST_F(ChatStoreTest, EachListKeepsTheNewest51) {
    for (int i = 0; i < 52; ++i) CallBack_2_57(received(7, "世界" + std::to_string(i)));
    CallBack_2_57(received(5, "家族"));
    ASSERT_EQ(chatWorldList().size(), kChatListLimit);
    EXPECT_EQ(chatWorldList().front().szChatMsg, "世界51");
    EXPECT_EQ(chatWorldList().back().szChatMsg, "世界1") << "the oldest is dropped";
    ASSERT_EQ(chatCombinedList().size(), kChatListLimit);
    EXPECT_EQ(chatCombinedList().front().szChatMsg, "家族");
    EXPECT_EQ(chatCombinedList().back().szChatMsg, "世界2");
}

TEST_F(ChatStoreTest, ReceivedTextsAreCheckedAndTheirTimeFilled) {
    CallBack_2_57(received(7, "看</Tres/img/a.pngT/>图", "玩家", 42, 3));
    netData::stCretChat notice = received(3, "公告</Tres/img/a.pngT/>");
    // A time of zero is filled from the clock, while the world line above keeps the time it came
    // with. The same image markup is stripped from the player's line and kept in the system's.
    notice.set_dwsendtime(0);
    CallBack_2_57(notice);
    const Chat_Msg_Data& world = chatWorldList().front();
    EXPECT_EQ(world.szChatMsg.find("</Tres"), std::string::npos) << "players send no images";
    EXPECT_EQ(world.szName, "玩家");
    EXPECT_EQ(world.dwSrcOnlyId, 42);
    EXPECT_EQ(world.btVipLv, 3);
    EXPECT_EQ(world.dwSendTime, 1700000000);
    const Chat_Msg_Data& system = chatSystemList().front();
    EXPECT_NE(system.szChatMsg.find("</Tres/img/a.pngT/>"), std::string::npos);
    EXPECT_EQ(system.dwSendTime, engine::clock().epochSeconds());
}

TEST_F(ChatStoreTest, ANearLineBubblesOverItsSpeakerOnly) {
    Player_Create(playerActorKey(70002), 0, CellPos{22, 20});
    Actor_Data* speaker = Player_GetPlayers(playerActorKey(70002));
    ASSERT_TRUE(speaker && speaker->Sender);
    speaker->OnlyID = 555;
    // Looks the bubble up afresh on each call. The cases that must show none come first, since a
    // bubble once shown would hide a later wrong result.
    auto bubble = [&] { return speaker->Sender->getChildByTag(kSpeechBubbleTag) != nullptr; };

    All_DisplayerInfo_Near(2, "本地");
    EXPECT_FALSE(bubble()) << "a local line has no speaker";
    CallBack_2_57(received(2, "路过", "某人", 999));
    EXPECT_FALSE(bubble());
    // Speaker and line now both have id 0, so a plain comparison of ids would match them; the zero
    // id has to be ruled out separately.
    speaker->OnlyID = 0;
    CallBack_2_57(received(2, "无名", "某人", 0));
    EXPECT_FALSE(bubble()) << "a line without a role id has no speaker";
    speaker->OnlyID = 555;
    CallBack_2_57(received(2, "你好", "乙", 555));
    EXPECT_TRUE(bubble());
    EXPECT_EQ(chatNearList().size(), 4u) << "every near line is kept";
}

TEST_F(ChatStoreTest, SystemLinesAreTheSystemsAndBuildTheHistoryOldestFirst) {
    Chat_Msg_Data line;
    line.Type = 3;
    line.szName = "别人";
    line.szChatMsg = "一";
    // Both calls replace the given name with the system's and file the line in the system and
    // combined lists. The history grows at the back and those lists at the front, so "一" leads the
    // one and "二" the other.
    add_new_msg_Sys(line);
    line.szChatMsg = "二";
    add_new_msg_Sys_p(line);
    ASSERT_EQ(get_all_msg_Sys().size(), 2u);
    EXPECT_EQ(get_all_msg_Sys().front().szChatMsg, "一");
    EXPECT_EQ(get_all_msg_Sys().back().szName, "系统");
    EXPECT_EQ(chatSystemList().front().szChatMsg, "二");
    EXPECT_EQ(chatCombinedList().size(), 2u);
}

TEST_F(ChatStoreTest, LocalLinesRouteByChannel) {
    All_DisplayerInfo_Near(1, "私");
    EXPECT_EQ(privateChatLines().size(), 1u);
    // A local line leaves the source id unset rather than zero, which tells it from a line that
    // came from the server.
    EXPECT_FALSE(privateChatLines().front().dwSrcOnlyId.has_value());
    All_DisplayerInfo_Near(5, "家");
    All_DisplayerInfo_Near(7, "世");
    All_DisplayerInfo_Near(6, "系");
    // Channels 4 and 78 have no list and are dropped here. The combined count of 4 below is made
    // of the private, family, world and system lines.
    All_DisplayerInfo_Near(4, "无");
    All_DisplayerInfo_Near(78, "无");
    EXPECT_EQ(chatCombinedList().size(), 4u);
    EXPECT_TRUE(notices.empty()) << "only received lines of other channels notify";
    All_DisplayerInfo_Near(10, "弹出");
    EXPECT_EQ(shown(), std::vector<int>{kChatPopupMsg});
    EXPECT_EQ(lastShownText(), "弹出");
}

TEST_F(ChatStoreTest, ThePublicSendRefusesInOrderAndSendsTheLine) {
    // 79 is one below the level the public send asks for. Each refusal is then cleared in turn,
    // level, text, clan, so that each message is seen alone.
    role()->Attribute->Level = 79;
    send(kTabWorld, "你好");
    EXPECT_EQ(shown(), std::vector<int>{kChatLevelMsg});
    role()->Attribute->Level = 80;
    resetSysMsg();
    // Two spaces are what the window's conversion makes of an empty input, so this is the pair an
    // empty send really passes.
    chatPublicSend(kTabWorld, "", "  ");
    EXPECT_EQ(shown(), std::vector<int>{kChatEmptyMsg});
    resetSysMsg();
    role()->ClanName = "";
    send(kTabFamily, "家族好");
    EXPECT_EQ(shown(), std::vector<int>{kChatNoClanMsg});
    EXPECT_TRUE(sentLines().empty());
    EXPECT_EQ(chatCooldowns().Family, 0) << "a refusal sets no cooldown";

    struct Case {
        int tab, channel;
    };
    // The clan name is still empty, which shows that these tabs do not need one. They use
    // different cooldown counters, so the first send does not block the second.
    for (const Case c : {Case{kTabSystem, 7}, Case{kTabNear, 2}}) {
        resetChatFiling();
        socket.clear();
        ASSERT_TRUE(chatPublicSend(c.tab, "嗨</I908001I/>", "嗨</I908001I/>"));
        ASSERT_EQ(sentLines().size(), 1u);
        const netData::stCretChat m = sentLines().front();
        EXPECT_EQ(m.btchattype(), c.channel);
        EXPECT_EQ(m.btfamilyinfoid(), 1);
        // The name field carries the text too, not the sender's name. The ids and the time also go
        // out as fixed values, and the target name is set although empty.
        EXPECT_EQ(m.szname(), m.szchatmsg());
        EXPECT_EQ(Return_UTF8(m.szchatmsg()), "嗨</I908001I/>");
        EXPECT_EQ(m.dwsrconlyid(), 1);
        EXPECT_EQ(m.dwdestonlyid(), 1);
        EXPECT_EQ(m.dwsendtime(), 0);
        EXPECT_TRUE(m.has_sztargetname() && m.sztargetname().empty());
        EXPECT_TRUE(chatCombinedList().empty()) << "a sent line is kept only when it comes back";
    }
    role()->ClanName = "青云";
    EXPECT_TRUE(chatPublicSend(kTabFamily, "家族好", "家族好"));
    EXPECT_EQ(sentLines().back().btchattype(), 5);
}

TEST_F(ChatStoreTest, CooldownsAreSharedByTabsAndCountDownOnceASecond) {
    send(kTabWorld, "世界一");
    EXPECT_EQ(chatCooldowns().World, 5);
    EXPECT_TRUE(chatTabBusy(kTabAll));
    send(kTabAll, "综合一");
    send(kTabSystem, "系统一");
    EXPECT_EQ(sentLines().size(), 1u) << "the all and system tabs share the world counter";
    EXPECT_TRUE(shown().empty()) << "dropped silently";
    send(kTabNear, "附近一");
    send(kTabFamily, "家族一");
    EXPECT_EQ(sentLines().size(), 3u);
    EXPECT_EQ(chatCooldowns().Near, 5);
    EXPECT_EQ(chatCooldowns().Family, 3);

    // Starting twice must leave one countdown running. With two, the world counter would lose 2 a
    // second and be at 0, not 2, at the next check.
    startChatCountdown();
    startChatCountdown();
    frames(195, 1.0f / 60);  // a little over 3 s
    EXPECT_EQ(chatCooldowns().World, 2);
    EXPECT_EQ(chatCooldowns().Family, 0);
    // Together 375 frames, or 6.25 s, pass: six ticks on a counter of 5, which must stop at 0 and
    // not go below.
    frames(180, 1.0f / 60);
    EXPECT_EQ(chatCooldowns().World, 0);
    EXPECT_EQ(chatCooldowns().Near, 0);
    send(kTabAll, "综合二");
    EXPECT_EQ(sentLines().size(), 4u);
}

TEST_F(ChatStoreTest, LongPlainTextsCountAndTheThirdRepeatWarns) {
    const std::string ten = "一二三四五六七八九十", eleven = "一二三四五六七八九十百";
    auto sendAfterCooldown = [&](const std::string& text) {
        // Clears the counters so that the next send is judged by its text; otherwise the cooldown
        // would drop it before it could be scored.
        chatCooldowns() = {};
        send(kTabWorld, text);
    };
    sendAfterCooldown(ten);
    EXPECT_EQ(score(ten), -1) << "ten characters never count";
    sendAfterCooldown(eleven + "</I1I/>");
    EXPECT_EQ(score(eleven + "</I1I/>"), -1) << "a text with a link never counts";
    sendAfterCooldown(eleven);
    sendAfterCooldown(eleven);
    EXPECT_EQ(fuBenTripsCount(), 0);
    sendAfterCooldown(eleven);
    EXPECT_DOUBLE_EQ(score(eleven), 3);
    ASSERT_EQ(fuBenTripsCount(), 1) << "warned on that very send";
    EXPECT_EQ(lastFuBenTrips()->text, kSpamWarning);
    EXPECT_EQ(sentLines().size(), 5u) << "the line still goes out";

    // 301 frames are just over 5 s, and the warning left unanswered ends in the forced exit.
    frames(301, 1.0f / 60);
    EXPECT_EQ(netErrors, 1) << "the exit timer ran out";

    // The fourth repeat warns again and starts a new timer. The 6 s run after the confirm are
    // longer than the 5 s that ended the first one, so an exit count still at 1 proves the timer
    // is gone.
    sendAfterCooldown(eleven);
    ASSERT_EQ(fuBenTripsCount(), 2);
    ASSERT_TRUE(fuBenTripsPress(true));
    frames(360, 1.0f / 60);
    EXPECT_EQ(netErrors, 1) << "the confirm deleted the timer";
}

TEST_F(ChatStoreTest, LikenessAddsTenthsToEarlierTexts) {
    // The later text shares abc with the earlier one, so the earlier rises from 1 to 1 + 3 × 0.1 =
    // 1.3. The later text gets just the 1 for its own send: likeness is credited backwards.
    const std::string earlier = "abcdefghijkl", fresh = "xyzabcuvwxAB";
    send(kTabWorld, earlier);
    chatCooldowns() = {};
    send(kTabWorld, fresh);
    EXPECT_DOUBLE_EQ(score(earlier), 1.3);
    EXPECT_DOUBLE_EQ(score(fresh), 1);
    chatCooldowns() = {};
    send(kTabWorld, "zzqq");
    EXPECT_DOUBLE_EQ(score(fresh), 1) << "one shared character adds nothing";
    EXPECT_DOUBLE_EQ(score(earlier), 1.3);
}

TEST_F(ChatStoreTest, AScoreOfTwentyEndsTheGameAndSendsNothing) {
    const std::string text = "一二三四五六七八九十百";
    // Nineteen equal sends bring the score to 19. No frames run in between, so the exit timers of
    // the warnings cannot fire and the exit counted below comes from the score alone.
    for (int i = 0; i < 19; ++i) {
        chatCooldowns() = {};
        send(kTabWorld, text);
    }
    EXPECT_EQ(netErrors, 0);
    // The socket and the cooldowns are both cleared, so an empty socket afterwards means that the
    // twentieth line was stopped by its score and not by a cooldown.
    socket.clear();
    chatCooldowns() = {};
    send(kTabWorld, text);
    EXPECT_EQ(netErrors, 1);
    EXPECT_TRUE(sentLines().empty());
}

TEST_F(ChatStoreTest, AReceivedReportRunsTheVerdictAndIsStoredNowhere) {
    // A private line with this text is taken as a report: it makes the client judge its own
    // scores. Nothing has been said yet, so there is no warning.
    CallBack_2_57(received(1, "举报"));
    EXPECT_TRUE(chatCombinedList().empty());
    EXPECT_TRUE(privateChatLines().empty());
    EXPECT_EQ(fuBenTripsCount(), 0);
    const std::string text = "一二三四五六七八九十百";
    for (int i = 0; i < 3; ++i) {
        chatCooldowns() = {};
        send(kTabWorld, text);
    }
    CallBack_2_57(received(1, "举报"));
    EXPECT_EQ(fuBenTripsCount(), 2) << "the third send warned, and the report again";
}

}  // namespace
