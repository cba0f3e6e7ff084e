// The quest log: what it selects when it opens, the detail and rewards of each kind, the tabs
// and rows, and what its action button does, also after the tracked list changed under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestScreensFixture.h"
#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/FullScreen.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/TrackerActions.h"
#include "client/support/TapWidget.h"
#include "engine/ui/ImageView.h"

using namespace client;

namespace {

// By default a kill quest with 0 of 5 done, which makes it a running one; pass 5 as now for a
// reached goal. As the id decides EnableTransform, 107 has no teleport and 108 has one.
Mission_Track_Data mainQuest(int64_t id, int64_t now = 0, int64_t should = 5) {
    Mission_Track_Data e;
    e.MissionCategory = MainLine;
    e.dwID = id;
    e.MissionTargetType = 1;
    e.NowMonsterNum = now;
    e.ShouldMonsterNum = should;
    e.EnableTransform = id > 107 ? 1 : 0;
    e.dwQuestDesc = 913006;
    return e;
}
Mission_Track_Data ofKind(int64_t kind, int64_t questId) {
    Mission_Track_Data e;
    e.MissionCategory = kind;
    e.nQuestId = questId;
    return e;
}
// The done count and the claimable flag are separate: done is the left number of the target text,
// as in (1/1), while claimable decides between the claim picture and the plain label.
Mission_Track_Data branch(int64_t questId, int64_t done, int64_t claimable) {
    Mission_Track_Data e = ofKind(BraLine, questId);
    e.nComNums = done;
    e.bGetReward = claimable;
    return e;
}
// The map decides whether a fly can be sent: 1004 has an area that lands on it, 9 has none.
Mission_Track_Data rebirth(int64_t map) {
    Mission_Track_Data e = ofKind(ZShengLine, 0);
    e.Title = "一转试炼";
    e.KillString = "击败试炼傀儡";
    e.KillMapID = map;
    e.Index = 1;
    return e;
}

// The tests drive the log through its real widgets and read the result from texts, row data, the
// socket and the fixture's log. Widgets are looked up again at each use, because a tap may close
// the log and take its nodes with it.
class MissionMainTest : public testsupport::QuestScreensFixture {
protected:
    void SetUp() override {
        QuestScreensFixture::SetUp();
        resetMissionTrack();
    }
    // Replaces the tracked list without telling the log, which is how the tests change the entries
    // under an open log.
    void track(std::vector<Mission_Track_Data> entries) { getMissionTotal() = std::move(entries); }
    // Without arguments the log picks its own selection. UI_MissionMain returns a root that the
    // caller has to put into the scene, or null when a log is already open, in which case nothing
    // is added.
    engine::Node* open(std::optional<int64_t> index = {}, std::optional<int64_t> kind = {}) {
        engine::Node* root = UI_MissionMain(index, kind);
        if (root) scene->addChild(root);
        frames(6);
        return root;
    }
    // Gives null when no log is open, so a lookup after closing can't reach a leftover node.
    engine::Node* widget(int tag) { return GetVisibleUI_MissionMain() ? FindWidByTag(root(), tag) : nullptr; }
    // Searches the scene instead of keeping the pointer from open(), since the log can also be
    // opened by pushMainMission, which hands no root to the test.
    engine::Node* root() {
        for (const auto& c : scene->getChildren()) {
            if (FindWidByTag(c.get(), 42709)) return c.get();
        }
        return nullptr;
    }
    std::string target() { return textOf(widget(51503)); }
    std::string label() {
        auto* image = dynamic_cast<engine::ImageView*>(widget(64770));
        return image ? image->getFile() : std::string();
    }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (const MissionMainRow& r : missionMainRows()) out.push_back(r.TargetDiag);
        return out;
    }
    std::vector<bool> marks() {
        std::vector<bool> out;
        for (const MissionMainRow& r : missionMainRows()) out.push_back(r.Selected);
        return out;
    }
};

