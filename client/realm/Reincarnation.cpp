#include "client/realm/Reincarnation.h"

namespace client {
namespace {

int& reincarnateLevel() {
    static int level = 0;
    return level;
}

}  // namespace

int g_getReincarnateLevel() { return reincarnateLevel(); }

void g_setReincarnateLevel(int level) { reincarnateLevel() = level; }

}  // namespace client
