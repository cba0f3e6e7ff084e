// The instance hub (layout "副本界面01") beyond what InstanceCalls.h gives the other
// subsystems: its drawing, and the cards of its list (layout "副本界面02").
#pragma once

#include <optional>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kHubLayout = "副本界面01";
inline constexpr const char* kHubCardLayout = "副本界面02";

// The hub's widgets.
inline constexpr int kHubClose = 37301;
inline constexpr int kHubTabs[] = {37302, 37303, 37304, 37305, 37306};
inline constexpr int kHubTabDot1 = 37307, kHubTabDot2 = 37308;
inline constexpr int kHubList = 37309;
inline constexpr int kHubScrollBar = 37310;
inline constexpr int kHubTitle = 37311;

// The card's widgets.
inline constexpr int kCardMain = 37351;
inline constexpr int kCardPlate = 37352;
inline constexpr int kCardTouch = 37353;
inline constexpr int kCardBadge = 37354;
inline constexpr int kCardMark = 37355;
inline constexpr int kCardCounts = 37356;
inline constexpr int kCardCountNormal = 37357, kCardCountHard = 37358;
inline constexpr int kCardLock = 37359;
inline constexpr int kCardLevelLine = 37360, kCardScoreLine = 37361, kCardNeedLine = 37362;
inline constexpr int kCardDrops[] = {37363, 37364, 37365};
// Owner tags of the cards' figures: the frozen standing one and the running one.
inline constexpr int kFigureFrozenOwner = 123;
inline constexpr int kFigureRunOwner = 77777;

void InitUI_Main_FuBen(bool flag = false);
void UpdateUI_Main_FuBen(bool flag = false);
void CleanList_UI_Main_FuBen();
// The hub's current tab (1..5) and the tab drawn last (0: none).
int mainFuBenTab();
int mainFuBenDrawnTab();
engine::Node* getMainFuBenNode();
// A full redraw while open (the status reply).
void redrawMainFuBen();

// The card module of the hub's list.
ListView_ItemFUNs ListView_Sub_FuBen();
engine::Widget* UI_Sub_FuBen(int index, bool circular);
void InitUI_Sub_FuBen(int index);
bool UpdateUI_Sub_FuBen(int index);
void SetDataUI_Sub_FuBen(const ListData& records, std::optional<int> direction,
                         std::optional<int> perItem, std::optional<float> gap);
void CloseUI_Sub_FuBen();
// The list data of a tab's records: page 1, 2, 4 or 5 and its record count.
ListData hubCardRecords(int page, size_t count);
// The card made for a list index, or null.
engine::Widget* subFuBenCard(int index);

// Registers the cards' tap with the guide (the card module's load), the hub's module load.
void loadSubFuBenModule();
void loadMainFuBenModule();
void resetMainFuBen();

}  // namespace client
