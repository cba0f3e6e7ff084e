// The NPC quest dialog (layout "任务06"): the screen in which the player accepts, hands in or is
// sent towards a quest at an NPC, for main-line quests (the NPC dialog reply 9-17), the bounty
// loop at NPC 51076, memoir quests and clan quests at the clan NPC. It shows the NPC's portrait
// and name, the text, up to four item rewards followed by experience and gold, one action
// button and a 10 s countdown that presses the button by itself.
//
//     PushUI(UI_New_Mission_Reward(msg, 1));                  // main line, hand in: 9-15
//     PushUI(UI_New_Mission_Reward(level, 8, kBountyNpc));  // bounty accept: 9-58
//
// Dialogs stack; the topmost is the live one. Each dialog keeps its own copy of what it was
// opened with, its own reward lists and its own countdown: a covered dialog's countdown waits
// while it is covered and only ever acts on its own dialog, and closing one leaves the others
// as they were. A dialog whose data repeats the topmost one's opens nothing; since every
// main-line dialog shows the one last 9-17 reply, no main-line dialog opens over another.
//
// Also here, for the screens that show quest rewards: the reward parsers and icon collectors
// of each quest kind, Change_Layout (one reward slot), Change_Num (short numbers) and
// Add_Ani_CompleteButton.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/QuestServices.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

// Widgets of "任务06".
inline constexpr const char* kNewMissionLayout = "任务06";
inline constexpr int kMissionCompleteButton = 47576;
inline constexpr int kMissionGoButton = 48561;
inline constexpr int kMissionAcceptButton = 25723;
inline constexpr int kMissionPortrait = 44987;
inline constexpr int kMissionNpcName = 44491;
inline constexpr int kMissionText = 3040;
inline constexpr int kMissionCountdown = 3978;
inline constexpr int kMissionFirstSlot = 11;  // reward slots 11 to 16
inline constexpr int kMissionPanel = 40930;
inline constexpr int kMissionShown = 1379;
// Too few free bag cells for the item rewards.
inline constexpr int kMissionBagFullMsg = 200025;
inline constexpr int kMissionCountdownSeconds = 10;

// The dialog modes (ENUM_JIAZU_STATUS for the clan ones).
enum MissionDialogMode : int {
    MissionComplete = 1,  // main line, bounty
    MissionGo = 2,        // main line
    MemoirAccept = 3,
    MemoirComplete = 4,
    BountyAccept = 8,
    ClanAchieve = 10,
    ClanContinue = 11,  // handled like 2; nothing opens a dialog with it
    ClanCompleted = 12
};

// The record of the last NPC dialog reply (9-17) that a main-line dialog shows. Fun, the server
// function the hand-in calls, is kept exactly as it arrived and goes back unchanged: the client
// never reads or looks it up.
struct QuestDialogMsg {
    std::string Fun = {};
    int64_t ID = 0;               // text id
    std::string questName = {};   // as received
    int64_t questId = 0;          // key of mydb_questinfo_tbl
    std::string Content = {};     // the text of ID
    std::string awardItem = {};   // not shown: the rewards come from the quest's row
};

// Opens a dialog and returns its root for PushUI; nothing when the repeat rule suppresses it
// or the layout is missing. Before anything else, every call closes the region map (reopened by
// the next hand-in) and stops the main role with a 0.1 s move lock.
// Main line: mode 1 (hand in, 9-15) or 2 (go).
engine::Node* UI_New_Mission_Reward(const QuestDialogMsg& msg, int mode);
// Bounty loop (npcKind 51076: key the role's level for mode 8, the ring's quest id for mode 1)
// and clan quests (npcKind the clan NPC: key the row of mydb_questclaninfo_tbl, modes 10, 12).
engine::Node* UI_New_Mission_Reward(int64_t key, int mode, int64_t npcKind);
// Memoir quests (mode 3 accept, 4 hand in) at the NPC npcId standing at npc.
engine::Node* memoirQuestDialog(const Mission_Track_Data& entry, int mode, int64_t npcId,
                                const NpcVisitInfo& npc);

