// The older auto-fight module: its own panel on layout "挂机设置02" (lines, orders, potion
// switches, the auto-sell options by grade and colour, buying, reviving, an instant-HP potion
// list and the start button) and the older forms of the settings functions, which also read
// the auto-sell settings back from 7-20. No loader step requests it; requesting its path binds
// its AutoFight_DataSet and AutoFight_VIPSet over the live ones.
//
// The older engine's rules that differ from the live engine are kept here as functions of
// their own: the leash test of its AutoFight_IsClose, its potion kinds, its pick-up reach and
// its auto-sell step every 10 seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/hud/AutoState.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kOldAutoFightModule = "res/UIEditor/Code/AutoFightSet";
inline constexpr const char* kOldAutoFightLayout = "挂机设置02";

namespace oldaf {
inline constexpr int kHpDown = 13437, kHpUp = 42406, kHpLine = 9904;
inline constexpr int kMpDown = 3851, kMpUp = 38046, kMpLine = 109904;
inline constexpr int kSpeedyDown = 61719, kSpeedyUp = 49809, kSpeedyLine = 209904;
inline constexpr int kHpOrder = 41894, kHpOrderLabel = 53953;
inline constexpr int kMpOrder = 39481, kMpOrderLabel = 6122;
inline constexpr int kCheckBlood = 50649, kCheckMagic = 10929, kCheckSpeedy = 25788;
inline constexpr int kCheckSellGrade = 38266, kCheckSellColour = 3402;
inline constexpr int kCheckBuyDrug = 56170, kCheckRelive = 10463, kVipLabel = 23396;
inline constexpr int kGradeList = 22237, kGradeLabel = 309904;
inline constexpr int kColourList = 6031, kColourLabel = 409904;
inline constexpr int kPotionList = 24317, kPotionLabel = 509904;
inline constexpr int kStart = 60665, kStartLabel = 21666, kStopLabel = 33060;
// Entries of an open grade, colour or potion list are tagged from here (1, 2, ... added).
inline constexpr int kEntryTagBase = 4400;
}  // namespace oldaf

// The module's load: its forms bound over the live settings functions.
void loadOldAutoFightModule();
bool oldAutoFightModuleLoaded();

// The older panel; null while it is open.
engine::Node* UI_AutoFightSet();
void InitUI_AutoFightSet();
void UpdateUI_AutoFightSet();
void CloseUI_AutoFightSet();
void SetVisibleUI_AutoFightSet(bool visible);
std::optional<bool> GetVisibleUI_AutoFightSet();

// Which list of the panel is open (none when empty), and a tap on its entry (from 1).
enum class OldAutoFightList { None, Grade, Colour, Potion };
OldAutoFightList oldAutoFightListOpen();
void chooseOldAutoFightEntry(int entry);
void closeOldAutoFightList();

// A list of entries stacked upwards from the label's place, over a clear catcher that calls
// close; a tap on entry n (from 1, tagged kEntryTagBase + n) calls choose(n). Its holder,
// added to root; null when root or label is missing.
engine::Ref<engine::Node> openEntryList(engine::Node* root, engine::Node* label,
                                        const std::vector<std::string>& names,
                                        const std::vector<engine::Color3B>& colours,
                                        std::function<void(int)> choose,
                                        std::function<void()> close);

// The older settings functions.
void AutoFight_DataSet_Old(const netData::stAutoKillMonster& msg);
AutoFightRecord AutoFight_DataGet_Old();
void AutoFight_VIPSet_Old();

// The grade label ("3阶") and the colour names ("白色" ... "橙色") of the auto-sell levels.
std::string oldSellGradeText(int level);
std::string oldSellColourText(int level);

// Its AutoFight_IsClose test: a running auto-fight stops when mapId is not the current map or
// the cell lies outside the leash rectangle (the visible size around centre).
bool oldAutoFightLeashBreaks(int mapId, int x, int y, int currentMap, engine::Vec2 centre,
                             engine::Size visible);
// Its pick-up reach: no lower bound and no margin.
bool oldDropInReach(int x, int y, engine::Vec2 centre, engine::Size visible);

// Its potion kinds over a mydb_Medicine_tbl row's nRecoType and nAttrType.
bool oldIsHpPotion(int64_t recoType, int64_t attrType);
bool oldIsMpPotion(int64_t recoType, int64_t attrType);
bool oldIsInstantPotion(int64_t recoType, int64_t attrType);
// The instant-HP potions its list offers.
std::vector<int64_t> oldInstantPotionChoices();

// Its auto-sell step: while either sell option is on, a countdown of 10 s runs down by the
// elapsed time; at its end every carried wearable passing the options that are on is offered
// for sale. The items it would offer now, and the step itself (the countdown's start: 10).
std::vector<int64_t> oldAutoSellItems();
void oldAutoSellTick(double elapsed);
double oldAutoSellCountdown();

// Module, panel and countdown back to the start of a run.
void resetOldAutoFight();

}  // namespace client
