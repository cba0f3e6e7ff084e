#include "client/events/EventScreens.h"

namespace client {

void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}

void g_UpdateOpenService_Activity() {}

}  // namespace client
