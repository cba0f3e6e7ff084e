#include "client/duels/DuelScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_DaoHu_TiaoZhan_Main() {}
void CloseUI_DaoHu_Mian() {}
void CloseUI_DaoHu_Info() {}
void CloseUI_ZhanShen_Rank() {}
void CloseUI_DaoHu_JiFen_Shop() {}
void CloseUI_DaoHu_TiaoZhanRiZhi() {}
void CloseUI_DaoHu_ChengHao_Info() {}

}  // namespace client
