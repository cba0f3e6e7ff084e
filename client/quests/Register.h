// The quests' registration (called from client/app/): how their state is reset.
#pragma once

namespace client {

void registerQuests();

}  // namespace client
