// The non-combat parts of the skill bar: the demon-burial side panel with the bosses of the
// wasteland map (28-135), its slide toggle and exit, the blinking call icons of the dreamland
// and the pet trials, the NPC button that walks to the NPC the role stands next to, the bag
// and development-hub buttons, the function menu the bar carries folded, and the debug line
// with frame rate, texture memory, timers and actors.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/instances/InstanceData.h"
#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stDemonBurialWastelandRightInfo;
}  // namespace netData

namespace client {

inline constexpr int kYzExitTag = 59790;
inline constexpr int kYzPanelTag = 38088;
inline constexpr int kYzSlideTag = 40569;
inline constexpr int kYzListTag = 53632;
inline constexpr int kDreamlandIconTag = 53913;
inline constexpr int kPetTrialIconTag = 56377;
inline constexpr int kNpcButtonTag = 18469;
inline constexpr int kBagButtonTag = 15480;
inline constexpr int kDevelopHubTag = 25883;
inline constexpr int kMenuToggleTag = 29972;
inline constexpr int kDebugLineTag = 30241;
// The map kind of the wasteland maps.
inline constexpr int64_t kWastelandMapKind = 36;

void CallBack_28_135(const netData::stDemonBurialWastelandRightInfo& msg);
// The side panel's bosses: alive (status 1) or waiting for their refresh (status 0).
const std::vector<YZ_BossEntry>& skillBarBossRows();
// How often the boss list was built (once per run).
int skillBarBossListBuilds();

// Show or hide the panel (59790, 38088, 40569); hiding shows the quest tracker again. The
// map switch calls DisplayYzUI on wasteland maps and HideYzUI elsewhere (SkillBar.h).
void YZHY_MENU_IS_CLOSED();
void YZHY_MENU_IS_OPEND();
// The slide toggle's release; whether the panel counts as shown.
void slideSkillBarPanel();
bool skillBarPanelShown();

bool dreamlandIconShown();
bool petPraIconShown();
void tapDreamlandIcon();
void tapPetPraIcon();

// The NPC button: the NPC template the role stands next to and its actor (SkillBar.h sets
// them), the one tapped first on the map; a press walks to one of them and forgets all three.
void pressNpcButton(int phase);
void g_click_18469_click();

// Shows or hides the function-menu toggle; nothing calls it.
void setVisible_Main_Skill_29972(bool visible);
// The toggle's tap: opens the folded function menu, or closes the open one.
void tapFunctionMenuToggle();
// Whether the function menu counts as open.
bool skillBarMenuOpen();

// The debug line: the timer engine calls it every frame in debug mode and on Windows.
void ShowFps(int fps, int timerCount);

// Binds the panel's widgets on the bar and folds the function menu; every-phase binds the
// buttons whose touches zoom.
void bindSkillBarPanel(engine::Node* root,
                       void (*everyPhase)(engine::Node*, int, std::function<void(int)>));
void registerSkillBarPanel();
void resetSkillBarPanel();

}  // namespace client
