// The older martial-soul pages, which only the older role-and-bag screen stacks on its soul
// tab: the smelting page, the progress page of a step and the attribute page, with the globals
// and flags they share with that screen. Each page's root is forgotten once it is gone.
// Least form: each page is a node with a label (the progress page holds widget 14300, which
// gives its width); their lists, ring, marks, sums and requests are not built, so nothing reads
// the flags or resets them to 0 after the bag screen raises them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kWuHunStepTable = "mydb_wuhun_tbl";
inline constexpr int kWuHunProgressWidthTag = 14300;
inline constexpr float kWuHunProgressWidth = 400, kWuHunPageHeight = 500;
inline constexpr float kWuHunAttributeWidth = 360;
// The attribute page under its parent: its tag and z (in front).
inline constexpr int kWuHunAttributeTag = 999;
inline constexpr int kWuHunFrontZOrder = 10000;

// 1 once the main role's step is the last row of the step table; never lowered while the
// client runs.
extern int g_wuHunMaxLv;
// Raised to 1 before the pages are built; the progress page's ring uses and lowers them.
extern int __wuHuHunSrc;
extern int __wuHuHunSrcSc;
// The smelting page and the progress page as the bag screen built them (weak).
extern engine::NodeHandle _wuhunSysWuHun01;
extern engine::NodeHandle _wuhunSysWuHun02;

// The number of rows of the step table: its last step; 0 while the table is not loaded.
int64_t wuHunLastStep();

// The smelting page's root, also when it is already built.
engine::Ref<engine::Node> UI_wuHun01();
// The progress page of the step when newly built; nothing when it exists (it is refreshed).
engine::Ref<engine::Node> UI_wuHun02(int64_t stepId);
// Adds the attribute page of the step to parent in front (tag 999); when parent already holds
// it, only its step changes.
void UI_wuHun03(engine::Node* parent, int64_t stepId);
// The step the attribute page shows; nothing while it is gone.
std::optional<int64_t> wuHunAttributeStep();

void CloseUI_wuHun01();
void CloseUI_wuHun02();
void CloseUI_wuHun03();
// Flags at 0, globals and pages forgotten (the screens that hold the pages remove them).
void resetWuHunPages();

}  // namespace client
