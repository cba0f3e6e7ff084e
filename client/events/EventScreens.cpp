#include "client/events/EventScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Rank_Shopping() {
    engine::logDebug("events", "UI_Rank_Shopping");
    return nullptr;
}

engine::Node* UI_Rank_Charge() {
    engine::logDebug("events", "UI_Rank_Charge");
    return nullptr;
}

engine::Node* UI_ServerRank(int board) {
    engine::logDebug("events", "UI_ServerRank ", board);
    return nullptr;
}

void UpdateUI_Rank_Charge(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}
void UpdateUI_Rank_Shopping(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}
void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>&, std::optional<int64_t>) {}

void g_UpdateOpenService_Activity() {}

}  // namespace client
