#include "client/duels/DuelShowcase.h"

namespace client {

engine::Node* UI_ZhanShen_Rank() { return nullptr; }
void CloseUI_ZhanShen_Rank() {}

}  // namespace client
