// The new multiplayer copies' fight HUD ("新多人副本10"), open on the maps of nSpecialMark 27:
// the wave out of the total, the monsters left and the copy time; it plays the copy by itself
// (auto-fight on Botting maps, steps away from near monsters, walks the map's road toward the
// current wave once the drops are picked up) while a direction arrow over the role points at
// the wave's spot; it warns of boss skills, stamps the victory, opens the reward popup for a
// member with a reward left and takes the player out after 30 s. The constructor, its close
// and NewMultiFuBen_bMap are declared with the other copy HUDs (CopyScreens.h).
#pragma once

#include <optional>
#include <vector>

#include "about_activities_4.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/quests/QuestHud.h"
#include "client/world/Actors.h"
#include "engine/node/Node.h"

namespace client {

// The direction arrow's tag on the role's sprite (the story and instance HUDs use it for theirs;
// the main HUD's quest arrow's is kQuestArrowTag).
inline constexpr int kDirectionArrowTag = 456123;
inline constexpr const char* kDirectionArrowImage = "res/img/Ani/direction.png";
inline constexpr double kNewCopyNearCells = 10;
inline constexpr double kNewCopyArrowNear = 4;

void InitUI_NewMultiFuBen_Fight();
// The wave record of 28-201; nothing while closed.
void UpdateUI_NewMultiFuBen_Fight(const netData::stMultiplayerCopyInfo& info);
// No caller in the client: the HUD's show-or-hide pair as the screen modules have it.
void SetVisibleUI_NewMultiFuBen_Fight(bool shown);
std::optional<bool> GetVisibleUI_NewMultiFuBen_Fight();

// Starts the direction arrow and the automatic play; nothing off a kind-27 map.
void NewMultiFuBen_AutoFight();
// Turns node toward cell (x, y): the angle of the vector from the main role's pixel position to
// (x × 64, y × 64), plus 90. Nothing when an argument is absent.
void g_Arrow_Direction(engine::Node* node, std::optional<double> x, std::optional<double> y);
// Hides node when the cells lie at most limit apart, shows it beyond. Nothing when an argument
// is absent.
void g_Target_Length(engine::Node* node, std::optional<double> x1, std::optional<double> y1,
                     std::optional<double> x2, std::optional<double> y2, std::optional<double> limit);

// The boss-skill warning's image number of a copy and skill, none outside the table.
std::optional<int> bossSkillWarningImage(int copyId, int skillId);

// The HUD's state, for tests.
struct NewCopyHudState {
    int wave = 1, waveCount = 0, monstersLeft = -1;
    bool walkArmed = true, engage = true;
    std::vector<std::optional<CellPos>> road;
    std::optional<CellPos> walkTarget;
};
const NewCopyHudState& newCopyHudState();

// Handlers, bound by name in the route table's second batch.
void CallBack_28_201(const netData::stMultiplayerCopyInfo& msg);
void CallBack_28_202(const netData::stSendMulCopyReward& msg);
void CallBack_28_221(const netData::stMulCopyBossSkillNotice& msg);

void registerNewCopyHudHandlers();
void resetNewCopyHud();

}  // namespace client
