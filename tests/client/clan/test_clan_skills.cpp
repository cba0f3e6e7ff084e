// The clan skills tab: the entries from the tables, the record and the run's own levels and
// caps; the rows' status texts; the detail panel's buttons, costs and attribute line; the
// three replies and the unasked level list.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuGongFa.h"
#include "client/effects/NodeLooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Tags of the list and the detail panel, looked up under the screen's root.
constexpr int kList = 74502, kLevel = 74504, kPicture = 74505, kAttribute = 74506, kPrestige = 74507,
              kSecond = 74508, kLearn = 74509, kOpen = 74510, kOpenCost = 74511, kOfficerMark = 74512;
// Tags inside a row. Every row repeats them, so they are looked up with deep() from one row and
// not from the root, where the first match would win.
constexpr int kRowBack = 74551, kRowSelected = 74554, kRowNotOpen = 74555, kRowState = 74556, kRowCanRaise = 74557,
              kRowCap = 74558;
// The sample skills: 1001 and 1002 at clan level 1, 1003 at 2, ..., caps 5, 10, 15 and the top 20.
constexpr int kFirst = 1001, kSecondSkill = 1002, kThird = 1003, kFifth = 1005;

// Shows the tab over a record and the run's own lists, temp_PlayerGongFa() for learned levels and
// temp_GongFaLv() for raised caps. Tests that need a certain start fill these before open(),
// because the entries are built when the tab opens.
class ClanSkillsTest : public clantest::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_skills.json"), 2);
        for (const char* t : {kGongFaTable, kGongFaLimitTable, kGongFaLevelTable}) loadDataTable(t);
        bindMsg(6, 156, CallBack_6_156);
        bindMsg(6, 158, CallBack_6_158);
        bindMsg(6, 160, CallBack_6_160);
        bindMsg(6, 161, CallBack_6_161);
        // Clan level 2 makes the level 1 and 2 skills available and keeps the fifth, at level 3,
        // closed. Activity 400 covers a cost of 200, and power 2 is what brings up the officer
        // mark.
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.dwLevel = 2;
        r.dwNowExp64 = 400;
        r.stClanMember.stMemberDB.btClanPower = 2;
        r.stClanMember.stMemberDB.CurrentPrestige = 60;
    }
    // May be called again after the tab was closed; root_ then points to the new screen, and the
    // helpers below follow it.
    engine::Node* open() {
        root_ = UI_JiaZu_GongFa();
        if (root_) PushUI(root_);
        frames(15);
        return root_;
    }
    // Rows count from 1, like Fun_retGongFaIndex(), while jiaZuGongFaItems() counts from 0: row(2)
    // shows items[1]. An index past the end gives null; 0 is not allowed.
    engine::Widget* row(int index) {
        auto* list = dynamic_cast<engine::ListView*>(under(root_, kList));
        const auto items = list->getItems();
        return index <= static_cast<int>(items.size()) ? items[static_cast<size_t>(index - 1)] : nullptr;
    }
    void select(int index) {
        tap(deep(row(index), kRowBack));
        frames(1);
    }
    bool shown(int tag) { return under(root_, tag)->isVisible(); }
    // Touch enabled and no HD shader, both together; a false result may come from either.
    bool learnUsable() {
        auto* learn = dynamic_cast<engine::Widget*>(under(root_, kLearn));
        return learn->isTouchEnabled() && !wears(learn, ShaderKey::HD);
    }
    // Delivers a reply 6-b through the socket to its bound handler and runs one frame, so rows and
    // detail panel can be read right after it.
    template <class T>
    void feed(int b, T msg) {
        socket.feed(make_cmd(6, b), msg);
        frames(1);
    }
    engine::Node* root_ = nullptr;
};

