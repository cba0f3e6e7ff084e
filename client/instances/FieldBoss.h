// The field-boss list and the instance states as the HUD's reminder slots reach them.
// Least form: the field-boss list is not built: opening it only keeps the boss asked for, and
// the instance-state refresh is only counted.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Opens the field-boss list with that boss selected.
void g_OpenBossPanel(int64_t bossId);
// The boss the list was last opened for (tests).
std::optional<int64_t> bossPanelSelection();
// Asks for the instance states again.
void Check_FuBen_IS_Able();
int instanceStateChecks();
void resetFieldBoss();

}  // namespace client
