/*
 * Gives three entry points empty bodies, so calling them changes nothing on screen.
 */
#include "client/events/EventScreens.h"

namespace client {

void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}

void g_UpdateOpenService_Activity() {}

}  // namespace client
