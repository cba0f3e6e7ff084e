// The HUD quest tracker drawn by the window backend at the design size: the single row with a
// main quest and with a main quest waiting for a level, the list with three kinds of quest,
// and the list slid out by the collapse toggle. The shipped images are absent, so the widgets
// show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped quest tables and a main role of a level.
class TrackerData {
public:
    explicit TrackerData(int64_t level) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const char* t : {"mydb_npcgen_tbl", "wx2_mydb_monster_tbl", "mydb_questinfo_tbl",
                              "mydb_String_tbl", "mydb_GuideQuest_tbl", "mydb_Sse_tbl",
                              "mydb_FunctionOpen_tbl"}) {
            loadDataTable(t);
        }
        rendertest::addMainRole(level);
    }
    ~TrackerData() {
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    TrackerData(const TrackerData&) = delete;
    TrackerData& operator=(const TrackerData&) = delete;
};

Mission_Track_Data mainQuest(int64_t id, int64_t target, int64_t now, int64_t should) {
    Mission_Track_Data e;
    e.MissionCategory = MainLine;
    e.dwID = id;
    e.MissionTargetType = target;
    e.NowMonsterNum = now;
    e.ShouldMonsterNum = should;
    e.EnableTransform = id > 107 ? 1 : 0;
    return e;
}

Mission_Track_Data bounty() {
    Mission_Track_Data e;
    e.MissionCategory = RewardLine;
    e.QuestState = 1;
    e.nQuestId = 5001;
    e.monId = 1404;
    e.NowMonsterNum = 3;
    e.ShouldMonsterNum = 10;
    e.surplusNum = 2;
    e.totalCirNum = 10;
    return e;
}

Mission_Track_Data branch() {
    Mission_Track_Data e;
    e.MissionCategory = BraLine;
    e.nQuestId = 1301;
    e.nComNums = 0;
    return e;
}

void trackerWith(std::vector<Mission_Track_Data> list) {
    PushUI(UI_UI_Mission_List());
    getMissionTotal() = std::move(list);
    Change_Mission_UI();
}

}  // namespace

TEST_F(render_pictures, QuestTrackerSingleMainQuest) {
    rendertest::ScreenFrame frame;
    TrackerData data(30);
    trackerWith({mainQuest(108, 1, 2, 5)});
    expectScreen("quest_tracker_single", 8);
}

TEST_F(render_pictures, QuestTrackerSingleLevelLocked) {
    rendertest::ScreenFrame frame;
    TrackerData data(25);
    trackerWith({mainQuest(1002, 2, 0, 0)});
    expectScreen("quest_tracker_locked", 8);
}

TEST_F(render_pictures, QuestTrackerListOfThreeKinds) {
    rendertest::ScreenFrame frame;
    TrackerData data(30);
    trackerWith({mainQuest(108, 1, 2, 5), bounty(), branch()});
    expectScreen("quest_tracker_list", 8);
}

TEST_F(render_pictures, QuestTrackerCollapsed) {
    rendertest::ScreenFrame frame;
    TrackerData data(30);
    trackerWith({mainQuest(108, 1, 2, 5), bounty(), branch()});
    frames(4);
    toggleMissionList();
    frames(30);
    expectScreen("quest_tracker_collapsed", 8);
}
