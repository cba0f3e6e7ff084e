// The daily activities' services to the world's messages, the HUD, the NPC clicks and the
// other subsystems: the activity red dot, the refresh of the timed tab, the idle row's time,
// leaving the running day activity, the beast-hunt dialog and counts, the battle's wave
// countdown, the timed go-tos, the sign-in and its make-up, the treasure map and dig, and the
// welfare hall, the rating invitation and the total activeness. The daily list and the world
// events' screens are in ActivityScreens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// Whether the HUD's activity dot shows; refreshes the dots of the open daily list.
bool CheckRedDot();
// Refreshes the open and closed states of the daily list's drawn timed rows (nothing on
// another tab or with the list closed).
void updateAcitivityElementPanel();
// The beast's challenge dialog: no code the challenge, a code its refusal; each argument given
// replaces that member of the challenge target.
void UI_QiShou_Dia(std::optional<int> code = std::nullopt, std::optional<int64_t> tmpId = std::nullopt,
                   std::optional<int64_t> tableId = std::nullopt, std::optional<int64_t> x = std::nullopt,
                   std::optional<int64_t> y = std::nullopt);
// The wave notice (the world's 28-64) on the beast invasion's next-wave notice: wave 0 ends the
// waves, any other restarts the countdown at 30 (wave 5's closes the notice at its end).
void UpdateUI_NextWave(int64_t wave);
// Leaves the running day activity: 9-13 stQueryDayActivityQuit with no field set.
void sendActMsg_QueryDayActivityQuit();
// The idle-map row's time left in seconds (the copies' idle countdown passes it each second):
// redraws the row's count text while the daily list shows it; at 0 or less the row's button
// greys.
void g_SetGuajiTime(int64_t seconds);

// The beast hunt's challenges (BeastHunt.cpp): what the screen shows as used and the period's
// maximum.
struct QiShouCounts {
    int64_t QiShou_UsedNum = 0;
    int64_t QiShou_TotalNum = 0;
};
QiShouCounts& QiShou_Num();

// Runs the go-to of the daily-list entry (the lowest id) whose timeHuodong is the index; nothing,
// and an open list stays, when no entry names it (DayActivities.cpp).
void g_OpenLimitAcitity(int64_t index);

// The sign-in make-up's month counts: stores them and rewrites an open dialog (SignMakeUp.cpp).
void g_updateBackSign(int64_t used, int64_t max);

// The treasure dig (TreasureDig.cpp): whether the fly to the spot changed maps, and 28-173 for
// the bag item of the selected map (nothing, and 380131, without one).
bool getbTransOtherMap();
void SendMessage_28_173();

// The treasure-map screen (TreasureMap.cpp), and whether a treasure-map tap must wait: the
// screen is open, or a dig runs (the dig screen is open with its progress panel showing).
engine::Node* UI_FindTreasure();
bool treasureMapBusy();

// The welfare hall (WelfareHall.cpp): opens on a tab (1 when none) and gives its root for
// PushUI; null while it is open. Unless keepTab, the first of the tabs 1 to 7 with a dot is
// shown instead (1 when none has). onClose runs when the hall closes.
engine::Node* UI_Encouragement(std::optional<int> tab = std::nullopt, bool keepTab = false,
                               std::function<void()> onClose = nullptr);
void CloseUI_Encouragement();

// The rating invitation (FavorableComment.cpp) and the total activeness screen
// (TotalActiveness.cpp).
engine::Node* UI_FavorableComment();
engine::Node* UI_AcitivityInfo_All();
void CloseUI_AcitivityInfo_All();

// The sign-in (WelfareState.cpp): 28-10 (0 today, 1 one missed day, 2 every day still
// allowed); whether today is signed (true until a sign-in mask has arrived); the sign button of
// today's signable cell while the calendar shows it, else null.
void send_Sign(int signType);
bool g_IsSignToday();
engine::Node* g_GetSignCurNode();

}  // namespace client
