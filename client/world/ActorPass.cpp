#include "client/world/ActorPass.h"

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
void collectAward(int) {}

}  // namespace client
