#include "client/effects/AmbientSpeech.h"

namespace client {

void startTimerEasterEgg() {}

}  // namespace client
