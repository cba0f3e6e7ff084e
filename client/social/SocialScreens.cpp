#include "client/social/SocialScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_Chat_Main() {}
void CloseUI_Friends_Main() {}
void CloseUI_Friends_SelfXY() {}
void CloseUI_Delete_Friends_Cfm() {}
void CloseUI_Remove_UnwelcomList() {}
void CloseUI_OrderList_Army() {}
void CloseUI_Friends_Search() {}
void CloseUI_Friends_add() {}
void CloseUI_Friends_Ask() {}
void CloseUI_FriendsAndStranger() {}
void CloseUI_Friends_ApplyWd() {}

}  // namespace client