// Indexes of the log count from 0 in the tracked list. The test goes through opening without
// arguments, with an index and kind, with an index past the end, and with no main quest to choose.
TEST_F(MissionMainTest, OpeningSelectsByTheRules) {
    track({mainQuest(108), branch(1301, 0, 0), mainQuest(109)});
    open();
    // Main quests stand at 0 and 2 and the log takes 2, so the last main-line entry wins, not the
    // first.
    EXPECT_EQ(missionMainSelected(), 2);
    EXPECT_EQ(missionMainSelectedKind(), MainLine);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(UI_MissionMain(), nullptr);
    // Closing gives back the full-screen count and sets the selection to -1; a count left at 1
    // would make the client think a full screen is still open.
    CloseUI_MissionMain();
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_EQ(missionMainSelected(), -1);

    open(1, BraLine);
    EXPECT_EQ(missionMainSelected(), 1);
    EXPECT_EQ(MisMain_getCurmiscategory(), BraLine);
    CloseUI_MissionMain();

    // Past the end: nothing selected, no rows.
    open(7, MainLine);
    EXPECT_EQ(missionMainSelected(), -1);
    EXPECT_TRUE(missionMainRows().empty());
    CloseUI_MissionMain();

    // No main-line entry: no selection, and the tab of the last close stays.
    track({branch(1301, 0, 0)});
    // This opens and closes the log on the branch tab so that the tab is remembered; the next
    // opening, which finds no main quest, must keep it.
    open(0, BraLine);
    CloseUI_MissionMain();
    open();
    EXPECT_EQ(missionMainSelected(), -1);
    EXPECT_EQ(MisMain_getCurmiscategory(), BraLine);
    EXPECT_TRUE(missionMainRows().empty());
    auto* tab = dynamic_cast<engine::ImageView*>(widget(19853));
    EXPECT_NE(tab->getFile().find("TS_09"), std::string::npos);
    // Tapping the current tab does nothing; another tab lists its rows.
    testsupport::tapWidget(root(), 19853);
    EXPECT_TRUE(missionMainRows().empty());
    testsupport::tapWidget(root(), 47600);
    EXPECT_TRUE(missionMainRows().empty());
    // Coming from another tab, the same tap now counts as a change and fills the rows, which the
    // tap on the already current tab did not.
    testsupport::tapWidget(root(), 19853);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"[支] 装备进阶"}));
    // The action button only closes the log.
    testsupport::tapWidget(root(), 29394);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());
    EXPECT_EQ(flyToRequests(), 0);
}

TEST_F(MissionMainTest, TheTrackersButtonOpensOnTheMainLineOrTheFirstEntry) {
    // With nothing tracked the button shows a message and opens no log.
    pushMainMission();
    EXPECT_EQ(shown(), 380123);
    // The main quest is second here, yet index 1 is selected; the first entry is taken only when
    // there is no main quest, as in the last part of the test.
    track({branch(1301, 0, 0), mainQuest(108)});
    pushMainMission();
    EXPECT_EQ(missionMainSelected(), 1);
    CloseUI_MissionMain();
    track({branch(1301, 0, 0)});
    pushMainMission();
    EXPECT_EQ(missionMainSelectedKind(), BraLine);
    EXPECT_EQ(missionMainSelected(), 0);
}

