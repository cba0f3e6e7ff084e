#include "client/treasure/TreasureTabs.h"

#include "about_equip_2.pb.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";

}  // namespace

engine::Node* UI_WuXing_Spirituality() { return nullptr; }
void UpdateUI_WuXing_Spirituality() {}
void CloseUI_WuXing_Spirituality() {}

engine::Node* UI_WuXing_Extraction() { return nullptr; }
void UpdateUI_WuXing_Extraction() {}
void CloseUI_WuXing_Extraction() {}
void g_updateExtractionList() {}

engine::Node* UI_WuXing_Shop() { return nullptr; }
void UpdateUI_WuXing_Shop() {}
void CloseUI_WuXing_Shop() {}

engine::Node* UI_WuXing_Sublimation() { return nullptr; }
void UpdateUI_WuXing_Sublimation() {}
void CloseUI_WuXing_Sublimation() {}
void g_SetSunMainId(std::optional<int64_t>) {}
std::optional<int> g_GetSubBagType() { return std::nullopt; }
std::optional<int64_t> g_GetSubMainId() { return std::nullopt; }
void g_SetDeputyId(int64_t id) { engine::logDebug("treasure", "g_SetDeputyId ", id); }
void UpdateUI_WuXing_SubBag() { engine::logDebug("treasure", "UpdateUI_WuXing_SubBag"); }

void CallBack_18_27(const netData::stQueryTrainLX_Ret& reply) {
    engine::logDebug(kTag, "spirit training reply: code ", reply.thecode());
}

void CallBack_18_28(const netData::stTrainLXAttrUpdate& reply) {
    engine::logDebug(kTag, "spirit training results: ", reply.attrs_size(), " entries");
}

void CallBack_18_30(const netData::stQueryConverTLXAttrRet& reply) {
    engine::logDebug(kTag, "spirit training applied: code ", reply.thecode(), " item ",
                     reply.itemid());
}

}  // namespace client
