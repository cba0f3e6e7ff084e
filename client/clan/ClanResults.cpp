/*
 * Turns two clan messages into screen work. 6-1 carries a result kind, which picks the screens to
 * close or refresh and usually also the system message to show; 6-18 names a removed member and
 * closes either every clan screen or just that member's menu. Both handlers are reached by name
 * once loadJiaZuModule has registered them.
 */
#include "client/clan/ClanResults.h"

#include "about_clan_1.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"

namespace client {
namespace {

// The result kinds with screen work of their own.
constexpr int kCreated = 1, kPositionChanged = 26, kMembersChanged = 33, kLeft = 34, kDissolved = 35,
              kWithName = 37;

}  // namespace

void closeEveryClanScreen() {
    CloseUI_JiaZu_Main();
    CloseUI_JiaZu_Menber();
    CloseUI_JiaZu_Power();
    CloseUI_JiaZu_Menu();
    CloseUI_JiaZu_RiZhi();
    CloseUI_JiaZu_LevelUp();
    CloseUI_JiaZu_Info_Glory();
    CloseUI_JiaZu_Info_Power();
    CloseUI_JiaZu_Info_JunXian();
}

void CallBack_6_1(const netData::stCertClanRet& msg) {
    const int kind = msg.bttype();
    // The kind is the code added to the base, so kind 37 stands for message 50037. The result may
    // be empty, which withName checks before it reads the id.
    const std::optional<int> id = sysMsgIdOfCode(kClanResultBase, kind);
    const auto withName = [&] {
        if (id) clanPushFilled(*id, {Return_UTF8(msg.szstr())});
    };
    switch (kind) {
        case kCreated:
            CloseUI_JiaZu_Create();
            CloseUI_JiaZu_Show();
            // A new clan has no data on the client yet, so 6-28 asks for it; the main window opens
            // on the answer.
            send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
            return;
        case kLeft:
        // These two kinds push no system message here.
        case kDissolved: closeEveryClanScreen(); return;
        case kPositionChanged:
            CloseUI_JiaZu_Power(true);
            pushMsg(id);
            return;
        case kMembersChanged:
            InitUI_JiaZu_Menber();
            UpdateUI_JiaZu_Menber(false);
            CloseUI_JiaZu_Power();
            withName();
            return;
        case kWithName: withName(); return;
        default: pushMsg(id); return;
    }
}

void CallBack_6_18(const netData::stCertClanDelMember& msg) {
    const std::string name = Return_UTF8_Name(msg.szclanmmembername());
    const Actor_Data* role = Player_GetPlayers();
    // Without a main role the comparison is skipped and the removal is treated as another
    // member's.
    if (role && role->Name == name) {
        closeEveryClanScreen();
        return;
    }
    CloseUI_JiaZu_Menu(name);
}

void loadJiaZuModule() {
    registerHandler("CallBack_6_1", CallBack_6_1);
    registerHandler("CallBack_6_18", CallBack_6_18);
}

}  // namespace client
