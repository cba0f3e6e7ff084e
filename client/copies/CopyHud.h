// The soul-banner copy's fight HUD and the idle maps' HUD ("多人副本01"). In the soul-banner
// copy (map 6041) it follows the server's waves: wave and monsters, the copy time and the next
// wave's countdown, the wave's drops, a banner for each new wave, the boss-wave and
// too-many-monsters warnings, the end stamps and the auto-exit after 30 s; the loot dice sit on
// it. On an idle map it shows only the day's idle time, counting it down once a second. Also the
// re-entry prompt's messages (28-154, 28-155).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/copies/CopyScreens.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kIdleTimeMsg = 380103;
inline constexpr int kCopyEndOnlyMsg = 380190;
inline constexpr int kReEnterMsgBase = 154000;
inline constexpr double kAutoExitSeconds = 30;

// The wave record of 28-98 in soul-banner mode; without one (the idle time's 2-117) the idle
// mode restarts its countdown and the soul-banner mode changes nothing. Nothing while closed.
void UpdateUI_Multiplayer_FuBen_Fighting(const netData::stKillFlagInfo* info = nullptr);
void InitUI_Multiplayer_FuBen_Fighting();
// No caller in the client: the HUD's show-or-hide pair as the screen modules have it.
void SetVisibleUI_Multiplayer_FuBen_Fighting(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Fighting();
// The HUD's root, none while closed (the dice rows' parent in the soul-banner copy).
engine::Node* getMultiplayerFightNode();
// Whether the open HUD is in soul-banner mode.
bool multiplayerFightIsFlagCopy();

// (Re)starts the idle countdown from g_LeftTimeMap.
void setLestTime();
// Starts the auto-exit countdown: 30 s (or leftSeconds when smaller), then 7-51 once.
void Multiplayer_FuBen_EndDJSTime();
// The stamp row on the anchor: four stamps 73 px apart from (x, y) in the anchor's parent's
// space, each shrinking from scale 10 to 1 before the next; kind 1 victory ("tc_"), 0 defeat
// ("ts_", over "ts2.png"); victory ends with the looping challenge effect. onDone runs after
// the fourth. Its timers end once the root has left its parent.
void All_ImpressAni(engine::Node* root, engine::Node* anchor, double x, double y, int first, int last,
                    int kind, std::function<void()> onDone);
// The too-many-monsters warning, shown 6 s.
void Test_XXX();

// The HUD's state for tests: the last wave started and whether the drop panel is collapsed.
int lastFightWave();
bool dropPanelCollapsed();

// Handlers, bound by name in the route table's second batch.
void CallBack_28_98(const netData::stKillFlagInfo& msg);
void CallBack_28_102(const netData::stQuitKillFlag& msg);
void CallBack_28_103(const netData::stKillFlagInsEnd& msg);
void CallBack_28_105(const netData::stKillFlagWarning& msg);
void CallBack_28_154(const netData::stNoticePlayerReEnterMulCopy& msg);
void CallBack_28_155(const netData::stQueryReEnterMulCopy& msg);

void registerCopyHudHandlers();
void resetCopyHud();

}  // namespace client
