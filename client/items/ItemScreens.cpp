#include "client/items/ItemScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_BagWnd() {}
void CloseUI_BagInfoJumper3() {}
void CloseUI_BagInfoJumper2() {}

}  // namespace client
