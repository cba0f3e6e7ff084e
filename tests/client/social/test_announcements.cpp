// The announcements: the texts of the kinds from their rows and pieces, the names made safe,
// the chat level's board and chat, the boss reminders, the tournament's kinds with their
// delay, 30-10 and prompt, kind 255's chat line and the kinds that show nothing.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "about_logic_2.pb.h"
#include "client/duels/TournamentCalls.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/social/Announcements.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// Feeds notices to the announcement code in two ways: text() asks for the wording alone, and
// CallBack_2_255 delivers the notice as the server's message would. What a delivery does is read
// back from the board's shown ids, the system chat list, the counted socket messages and the
// reminders kept here. The base fixture is set up first; the tables then loaded supply the
// monster, pet, status, item and area names that the texts quote.
class AnnouncementTest : public testsupport::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        for (const char* table : {"wx2_mydb_monster_tbl", "mydb_chongwu_tbl", "mydb_status_tbl",
                                  "mydb_item_equip_tbl", "mydb_forbidarea_tbl", "mydb_Boss_tbl",
                                  "mydb_yaozhonghuangyuan_tbl"})
            loadDataTable(table);
        // Stands in for the reminder screen by recording its calls. The lambda holds this
        // fixture's pointer, so it may run only while the test's fixture lives.
        chatHudHooks().keyEventTips = [this](int kind, int64_t id, bool on, int64_t extra) {
            reminders.push_back({kind, id, on, extra});
        };
    }
    // Names go in through Return_ASC, the form the server's strings have, while the texts come out
    // in UTF-8. The default level 1 reaches both the board and the chat.
    static netData::stChatNotice notice(int kind, int level = 1) {
        netData::stChatNotice n;
        n.set_btboardtype(kind);
        n.set_btchatlevel(level);
        n.set_srcname(Return_ASC("张三"));
        n.set_eventname(Return_ASC("李四"));
        n.set_clanname(Return_ASC("青云"));
        return n;
    }
    // Turns "no announcement" into a visible word, so a silent kind can be compared like any text
    // and differs from an empty one.
    static std::string text(const netData::stChatNotice& n) {
        return announcementText(n).value_or("<none>");
    }
    struct Reminder {
        int kind;
        int64_t id;
        bool on;
        int64_t extra;
        // Compares all four fields, which lets a test check the whole list at once, with its order
        // and length.
        bool operator==(const Reminder&) const = default;
    };
    std::vector<Reminder> reminders;
};

