// The HUD quest tracker ("任务04"): built once with the HUD and kept for the run. With one
// tracked quest it shows the single big row, with two or more the recycling list of rows
// (MissionItem.h); around them the mail, settings, quest log and daily bounty buttons, the
// collapse toggle that slides the rows out at 2000 px/s, and the get-stronger hint bubble.
// Hidden by moving it to y -3000 rather than by its visible flag.
//
// The constructor, the visibility and the node getters are declared in QuestHud.h; the
// redraws and the row copy in QuestServices.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "client/quests/QuestCalls.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestScreenHooks.h"
#include "engine/node/Node.h"

namespace netData {
class stChangeStrong;
class stCretUserConfig;
}  // namespace netData

namespace client {

inline constexpr const char* kMissionListLayout = "任务04";
// Widgets of "任务04".
enum MissionListTag : int {
    kSingleRowTag = 42561,
    kSingleTitleTag = 10021,
    kSingleCountTag = 15813,
    kSingleFlyTag = 37446,
    kSingleGoTag = 19106,
    kSingleClaimTag = 30710,
    kLockDailyTag = 6168,
    kLockIdleTag = 47723,
    kRowListTag = 47942,
    kRowScrollTag = 4635,
    kTwoRowFrameTag = 29047,
    kManyRowFrameTag = 44725,
    kToggleTag = 50007,
    kToggleOpenIconTag = 6072,
    kToggleClosedIconTag = 56002,
    kQuestLogTag = 1609,
    kMailTag = 20225,
    kSettingsTag = 58848,
    kSettingsTwoTag = 22808,
    kBountyTag = 29322,
    kBountyDotTag = 64321,
    kHintBubbleTag = 14988,
    kHintTextTag = 28139,
    kHintCloseTag = 31689,
    kHintToggleTag = 62627,
    kHintMarkTag = 39416,
};
// The y a hidden tracker is moved to.
inline constexpr float kTrackerOffScreenY = -3000;
inline constexpr double kTrackerSlideSpeed = 2000;

// A widget of the panel; null before it is built or without that widget.
engine::Node* missionListWidget(int tag);
// Expanded (true) or slid out by the toggle.
bool get_bExtend();
// The toggle's press: collapse or expand.
void toggleMissionList();
// Hint flags: enabled (flipped by 62627) and pending (set by 2-58, cleared by the close).
bool missionHintEnabled();
bool missionHintPending();
// The can-do flag, written by the single row's main talk or kill redraw: the role's level
// reaches the quest's (true at load). A level-locked tracker sends branch walks to a screen.
bool missionCanDo();
// Sets the flag (tests).
void setMissionCanDo(bool canDo);
// The tracked row (from 1) of the last quest teleport request, which a refused quest fly
// walks to; -1 before any.
int64_t getSelectedMissionIndex();
void setSelectedMissionIndex(int64_t row);

// 2-58: the server advises getting stronger. 2-252: the user configuration flags.
void CallBack_2_58(const netData::stChangeStrong& msg);
void CallBack_2_252(const netData::stCretUserConfig& msg);
// Flag i (from 1) is bit i - 1 of the last 2-252; all false before one.
const std::array<bool, 32>& missionUserConfig();

// The tracker's module load: the 2-58 and 2-252 handlers and the guide buttons.
void loadMissionListModule();
// The panel dropped and its state as at load (the frame's reset and tests).
void resetMissionList();

}  // namespace client
