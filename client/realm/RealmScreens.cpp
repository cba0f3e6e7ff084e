#include "client/realm/RealmScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_TianFu() {}
void CloseUI_GoToJingJie() {}
void CloseUI_Rebuild_TianFu() {}
void CloseUI_Mian_JingJie() {}

}  // namespace client
