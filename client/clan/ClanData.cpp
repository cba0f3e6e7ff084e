#include "client/clan/ClanData.h"

namespace client {

JiaZuData& Player_JiaZu_Data() {
    static JiaZuData data;
    return data;
}

void resetJiaZuData() { Player_JiaZu_Data() = {}; }

}  // namespace client