// Fill the topmost dialog (its rewards, text and countdown) for the main-line, bounty, memoir
// and clan kinds; only the constructors call them. Nothing, logged, when the topmost dialog is
// not of that kind.
void InitUI_New_Mission_Reward(const QuestDialogMsg& data, int mode);
void InitUI_RiChang_Mission_Reward(int64_t key, int mode);
void InitUI_ZhuanJi_Mission_Reward(const Mission_Track_Data& entry, int mode);
void InitUI_JiaZu_Mission_Reward(int64_t index, int mode);

// Closes the topmost dialog; nothing when none is open.
void CloseUI_New_Mission_Reward();
void UpdateUI_New_Mission_Reward();
// The live dialog's item icon ids and the experience and gold icons, in slot order (the list
// itself); an empty list of the module when no dialog is open.
std::vector<int64_t>& getReWardIconID();
// The topmost dialog's root; null when none is open.
engine::Node* topNewMissionDialog();
// Seconds left on the countdown of the dialog at stack level (0 the lowest); nothing for a
// level that is not open.
std::optional<int> newMissionCountdown(size_t level);
// Whether a novice-guide step shows (the dialog waits then); the guide's own check unless a
// test replaces it.
std::function<bool()>& missionGuideStepShowing();

// The NPC's portrait ("res/img/Face/" + its Body + ".png") and name (pale gold, size 22,
// centred on x = 115); false, logged, for an NPC without a row of mydb_npcgen_tbl.
bool showNpcPortrait(engine::Node* portrait, engine::Node* name, int64_t npcId);

// The looping hand-in effect "Effect_Action/44072" centred on the button (tag 8).
void Add_Ani_CompleteButton(engine::Node* button);
// The animation of that name, played `loops` times (negative: without end), at the centre of
// the visible screen raised by 120, under parent with the tag and Z order 99999; the two
// middle arguments are not read. Nothing in the client calls it.
void Add_Ani(engine::Node* parent, const std::string& name, std::optional<double> unusedX,
             std::optional<double> unusedY, double loops, int tag);

// A reward item's cell (count shown, a tap opens the tip) and its name; nothing for an item
// without a row of mydb_item_base_tbl.
struct RewardSprite {
    engine::Ref<engine::Node> cell = {};
    std::string name = {};
};
std::optional<RewardSprite> RewardSprite_Display(int64_t itemId, int64_t count);

// Reward parsers: per reward of the text, its cell, its count (as text) and its item name.
struct RewardCells {
    std::vector<engine::Ref<engine::Node>> cells = {};
    std::vector<std::string> counts = {};
    std::vector<std::string> names = {};
};
void Mission_RewardId(RewardCells& out, const std::string& text);          // "{id,n{id,n"
void RiChang_Mission_RewardId(RewardCells& out, const std::string& text);  // "id|n"
void JiaZu_Mission_RewardId(RewardCells& out, const std::string& text);    // "id-n|id-n"
void Memoir_Mission_RewardId(RewardCells& out, const std::string& text);   // "id,n|id,n"
void YinChang_Mission_RewardId_Two(RewardCells& out, const std::string& text);  // "id,n,id,n"
void YinChang_Mission_RewardId(RewardCells& out, const std::string& text);      // "id,n"
// Icon collectors: append the IconID of every reward's item, in order (to getReWardIconID()
// unless a list is given).
void RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons = nullptr);
void Richang_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons = nullptr);
void JiaZu_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons = nullptr);
void Momeir_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons = nullptr);

// The last NPC dialog reply (the quest model's Mission_Msg, which its 9-17 handler fills).
QuestDialogMsg& questDialogMsg();

// Counts a quest or default dialog about to open (missionDialogsOpened reads the count).
void noteMissionDialogOpened();

// Every dialog closed and the state as the module loads.
void resetNpcQuestDialog();

}  // namespace client
