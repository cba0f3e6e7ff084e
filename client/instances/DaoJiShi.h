// The five-second start countdown over the world layer: the images 5 to 1, one a second.
#pragma once

namespace client {

// Without force the first call after each opening of the instance HUD shows nothing; a call
// while one runs does nothing.
void ShowDaoJiShi_5(bool force = false);
// Removes what remains of it, which ends it.
void CloseDaoJiShi_5();
// Whether one runs (tests).
bool daoJiShiRunning();

}  // namespace client