TEST_F(ClanSkillsTest, TheRowsShowEachStatusAndTheDetailFollowsTheSelection) {
    // An entry is skill id, cap and status; the list in the next line pairs the id with the
    // player's own level. Skill 1001 is thus open with cap 5 and learned to level 2, leaving room
    // both to learn and to raise the cap.
    Player_JiaZu_Data().GongFaInfo = {{kFirst, 5, ENUM_STATUS.isOpen}};
    temp_PlayerGongFa() = {{kFirst, 2}};
    open();
    const auto& items = jiaZuGongFaItems();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0].Status, ENUM_STATUS.isOpen);
    EXPECT_EQ(items[0].limitLv, 5);
    EXPECT_EQ(items[0].NextLvNeedHuoYue, 200);
    // Skill 1002 is missing from the record, but its clan level 1 is met, so it can be opened. The
    // fifth skill, checked below, needs clan level 3 against 2 and cannot.
    EXPECT_EQ(items[1].Status, ENUM_STATUS.canOpen);
    EXPECT_EQ(items[1].NextLvNeedHuoYue, 200);
    EXPECT_EQ(items[4].Status, ENUM_STATUS.cannotOpen);
    EXPECT_EQ(deepText(row(1), kRowCap), "学习上限lv.5");
    EXPECT_EQ(deepText(row(1), kRowState), "可提升上限");
    EXPECT_TRUE(deep(row(1), kRowCanRaise)->isVisible());
    EXPECT_FALSE(deep(row(1), kRowNotOpen)->isVisible());
    EXPECT_EQ(deepText(row(2), kRowState), "(可开启)");
    EXPECT_TRUE(deep(row(2), kRowNotOpen)->isVisible());
    EXPECT_EQ(deepText(row(5), kRowState), "(3级家族开启)");
    // Opening the tab selects the first row without a tap.
    EXPECT_TRUE(deep(row(1), kRowSelected)->isVisible());
    EXPECT_FALSE(deep(row(2), kRowSelected)->isVisible());
    // The open skill below its cap: raise image, cost, officer mark, learn usable, own level 2.
    EXPECT_EQ(dynamic_cast<engine::Button*>(under(root_, kOpen))->getNormalFile(),
              "res/UIEditor/zerarurezudare/faction/zb_04_1.png");
    EXPECT_EQ(textOf(root_, kOpenCost), "家族活跃度:200");
    EXPECT_TRUE(shown(kOfficerMark));
    EXPECT_TRUE(learnUsable());
    EXPECT_EQ(textOf(root_, kLevel), "lv.2");
    EXPECT_EQ(textOf(root_, kAttribute), "生命增加300");
    // The cost comes first and the owned prestige second: 90 needed, 60 owned. The shortage does
    // not disable learning, as learnUsable() holds above and the tap below still sends its
    // request.
    EXPECT_EQ(textOf(root_, kPrestige), "90/60");
    EXPECT_EQ(textOf(root_, kSecond), "0");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(root_, kPicture))->getFile(),
              "res/UIEditor/zerarurezudare/faction/bpb_08.png");
    tap(under(root_, kLearn));
    EXPECT_EQ(socket.last<netData::stUpGongFaLevel>(make_cmd(6, 157)).ngongfaid(), kFirst);
    // The same button serves two requests. For an open skill it raises the cap with 6-159; for one
    // that can be opened it sends 6-155, as the end of this test shows.
    tap(under(root_, kOpen));
    EXPECT_EQ(socket.last<netData::stUpGongFaLvlimit>(make_cmd(6, 159)).ngongfaid(), kFirst);

    select(5);
    EXPECT_FALSE(deep(row(1), kRowSelected)->isVisible());
    EXPECT_TRUE(deep(row(5), kRowSelected)->isVisible());
    EXPECT_EQ(getSelectItemInfo().nClanGongId, kFifth);
    EXPECT_FALSE(shown(kOpen));
    EXPECT_FALSE(learnUsable());
    // The learn request for skill 1001 is still recorded from above and would be counted
    // otherwise.
    socket.clear();
    tap(under(root_, kLearn));
    EXPECT_EQ(socket.count(make_cmd(6, 157)), 0);

    // A member sees the opening button without the mark; activity equal to the cost is enough.
    Player_JiaZu_Data().stClanMember.stMemberDB.btClanPower = 1;
    Player_JiaZu_Data().dwNowExp64 = 200;
    // The selection redraws the detail panel from the changed record. Activity is now exactly 200
    // against a cost of 200, and the missing mark does not stop the request.
    select(2);
    EXPECT_EQ(dynamic_cast<engine::Button*>(under(root_, kOpen))->getNormalFile(),
              "res/UIEditor/zerarurezudare/faction/zb_04.png");
    EXPECT_TRUE(shown(kOpen));
    EXPECT_FALSE(shown(kOfficerMark));
    EXPECT_EQ(testsupport::textUnder(under(root_, kOpenCost)), "家族活跃度:200");
    tap(under(root_, kOpen));
    EXPECT_EQ(socket.last<netData::stOpenClanGongFa>(make_cmd(6, 155)).ngongfaid(), kSecondSkill);
}

