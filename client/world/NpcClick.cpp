#include "client/world/NpcClick.h"

#include "engine/core/Log.h"

namespace client {
namespace {

int g_offers = 0;

}  // namespace

void NPC_ClickEvent(const ActorKey& actor, bool arrived) {
    ++g_offers;
    engine::logDebug("world", "NPC click on ", actor, arrived ? " on arrival" : "", " not built");
}

int npcClickOffers() { return g_offers; }

void resetNpcClick() { g_offers = 0; }

}  // namespace client
