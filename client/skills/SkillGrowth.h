// The skill growth screens: the star-up screen of the sword, staff and bond skills, its fight
// value and stage lookup, the breakthrough overview, the quick-switch bar's fold button and
// the specialization levels of the two weapons that the breakthrough keeps.
//
//     PushUI(UI_Skill_LVUP(onClose));   // null while open; onClose runs after the closing
//     int64_t fv = Get_Skill_FV();       // the stars' share of the role's fight value
//
// The screen keeps one copy of each of its twelve skills (stage, stars, star experience) for
// the whole run: refreshed from the main role's skill list at each opening, changed by the
// star-up replies (7-28) while it is open and written back (sword and staff only) when it
// closes. A reply that arrives while it is closed goes straight into the role's list.
//
// Star-up and one-key presses send 7-27, the first no closer than 0.5 s, the second 1 s to
// the last accepted request of either kind; the bond tab's button sends 19-27 and holds the
// screen (close, tabs, detail) until the reply 19-28 or 5 s.
//
// The breakthrough overview and the specialization levels live in Breakthrough.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/frame/DataTables.h"
#include "client/skills/Breakthrough.h"  // the overview and the specialization levels
#include "client/skills/QuickSwitch.h"   // the quick-switch bar's fold button
#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stUpGradeSkillValueRet;
}

namespace client {

// The opening steps: the delayed sound, the copies, the staff tab at slot 1, the red dot.
void InitUI_Skill_LVUP();
// Redraws the tab buttons and the current tab's skill buttons.
void UpdateUI_Skill_LVUP();
// Selects the slot (or, without one, the slot of the pressed sword or staff button: its tag
// - 110) and redraws the detail panel. Nothing while the bond upgrade waits for its answer.
void update_Skill_UI(engine::Node* button, std::optional<int> slot);
// Closes the screen, writes the sword and staff copies back and calls the callback; nothing
// while it is closed.
void CloseUI_Skill_LVUP();
void SetVisibleUI_Skill_LVUP(bool visible);
std::optional<bool> GetVisibleUI_Skill_LVUP();
// The star-up button's touch handler (phase 0..3).
std::function<void(int phase)> getClickButton_SkillUp();
// Presses of the star-up and one-key buttons as their touch handlers run them on release.
void pressSkillStarUp(engine::Node* button);
void pressSkillOneKey();

// The row of mydb_Skill_LearnConfig_tbl of that skill and stage, or null.
const DataRow* LearnSkillByIDAndLevel(int64_t id, int64_t level);
// Handler of 7-28, the star-up result.
void CallBack_7_28(const netData::stUpGradeSkillValueRet& ret);
// The star fight value of one skill at a stage with stars lit: every star of the earlier
// stages and the first `stars` of this one; 0 when the stage has no row.
int64_t skillStarFightValue(int64_t skillId, int64_t stage, int64_t stars);
// The 19-28 answer reached the screen: the bond upgrade no longer holds it.
void bondSkillUpgradeAnswered();

// The screen's copy of a skill of its table (null for another id), for tests and the
// overview.
struct SkillStarCopy {
    int64_t nID = 0;
    int64_t nLevel = 0;
    int64_t nSkillGradeLevel = 0;
    int64_t nSkillGradevalue = 0;
};
const SkillStarCopy* skillStarCopy(int64_t id);

// Modules, the reset and the bond reply's listener of the growth screens.
void registerSkillGrowth();
// Loads the growth screens' modules (their handlers and guide buttons), as the skill layer's
// module does at start-up.
void requireSkillGrowthModules();

}  // namespace client
