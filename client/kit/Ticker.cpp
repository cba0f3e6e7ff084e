#include "client/kit/Ticker.h"

namespace client {

void g_push_msg(int /*type*/, const std::string& /*content*/) {}

}  // namespace client
