/*
 * Answers city-siege callers with constants: no screen and time 0.
 */
#include "client/duels/WangCheng.h"

namespace client {

engine::Node* UI_WCZB_Main() { return nullptr; }
int64_t Get_NextOpenTime() { return 0; }

}  // namespace client
