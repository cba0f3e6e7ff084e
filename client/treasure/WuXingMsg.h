// The treasure messages: the registration at every game-server login, the eight requests and
// the nine replies that keep the slots and the item store in step with the server. Replies
// with a code other than 0 change nothing locally and show base + code; a reply is handled
// whether or not the screen that asked is still open (the refreshes do nothing for a closed
// screen). Wearing is the equipment side's request (EquipManager::sendEquipOnReq).
#pragma once

#include <cstdint>
#include <vector>

#include "client/items/ItemStore.h"
#include "client/treasure/TreasureCalls.h"

namespace netData {
class stQueryPreciousEat_Ret;
class stQueryPreciousEvo_Ret;
class stQueryEvoSkill_Ret;
class stEvoSkillValue;
class stPreciousAdvancedRet;
class stExtractionRet;
class stPreciousUpgradeRet;
class stPreciousSublimeRet;
class stTakeOffPreciousRet;
}  // namespace netData

namespace client {

// System message bases of the replies.
inline constexpr int kPreciousEvoBase = 93000;
inline constexpr int kPreciousAttachBase = 94000;
inline constexpr int kPreciousAdvanceBase = 110000;
inline constexpr int kPreciousExtractBase = 111000;
inline constexpr int kPreciousLevelUpBase = 112000;
inline constexpr int kPreciousSublimeBase = 182000;
inline constexpr int kPreciousTakeOffBase = 183000;

// A new treasure manager (all slots empty, none attached), then the replies bound.
void WuXing_RegisterMsg();

// 18-24: the treasure swallows the treasures of ids, in list order.
void sendMsg_equipPreciousSwallow(int64_t srcItemId, const std::vector<int64_t>& ids);
// 18-11: experience from the role's spirit essence.
void sendMsg_equipSwallowByJingHUn(int64_t srcItemId, uint32_t addExp);
// 18-33: evolution with the materials, in the order given.
void sendMsg_equipPreciousEvo(int64_t srcItemId, const std::vector<int64_t>& materialIds);
// 18-43: advance to the next order.
void sendMsg_equipUpLevStong(int64_t srcItemId);
// 18-9: extraction of the entries.
void sendMsg_equipExtraction(const std::vector<int64_t>& ids);
// 18-49: sublimation; lock types 1 to 3, -1 where an entry is absent.
void sendMsg_equipSublimation(int64_t mainId, const std::vector<int64_t>& materialIds,
                              const std::vector<int>& lockTypes);
// 18-35: attach (1) or detach (0) the slot of an element.
void sendMsg_FuTi(int element, int putOn);

void CallBack_18_25(const netData::stQueryPreciousEat_Ret& reply);
void CallBack_18_34(const netData::stQueryPreciousEvo_Ret& reply);
void CallBack_18_36(const netData::stQueryEvoSkill_Ret& reply);
void CallBack_18_37(const netData::stEvoSkillValue& reply);
void CallBack_18_44(const netData::stPreciousAdvancedRet& reply);
void CallBack_18_10(const netData::stExtractionRet& reply);
void CallBack_18_12(const netData::stPreciousUpgradeRet& reply);
void CallBack_18_50(const netData::stPreciousSublimeRet& reply);
void CallBack_3_72(const netData::stTakeOffPreciousRet& reply);

// Registers the handlers by name and the registrar (the module "src/WuXing/WuXingMsg").
void loadWuXingMsgModule();

}  // namespace client
