// The bond-skill replies, bound by the route table's second batch and run whether the bond
// skills screen is open or not (the skill star-up screen sends the same 19-27): 19-26 writes
// the main role's bond skill entries, 19-28 answers the upgrade, and whoever waits for that
// answer (the star-up screen) is told its code.
#pragma once

#include <functional>

#include "client/pets/PetCalls.h"

namespace netData {
class stUpgradeJBSkillRet;
class stPetJBSkillUpdate;
}

namespace client {

// Handler of 19-26: each entry with an nID replaces the role's skill entry of that id (CDType
// 0 and the eight received fields) or is appended, and the bond skills screen takes the new
// levels. The screen and the pet detail redraw once a frame, and a level that rose while the
// bond skills screen is open plays its effect there with that redraw.
void CallBack_19_26(const netData::stPetJBSkillUpdate& msg);
// Handler of 19-28: a code other than 0 shows system message 41000 + code, 0 redraws the bond
// skills screen; then the listener, when set, gets the code.
void CallBack_19_28(const netData::stUpgradeJBSkillRet& ret);
// bondSkillUpgradeListener, told the code of every 19-28, is in PetCalls.h.
// Forgets the skill index and a pending effect (the state reset).
void resetBondSkillReply();
// Registers the handlers under their names (the pets' registration calls it).
void registerBondSkillReply();

}  // namespace client
