// The smaller world messages and the talisman lottery's state: notices of each kind with their
// markup checked, refused map entries with either need, the guide step's hold, the VIP value's
// count, the gift-code results, the heavenly punishment's number, the offline-gain text, the
// idle-map replies; the lottery's pity count, draw, melt and exchange replies and its watch.
#include <gtest/gtest.h>

#include "about_activities.pb.h"
#include "about_activities_4.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_4.pb.h"
#include "about_quest.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/hud/CombatHud.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LotteryScreens.h"
#include "client/social/SocialCalls.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/World.h"
#include "client/world/WorldMiscMsg.h"

using namespace client;

namespace {

// The number 70001 is used again as the temp id in the heavenly punishment test, where it has to
// name this same role.
const ActorKey kRole = playerActorKey(70001);

// Every test here starts in a world created on map 1004 with kRole at cell 20, 20. Tests call the
// message callbacks directly, then read the tip queue, the log or the shared state for the result.
class WorldMiscMsgTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The refused map entry test finds the name of level 2 in this table and misses level 77
        // in it.
        loadDataTable("mydb_rolllife_tbl");
        // A failed ASSERT in SetUp keeps the test body from running, so no test reads tips without
        // their table or a role without its world.
        ASSERT_TRUE(loadSysMsgTable());
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        socket.clear();
    }
    // The tips queued at the middle of the screen so far, in order.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const SysMsg_QueueEntry& e : sysMsgQueue(ENUM_TIPS_POS.CENTERED)) out.push_back(e.nMsgId);
        return out;
    }
    // An empty queue and a tip without a text both give an empty string, so a search in the result
    // simply finds nothing.
    static std::string lastText() {
        const auto list = sysMsgQueue(ENUM_TIPS_POS.CENTERED);
        return list.empty() ? std::string() : list.back().sMsg.value_or("");
    }
};

TEST_F(WorldMiscMsgTest, NoticesGoToTheBoxTheChatOrBothWithTheirMarkupChecked) {
    struct Case {
        int kind;
        bool box, chat;
    };
    // The kinds act like this: 1 fills the box, 2 the chat, 3 both, and 4, a kind outside those,
    // neither.
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Tips and chat lines outlive a callback. Without both resets the box tip of kind 1 would
        // still be queued when kind 2 expects none.
        resetSysMsg();
        resetSocialCalls();
        netData::stSendNoticeMsgToPlayer m;
        m.set_bynttypebylink(c.kind);
        m.set_szbuf(Return_ASC("开服活动</T/etc/passwdT/>" + std::to_string(c.kind)));
        CallBack_26_8(m);
        // The whole queue is compared, so when the box is expected there must be exactly one tip
        // in it.
        EXPECT_EQ(shown() == std::vector<int>{kNoticeBoxMsg}, c.box);
        // This has to be an ASSERT, because the first chat line is read right after it.
        ASSERT_EQ(systemChatLines().size(), c.chat ? 1u : 0u);
        if (c.chat) {
            const Chat_Msg_Data& line = systemChatLines()[0];
            EXPECT_EQ(line.szName, "系统") << "every system line is the system's";
            EXPECT_EQ(line.Type, 3);
            EXPECT_EQ(line.szChatMsg.find("</T/etc"), std::string::npos) << "the image path is refused";
            EXPECT_NE(line.szChatMsg.find("开服活动"), std::string::npos);
        }
    }
}

// A refused tag's line names what it checked: notices, and what an actor is made to say.
TEST_F(WorldMiscMsgTest, RefusedMarkupIsLoggedWithItsSource) {
    netData::stSendNoticeMsgToPlayer notice;
    notice.set_bynttypebylink(1);
    notice.set_szbuf(Return_ASC("公告</T/etc/passwdT/>"));
    CallBack_26_8(notice);
    EXPECT_EQ(log.count("markup from notice shown as text"), 1);

    // The speaker is created first, under the number that the speech message then carries in
    // dwtmpid.
    Player_Create(ActorKey("NPC-90001"), 60002, CellPos{21, 20});
    netData::stCretNpcChat speech;
    speech.set_dwtmpid(90001);
    speech.set_szchatmsg(Return_ASC("来</T/etc/passwdT/>"));
    CallBack_2_69(speech);
    EXPECT_EQ(log.count("markup from speech shown as text"), 1);
    // The notice count is still 1, so the refusal in the speech was logged under its own source
    // only.
    EXPECT_EQ(log.count("markup from notice shown as text"), 1);
}

