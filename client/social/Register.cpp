/*
 * Connects the chat, friends, mail and consignment code to the rest of the client by handing over
 * functions rather than opening or resetting anything itself. The message handlers are registered
 * through one module loader, while window closers and state resets are each given under a name.
 * The hooks serve callers outside the social code: the tracker, world messages, value changes and
 * NPC clicks reach it through function slots filled here.
 */
#include "client/social/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/social/Announcements.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatSetting.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "client/social/FriendsApply.h"
#include "client/social/FriendsAsk.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSelfXY.h"
#include "client/social/MailMain.h"
#include "client/social/RoleMenu.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/SocialCalls.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// The chat module: its handlers by name and the banned-word list; the market's handlers by
// name and its registrar.
void loadChat() {
    // The friend search, friend requests, relations and mailbox load with the chat module too;
    // registerSocial defines no module of their own for them.
    loadChatMainModule();
    loadAnnouncements();
    loadFilterChat();
    loadConsignBuyModule();
    loadConsignSellModule();
    loadConsignListModule();
    loadFriendsSearchModule();
    loadFriendsApplyModule();
    loadRelationsModule();
    loadMailModule();
}

}  // namespace

void registerSocial() {
    // loadChat is passed on here, not called. None of the lambdas in this function captures
    // anything, so they can be kept and run after it has returned.
    addModules("social", [] { defineModule(kChatMainModule, loadChat); });
    // Each closer is attached under its function's own name.
    attachCloseAll("CloseUI_Chat_Main", CloseUI_Chat_Main);
    attachCloseAll("CloseUI_Friends_Ask", CloseUI_Friends_Ask);
    attachCloseAll("CloseUI_Friends_Main", CloseUI_Friends_Main);
    attachCloseAll("CloseUI_Friends_SelfXY", CloseUI_Friends_SelfXY);
    attachCloseAll("CloseUI_Delete_Friends_Cfm", CloseUI_Delete_Friends_Cfm);
    attachCloseAll("CloseUI_Remove_UnwelcomList", CloseUI_Remove_UnwelcomList);
    attachCloseAll("CloseUI_OrderList_Army", CloseUI_OrderList_Army);
    attachCloseAll("CloseUI_FriendsAndStranger", CloseUI_FriendsAndStranger);
    // The tracker's mail button opens the mailbox.
    missionListScreens().mail = [] { PushUI(UI_Mail_Main()); };
    attachCloseAll("CloseUI_Friends_Search", CloseUI_Friends_Search);
    attachCloseAll("CloseUI_Friends_ApplyWd", CloseUI_Friends_ApplyWd);
    addStateReset("chat list", resetChatFiling);
    // The window, its settings and its pickers are reset together under one name, in this order.
    addStateReset("chat window", [] {
        resetChatMain();
        resetChatSetting();
        resetChatPickers();
    });
    addStateReset("friends confirmation", resetFriendsAsk);
    addStateReset("relation lists", resetRelations);
    addStateReset("viewed players", resetRoleDetails);
    addStateReset("mailbox", resetMail);
    addStateReset("friends window", [] {
        resetFriendsMain();
        // The signature editor keeps its texts in its own static state, so resetting the friends
        // window alone would leave them behind.
        resetFriendsSelfXY();
    });
    addStateReset("friend search and requests", [] {
        resetFriendsSearch();
        resetFriendsApply();
    });
    addStateReset("consignment market", [] {
        resetConsignList();
        resetConsignSell();
        resetConsignBuy();
    });
    // The world's message reset clears the social calls.
    worldResetHooks().socialCalls = resetSocialCalls;
    // A yuanbao value refreshes the consignment's yuanbao.
    valueHooks().consignmentYuanbao = UpdateUI_ConsignBuy_YB;
    // A notice's chat line is a system line.
    worldMessageHooks().systemChatLine = [](int64_t type, const std::string& name,
                                            const std::string& text, int64_t sentAt) {
        // Fields not set here stay as a new Chat_Msg_Data has them.
        Chat_Msg_Data line;
        line.Type = type;
        line.szName = name;
        line.szChatMsg = text;
        line.dwSendTime = sentAt;
        add_new_msg_Sys_p(line);
    };
    // The statue NPC shows the viewed player.
    npcClickHooks().knownRole = [](const std::string& name) {
        // Only a yes or no goes out; the role data itself is not handed over.
        return Get_RoleData_byName(name) != nullptr;
    };
    npcClickHooks().roleDetail = Check_Role_Detail;
}

}  // namespace client
