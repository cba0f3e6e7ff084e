#include "client/clan/ClanScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_JiaZu_Show() {}
void CloseUI_JiaZu_Main() {}
void CloseUI_JiaZu_Info() {}

}  // namespace client
