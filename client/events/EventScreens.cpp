#include "client/events/EventScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_Operating_Activity() {}
void CloseUI_OpenService_Activity() {}

}  // namespace client
