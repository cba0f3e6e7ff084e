// The registration of the field bosses, the boss rooms, the wasteland and the war-god tower,
// called from registerInstances().
#pragma once

namespace client {

void registerBossChallenges();

}  // namespace client
