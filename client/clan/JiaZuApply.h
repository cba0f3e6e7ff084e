// The rows and the dialog of joining a clan: the clan-list row ("帮派界面02") with its apply
// button, the application row ("帮派界面17") with accept and refuse, and the leader's
// entry-level dialog ("帮派界面19").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

// One clan of the clan list, flattened from one 6-5 entry and its clan record (texts in
// UTF-8).
struct JiaZu_List_Data {
    int m_nRanking = 0;
    std::string m_szNotice;
    int nID = 0;
    int btClanFlag = 0;
    std::string szName;
    std::string szMasterName;
    int64_t dwMasterLevel = 0;
    int btMasterOnline = 0;
    int nLevel = 0;
    int nNowCount = 0, nMaxCount = 0;
    std::string szCreateTime;
    int AutoAgreeType = 0;
    int64_t ClanCurrentContribution = 0, ClanTotalContribution = 0, ClanCurrentGold = 0;
    std::string szSecondMasterName;
    int64_t dwSecMasterLevel = 0;
    int btSecMasterOnline = 0;
    int nClanGlory = 0;
    int nMasterRealm = 0, nSecMasterRealm = 0;
    int nEnterLevel = 0;
};

// The clan-list row, filled with JiaZu_List_Data records.
ListView_ItemFUNs ListView_JiaZu_Add_List();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_Add_List(int index, bool circular);
void CloseUI_JiaZu_Add_List();
void SetDataUI_JiaZu_Add_List(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing);
bool UpdateUI_JiaZu_Add_List(int index);
// The looping royal-city animation (tag 1) at (width / 2 - dx, height - dy) of the node; nothing
// when the node already has a child of tag 1.
void Add_WC_Ani(engine::Node* node, float dx = 0, float dy = 0);
// The characters of a UTF-8 text: a byte 0x00..0x7F or 0xC2..0xF4 starts one.
int clanNoticeChars(const std::string& text);
// The application row, filled with JiaZu_Apply_Data records.
ListView_ItemFUNs ListView_JiaZu_Apply_Items();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_Apply_Items(int index, bool circular);
void CloseUI_JiaZu_Apply_Items();
void SetDataUI_JiaZu_Apply_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing);
bool UpdateUI_JiaZu_Apply_Items(int index);

engine::Node* UI_JiaZu_Add_Limit();
void UpdateUI_JiaZu_Add_Limit();
void CloseUI_JiaZu_Add_Limit();
void SetVisibleUI_JiaZu_Add_Limit(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Add_Limit();

}  // namespace client
