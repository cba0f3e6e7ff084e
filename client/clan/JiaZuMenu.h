// The member menu ("帮派界面08") that a tap on another member's row opens: view, friend
// request, private talk, and for officers the position dialog ("帮派界面07") and the removal;
// and the impeachment's reply 6-25.
#pragma once

#include <optional>
#include <string>

#include "client/clan/ClanData.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryAccuse_Ret;
}  // namespace netData

namespace client {

// The chosen member becomes record's and 2-168 is sent; null when the menu is already open
// (it then acts for the new member).
engine::Node* UI_JiaZu_Menu(const JiaZu_Menber_Data& record);
void InitUI_JiaZu_Menu();
void BackUI_JiaZu_Menu();
// With a name: that member leaves the list, which is sorted and redrawn; then the menu closes.
void CloseUI_JiaZu_Menu(const std::optional<std::string>& removedName = std::nullopt);
void UpdateUI_JiaZu_Menu();
void SetVisibleUI_JiaZu_Menu(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Menu();
engine::Node* getJiaZuMenuNode();
// The member the menu acts for (tests).
const std::string& jiaZuMenuMember();

engine::Node* UI_JiaZu_Power(const JiaZu_Menber_Data& member);
void UpdateUI_JiaZu_Power();
// applied: the dialog's position is given to its member locally (the change went through).
void CloseUI_JiaZu_Power(bool applied = false);
void SetVisibleUI_JiaZu_Power(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Power();
engine::Node* getJiaZuPowerNode();

void CallBack_6_25(const netData::stQueryAccuse_Ret& msg);

void resetJiaZuMenu();

}  // namespace client
