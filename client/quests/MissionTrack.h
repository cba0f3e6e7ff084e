// The tracked quest list: the one ordered list of the quests the player follows, shared by
// reference with every reader (the tracker, the quest log, the NPC dialogs, the world's NPC
// clicks and quest marks). The quest messages insert, update and remove its entries in place;
// nothing replaces or empties the list at once. Each kind's entry goes to the position its
// insertion rule gives (the list is never sorted as a whole); the order key of an entry is its
// kind plus ten times its sort group. Positions here count from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace client {

// Quest kinds.
enum ENUM_MISSION : int64_t {
    MainLine = 0,
    ZShengLine = 1,
    RewardLine = 2,
    MemoirLine = 3,
    JiaZuLine = 4,
    BraLine = 5
};
// Where a memoir kill quest is fought (KillMonsterCategory).
enum ENUM_QUESTTYPE : int64_t { KillBoss = 6, KillTTT = 7, KillFuBen = 8, KillYZ = 9, KillJQ = 10 };
// The clan quest NPC (the bounty loop's is kBountyNpc, NpcClick.h).
inline constexpr int64_t kClanNpcId = 61330;
// The tag of each kind in quest texts, by MissionCategory; empty for another value.
const char* missionKindTag(int64_t category);
// Memoir quest states.
enum ENUM_MISION_STATE : int64_t {
    MisionNoAchieve = 0,
    MisionAchieve = 1,
    MisionComplete = 2,
    MisionFinal = 3
};
// Clan quest states (for main-line quests the quest state).
enum ENUM_JIAZUMISSION_STATUS : int64_t {
    JiaZuNoAchieve = 0,
    JiaZuContinue = 1,
    JiaZuFinished = 2,
    JiaZuGotRwd = 3,
    JiaZuEnd = 4
};

// One tracked quest.
struct Mission_Track_Data {
    int64_t MissionCategory = MainLine;
    int64_t MissionState = MisionNoAchieve;
    int64_t byQuestStatus = 0;
    int64_t dwQuestType = 0;        // memoir: 0 talk, 121 kill
    int64_t MissionTargetType = 0;  // 1 kill, 2 talk, 8 special map
    int64_t NowMonsterNum = 0;
    int64_t ShouldMonsterNum = 0;
    int64_t nQuestId = 0;
    int64_t dwID = 0;  // main-line quest id
    int64_t byState = 0;        // branch quests: 1 in progress, 2 done
    int64_t UpdatePlayAni = 0;  // branch rows: 0 the done effect plays when drawn, 1 it does not

    // Common to all kinds.
    int64_t YouXianCategory = 0;  // sort group: the kind, -1 for a claimable branch quest
    int64_t MapID = 0;            // map of the current target
    struct Point {
        int64_t x = 0;
        int64_t y = 0;
        bool operator==(const Point&) const = default;
    };
    Point szMapPoint = {};                // cell of the current target
    int64_t DisplayKilMonsterAni = 0;  // 1: the target-reached effect is pending on the row
    int64_t PlayerAcceptAni = 0;       // 1: the row shows the new-quest effect
    int64_t ForeverPlayAni = 0;        // branch rows: 1 loops the highlight and hint
    std::string TargetDiag = {};            // the target line as the quest log last wrote it

    // Main line.
    int64_t questId = 0;
    int64_t QuestTitelName = 0;  // string ids
    int64_t QuestContent = 0;
    int64_t Content = 0;
    int64_t dwQuestDesc = 0;
    int64_t dwQuestNotComplete = 0;
    std::string awardItem = {};
    int64_t EnableTransform = 0;  // 1 from quest 108 on: teleport button and automatic walks

    // Rebirth.
    int64_t nTotalCount = 0;
    int64_t CurCirNum = 0;
    int64_t TotalCirNum = 0;
    int64_t AcceptZShengLvl = 0;
    int64_t Index = 0;  // rebirth level, or the clan quest's row
    std::string KillString = {};
    std::string Title = {};
    int64_t KillMapID = 0;

    // Bounty loop.
    int64_t monId = 0;
    std::string MonsterTarget = {};
    int64_t surplusNum = 0;  // current ring, from 1 (clan rings too)
    int64_t totalCirNum = 0;
    int64_t dwMapId = 0;
    int64_t QuestState = 0;  // 0 offered, 1 taken, 2 kills done

    // Biography.
    int64_t MonsterID = 0;
    int64_t btNeedNpc = 0;
    int64_t KillMonsterCategory = 0;  // ENUM_QUESTTYPE
    int64_t curNpcorMonster = 0;

    // Clan.
    int64_t QuestLevel = 0;
    int64_t IconId = 0;
    std::string TargetName = {};
    int64_t MonsterId = 0;
    bool b_EnterGame = false;

    // Branch.
    int64_t nComNums = 0;
    int64_t bGetReward = 0;
};

// An entry's order key: MissionCategory + YouXianCategory x 10 (claimable branch -5, main line
// 0, rebirth 11, bounty 22, biography 33, clan 44, branch in progress 55).
int64_t missionOrderKey(const Mission_Track_Data& entry);
// A branch entry whose reward can be claimed (sort group -1).
bool isClaimableBranch(const Mission_Track_Data& entry);