TEST_F(ClanSkillsTest, TheRepliesChangeTheEntryAndItsRowOrShowTheRefusal) {
    open();
    netData::stOpenClanGongFaRet opened;
    opened.set_nnewgongfaid(kSecondSkill);
    // Despite the name, this value becomes the skill's cap and not the player's level: the row
    // below reads a cap of 5.
    opened.set_nnewgongfalv(5);
    feed(156, opened);
    EXPECT_EQ(lastMsgId(), 147000);
    EXPECT_EQ(Player_JiaZu_Data().GongFaInfo.back().nGongFaId, kSecondSkill);
    // A successful opening moves the selection from the first row to the new skill, so the detail
    // panel checked next belongs to 1002.
    EXPECT_EQ(getSelectItemInfo().nClanGongId, kSecondSkill);
    EXPECT_EQ(textOf(root_, kOpenCost), "家族活跃度:200") << "the raise cost of the new cap, not the opening's";
    EXPECT_EQ(deepText(row(2), kRowCap), "学习上限lv.5");

    netData::stUpGongFaLvlimitRet refused;
    refused.set_thecode(5);
    refused.set_ngongfaid(kSecondSkill);
    // A refused reply carries a cap as well, and the handler must not keep it. The code picks the
    // message, 5 giving 149005, and the list of raised caps stays empty.
    refused.set_nnewgonglvlimit(10);
    feed(160, refused);
    EXPECT_EQ(lastMsgId(), 149005);
    EXPECT_TRUE(temp_GongFaLv().empty());

    netData::stUpGongFaLvlimitRet raised;
    raised.set_ngongfaid(kSecondSkill);
    // The cap jumps from 5 straight to 20, the last row of the cap table: the handler takes the
    // value sent and does not step through 10 and 15.
    raised.set_nnewgonglvlimit(20);
    feed(160, raised);
    EXPECT_EQ(lastMsgId(), 149000);
    EXPECT_EQ(deepText(row(2), kRowCap), "学习上限lv.20");
    // At the top cap with the clan below the cap row's level 4: the red clan-level text.
    EXPECT_EQ(deepText(row(2), kRowState), "4级家族可提升上限");
    EXPECT_FALSE(shown(kOpen));

    netData::stUpGongFaLevelRet learned;
    learned.set_ngongfaid(kSecondSkill);
    learned.set_nnewgongfalv(1);
    feed(158, learned);
    EXPECT_EQ(lastMsgId(), 148000);
    // The level from the reply goes into the run's own list, and the selected skill's panel is
    // redrawn from it without another tap.
    EXPECT_EQ(temp_PlayerGongFa().back().nGongFaLv, 1);
    EXPECT_EQ(textOf(root_, kLevel), "lv.1");
    EXPECT_EQ(textOf(root_, kAttribute), "防御增加200");

    // The tab left and chosen again while the record holds the old cap: the run's cap shows.
    CloseUI_JiaZu_GongFa();
    open();
    // Record and run disagree here, 5 against 20. When the entries are rebuilt the run's raised
    // cap has to win, or reopening the tab would show the raise undone.
    EXPECT_EQ(jiaZuGongFaItems()[1].limitLv, 20);
    EXPECT_EQ(jiaZuGongFaItems()[1].PlayerInfo.PlayerGongFaLv, 1);
}

TEST_F(ClanSkillsTest, TheLevelPartReadsMaxAtTheTopRowAndFullAtTheCap) {
    // Both skills stand at their cap, but only the first at the last level there is: 20 of 20
    // against 5 of 5.
    Player_JiaZu_Data().GongFaInfo = {{kFirst, 20, ENUM_STATUS.isOpen}, {kThird, 5, ENUM_STATUS.isOpen}};
    netData::stClanGongFaInfos own;
    for (auto [id, lv] : {std::pair{kFirst, 20}, std::pair{kThird, 5}}) {
        netData::stClanGongFaBean* b = own.add_infos();
        b->set_ngongfaid(id);
        b->set_ngongfalv(lv);
    }
    feed(161, own);
    // Level 4 meets what the top cap row asks for. With the clan at level 2 the same cap of 20
    // reads "4级家族可提升上限", as in the test before; here the row can say that the cap is full.
    Player_JiaZu_Data().stClanDB.dwLevel = 4;
    EXPECT_EQ(temp_PlayerGongFa().size(), 2u);
    // A level list without entries must not wipe the levels already known.
    feed(161, netData::stClanGongFaInfos{});
    EXPECT_EQ(temp_PlayerGongFa().size(), 2u);
    open();
    EXPECT_EQ(textOf(root_, kLevel), "满级");
    EXPECT_EQ(textOf(root_, kAttribute), "");
    EXPECT_EQ(textOf(root_, kPrestige), "MAX");
    EXPECT_EQ(textOf(root_, kSecond), "MAX");
    EXPECT_EQ(deepText(row(1), kRowState), "功法上限已满");
    EXPECT_FALSE(learnUsable());
    // The third skill has a higher cap ahead of it, yet reads as full because its level 5 equals
    // the present cap, and learning stays disabled until that cap is raised.
    select(3);
    EXPECT_EQ(textOf(root_, kLevel), "满级");
    EXPECT_FALSE(learnUsable());
    EXPECT_EQ(textOf(root_, kPrestige), "MAX") << "no row for level 5 of this skill";
}

