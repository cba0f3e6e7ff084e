// The treasure growth tabs of the main screen (swallow, spirituality, evolution, extraction,
// shop, sublimation) and the spirit-training replies, as the main screen and the treasure
// replies reach them.
// Least form: the tab screens are not built yet: each constructor opens nothing, its refresh
// and close do nothing, and the spirit-training replies only read their bodies and log.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stQueryTrainLX_Ret;
class stTrainLXAttrUpdate;
class stQueryConverTLXAttrRet;
}  // namespace netData

namespace client {

engine::Node* UI_WuXing_Swallow();
void UpdateUI_WuXing_Swallow();
void CloseUI_WuXing_Swallow();
void UpdateUI_WuXing_Swallow_Item();
void UpdateUI_WuXing_Swallow_UP();

engine::Node* UI_WuXing_Spirituality();
void UpdateUI_WuXing_Spirituality();
void CloseUI_WuXing_Spirituality();

engine::Node* UI_WuXing_Evolution();
void UpdateUI_WuXing_Evolution();
void CloseUI_WuXing_Evolution();

engine::Node* UI_WuXing_Extraction();
void UpdateUI_WuXing_Extraction();
void CloseUI_WuXing_Extraction();
void g_updateExtractionList();

engine::Node* UI_WuXing_Shop();
void UpdateUI_WuXing_Shop();
void CloseUI_WuXing_Shop();

engine::Node* UI_WuXing_Sublimation();
void UpdateUI_WuXing_Sublimation();
void CloseUI_WuXing_Sublimation();
// The sublimation screen's chosen treasure; nothing clears it.
void g_SetSunMainId(std::optional<int64_t> id);
// The sublimation screen's quick bag as the equipment tip reaches it: its mode (1 choosing the
// main treasure, 2 the materials; nothing while closed), the main treasure chosen, a material
// chosen, and its refresh.
// Least form: the quick bag is not built: it is always closed, the choices are only logged.
std::optional<int> g_GetSubBagType();
std::optional<int64_t> g_GetSubMainId();
void g_SetDeputyId(int64_t id);
void UpdateUI_WuXing_SubBag();

// Spirit training: 18-27, 18-28 (bound by the login) and 18-30.
void CallBack_18_27(const netData::stQueryTrainLX_Ret& reply);
void CallBack_18_28(const netData::stTrainLXAttrUpdate& reply);
void CallBack_18_30(const netData::stQueryConverTLXAttrRet& reply);

}  // namespace client
