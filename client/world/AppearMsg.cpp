#include "client/world/AppearMsg.h"

namespace client {

int ChangeFaceTosecer(int64_t serverFace) {
    if (serverFace < 0 || serverFace > 7) return 4;
    return static_cast<int>((4 - serverFace + 8) % 8);
}

}  // namespace client
