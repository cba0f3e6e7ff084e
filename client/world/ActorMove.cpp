#include "client/world/ActorMove.h"

namespace client {

void Player_PUSH_PULL(const std::optional<ActorKey>&, const std::optional<ActorKey>&) {}
void Player_PUSH(const std::optional<ActorKey>&, int64_t, int64_t) {}
void Player_PUSH_PULL_Del(const ActorKey&) {}
void Player_PUSH_Del(const ActorKey&) {}

}  // namespace client
