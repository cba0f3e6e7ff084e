// The screens of the instances, towers and boss challenges as the other subsystems reach them
// (the login road, the reconnection, the HUD, the world's map switch): each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/kit/ListViewPlus.h"
#include "client/world/MapRules.h"
#include "engine/node/Node.h"

namespace client {

// The boss challenge list (FieldBoss).
void CloseUI_ChallengeBoss();
// The wasteland boss field (Wasteland).
void CloseUI_YZ_Land();

// The instance HUD, the seven-day forbidden area's HUD.
void CloseUI_FuBen_Fighting();
// Shows or hides the instance HUD; nothing while it is closed (the HUD's module, FuBenFighting).
void SetVisibleUI_FuBen_Fighting(bool visible);
// The forbidden area's fight HUD, closed by the map switch off its maps (ForbiddenFight).
void CloseUI_KFFuBen_Fight();
// The war-god tower screen, for PushUI (nothing while open or below its level), and its close
// (MarsTower).
engine::Node* UI_MarsTower();
void CloseUI_MarsTower();
// Opens or closes the war-god tower's fight HUD as the current map asks (MarsTowerFight).
void g_CheckUI_MarsTowerFightInfo();
// The boss-room panel of a boss monster template, for PushUI (an open one is closed first);
// and its close (BossRoom).
engine::Node* UI_ChallengeBoss_Info(int monsterId);
void CloseUI_ChallengeBoss_Info();
// The sky tower's floor flag and its floor-14 maps are the world's map rules (MapRules.h).
// Opens the forbidden area's claim screen for a cleared stage whose reward is due, while the
// HUD exists (ForbiddenStages).
void FUN_OpenRewardUI();

// Whether the boss challenge list and the wasteland boss field have had their first
// boss-information reply (2-25, respectively 28-134) since they were last marked as not yet
// informed. While a flag is false, the next reply is a first reply: it only fills the data and
// the HUD's boss reminders, then sets the flag; once true, each reply opens its screen.
extern bool g_ChallengeBossInit;
extern bool g_YZLandInit;
// Marks the boss challenge list, respectively the wasteland boss field, as not yet informed.
void g_ClearChallengeBossInit();
void g_ClearYZLandInit();

// The sky tower's floor banner (null while none shows) and its five-element banner, which
// shows the element text of a tower boss and keeps the last text (SkyTower).
engine::Node* getHelloWorld();
void CloseUI_Hellow_World();
engine::Node* TTT_WuXingInformation(const std::string& text);
const std::string& lastWuXingInformation();

// The seven-day forbidden area's stage screen (2-125 is sent first in every case), and the
// HUD's forbidden-area icon 3719 with its countdown by the stored deadline (ForbiddenStages).
engine::Node* UI_KF_FuBen_Main();
void FUN_OpenKFIcon();

// The instances' start countdown: without force the first call after each opening of the
// instance HUD shows nothing; a call while one runs does nothing. Its close removes what remains
// of it, which ends it (DaoJiShi).
void ShowDaoJiShi_5(bool force = false);
void CloseDaoJiShi_5();

// Slides an open boss-room panel out, then hides (true) or shows the slide toggle (BossRoom).
void UIBossInfo_MoveRight(bool hideToggle);

// The boss challenge list, for PushUI; nothing while it is open. A boss id with a table row
// selects it. g_OpenBossPanel keeps the boss to select when it has a row and asks for the
// bosses' state (2-24). The reset empties the list's state (FieldBoss).
engine::Node* UI_ChallengeBoss(std::optional<int64_t> bossId = std::nullopt);
void g_OpenBossPanel(int64_t bossId);
void resetFieldBoss();

// The forbidden area's fight HUD root, or null (ForbiddenFight).
engine::Node* getKFFuBenFight_MainNode();

// The instance HUD: (true, nothing) in an instance that is not personal; (false, whole seconds
// left) in a personal one; (false, nothing) with the HUD closed. setBTmp and setSpecialMark are
// two of its auto-run drivers (FuBenFighting).
std::pair<bool, std::optional<int64_t>> Is_In_FuBen();
void setBTmp(bool flag);
void setSpecialMark(bool flag);

// Whether the war-god tower's fight HUD is open (a death there revives in town at once).
bool isInMarsTower();

// Shows or hides the sky tower's fight HUD (SkyTower).
void SetVisibleUI_TTT_Fight(bool visible);

// The wasteland boss field of a zone, for PushUI; the skill bar's side-list rows and the
// redraw of one; the exit question, for PushUI (Wasteland).
engine::Node* UI_YZ_Land(int zone);
ListView_ItemFUNs ListView_YZ_LandListItem();
bool UpdateUI_YZ_LandListItem(int index);
engine::Node* UI_YZ_Exit();

}  // namespace client
