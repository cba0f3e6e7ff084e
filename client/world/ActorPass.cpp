#include "client/world/ActorPass.h"

namespace client {

// Not built yet: nothing moves, is marked, labelled or picked up.
void Main_Player_Move(const Actor_Data*, int, double) {}
void Player_Render(engine::Vec2, int, double) {}
void Player_ZhuanJiNpcAni_Display() {}
void g_ClearExpLabel() {}
void collectAward(int) {}

}  // namespace client
