// The clan main window ("帮派界面22"): a column of nine tab buttons and the content panel that
// holds the chosen tab's screen. The 6-29 handler opens it on the info tab.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/clan/ClanScreens.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr struct {
    int Info = 1;
    int Member = 2;
    int Shop = 3;
    int GongFa = 4;
    int Boss = 5;
    int House = 6;
    int Build = 7;
    int RiZhi = 8;
    int List = 9;
} JIAZU_CATEGORY;

struct JiaZuTab {
    int id = 0;
    std::string name;
};
// The nine tabs in order; the window rebuilds its copy at every opening.
std::vector<JiaZuTab> jiaZuTabs();

// Null when already open. Sends 6-72 and shows the info tab.
engine::Node* UI_JiaZu_Main();
void InitUI_JiaZu_Main();
// Shows a tab: 1 to 8 into the content panel, 9 pushes the clan list over the window.
void JiaZu_Main_CurDisplay(int id);
void UpdateUI_JiaZu_Main();
void SetVisibleUI_JiaZu_Main(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Main();
// The tab button item "帮派界面23", one clone per tab.
ListView_ItemFUNs ListView_JiaZu_Main_Item();
// The row module's four functions, as the list calls them.
engine::Widget* UI_JiaZu_Main_Item(int index, bool circular);
void CloseUI_JiaZu_Main_Item();
void SetDataUI_JiaZu_Main_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                               std::optional<float> spacing);
bool UpdateUI_JiaZu_Main_Item(int index);
void setFirstOpen(bool flag);
void set_JiaZuIndex(int id);
// The remembered tab (-1 for none) and the open window's root (tests, the boss screens).
int jiaZuIndex();
engine::Node* getJiaZuMainNode();

void resetJiaZuMain();

}  // namespace client