TEST_F(WorldMiscMsgTest, ARefusedMapEntryNamesTheReincarnationOrTheLevel) {
    netData::stSendEnterMapErrorInfo m;
    // Both needs are set at once, and the tip names only the reincarnation: it takes precedence
    // over the level.
    m.set_dwneedrolllifelv(2);
    m.set_dwneedlevel(70);
    CallBack_2_26(m);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), kNeedRollLifeMsg);
    EXPECT_NE(lastText().find("二转"), std::string::npos);

    m.set_dwneedrolllifelv(0);
    CallBack_2_26(m);
    EXPECT_EQ(shown().back(), kNeedLevelMsg) << "a need of 0 counts as none";
    EXPECT_NE(lastText().find("70"), std::string::npos);

    // Clearing the queue makes the empty check below meaningful. The level need of 70 is still set
    // in the message, so the check also proves that a missing row does not fall back to the level
    // tip.
    resetSysMsg();
    m.set_dwneedrolllifelv(77);
    CallBack_2_26(m);
    EXPECT_TRUE(shown().empty()) << "a level without a row shows nothing";
    EXPECT_EQ(log.count("reincarnation level 77 has no mydb_rolllife_tbl row"), 1);
}

TEST_F(WorldMiscMsgTest, AGuideStepHoldsTheRoleFor21Or121Frames) {
    for (auto [func, held] : {std::pair{10, 21}, std::pair{5, 121}}) {
        SCOPED_TRACE(func);
        netData::stFuncGuideStep m;
        m.set_funcid(func);
        m.set_step(1);
        CallBack_9_51(m);
        int stopped = 0;
        // The loop must outlast the longer hold of 121 frames, otherwise its end would not be
        // seen.
        for (int i = 0; i < 150; ++i) {
            // A new path cell is given before each frame. While the hold lasts the path is empty
            // again after the frame, so counting the empty frames measures the hold.
            Player_GetPlayers()->A_Star->push_back(CellPos{21, 20});
            frames(1);
            stopped += Player_GetPlayers()->A_Star->empty();
        }
        // Cells pushed after the hold ended may still be in the path; they must not carry over
        // into the next case.
        Player_GetPlayers()->A_Star->clear();
        EXPECT_EQ(stopped, held);
        // The step table is empty here: the runner says so.
        EXPECT_EQ(log.count("error:没有对应的新手引导章节！" + std::to_string(func) + ",1"), 1);
    }
    // The same function id 5 logged an error on the earlier map. The step is left unset here, so
    // it reads as 0 and the line to look for would end in 5,0.
    GameScene_SetNowMapID(8500);
    netData::stFuncGuideStep m;
    m.set_funcid(5);
    CallBack_9_51(m);
    EXPECT_EQ(log.count("error:没有对应的新手引导章节！5,0"), 0) << "nothing on the story map";
}

TEST_F(WorldMiscMsgTest, ABurstOfGuideStepsHoldsTheRoleAsLongAsItsLongestHoldWithOneTimer) {
    // Hold timers are recognised by kHoldForGuide inside their info text, as other timers may be
    // running too.
    const auto holdTimers = [] {
        int n = 0;
        for (const auto& [id, timer] : Timer_GetAllInfo()) {
            n += timer.cinfo.find(kHoldForGuide) != std::string::npos;
        }
        return n;
    };
    // Function 5 asks for 121 frames and 10 for 21. Had the holds been added up, the two requests
    // of 5 alone would give 242 and keep the role still for the whole loop.
    for (int func : {5, 10, 5, 11}) {
        netData::stFuncGuideStep m;
        m.set_funcid(func);
        m.set_step(1);
        CallBack_9_51(m);
    }
    EXPECT_EQ(holdTimers(), 1);
    int stopped = 0;
    for (int i = 0; i < 150; ++i) {
        Player_GetPlayers()->A_Star->push_back(CellPos{21, 20});
        frames(1);
        stopped += Player_GetPlayers()->A_Star->empty();
        // At i == 60 the role has been held for 61 frames and 60 remain. A 21-frame hold that
        // replaced the long one would end at 82, and one added to it at 142, so the final 121
        // rules out both.
        if (i == 60) {
            // A short hold asked for in the middle of a long one changes nothing.
            netData::stFuncGuideStep brief;
            brief.set_funcid(10);
            CallBack_9_51(brief);
        }
    }
    Player_GetPlayers()->A_Star->clear();
    EXPECT_EQ(stopped, 121);
    EXPECT_EQ(holdTimers(), 0);
}

TEST_F(WorldMiscMsgTest, OnlyTheSecondVipValueOpensTheVipScreen) {
    netData::stVipActivityValue m;
    m.set_totalvalue(300);
    CallBack_28_45(m);
    // The first message already stores the value; only the screen waits for a second one.
    EXPECT_EQ(Player_GetPlayers()->vipExp, 300);
    EXPECT_EQ(log.count("UI_VIP_Info"), 0);
    CallBack_28_45(m);
    EXPECT_EQ(log.count("UI_VIP_Info"), 0) << "built at the frame";
    frames(1);
    EXPECT_EQ(log.count("UI_VIP_Info"), 1);
    // The counter follows messages, not screens: 2 so far, and 1002 after the burst, while the
    // burst adds just one screen.
    EXPECT_EQ(vipActivityValueCount(), 2);
    // A burst of value changes builds the screen once a frame.
    for (int i = 0; i < 1000; ++i) CallBack_28_45(m);
    frames(1);
    EXPECT_EQ(log.count("UI_VIP_Info"), 2);
    EXPECT_EQ(vipActivityValueCount(), 1002);
}

