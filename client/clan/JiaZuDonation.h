// The donation screen ("帮派界面15"): what one gold or yuanbao donation costs and brings at the
// clan's level, today's contribution and activity, and today's allowances left. The server
// decides every donation; the screen sends 6-55 and shows 6-56.
#pragma once

#include <optional>

#include "client/clan/ClanData.h"
#include "engine/node/Node.h"

namespace netData {
class stClanGiveItem_Ret;
}  // namespace netData

namespace client {

inline constexpr const char* kClanLevelTable = "mydb_Config_Clan_UpLevel";

// The record argument is not read: the screen draws from Player_JiaZu_Data each time.
engine::Node* UI_JiaZu_Info_JunXian(const JiaZuData& record);
void InitUI_JiaZu_Info_JunXian();
void UpdateUI_JiaZu_Info_JunXian();
// The open donation screen's redraw, once at the next frame however many messages ask.
void markJiaZuDonationChanged();
void CloseUI_JiaZu_Info_JunXian();
void SetVisibleUI_JiaZu_Info_JunXian(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Info_JunXian();
// The root while open, else null.
engine::Node* getJuanXianMainNode();

void CallBack_6_56(const netData::stClanGiveItem_Ret& msg);

inline constexpr const char* kJiaZuDonationModule = "res/UIEditor/Code/JiaZu_Info_JunXian";
// Registers CallBack_6_56.
void loadJiaZuDonationModule();

}  // namespace client
