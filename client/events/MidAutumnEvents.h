// The mid-autumn event family (10): its screen with a tab per open row, the moon-cake and item
// exchanges, the three login days, the spend-score ranking with its award brackets and score
// market, and the card game of twenty levels with its prize window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

// The event screen for a family-10 opening message (28-128); nothing while it is open.
engine::Node* UI_MidAutumnFestival(const netData::stLeftRedDot& msg);
void InitUI_MidAutumnFestival(const netData::stLeftRedDot& msg);
// A family-10 detail (28-130 with thecode 0).
void UpdateUI_MidAutumnFestival(const netData::stQueryDetailOAInfo_RET& detail);
void CloseUI_MidAutumnFestival();
void SetVisibleUI_MidAutumnFestival(bool visible);
std::optional<bool> GetVisibleUI_MidAutumnFestival();

// The moon-cake page ("中秋08") and its replies.
engine::Node* UI_MidAutumnExchangeYB();
void UpdateUI_MidAutumnExchangeYB(int64_t costyb, int64_t costbindyb);
void CloseUI_MidAutumnExchangeYB();
void CallBack_28_242(const netData::stMidExCostMoneyInfo_Ret& msg);
void CallBack_28_252(const netData::stAskMoonCakeByCost_Ret& msg);

// The item exchange rows ("中秋01").
ListView_ItemFUNs ListView_MidAutumnExchangeItem();
engine::Widget* UI_MidAutumnExchangeItem(int index, bool circular);
void CloseUI_MidAutumnExchangeItem();
void SetDataUI_MidAutumnExchangeItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                     std::optional<float> spacing);
bool UpdateUI_MidAutumnExchangeItem(int index);

// The ranking page ("中秋06") with its three sub-tabs.
engine::Node* UI_MidAutumnRank();
void UpdateUI_MidAutumnRankScore();
// The available score of the last 28-244; 0 before one.
int64_t returnMidCurScore();
void CloseUI_MidAutumnRank();
void SetVisibleUI_MidAutumnRank(bool visible);
std::optional<bool> GetVisibleUI_MidAutumnRank();
void CallBack_28_244(const netData::stMidCostScoreInfo_Ret& msg);
void CallBack_28_246(const netData::stBuyMidScoreMarket_Ret& msg);
ListView_ItemFUNs ListView_MidAutumnRankItem();
ListView_ItemFUNs ListView_MidAutumnRankAwardItem();
ListView_ItemFUNs ListView_MidAutumnJifenAwardItem();

// The card game's entry page ("中秋02").
engine::Node* UI_MidAutumnFight();
void UpdateUI_MidAutumnFight();
void CloseUI_MidAutumnFight();
void SetVisibleUI_MidAutumnFight(bool visible);
std::optional<bool> GetVisibleUI_MidAutumnFight();
void CallBack_28_250(const netData::stAskMidCardTrapInfo& msg);

// The card page ("中秋03").
engine::Node* UI_Mid_autumnFestiva_03();
void UpdateUI_Mid_autumnFestiva_03(const netData::stAskMidCardTrapInfo& info);
void CloseUI_Mid_autumnFestiva_03();
void SetVisibleUI_Mid_autumnFestiva_03(bool visible);
std::optional<bool> GetVisibleUI_Mid_autumnFestiva_03();
void UpdateMidcardprice(int64_t level, int64_t flipsDone);
void DelayRunUpdateFunc();
void CallBack_28_248(const netData::stAskMidCardTrap_Ret& msg);

// The prize window ("幻境04").
engine::Node* UI_MidAutumnDefeatAward(int64_t prizeIndex);
void UpdateUI_MidAutumnDefeatAward();
void CloseUI_MidAutumnDefeatAward();
void SetVisibleUI_MidAutumnDefeatAward(bool visible);
std::optional<bool> GetVisibleUI_MidAutumnDefeatAward();

// What the screens hold (tests).
struct MidAutumnView {
    std::optional<int64_t> selectedTab;
    int selectedDay = 0;
    int64_t counter = 0;
    int64_t costyb = 0, costbindyb = 0;
    std::optional<int> subTab;
    std::optional<int64_t> ownRank;
    int64_t totalScore = 0, curScore = 0;
    std::optional<int64_t> level, flipsDone, tappedCard, prizeIndex;
    std::vector<bool> flipped;
};
MidAutumnView midAutumnView();
// The ranking page's and the card page's parts of the view.
void addMidAutumnRankView(MidAutumnView& view);
void addMidAutumnCardView(MidAutumnView& view);

// The modules' loads: the moon-cake page's binds 28-242 and 28-252, the ranking page's 28-244
// and 28-246, the card pages' 28-248 and 28-250.
void loadMidAutumnExchangeModule();
void loadMidAutumnRankModule();
void loadMidAutumnCardModule();
void declareMidAutumnTables();

void resetMidAutumnFestival();
void resetMidAutumnRank();
void resetMidAutumnCards();

}  // namespace client