TEST_F(WorldMiscMsgTest, GiftCodeResultsChooseTheirDialog) {
    const std::pair<int, const char*> cases[] = {{0, "ok 9060001"},
                                                 {1, "refused 激活码输入错误，请检查后再输入"},
                                                 {2, "refused 激活码已被使用，换一个试试吧"},
                                                 {8, "refused 该类礼包已领取过，不可重复领取"}};
    for (auto [result, dialog] : cases) {
        netData::stCheckActiveCodeReply m;
        m.set_m_ucresult(result);
        m.set_m_ucgift(9060001);
        CallBack_23_3(m);
        EXPECT_EQ(log.count(std::string("UI_Activation_Exchange_Tips ") + dialog), 1) << result;
    }
    // Result 5 has no dialog of its own, so the total stays at the 4 opened by the cases above.
    netData::stCheckActiveCodeReply other;
    other.set_m_ucresult(5);
    CallBack_23_3(other);
    EXPECT_EQ(log.count("UI_Activation_Exchange_Tips"), 4);
}

TEST_F(WorldMiscMsgTest, TheHeavenlyPunishmentFloatsOverTheMainRole) {
    netData::stCurse m;
    m.set_tempid(70001);
    // Damage 0 still produces a number, of kind 7; the 250 further down comes as kind 3.
    m.set_damage(0);
    const size_t before = numDisplays().size();
    CallBack_2_96(m);
    ASSERT_EQ(numDisplays().size(), before + 1);
    EXPECT_EQ(numDisplays().back().key, std::nullopt) << "the main role";
    EXPECT_EQ(numDisplays().back().direction, engine::Vec2(0, 1));
    EXPECT_EQ(numDisplays().back().kind, 7);
    EXPECT_EQ(numDisplays().back().value, 0);
    m.set_damage(250);
    CallBack_2_96(m);
    EXPECT_EQ(numDisplays().back().kind, 3);
    EXPECT_EQ(numDisplays().back().value, 250);
    m.set_tempid(999);
    CallBack_2_96(m);
    EXPECT_EQ(numDisplays().size(), before + 2) << "an actor not in the registry: nothing";
}

TEST_F(WorldMiscMsgTest, OfflineGainIdleMapAndBubbleReplies) {
    const std::string white = "</F0,20,255-255-255-255,noneF/>";
    const std::string green = "</F0,20,22-210-53-255,noneF/>";
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. Each value is wrapped in
    // green, and white has to be set again after it for the plain text to follow.
    EXPECT_EQ(offlineGainText(3725, 500, 20), white + "你离线" + green + "1时2分5秒" + white +
                                                  "，这段时间内一共获得" + green + "500" + white +
                                                  "经验值和" + green + "20" + white + "金币");
    netData::stQueryEnterGJMapRet refused;
    refused.set_code(2);
    CallBack_2_120(refused);
    EXPECT_EQ(shown(), std::vector<int>{84002});
    // Code 0 is no refusal, so the queue keeps the single tip from code 2.
    refused.set_code(0);
    CallBack_2_120(refused);
    EXPECT_EQ(shown().size(), 1u);
    netData::stOnlineExpTab tab;
    // A minute value of -1 updates the bubble, while 30 opens it. The numbers in the searched text
    // matter, since the name of the open call is also the tail of the update call's name.
    tab.set_oeminute(-1);
    tab.set_gearexp(40);
    CallBack_2_215(tab);
    EXPECT_EQ(log.count("UpdateUI_BubblePoint1 -1 40"), 1);
    tab.set_oeminute(30);
    CallBack_2_215(tab);
    EXPECT_EQ(log.count("UI_BubblePoint1 30 40"), 1);
}

class FaBaoLotteryTest : public WorldMiscMsgTest {};

// The count left is 10 minus the remainder of the draws by ten: 13 draws leave 7. A full ten
// starts over at 10 and never shows 0.
TEST_F(FaBaoLotteryTest, ThePityLineCountsSingleGoldDrawsToTheNextTen) {
    for (auto [times, left] : {std::pair{0, 10}, {7, 3}, {10, 10}, {13, 7}}) {
        FaBao_Info.goldTimes = times;
        EXPECT_EQ(faBaoPityLeft(), left) << times;
    }
}