TEST_F(MissionMainTest, DetailTextsByKindAndState) {
    struct Case {
        const char* what;
        Mission_Track_Data entry;
        int64_t level;
        std::string target;
        std::string label;  // "" unchanged (the layout's TS_06)
        std::string row;
    };
    // Quest 1002 needs level 30 and its case sets the role to 10, so the target names the level
    // and not the kills, although 2 of 5 are already counted.
    Mission_Track_Data lowKill = mainQuest(1002, 2, 5);
    Mission_Track_Data clanKill = ofKind(JiaZuLine, 1301);
    clanKill.byQuestStatus = JiaZuContinue;
    clanKill.MissionTargetType = 1;
    clanKill.TargetName = "野狼";
    clanKill.ShouldMonsterNum = 3;
    clanKill.NowMonsterNum = 1;
    clanKill.Index = 1;
    Mission_Track_Data bounty = ofKind(RewardLine, 1);
    bounty.monId = 1404;
    bounty.NowMonsterNum = 4;
    bounty.ShouldMonsterNum = 4;
    const std::vector<Case> cases = {
        {"main kill reached", mainQuest(108, 5, 5), 50, "回复:村长", "TS_02", "[主] 驱赶灵鹿"},
        {"main kill running", mainQuest(108, 2, 5), 50, "击败灵鹿(0/5)(2/5)", "TS_06", "[主] 驱赶灵鹿"},
        {"main below its level", lowKill, 10, "角色等级达到30级", "TS_06", "[主] "},
        {"rebirth", rebirth(1004), 50, "一转试炼", "TS_06", "[转] 一转试炼"},
        {"bounty reached", bounty, 50, "回复:悬赏使_主城", "TS_02", "[赏] 回复:悬赏使_主城"},
        {"bounty without its row", ofKind(RewardLine, 777), 50, "m385202", "TS_06", "[赏] m385202"},
        {"branch running", branch(1301, 0, 0), 50, "强化武器一次(0/1)", "TS_06", "[支] 装备进阶"},
        {"branch claimable", branch(1301, 1, 1), 50, "强化武器一次(1/1)", "TS_06", "[支] 装备进阶"},
        {"clan kill", clanKill, 50, "击败野狼(1/3)", "TS_06", "[族] 击败:野狼"},
        {"clan placeholder", ofKind(JiaZuLine, 9999), 50, "m385201", "TS_06", "[族] m385201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The role is set anew for each case because one of them lowers the level. The last
        // argument gives the role a clan, without which the clan tab would list no rows.
        setRole(c.level, 0, 5);
        track({c.entry});
        open(0, c.entry.MissionCategory);
        EXPECT_EQ(target(), c.target);
        EXPECT_NE(label().find(c.label), std::string::npos) << label();
        // The claim picture and the label exclude each other: a branch entry with its reward ready
        // shows the first, and the other entries show the second.
        const bool claim = c.entry.MissionCategory == BraLine && c.entry.bGetReward == 1;
        EXPECT_EQ(widget(45176)->isVisible(), claim);
        EXPECT_EQ(widget(64770)->isVisible(), !claim);
        if (c.entry.nQuestId != 9999) {
            EXPECT_EQ(rowTexts(), std::vector<std::string>{c.row});
        }
        CloseUI_MissionMain();
    }
}

// Quest 108 fills slots 11 to 14 with item cells, while 15 and 16 hold experience and gold as
// text.
TEST_F(MissionMainTest, MainRewardsFillSixSlotsAndAmountsAreShort) {
    track({mainQuest(108)});
    open();
    for (int slot = 11; slot <= 14; ++slot) EXPECT_TRUE(widget(slot)->isVisible()) << slot;
    EXPECT_EQ(cellIn(widget(11)), "cell:908001x1");
    EXPECT_EQ(cellIn(widget(14)), "cell:908005x1");
    EXPECT_EQ(textOf(widget(15)), "经验1200");
    EXPECT_EQ(textOf(widget(16)), "金币800");
    EXPECT_EQ(textOf(widget(42156)), " 灵鹿啃食了村里的庄稼，去驱赶它们。");
    // The talk quest 107 teleports from nowhere: no action button.
    EXPECT_TRUE(widget(29394)->isVisible());
    CloseUI_MissionMain();
    track({mainQuest(107)});
    open();
    EXPECT_FALSE(widget(29394)->isVisible());

    // Large amounts are cut, not rounded: 25000 is 2.5 units of ten thousand and shows 2, and
    // 350000000 is 3.5 units of a hundred million and shows 3. 999 stays as it is.
    for (auto [amount, text] : std::vector<std::pair<int64_t, std::string>>{
             {999, "999"}, {25000, "2万"}, {100000000, "1亿"}, {350000000, "3亿"}}) {
        EXPECT_EQ(missionRewardAmountText(amount), text);
    }
    // For 1 and 0 the function returns no text at all, so a caller has to check the result before
    // using it.
    EXPECT_EQ(missionRewardAmountText(1), std::nullopt);
    EXPECT_EQ(missionRewardAmountText(0), std::nullopt);
}

// Switching tabs changes the rows but not the selection; tapping a row changes both the mark and
// the detail. The marks on the branch tab are therefore both false at first, as the main quest is
// still selected.
TEST_F(MissionMainTest, TabsListTheirKindAndRowsMarkWhenTapped) {
    setRole(50, 0, 0);
    Mission_Track_Data clan = ofKind(JiaZuLine, 1301);
    clan.byQuestStatus = JiaZuContinue;
    track({mainQuest(108), branch(1301, 1, 1), branch(1302, 0, 0), clan});
    open();
    EXPECT_EQ(marks(), (std::vector<bool>{true}));
    testsupport::tapWidget(root(), 19853);
    frames(4);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"[支] 装备进阶", "[支] 宠物出战"}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
    // The detail stays on the main quest until a row is tapped.
    EXPECT_EQ(missionMainSelectedKind(), MainLine);
    testsupport::tapWidget(UI_MissionMain_Item(2), 10441);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true}));
    // Rows count from 1 within their tab and the selection counts from 0 in the whole list. Row 2
    // of the branch tab is quest 1302, which stands at index 2 after the main quest and quest
    // 1301.
    EXPECT_EQ(missionMainSelected(), 2);
    EXPECT_EQ(target(), "让宠物出战(0/1)");
    // The mark is drawn through the opacity of the row's widget: 255 on the tapped row and 0 on
    // the other.
    EXPECT_EQ(FindWidByTagEx(UI_MissionMain_Item(2), 10441)->getOpacity(), 255);
    EXPECT_EQ(FindWidByTagEx(UI_MissionMain_Item(1), 10441)->getOpacity(), 0);
    // No clan: the clan tab is empty.
    testsupport::tapWidget(root(), 26663);
    EXPECT_TRUE(missionMainRows().empty());
}

