// The two treasure maps (slot 1 the ordinary map 16000061, slot 2 the advanced 16000062): the
// spot each names once used, the treasure-map screen "寻宝01" that uses, walks or flies to it,
// and the reward popup "寻宝03" of the items a dig found (28-132).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stSendTreasureInfo;
class stSendTreasureItems;
}  // namespace netData

namespace client {

inline constexpr int64_t kOrdinaryMap = 16000061, kAdvancedMap = 16000062;
inline constexpr int kNoMapItemMsg = 380131;

struct WaBao_Slot {
    int64_t MapId = 0;
    int64_t nx = 0;
    int64_t ny = 0;
    int state = 0;  // 0 idle, 1 spot known
};
const std::array<WaBao_Slot, 2>& getWaBao();
// Another slot than 1 or 2 is logged and left alone.
void setWaBaoState(int slot, int state);
// The template of the map chosen last; 0 before any.
int64_t getSelectTreasureID();
// The slot of a map template (1 or 2), or nothing.
std::optional<int> treasureSlotOf(int64_t templateId);
// The bag item of each template found when the screen last opened.
extern std::optional<int64_t> Last_Item64IdNumPuTong;
extern std::optional<int64_t> Last_Item64IdNumGaoJi;

// The treasure-map screen's opener UI_FindTreasure and treasureMapBusy are in ActivityCalls.h.
// The treasure-map screen's root, null while it is closed.
engine::Node* getFindTreasureNode();
// The dig screen's root (layout "寻宝02"), null while no dig screen shows.
engine::Node* getBeginWaBaoNode();
void CloseUI_FindTreasure();

engine::Node* UI_UI_Treasure_Reward(const std::string& itemsText);
void CloseUI_UI_Treasure_Reward();
std::optional<bool> GetVisibleUI_UI_Treasure_Reward();

void CallBack_28_32(const netData::stSendTreasureInfo& msg);
void CallBack_28_132(const netData::stSendTreasureItems& msg);

void resetTreasureMap();
void registerTreasureMapHandlers();

}  // namespace client
