// Intensify: the intensify view of the hub's equipment tab for the selected slot's item, its
// two buttons (one level, one click), the reply 20-37 and the fight value of the worn
// equipment. The server performs the intensify; the client checks the gold it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace netData {
class stIntensifyEquipRet;
}  // namespace netData

namespace client {

struct Item_Data;

// Widgets of the hub's intensify panel.
inline constexpr int kIntenPictureTag = 41701, kIntenNameTag = 41702, kIntenGradeTag = 41703,
                     kIntenLevelCaptionTag = 41704, kIntenLevelTag = 41705,
                     kIntenLevelStepTag = 41706, kIntenAttrCaptionTag = 41707,
                     kIntenAttrTag = 41708, kIntenAttrStepTag = 41709, kIntenGoldTag = 41710,
                     kIntenOneKeyCostTag = 41711, kIntenReadyTag = 41712,
                     kIntenOneKeyReadyTag = 41713, kIntenFirstViewTag = 41714;
// The item icon in the picture frame, and the success animation over it.
inline constexpr int kIntenIconTag = 1, kIntenSuccessTag = 2;

inline constexpr int kIntensifyRefusedBase = 45000;
inline constexpr int kIntensifyNoGoldMsg = 45004;

// The intensify view for an item whose level has a next row.
void showIntensifyView(const Item_Data& item);
// The two buttons.
void pressIntensify();
void pressOneKeyIntensify();
// 20-37.
void CallBack_20_37(const netData::stIntensifyEquipRet& ret);
// The worn equipment's fight value, rounded up.
int64_t g_GetEquipFightValue();
// The grade picture of an order (the order-1 picture for an order below 1, with a log line).
std::string intensifyGradeImage(int64_t order);

}  // namespace client
