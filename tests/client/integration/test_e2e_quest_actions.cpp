// The tracker's teleports and a scripted NPC menu end to end on map 1004 against the peer's
// quest-actions scenario: the single row's teleport is granted and the landed role clicks the
// NPC beside it, whose visit brings a menu of three options; a tap sends 9-15 with the typed
// text and the second menu refreshes the same window; the other rows' teleports are refused
// with codes 1 (the role walks instead), 6 and 4.
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/kit/SysMsg.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/TrackerActions.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "e2e_fixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class QuestActionsE2eTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorld("quests-actions.json"));
        ASSERT_TRUE(until([] { return !loadingRoot() && Player_GetPlayers(95001); }));
        ASSERT_EQ(GameScene_GetNowMapID(), 1004);
        // The session's own stun of the role has passed.
        ASSERT_TRUE(until([] { return Player_GetPlayers() && Player_GetPlayers()->Stun == 0; }));
        // The refusals' messages kept in the recent list, to be read back.
        std::string rows = "{";
        for (int id : {380140, 18007, 4004}) {
            const SysMsgRow* row = findSysMsgRow(id);
            ASSERT_TRUE(row) << id;
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"" + row->CONTENT +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, \"frequency\": 60}";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 3);
    }
    // Four memoir quests not yet accepted, their targets the ids the peer answers by.
    static void trackTargets() {
        std::vector<Mission_Track_Data>& list = getMissionTotal();
        list.clear();
        for (int64_t id : {95101, 95102, 95103, 95104}) {
            Mission_Track_Data e;
            e.MissionCategory = MemoirLine;
            e.curNpcorMonster = id;
            e.MapID = 1004;
            e.szMapPoint = {57, id == 95102 ? 50 : 41};
            list.push_back(e);
        }
    }
    netData::stQuestCallFunc lastCall() const {
        return lastBody<netData::stQuestCallFunc>(cmd(9, 15));
    }
    static ChuangJiaBaoLayer* window() { return ChuangJiaBaoManager::get_instance().dialog(); }
};

TEST_F(QuestActionsE2eTest, AGrantedTeleportTalksToTheNpcWhoseMenuRefreshesInPlace) {
    enter();
    trackTargets();
    teleportSingleRow();
    ASSERT_TRUE(peerGot(cmd(2, 141)));
    // Landed: the NPC beside the role is clicked, its visit brings the menu.
    ASSERT_TRUE(peerGot(cmd(4, 40)));
    ASSERT_TRUE(until([] { return window() != nullptr; }));
    ChuangJiaBaoLayer* w = window();
    EXPECT_EQ(w->content()->getString(), "少侠可愿相助？");
    ASSERT_TRUE(w->option(3));
    EXPECT_EQ(w->option(2)->getString(), "打听消息");

    type(w->input(), "青石镇");
    tap(w->option(2));
    ASSERT_TRUE(peerGot(cmd(9, 15)));
    EXPECT_EQ(lastCall().funcname(), "look(2)");
    EXPECT_EQ(lastCall().szinput(), "青石镇");
    ASSERT_TRUE(until([w] { return w->content()->getString() == "山中有妖，速去速回。"; }));
    EXPECT_EQ(window(), w) << "the second menu refreshes the same window";
    EXPECT_EQ(w->option(2), nullptr);
    EXPECT_EQ(w->input()->getText(), "青石镇");

    tap(w->option(1));
    EXPECT_EQ(window(), nullptr) << "t \"f\" closes before sending";
    ASSERT_TRUE(peerGot(cmd(9, 15), 2));
    EXPECT_EQ(lastCall().funcname(), "take(1)");
}

TEST_F(QuestActionsE2eTest, RefusedTeleportsWalkOrSayWhy) {
    enter();
    trackTargets();
    setFlyFindTreasure(QuestFlyQuest);
    setSelectedMissionIndex(2);
    FlyTo_SendMessage(2);
    ASSERT_TRUE(until([] { return shown(380140); }));
    const WayStack& path = Player_AStar(Player_GetMainRole());
    EXPECT_FALSE(path.empty()) << "code 1 walks to the row's target instead";
    EXPECT_EQ(getMissionListNum(), 2);

    FlyTo_SendMessage(3);
    ASSERT_TRUE(until([] { return shown(18007); }));
    bool named = false;
    for (const SysMsgRecent& r : sysMsgRecentList()) {
        named = named || (r._nMsgId == 18007 && r._sMsg && r._sMsg->find("16") != std::string::npos);
    }
    EXPECT_TRUE(named) << "the level message names the level";
    FlyTo_SendMessage(4);
    ASSERT_TRUE(until([] { return shown(4004); }));
    EXPECT_EQ(peer_->messages(cmd(2, 141)).size(), 3U);
}

}  // namespace
