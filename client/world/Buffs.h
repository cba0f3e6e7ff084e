// The buffs on actors and their cleaner, which removes expired buffs from every actor.
// Least form: the cleaner's timer ("buff自动清理管理器") runs but has no buffs to clear yet.
#pragma once

namespace client {

// Starts the cleaner when it does not run yet.
void Buff_StartCleaner();
// Whether the cleaner runs.
bool buffCleanerRuns();
void resetBuffCleaner();

}  // namespace client
