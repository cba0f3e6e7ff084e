#include "client/realm/RealmRegister.h"

namespace client {

// What the dreamland registers with the frame.
void registerDreamland() {}

}  // namespace client