// The tracked quests in list order.
std::vector<Mission_Track_Data>& getMissionTotal();
// The position of the first main-line entry; nothing when none is tracked.
std::optional<size_t> Find_ZhuXianMission();
// For a main-line quest id: whether it is passed (an id below the tracked main-line quest's,
// or 0) and its name; nothing when no main-line quest is tracked.
struct ZhiDingMission {
    bool done = false;
    std::string name;
    bool operator==(const ZhiDingMission&) const = default;
};
std::optional<ZhiDingMission> getZhiDingMission(int64_t questId);

// The main-line activity flag that restarts the idle hint (read and cleared by the hint).
void setMainMissionbState(bool on);
bool getMainMissionbState();
// The entering flag: true until the first login list of main-line quests; kind insertions are
// silent while it is set.
void setEnterGame(bool on);
bool getEnterGame();

// Inserts the entry at position (0 when none is given; past the end appends) and tells the
// HUD: the row is marked for the new-quest effect and, unless silent, the toast {kind, text,
// 30, kind} is queued. Returns the position used.
size_t Fun_Insert_Mission(std::vector<Mission_Track_Data>& list, std::optional<size_t> position,
                          const Mission_Track_Data& entry, const std::string& text, bool silent,
                          int64_t kind);
// The row last marked for the new-quest effect; nothing before the first insertion.
std::optional<size_t> missionAcceptRow();
// The HUD's quest-accept hook, which the HUD installs: (toast text, toast height, kind, the
// row inserted at counted from 1, silent). Installed, an insertion hands the toast to it.
std::function<void(const std::string& name, int64_t offset, int64_t kind, int64_t row,
                   bool quiet)>&
questAcceptHud();
// Inserts a done branch entry by comparing it with the first row of reference alone: before it
// when smaller, at 0 or 1 when equal (0 for the same quest), appended when greater; nothing
// when reference is empty. No toast.
void AddMission_Item(const Mission_Track_Data& entry,
                     const std::vector<Mission_Track_Data>& reference, const std::string& text);
// The position a new entry of the entry's kind goes to by the insertion rules (claimable branch
// entries go through AddMission_Item instead; this gives the in-progress branch position).
size_t missionInsertPosition(const Mission_Track_Data& entry);
// Adds a new entry of any kind but a claimable branch by its insertion rule, with the rule's
// effects (claimable branch entries re-flagged) and toast: text for biography entries (empty:
// none), the fixed texts for rebirth, bounty and branch entries, none for clan entries; silent
// while entering. A main-line entry is only inserted: its caller tells the HUD. markBranches:
// main line only, whether the claimable branch entries are re-flagged (9-2 does so, the login
// list does not). Returns the position.
size_t insertTrackedMission(const Mission_Track_Data& entry, const std::string& text = {},
                            bool markBranches = true);

// Stores a copy of the entry at position i in the same row of the tracker's copy (grown as
// needed); nothing for a position past the list.
void copyToTrackerRow(size_t i);
// Removes every tracked entry the predicate picks.
void eraseTracked(bool (*which)(const Mission_Track_Data&));

// The bounty-loop record (the tracked bounty entry; nQuestId 0 while there is none).
Mission_Track_Data& getRiMission();
// Creates or updates the bounty entry from a bounty-loop state.
void InsertOrUpdate_MissionTotal(int64_t questId, int64_t monsterId, int64_t monNum,
                                 int64_t curDieNum, int64_t surplusNum, int64_t totalCirNum,
                                 int64_t mapId, int64_t questState, bool noEffect);
// Queues the quest-completed toast.
void Mission_CompleteAni();
// The HUD's effect layer, which the HUD installs (none until then).
std::function<engine::Node*()>& missionEffectLayer();
// Plays the target-reached animation once on the HUD's effect layer, unless one is playing.
void Mission_KillerMonsterComplete();
// The older screens' list of new quests, which stays empty.
const std::vector<Mission_Track_Data>& Mission_9_2();

// The fields of the last 9-3 message.
struct Mission_9_3_Data {
    std::string RetFunc;
    std::string AwardItem;
    int64_t byQuestStatus = 0;
    int64_t MissionId = 0;
    int64_t MissionContentId = 0;
};
Mission_9_3_Data& Mission_9_3();
// The clan quest's NPC id (61330; tests may stand another NPC in).
int64_t getJiaNpc_Id();
void setJiaNpc_Id(int64_t npcId);
// 1 while a daily bounty ring can be taken.
int getRichangState();
void setRichangState(int state);

// Quest auto-fight for the first tracked quest of kind (client/quests/MapWalker.cpp): restarts
// auto-fight around the role (on must be true; index is not used), then once the quest's kill
// count is reached stops it and walks to the hand-in point 0.8 s later. The calls so far as
// {index, kind}.
void Mission_AutoFight(bool on, int64_t index, int64_t kind);
struct MissionAutoFightCall {
    int64_t index = 0;
    int64_t kind = 0;
    bool operator==(const MissionAutoFightCall&) const = default;
};
const std::vector<MissionAutoFightCall>& missionAutoFightCalls();
// The NPC's default chat dialog (null: closed; MoRenDialog.cpp) and the number of quest
// dialogs open (NpcQuestDialog.cpp).
engine::Node* getMoRenDLGNode();
int getNewMissionNode();
// As the quest module loads: no tracked quests, no bounty record, the clan NPC 61330, no
// bounty ring, entering.
void resetMissionTrack();

}  // namespace client
