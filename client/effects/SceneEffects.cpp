#include "client/effects/SceneEffects.h"

namespace client {

void Effect_Static_Render(engine::Vec2, int) {}

void Effect_Static_RemoveAll() {}

}  // namespace client
