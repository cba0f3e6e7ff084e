#include "client/social/FriendsSelfXY.h"

namespace client {

void CloseUI_Friends_SelfXY() {}

}  // namespace client
