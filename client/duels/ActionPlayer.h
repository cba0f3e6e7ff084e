// The standing role-part model that the duel showcase and the multiplayer rooms put into a
// widget, and the wing rule and shader modes that the duel replay shares with it.
#pragma once

#include <optional>
#include <string>

#include "client/duels/DuelCalls.h"
#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// The animation suffix of an action index (1 "_die" ... 7 "_stand"); empty for another index.
std::string roleActionSuffix(int actionIndex);

// The wing halves of a wing code: a code of 10 or less has none; otherwise t is its tens digit,
// both halves take shader mode t + 5 (0 when t is 0), and with base the code without its tens
// digit, sex 0 gives base and base + 1000, any other sex base - 1000 and base.
struct WingHalves {
    int64_t first = 0, second = 0;
    int firstShader = 0, secondShader = 0;
};
WingHalves CalculateWinId(int64_t sex, int64_t wingCode);
// A layer's shader mode: 0 the plain look, 1 to 5 the pulsing outline of that colour, 6 to 10
// of colour mode - 5, others leave the look as it is.
void applyDuelShader(engine::Node* node, int mode);

}  // namespace client
