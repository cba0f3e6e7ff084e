// What the clan warehouse opens for the allocation of its goods: the applicant list of one
// good ("帮派界面29") with the leader's allocation controls, the distribution list of an
// allocated good ("帮派界面28"), the row both use ("帮派界面30"), the allocation request 6-71
// with its reply, and the two-button tips dialog ("家族Boss06"). The warehouse rows
// (JiaZuHouse.h) open them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "about_clan_3.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

using JiaZuApplyRows = std::vector<netData::stClanBossApplyInfo>;

// The kinds nType: "未分配", "族长分配", "随机分配", "未获取"; empty outside 0..3.
std::string jiaZuAllocKindText(int kind);

// The rows given are not drawn: the list fills at UpdateUI_JiaZu_ApplyList.
engine::Node* UI_JiaZu_ApplyList(const JiaZuApplyRows& rows);
void UpdateUI_JiaZu_ApplyList(const JiaZuApplyRows& rows, int itemsLeft);
void CloseUI_JiaZu_ApplyList();
void SetVisibleUI_JiaZu_ApplyList(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_ApplyList();
int g_getJiaZuItemLeftNum();

engine::Node* UI_JiaZu_DisList(const JiaZuApplyRows& rows);
void UpdateUI_JiaZu_DisList(const JiaZuApplyRows& rows, int itemsLeft);
void CloseUI_JiaZu_DisList();
std::optional<bool> GetVisibleUI_JiaZu_DisList();

ListView_ItemFUNs ListView_JiaZu_Application_Items();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_Application_Items(int index, bool circular);
void CloseUI_JiaZu_Application_Items();
void SetDataUI_JiaZu_Application_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                       std::optional<float> spacing);
bool UpdateUI_JiaZu_Application_Items(int index);
// 6-71: the name through Return_ASC, " " when absent.
void g_sendMsgDisJiaZuItem(int64_t bagId, const std::optional<std::string>& name, bool oneKey);
void CallBack_6_71(const netData::stQueryAllocCBItem& msg);

inline constexpr const char* kJiaZuApplyListModule = "res/UIEditor/Code/JiaZu_ApplyList";
// Registers CallBack_6_71.
void loadJiaZuApplyListModule();

// Null while open (the open dialog keeps its text and function).
engine::Node* UI_JiaZu_ApplyTips(const std::string& text, std::function<void()> onOk);
void CloseUI_JiaZu_ApplyTips();
void UpdateUI_JiaZu_ApplyTips();
void SetVisibleUI_JiaZu_ApplyTips(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_ApplyTips();

void resetJiaZuHouseLists();

}  // namespace client
