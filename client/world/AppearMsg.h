// The world's appearance messages: actors entering view (2-2), changing their looks (2-40),
// walking or being put back (2-31) and leaving (2-3), the main role's map change under the
// loading screen (2-1), and 7-14, which is accepted and does nothing. The ground effects of
// 2-74 and their end on 2-3 are GroundEffects.h; the main role's own steps go out through
// MainRolePos.h.
//
// The handlers find an actor by its temporary id (TmpId, the first match in the registry);
// an id with no actor is ignored with a debug line. The route table binds them by name once
// the world's message module has registered them (loadAppearMsgModule).
#pragma once

#include <cstdint>
#include <optional>

#include "client/effects/ActorKey.h"

namespace netData {
class stCretFeature;
class stCretChangeFeature;
class stCretMoveRet;
class stMainPlayerChangeMap;
class stMapCreateCret;
class stMapRemoveCret;
}  // namespace netData

namespace client {

struct Actor_Data;

// A server facing (0 to 7, counted the other way round) as the client's facing code; any other
// value faces down (4).
int ChangeFaceTosecer(int64_t serverFace);

// True until the first look applied in the run, which clears it and synchronises the clan
// quest once; the clan-quest handler reads it.
extern bool First_bGameIn;

// The monster cap: an ordinary monster is refused while more than this many are in view.
inline constexpr int kMonsterCap = 35;
// Whether a monster template kind is exempt from the cap (bosses 0 and the kinds 3, 6, 27).
bool monsterKindExempt(int64_t kind);
// Whether a monster of the template may be created now: exempt kinds always; others while no
// more than kMonsterCap monsters are in view. A template without a row counts as ordinary.
bool Monster_CanCreateAnother(int64_t templateId);

// The looks of an appearance record, decoded from its equipment list for an actor kind.
// Clothes absent: the actor keeps the look it has (NPCs and monsters with 0).
struct FeatureLooks {
    std::optional<int64_t> clothes;
    int64_t weapon = 0;
    int weaponShader = 0;
    // Absent: the wings are left as they are (kinds other than players).
    struct Wings {
        int64_t left = 0, right = 0;
        int shader = 0;
    };
    std::optional<Wings> wings;
};
FeatureLooks decodeFeatureLooks(const netData::stCretFeature& feature, int kind, int64_t sex);

// Applies an appearance record to the actor and redraws it: kind, group, speed, looks, mount,
// master and pet step, clan, VIP, hit points, the grey-name notice of the main role, PK value,
// magic weapons, title, realm. Nothing for a key without actor.
void Actor_ApplyFeature(const ActorKey& id, const netData::stCretFeature& feature);

// 2-2: an actor comes into view (or an actor in view has its looks applied again).
void CallBack_2_2_MapCreate(const netData::stMapCreateCret& msg);
// 2-40: an actor's looks change.
void CallBack_2_40_ChangeFeature(const netData::stCretChangeFeature& msg);
// 2-3: an actor leaves view; the id of a ground effect ends that effect instead. The main role
// never leaves (a log line).
void CallBack_2_3_MapRemove(const netData::stMapRemoveCret& msg);
// 2-1: the main role changes map under the loading screen: 1.5 s after the screen is shown
// the role is placed and the map switched, the camera held for 0.5 s, then 2-9 goes out and
// the map counts as entered. A 2-1 while a loading screen is open runs inside it at once.
void CallBack_2_1_ChangeMapPos(const netData::stMainPlayerChangeMap& msg);
// 2-31: the server refused a step of the main role (it goes back to the server's cell), or
// another actor walks to a new cell.
void CallBack_2_31_ErrorPos(const netData::stCretMoveRet& msg);
// 7-14: accepted; nothing to do.
void CallBack_7_14();

// The seconds of the map change's two waits.
inline constexpr double kMapChangeSwitchSeconds = 1.5;
inline constexpr double kMapChangeSettleSeconds = 0.5;

// The actor of a temporary id, the first in the registry's order; null when none.
Actor_Data* findActorByTmpId(int64_t tmpId);

// What loading the world's message module registers: the handlers above and 2-74.
void loadAppearMsgModule();
// First_bGameIn back to true and no map change pending (a new run, tests).
void resetAppearMsg();

}  // namespace client
