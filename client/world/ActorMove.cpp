#include "client/world/ActorMove.h"

namespace client {

void Player_PUSH_PULL_Del(const ActorKey&) {}
void Player_PUSH_Del(const ActorKey&) {}

}  // namespace client