TEST_F(ClanSkillsTest, AttributeTextsAndLookupsReadTheTables) {
    struct Case {
        std::string text;
        std::string line;
    };
    // The text is a kind and a value joined by a dash. Kinds 20, 18 and 30 hold hundredths of a
    // percent, so 150 becomes 1.5% and 100 becomes 1% without a trailing zero. Kind 4 is taken as
    // it stands, and 199, which has no name, still prints its value.
    for (const Case& c : std::vector<Case>{{"20-150", "攻击加成增加1.5%"},
                                           {"18-250", "生命加成增加2.5%"},
                                           {"30-100", "防御加成增加1%"},
                                           {"4-300", "生命增加300"},
                                           {"199-5", "增加5"}}) {
        const auto a = parseGongFaAttribute(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(gongFaAttributeLine(*a), c.line) << c.text;
    }
    // Refused are an empty text, a missing dash, a kind that is no number, a missing value and a
    // value with letters after its digits. The last one matters because a lenient number parser
    // would accept the leading 1.
    for (const char* bad : {"", "20", "x-1", "20-", "20-1a"}) EXPECT_FALSE(parseGongFaAttribute(bad)) << bad;
    // Positions count from 1, so 0 is free to mean that the id is not in the table.
    EXPECT_EQ(Fun_retGongFaIndex(kThird), 3);
    EXPECT_EQ(Fun_retGongFaIndex(9), 0);
    // Caps run 5, 10, 15, 20, which puts 15 in third place. Not found is -1 here, unlike the 0 of
    // the lookup above, so callers cannot share one check.
    EXPECT_EQ(Fun_retGongFalvlimitIndex(15), 3);
    EXPECT_EQ(Fun_retGongFalvlimitIndex(7), -1);
    // Finds the key of the level table's row for a skill and level. An empty optional means the
    // table has no such row, as for level 9, and callers must handle that.
    EXPECT_EQ(Return_IndexPlayerGongFa(kFirst, 20), std::optional<int64_t>(201));
    EXPECT_FALSE(Return_IndexPlayerGongFa(kFirst, 9));
    // The picture numbers do not follow the skill's place: the fourth skill has bpb_01 and the
    // first bpb_08. A place past the ten skills gives an empty path.
    EXPECT_EQ(GongFaItem_Path(4), "res/UIEditor/zerarurezudare/faction/bpb_01.png");
    EXPECT_EQ(GongFaItem_Path(11), "");
}

}  // namespace

namespace {

TEST_F(ClanSkillsTest, LevelsAndCapsOfSkillsTheTableLacksAreNotKept) {
    netData::stUpGongFaLevelRet learned;
    learned.set_ngongfaid(4242);
    learned.set_nnewgongfalv(3);
    // The id has no row in the skill table. Storing its level would leave an entry that no row of
    // the tab can show, so the message appears and nothing is kept.
    feed(158, learned);
    EXPECT_EQ(lastMsgId(), 148000) << "the reply still shows its message";
    EXPECT_TRUE(temp_PlayerGongFa().empty());
    netData::stUpGongFaLvlimitRet raised;
    raised.set_ngongfaid(4242);
    raised.set_nnewgonglvlimit(10);
    feed(160, raised);
    EXPECT_EQ(lastMsgId(), 149000);
    EXPECT_TRUE(temp_GongFaLv().empty());

    // A level list keeps one entry a skill of the table, with the skill's last level.
    netData::stClanGongFaInfos own;
    // Skill 1001 comes twice with levels 1 and 4, and 4242 is unknown. Two entries remain, in the
    // order of first appearance: 1001 with its later level 4, then 1003.
    for (auto [id, lv] : {std::pair{kFirst, 1}, std::pair{4242, 9}, std::pair{kThird, 2}, std::pair{kFirst, 4}}) {
        netData::stClanGongFaBean* b = own.add_infos();
        b->set_ngongfaid(id);
        b->set_ngongfalv(lv);
    }
    feed(161, own);
    ASSERT_EQ(temp_PlayerGongFa().size(), 2u);
    EXPECT_EQ(temp_PlayerGongFa()[0].nGongFaId, kFirst);
    EXPECT_EQ(temp_PlayerGongFa()[0].nGongFaLv, 4);
    EXPECT_EQ(temp_PlayerGongFa()[1].nGongFaId, kThird);
    open();
    EXPECT_EQ(jiaZuGongFaItems()[0].PlayerInfo.PlayerGongFaLv, 4);
}

}  // namespace
