// The click on an NPC: what a tap near an actor, or the arrival of a walk next to NPCs, offers
// to the NPC's own dialog.
// Least form: no NPC dialog is built; the offer is only counted (the tap and arrival tests
// read the count).
#pragma once

#include "client/effects/ActorKey.h"

namespace client {

// Offers the actor to its NPC dialog; arrived is true when a walk ended next to it.
void NPC_ClickEvent(const ActorKey& actor, bool arrived);
// How many offers were made since the last reset.
int npcClickOffers();
void resetNpcClick();

}  // namespace client
