// The field-boss list and the instance states (Check_FuBen_IS_Able, of the instances' shared
// data) as the HUD's reminder slots reach them.
// Least form: the field-boss list is not built: opening it only keeps the boss asked for.
#pragma once

#include <cstdint>
#include <optional>

#include "client/instances/InstanceData.h"

namespace client {

// Opens the field-boss list with that boss selected.
void g_OpenBossPanel(int64_t bossId);
// The boss the list was last opened for (tests).
std::optional<int64_t> bossPanelSelection();
void resetFieldBoss();

}  // namespace client
