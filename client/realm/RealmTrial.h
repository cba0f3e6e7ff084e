// The realm trial: its red dot, which the world refreshes when the main role's name, level or
// realm changes, and the trial HUD (layout "境界界面06") that sits over the scene while the
// player fights a step's timed trial.
#pragma once

#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/realm/RealmScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stNoticeInstanceTime;
}

namespace client {

inline constexpr int kRealmDotMenuIndex = 10;

// The realm red dot: on when the row after the current step exists and its dwNeedLevel is at
// most the main role's level; shown on menu dot 10 and the HUD's realm button.
void Test_Able_To_Fight_JingJie();
// The dot as last shown; nothing before the first refresh since the reset.
std::optional<bool> realmRedDot();

// The trial HUD. Nothing while open.
engine::Node* UI_JingJie_FuBen();
void InitUI_JingJie_FuBen();
void UpdateUI_JingJie_FuBen();
// CloseUI_JingJie_FuBen is declared in RealmScreens.h, where the map switch reaches it.
void SetVisibleUI_JingJie_FuBen(bool visible);
std::optional<bool> GetVisibleUI_JingJie_FuBen();
// The trial boss's key, 0 without one.
ActorKey getBoss();
// The welcome box for PushUI when none exists; nothing otherwise.
engine::Node* ShowWelcomeWord(const std::string& text);
void CloseUI_ShowWelcomeWord();
// The welcome box while it is shown (weak: a box removed otherwise is forgotten).
extern engine::NodeHandle Welcome_Node;
// The trial instance row of a step: 6200 + (r - 1)(r + 4)/2 + s for realms 1 to 7, 6242 + s for
// realms 8 to 14; nothing for any other realm.
std::optional<int64_t> realmTrialInstance(int64_t realm, int64_t subLevel);

void CallBack_2_47(const netData::stNoticeInstanceTime& notice);
void CallBack_2_53();

// Time left and total (tests and the HUD's own timers).
double realmTrialTimeLeft();

void loadRealmTrialModule();
void resetRealmTrial();

}  // namespace client