TEST_F(AnnouncementTest, KindsFillTheirRowsWithTheirPieces) {
    // The kinds read the same number fields differently. Kind 1 takes map 1004 from time, kind 51
    // takes it from parm, and kind 32 takes its 7 days from itemid.
    struct Case {
        int kind;
        uint32_t monid, itemid, time;
        int32_t parm;
        std::string expected;
    };
    // Some rows pin what a failed lookup gives: pet 99 leaves empty brackets, an unknown status
    // has its own fallback word, and rank 7 adds no name where rank 6 does.
    const Case cases[] = {
        {1, 3601, 0, 1004, 0, "【赤焰狼王】已在新手村大现身，各路英雄速去讨伐！"},
        {9, 1402, 0, 0, 0, "试炼傀儡_1402已被击败，试炼傀儡_1402将于稍后重生。"},
        {15, 40001, 0, 0, 0, "张三的灵宠【灵狐】进阶成功！"},
        {15, 99, 0, 0, 0, "张三的灵宠【】进阶成功！"},
        {24, 0, 0, 0, 0, "青云家族的张三登上了城主之位！"},
        {28, 0, 0, 0, 0, "天降祥瑞，全服经验加成开启！"},
        {30, 0, 908001, 0, 0, "张三开启宝箱获得了小还丹，第0位幸运儿！"},
        {32, 0, 7, 0, 0, "张三连续登录7天，获得丰厚奖励！"},
        {46, 93401, 1, 0, 0, "张三获得了状态【铁壁】！"},
        {46, 1, 99, 0, 0, "张三获得了状态【未知状态】！"},
        {51, 1402, 0, 0, 1004, "张三在新手村大击败了试炼傀儡！"},
        {61, 1402, 0, 0, 0, "张三与李四联手击败了试炼傀儡！"},
        {85, 0, 0, 0, 0, "青云家族成立了！"},
        {88, 0, 0, 0, 0, "张三成为了本周的战神！"},
        {89, 6, 0, 0, 0, "张三晋升为王者段位！"},
        {89, 7, 0, 0, 0, "张三晋升为段位！"},
        {235, 0, 944010, 0, 0,
         "张三将</F01,22,68-138-202-255,noneF/>【玄铁甲】提升到了"
         "</F01,22,68-138-202-255,noneF/>3阶，"},
        {235, 0, 944012, 0, 0, "问鼎天下，傲视群雄！"},
        {237, 0, 908001, 0, 0, "张三合成了</F01,22,255-255-255-255,noneF/>【小还丹】！"},
        {240, 2, 0, 0, 0, "张三通过了禁地第2层，获得200！"},
        {242, 5000, 5, 0, 0, "张三的属性提升5点！"},
        {259, 12, 0, 0, 0, "张三通关了试炼塔第12层！"},
        {300, 0, 0, 0, 0, "天地灵气充盈，修炼事半功倍！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        netData::stChatNotice n = notice(c.kind);
        n.set_monid(c.monid);
        n.set_itemid(c.itemid);
        n.set_dwtime(c.time);
        n.set_intparm(c.parm);
        // A fragment is enough, so wording or colour markup around it does not matter. The full
        // text is printed on failure because the trace's kind is shared by several rows.
        EXPECT_NE(text(n).find(c.expected), std::string::npos) << text(n);
    }
    EXPECT_EQ(text(notice(10)), "<none>");
    EXPECT_EQ(text(notice(263)), "<none>") << "no row, nothing";
}

TEST_F(AnnouncementTest, TheClanStandKindBuildsItsOwnTextAndNamesAreEscaped) {
    // For kind 7 monid picks the wording: 0 is the wave text with the wave taken from itemid, 1
    // the text of a successful stand, 2 nothing.
    netData::stChatNotice n = notice(7);
    n.set_monid(0);
    n.set_itemid(3);
    n.set_clanname("");
    EXPECT_EQ(text(n), "</F01,22,230-59-4-255,noneF/>李四、张三</F01,22,220-169-64-255,noneF/>"
                       "一夫当关万夫莫开,迎来了招魂幡第3波怪物的挑战！");
    n.set_monid(1);
    n.set_eventname("");
    EXPECT_EQ(text(n), "张三守住了招魂幡！");
    n.set_monid(2);
    EXPECT_EQ(text(n), "<none>");
    netData::stChatNotice evil = notice(88);
    evil.set_srcname(Return_ASC("坏</Tres/x.pngT/>人"));
    EXPECT_EQ(text(evil).find("</T"), std::string::npos);
}

TEST_F(AnnouncementTest, TheChatLevelPicksBoardChatOrBoth) {
    struct Case {
        int level;
        bool board, chat;
    };
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true},
                         Case{5, false, false}}) {
        SCOPED_TRACE(c.level);
        // Both records are emptied each round, or the chat line of level 1 would still be counted
        // at level 2.
        resetSysMsg();
        resetChatFiling();
        CallBack_2_255(notice(200, c.level));
        EXPECT_EQ(shown() == std::vector<int>{200}, c.board);
        ASSERT_EQ(chatSystemList().size(), c.chat ? 1u : 0u);
        if (c.chat) {
            EXPECT_EQ(chatSystemList().front().szChatMsg, "城战即将开始，各家族请做好准备！");
            EXPECT_EQ(chatSystemList().front().szName, "系统");
        }
    }
    resetChatFiling();
    CallBack_2_255(notice(255, 2));
    ASSERT_EQ(chatSystemList().size(), 1u) << "kind 255 is a chat line whatever the level";
    EXPECT_EQ(chatSystemList().front().szChatMsg, "张三的好友召唤已经送达。");
}

TEST_F(AnnouncementTest, BossKindsReportToTheRemindersWhateverTheLevel) {
    // Level 5 shows on neither board nor chat, so the reminders are checked on their own.
    netData::stChatNotice born = notice(1, 5);
    born.set_monid(3601);
    CallBack_2_255(born);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(chatCombinedList().empty());
    born.set_monid(423601);
    CallBack_2_255(born);
    born.set_monid(1402);
    CallBack_2_255(born);
    netData::stChatNotice fallen = notice(51, 5);
    fallen.set_monid(3601);
    CallBack_2_255(fallen);
    // Kind 1 reports true and kind 51 false. The last number follows the boss id, 1 for 3601 and 2
    // for 423601; 1402 leaves no entry.
    const std::vector<Reminder> expected = {
        {2, 3601, true, 1}, {2, 423601, true, 2}, {2, 3601, false, 1}};
    EXPECT_EQ(reminders, expected);
}

TEST_F(AnnouncementTest, TournamentKindsAskToJoinAndTheEndWaitsTenSeconds) {
    // This kind has no text, yet its delivery sends 30-10 at once.
    CallBack_2_255(notice(263));
    EXPECT_EQ(socket.count(make_cmd(30, 10)), 1);
    EXPECT_TRUE(shown().empty());

    netData::stChatNotice end = notice(274);
    end.set_nrushid(3);
    end.set_nkillplayers(5);
    CallBack_2_255(end);
    // 590 frames are 9.83 s, just short of the delay; the 20 more below make 10.17 s. The second
    // 30-10 goes out with the delayed text, not on arrival.
    frames(590, 1.0f / 60);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(socket.count(make_cmd(30, 10)), 1);
    frames(20, 1.0f / 60);
    EXPECT_EQ(shown(), std::vector<int>{274});
    EXPECT_EQ(lastShownText(), "比武大赛今日结束：巅峰赛 总决赛");
    EXPECT_EQ(socket.count(make_cmd(30, 10)), 2);
    EXPECT_EQ(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kTipsTwoText), nullptr)
        << "the prompt is the tournament map's only";
}

}  // namespace
