#include "client/realm/RealmRegister.h"

namespace client {

// What the realm levels registers with the frame.
void registerRealmLevels() {}

}  // namespace client
