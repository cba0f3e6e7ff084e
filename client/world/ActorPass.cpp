#include "client/world/ActorPass.h"

#include "client/kit/Tools.h"
#include "client/world/PlayerUpdate.h"

namespace client {

// Not built yet: nothing moves or is picked up.
void Main_Player_Move(const Actor_Data*, int, double) {}
void Player_Render(engine::Vec2, int, double) {}
void Player_setActionState(const ActorKey& id, int action) {
    Actor_Data* actor = Player_GetPlayers(id);
    if (!actor) return;
    actor->ActionLevel = action;
    Player_Update(id);
}
void Player_SetFaceToFace(const std::optional<ActorKey>& id, const std::optional<ActorKey>& other) {
    if (!other) return;
    const ActorKey ownKey = id.value_or(Player_GetMainRole());
    const Actor_Data* own = Player_GetPlayers(ownKey);
    const Actor_Data* target = Player_GetPlayers(*other);
    if (!own || !target) return;
    Player_SetFaceTo(ownKey, returnTheWayByPoint(target->PointPos->x - own->PointPos->x,
                                                 target->PointPos->y - own->PointPos->y));
}
void collectAward(int) {}

}  // namespace client
