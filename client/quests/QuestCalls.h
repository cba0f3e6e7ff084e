// The quests' services to the other subsystems: the quest screens' openers (the quest log, the
// biography list, the daily bounty), the walks and clicks of the quest teleport, the bounty and
// clan rings the daily-activity list reads, the tracker's animations, marks and the guide's
// presses, the first-login walk, the quest tables' rows and the reward slots' number texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "client/frame/DataTables.h"
#include "engine/node/Node.h"

namespace client {

// The biography list, for PushUI.
engine::Node* UI_Biography();

// The ring counter of the daily-activity list: the current ring (0 at start) and the ring
// count (10 at start); the list greys the bounty out when the first is greater.
int64_t getRiChang_surplusNum();
int64_t getRiChang_totalCirNum();

// For the daily-activity list: whether the player takes clan quests (level 60 and a clan);
// fills the record's ring numbers (0 of 20) when it answers false below level 60, or without a
// clan while the record is empty.
bool Ret_HaveJiaZuClan();
// The daily-activity list's go button: teleports to the clan NPC and clicks it on arrival.
void Click_GoBtn_MRBZ();

// Opens the screen that serves the branch guide quest (nothing for a quest without a row or a
// name outside the table).
void PushYinDaoUI(int64_t questId);

// Run once after the single-mode prologue: when quest 108 arrived meanwhile, walks from map
// 1004 to the first tracked quest's target and clicks the NPC there, and hides the skill bar's
// skills and NPC button.
void First_Login_Game();

// What the next successful quest teleport does on arrival.
enum TouchAction : int64_t {
    TouchNone = -1,
    TouchClickNpc = 1,   // click the NPC standing at the target
    TouchQuestFight = 2, // start the quest fight of the touched entry
    TouchDig = 3         // send the treasure dig (set by the treasure-map screen)
};
int64_t getTouchNpcOrMonster();
void setTouchNpcOrMonster(int64_t action);

// The tracker panel's root (null before it is built), the same as getMissionListNode.
engine::Node* g_getMissionMainNode();

// Opens the quest log; null when it is open already. index: a position in the tracked list, kind
// its tab; without index the last main-line entry is selected on the main tab (none: no
// selection and the tab of the last close). With questId the first entry carrying it wins over
// index. A position past the list's end selects nothing.
engine::Node* UI_MissionMain(std::optional<int64_t> index = std::nullopt,
                             std::optional<int64_t> kind = std::nullopt,
                             std::optional<int64_t> questId = std::nullopt);

// The reward slots of quest screens: fills slot slotTag of parent: icon, the count label (not for a count of 0 or 1, nor with
// hideCount) and the name label under it (lower when the name is wider than 120).
void Change_Layout(engine::Node* parent, int slotTag, engine::Node* icon, int64_t count,
                   const std::optional<std::string>& name, bool hideCount = false);
// 12345 → "1万", 100000000 → "1亿"; below 10000 the number itself.
std::string Change_Num(int64_t n);

// The daily bounty's tier list "每日悬赏01": null while function 53 is locked (its message shows) or the list is
// open. Counts as a full-screen screen while open.
engine::Node* UI_OfferReward();

// Clicks the NPC next to the role once it has landed. With a flag: after 3 s when mapId is not
// the current map, else after 0.5 s. Without one: for the touched entry, after 1.5 s when its
// target NPC is on another map, else after 0.5 s; nothing for an unknown row or another kind.
void Mission_ClickNpc(std::optional<bool> flag = std::nullopt,
                      std::optional<int64_t> mapId = std::nullopt);
// Teleports the main role to an NPC's place (its mydb_npcgen_tbl row) and clicks it on
// arrival: 2-141, then Mission_ClickNpc(true, its map). False, sending nothing, without the
// NPC's row (npcPlace logs it).
bool teleportToNpc(int64_t npcId);

// The quest tables: the row of a table, or null when the table is not loaded or has no such row.
const DataRow* questRow(const std::string& table, int64_t id);
// The first monster's id as a number; nothing when the list names none.
std::optional<int64_t> firstQuestMonster(const std::optional<std::string>& listText);

// A new main quest while one quest is tracked: the main line's automatic walk (level reached,
// teleport allowed, the quest's AutoFindRoad set) and the start burst on the single row, also
// on the toggle while collapsed.
void NewMission_Ani();
// The bounty button's red dot and the mail button's unread mark.
void g_OfferRewardRedDot(bool on);
void g_MailShake(bool on);

// What the novice guide presses and paints: a press on the single row, and the single row's
// title and progress for a fresh main quest.
void Click_42561_Btns();
std::string Mission_List_Clone_Words_1();
std::string Mission_List_Clone_Words_2();

// The tracker's list view (null while it is not built) and the new-main-quest call of the
// list mode: the main line's automatic walk, and the toggle's burst while collapsed.
engine::Node* getMissionItemNode();
void MissionItem_Ani(engine::Node* node, size_t row);
// The tracker animations' state as at load (the HUD strip's reset runs it).
void resetTrackerAnims();

}  // namespace client
