// The leaderboard window "至尊榜01": one ranking of nine at a time, chosen by tabs, with the
// rows of the ranking store, the main role's own rank and value in it, a refresh button that
// works 10 s after opening and a go-to button that leaves for the feature where the ranking is
// earned. Full-screen. UI_RankMain and the rest of its calls are declared in RankScreens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "client/ranks/RankScreens.h"
#include "engine/node/Node.h"

namespace client {

struct Actor_Attribute;

inline constexpr const char* kRankMainLayout = "至尊榜01";
inline constexpr const char* kRankImages = "res/UIEditor/zerarurezudare/paihang/";
inline constexpr const char* kRankTabImage = "res/UIEditor/zerarurezudare/task/TS_07.png";
inline constexpr const char* kRankTabSelectedImage = "res/UIEditor/zerarurezudare/daohu/hu_28.png";
inline constexpr const char* kRankMedal2 = "res/UIEditor/zerarurezudare/paihang/nph_01_2.png";
inline constexpr const char* kRankMedal3 = "res/UIEditor/zerarurezudare/paihang/nph_01_3.png";
inline constexpr const char* kRankFemalePortrait = "res/UIEditor/zerarurezudare/paihang/nph_04_06.png";
inline constexpr const char* kRankRefreshTimer = "排行榜刷新cd";
inline constexpr int kRankRefreshSeconds = 10;
inline constexpr int kRankFunction = 24;
inline constexpr int kRankDefaultType = 9;

// Widgets of "至尊榜01": the nine tabs in the order of rankTabs(), then the close, refresh and
// go-to buttons, the refresh button's caption and countdown, the header and the list.
inline constexpr int kRMFirstTab = 2;
inline constexpr int kRMClose = 11, kRMRefresh = 12, kRMGoTo = 13, kRMRefreshCaption = 14, kRMCountdown = 15,
                     kRMVip = 16, kRMPortrait = 17, kRMName = 18, kRMOwnLine = 19, kRMOwnRank = 20, kRMMedal = 21,
                     kRMNotRanked = 22, kRMList = 23;

// One tab: its ranking type, the own-value line's label, the go-to button's image (under
// kRankImages), the main role's own value in it and where the go-to button leaves for.
struct RankTab {
    int type = 0;
    const char* label = "";
    const char* goToImage = "";
    std::function<std::string()> ownValue;
    std::function<void()> goTo;
};
// The nine tabs, in the window's order.
const std::vector<RankTab>& rankTabs();
// The tab of a type, or null.
const RankTab* findRankTab(int type);

// The font tag every rich text of the leaderboard starts with, in the colour string given.
std::string rankFont(std::string_view colour);
// The own-value line of a type as the window writes it ("" outside the tabs).
std::string rankOwnLine(int type);
// "挑战用时：" + floor + "层(" + the time in red + " )", the tower line of the window and rows.
std::string rankTowerLine(int64_t floor, int64_t seconds);

// A value of the main role's attributes, 0 without the role.
int64_t rankOwnAttribute(int64_t Actor_Attribute::*field);
// The tabs of a leaderboard window in the order of rankTabs() from firstTab on: the selected
// image on the type's tab, the plain one on the others.
void showRankTabs(ScreenSlot& slot, int firstTab, int type);
// The refresh lock of a leaderboard window on its slot: the refresh button and its caption
// greyed and the button untouchable, the number hidden, then a 1 s timer that ends once the
// slot closed and otherwise lowers left: at 0 or below the number hides and the button works
// again, above 0 the number shows it. left outlives the slot's openings.
void startRankRefreshCountdown(ScreenSlot& slot, int64_t& left, int button, int caption, int number);

// The open window (tests, the pictures and the benchmarks).
engine::Node* rankMainRoot();
int rankMainCountdown();
void resetRankMain();

}  // namespace client
