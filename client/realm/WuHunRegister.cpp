#include "client/realm/RealmRegister.h"

namespace client {

// What the martial soul registers with the frame.
void registerMartialSoul() {}

}  // namespace client