TEST_F(MissionMainTest, ActionButtonActsByKindThenCloses) {
    // The positions matter, as the log is opened by index below: 0 main, 1 claimable branch, 2
    // running branch, 3 rebirth with an area, 4 rebirth without one.
    track({mainQuest(108), branch(1301, 1, 1), branch(1302, 0, 0), rebirth(1004), rebirth(9)});
    open();
    testsupport::tapWidget(root(), 29394);
    EXPECT_EQ(flyToRequests(), 1);
    // The touched index counts from 1, so the entry at index 0 gives 1. With 0 of 5 kills done,
    // the pending action is the fight and not the talk.
    EXPECT_EQ(getTouchIndex(), 1);
    EXPECT_EQ(getTouchNpcOrMonster(), TouchQuestFight);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());

    open(1, BraLine);
    testsupport::tapWidget(root(), 29394);
    EXPECT_EQ(socket.last<netData::stGetBranchAward>(make_cmd(9, 67))._questid(), 1301);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());

    // The same kind without a ready reward sends no claim; it starts the guide of quest 1302 and
    // closes the log.
    open(2, BraLine);
    testsupport::tapWidget(root(), 29394);
    EXPECT_EQ(log.count("PushYinDaoUI 1302"), 1);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());

    // In this state of the role the fly is refused with a message. The log must stay open and
    // nothing may be sent, so the count of fly messages is still 0.
    setRole(50, 1);
    open(3, ZShengLine);
    testsupport::tapWidget(root(), 29394);
    EXPECT_EQ(shown(), 200048);
    EXPECT_TRUE(GetVisibleUI_MissionMain().has_value());
    EXPECT_EQ(socket.count(make_cmd(2, 63)), 0);
    CloseUI_MissionMain();

    // With the role's state back at 0 the same tap goes through: map 1004 is sent as area 103, the
    // map fly is noted and the log closes.
    setRole(50, 0);
    open(3, ZShengLine);
    testsupport::tapWidget(root(), 29394);
    const auto fly = socket.last<netData::stQueryFlyMove>(make_cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 4);
    EXPECT_EQ(fly.parmvalue(), 103);
    EXPECT_EQ(getMapFly(), 1);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());
}

// The log can't rely on the index it remembered, because the tracked list may change while it is
// open. It has to look its entry up again, and when the entry is gone the button does no more than
// close.
TEST_F(MissionMainTest, ActionButtonFindsItsEntryAgainOrOnlyCloses) {
    track({branch(1302, 0, 0), mainQuest(108)});
    open();
    ASSERT_EQ(missionMainSelected(), 1);
    // The main quest moved to the front while the log was open.
    track({mainQuest(108), branch(1302, 0, 0)});
    testsupport::tapWidget(root(), 29394);
    // The main quest was selected at index 1 and now stands at 0, which is 1 counted from one.
    // Using the old index would have given 2 and acted on branch 1302.
    EXPECT_EQ(getTouchIndex(), 1);
    EXPECT_EQ(flyToRequests(), 1);

    open();
    track({branch(1302, 0, 0)});
    testsupport::tapWidget(root(), 29394);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());
    // The count is still the 1 from the first part, so the tap on the vanished main quest started
    // no second fly.
    EXPECT_EQ(flyToRequests(), 1);

    // A rebirth fly without an area of its map sends nothing.
    track({rebirth(9)});
    open(0, ZShengLine);
    testsupport::tapWidget(root(), 29394);
    EXPECT_EQ(socket.count(make_cmd(2, 63)), 0);
    EXPECT_FALSE(GetVisibleUI_MissionMain().has_value());
}

}  // namespace
