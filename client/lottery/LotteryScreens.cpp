#include "client/lottery/LotteryScreens.h"

#include "engine/core/Log.h"

namespace client {
namespace {
int64_t g_zillionaireLevel = 1;
}  // namespace
int64_t getZillionaireLevel() { return g_zillionaireLevel; }
void setZillionaireLevel(int64_t level) { g_zillionaireLevel = level; }
void SendMsg_27_1() { engine::logDebug("lottery", "SendMsg_27_1"); }
engine::Node* UI_Activity_Zillionaire() {
    engine::logDebug("lottery", "UI_Activity_Zillionaire");
    return nullptr;
}
void CloseUI_Activity_Zillionaire() {}

}  // namespace client
