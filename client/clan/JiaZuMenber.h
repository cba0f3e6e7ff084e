// The member screen ("帮派界面05"): the clan's members in member order with position, level,
// fight power and online state, the officers' applications view, and by the player's own
// position the quit, impeach and entry-setting controls. Its module keeps the handlers of the
// member list (6-27), the applications (6-8), one member (6-38), the auto-accept (6-123) and
// the entry level (6-14).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stCertSendMemberMsgRet;
class stCertGetApplyPlayerRet;
class stCertSendOneMemberMsgRet;
class stCretClanSetAuto_Ret;
class stCretClanSetEnterLevel;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuMenberModule = "res/UIEditor/Code/JiaZu_Menber";

engine::Node* UI_JiaZu_Menber();
// Asks again for the members and the applications, then redraws in the member view.
void InitUI_JiaZu_Menber();
void UpdateUI_JiaZu_Menber(bool applicationsView);
// The officer layout of a deputy (3) or a leader (4).
void ZuZhang_UI(bool applicationsView, int position);
void CloseUI_JiaZu_Menber();
void SetVisibleUI_JiaZu_Menber(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Menber();
engine::Node* getJiaZuMenberNode();
ListView_ItemFUNs ListView_JiaZu_Menber_Item();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_Menber_Item(int index, bool circular);
void CloseUI_JiaZu_Menber_Item();
void SetDataUI_JiaZu_Menber_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
// Refills row index (from 1) from JiaZu_Data().Menber; false when that row was not made.
bool UpdateUI_JiaZu_Menber_Item(int index);
// "7天" at most, else hours "N时", else "小于1时".
std::string Return_LeftTime(int64_t seconds);

// The auto-accept flag, kept for the run.
bool jiaZuAutoAccept();
// Sends 6-122 for the other state; the flag follows the reply.
void JiaZu_ToggleAutoAccept();

void CallBack_6_27(const netData::stCertSendMemberMsgRet& msg);
void CallBack_6_8(const netData::stCertGetApplyPlayerRet& msg);
void CallBack_6_38(const netData::stCertSendOneMemberMsgRet& msg);
void CallBack_6_123(const netData::stCretClanSetAuto_Ret& msg);
void CallBack_6_14(const netData::stCretClanSetEnterLevel& msg);

void loadJiaZuMenberModule();
void resetJiaZuMenber();

}  // namespace client
