// Summoning the clan boss: the selection ("家族Boss10", two cards "家族Boss11" a page) with the
// client-side summon test, the attribute panel ("家族Boss12", lines "家族Boss13"), the summon
// confirmation ("家族Boss02"), the summon reply, and the summoned notice with its invitation
// ("家族Boss03"). All four screens are pushed over the clan main window and outlive it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace netData {
class stClanBossCallRet;
class stClanTipCallBoss;
}  // namespace netData

namespace client {

engine::Node* UI_JiaZu_SelBoss();
void InitUI_JiaZu_SelBoss();
// Shows the page whose left card is the boss at the position (no entry there: 1).
void UpdateUI_JiaZu_SelBoss(int position);
void CloseUI_JiaZu_SelBoss();
void SetVisibleUI_JiaZu_SelBoss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_SelBoss();
// The shown page's position and the two cards (left 0, right 1) while open (tests).
int jiaZuSelBossPage();
engine::Node* jiaZuSelBossCard(int side);
engine::Node* getJiaZuSelBossNode();
// The summon test for the boss at the position of the list: 151009, 151006, 151005 or the
// confirmation.
void jiaZuSummonTest(int position, const std::vector<int64_t>& bosses);

engine::Node* UI_JiaZu_AttShow_Boss(int64_t monsterId);
void InitUI_JiaZu_AttShow_Boss(int64_t monsterId);
void UpdateUI_JiaZu_AttShow_Boss();
void CloseUI_JiaZu_AttShow_Boss();
void SetVisibleUI_JiaZu_AttShow_Boss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_AttShow_Boss();
engine::Node* getJiaZuAttShowBossNode();
// The nine attribute lines of a monster, as the panel lists them.
std::vector<std::string> jiaZuBossAttributeLines(int64_t monsterId);

ListView_ItemFUNs ListView_JiaZu_AttShow_ItemBoss();
engine::Widget* UI_JiaZu_AttShow_ItemBoss(int index, bool circular);
void CloseUI_JiaZu_AttShow_ItemBoss();
void SetDataUI_JiaZu_AttShow_ItemBoss(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                      std::optional<float> spacing);
bool UpdateUI_JiaZu_AttShow_ItemBoss(int index);

engine::Node* UI_JiaZu_ZhaoHuanBoss(int position, const std::vector<int64_t>& bosses);
void InitUI_JiaZu_ZhaoHuanBoss();
void UpdateUI_JiaZu_ZhaoHuanBoss();
void CloseUI_JiaZu_ZhaoHuanBoss();
void SetVisibleUI_JiaZu_ZhaoHuanBoss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_ZhaoHuanBoss();
engine::Node* getJiaZuZhaoHuanBossNode();

engine::Node* UI_JiaZu_TellBoss(int power, int64_t monsterId);
void InitUI_JiaZu_TellBoss();
void UpdateUI_JiaZu_TellBoss();
void CloseUI_JiaZu_TellBoss();
void SetVisibleUI_JiaZu_TellBoss(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_TellBoss();
engine::Node* getJiaZuTellBossNode();
// The summoner's position name of the invitation: 2, 3 and 4 by name, else "神秘成员".
std::string jiaZuSummonerName(int power);

void CallBack_6_58(const netData::stClanBossCallRet& msg);
void CallBack_6_59(const netData::stClanTipCallBoss& msg);

inline constexpr const char* kJiaZuSelBossModule = "res/UIEditor/Code/JiaZu_SelBoss";
// Registers CallBack_6_58 and CallBack_6_59.
void loadJiaZuSelBossModule();

void resetJiaZuSelBoss();

}  // namespace client
