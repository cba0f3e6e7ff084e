// The chat and friends screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Chat.
void CloseUI_Chat_Main();
// Friends.
void CloseUI_Friends_Main();
// Own position for friends.
void CloseUI_Friends_SelfXY();
// Delete-friend confirmation.
void CloseUI_Delete_Friends_Cfm();
// Remove from the blocked list.
void CloseUI_Remove_UnwelcomList();
// The enemy list.
void CloseUI_OrderList_Army();
// Friend search.
void CloseUI_Friends_Search();
// Add friend.
void CloseUI_Friends_add();
// Friend request.
void CloseUI_Friends_Ask();
// Friends and strangers.
void CloseUI_FriendsAndStranger();
// Friend applications.
void CloseUI_Friends_ApplyWd();

}  // namespace client
