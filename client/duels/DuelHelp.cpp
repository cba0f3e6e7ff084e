#include "client/duels/DuelHelp.h"

namespace client {

engine::Node* UI_DaoHu_Info(int64_t) { return nullptr; }
void CloseUI_DaoHu_Info() {}
engine::Node* UI_DaoHu_TiaoZhanRiZhi() { return nullptr; }
void CloseUI_DaoHu_TiaoZhanRiZhi() {}

}  // namespace client