TEST_F(FaBaoLotteryTest, DrawRepliesCountSingleGoldDrawsAndShowRefusals) {
    netData::stFBQueryDo_Ret ok;
    // Error code 1 means success in the lottery's replies. The reply is not given the kind of
    // draw; the handler takes it from FaBao_Info._type, so that must be set before each reply.
    ok.set_errorcode(1);
    FaBao_Info._type = 3;
    CallBack_28_50(ok);
    // This needs goldTimes to be 0 when the test starts.
    EXPECT_EQ(FaBao_Info.goldTimes, 0) << "a ten draw does not count";
    FaBao_Info._type = 2;
    CallBack_28_50(ok);
    EXPECT_EQ(FaBao_Info.goldTimes, 1);
    netData::stFBQueryDo_Ret refused;
    // Code 6 is refused silently, whereas code 3 below shows tip 69002; the tip's last digits are
    // not the code itself.
    refused.set_errorcode(6);
    CallBack_28_50(refused);
    EXPECT_TRUE(shown().empty());
    refused.set_errorcode(3);
    CallBack_28_50(refused);
    EXPECT_EQ(shown(), std::vector<int>{69002});

    ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fabao_lottery.json"), 1);
    netData::stFBLotteryItems items;
    items.add_items(9060001);
    const std::pair<int, const char*> kinds[] = {{0, "bronze single"}, {1, "bronze ten"}, {2, "gold single"},
                                                 {3, "gold ten"}};
    for (auto [type, kind] : kinds) {
        FaBao_Info._type = type;
        CallBack_28_51(items);
        EXPECT_TRUE(GetVisibleUI_FaBao_RewardItems().value_or(false)) << type;
        EXPECT_EQ(log.count(std::string("UI_FaBao_RewardItems ") + kind + " 1 items"), 1);
        // The window is closed after each kind, so the next visibility check cannot be met by an
        // older window, and the last case can expect no value at all.
        CloseUI_FaBao_RewardItems();
    }
    FaBao_Info._type = 7;
    CallBack_28_51(items);
    EXPECT_FALSE(GetVisibleUI_FaBao_RewardItems().has_value()) << "another kind opens nothing";
}

TEST_F(FaBaoLotteryTest, MeltsAddTheirEssenceAndRefusalsShowTheirBase) {
    // The day's essence starts at 70, so the 30 gained must give 100; a handler that overwrote it
    // would leave 30.
    FaBao_Info.fbcreamday = 70;
    netData::stQueryFBRL_Ret melt;
    melt.set_errorcode(1);
    melt.set_gotcream(30);
    CallBack_28_57(melt);
    EXPECT_EQ(FaBao_Info.fbcreamday, 100);
    EXPECT_EQ(shown(), std::vector<int>{kMeltGainMsg});
    EXPECT_NE(lastText().find("30"), std::string::npos);
    melt.set_errorcode(4);
    CallBack_28_57(melt);
    EXPECT_EQ(shown().back(), 70004);
    netData::stExchangeFB_RET exchange;
    exchange.set_errorcode(5);
    CallBack_28_59(exchange);
    EXPECT_EQ(shown().back(), 71005);
    // The change message goes to fbcream, a field apart from the day's fbcreamday that melting
    // adds to.
    netData::stFBCreamChange cream;
    cream.set_fbcream(88);
    CallBack_28_12(cream);
    EXPECT_EQ(FaBao_Info.fbcream, 88);
}

TEST_F(FaBaoLotteryTest, TheWatchIsRegisteredOnceAndStopsWhenNoFreeDrawCanComeToday) {
    const int64_t now = engine::clock().epochSeconds();
    netData::stFBPrizeInfo info;
    // No bronze draw is left today, and the gold one was taken just now with an hour to wait, so
    // neither can be free at the next tick.
    info.set_todayfreetime(0);
    info.set_lastfreeybtime(static_cast<int32_t>(now));
    info.set_freecdybtime(3600);
    info.set_totalybsingletime(13);
    CallBack_28_48(info);
    // The message is sent twice on purpose: the single stop below must leave no second
    // registration behind.
    CallBack_28_48(info);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kFaBaoTipsFunction));
    EXPECT_EQ(FaBao_Info.goldTimes, 13);
    EXPECT_FALSE(g_isFreeLottery("Gold"));
    // The tick is run by hand, so the test does not have to wait a second.
    TimeManager.Timer();
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kFaBaoTipsFunction))
        << "bronze used up and the gold cooldown running: it stops on its first second";

    // A bronze draw left and both on cooldown: it keeps watching.
    info.set_todayfreetime(2);
    info.set_lastfreetime(static_cast<int32_t>(now));
    info.set_freecdtime(600);
    // The watch has stopped by now, so this message must also register it again. The gold fields
    // keep their running cooldown; only the bronze draws still to come keep the watch alive.
    CallBack_28_48(info);
    TimeManager.Timer();
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kFaBaoTipsFunction));
}

}  // namespace
