// The duel and arena screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The duel replay.
void CloseUI_DaoHu_TiaoZhan_Main();
// The ranking duel.
void CloseUI_DaoHu_Mian();
// Ranking duel information.
void CloseUI_DaoHu_Info();
// War-god ranking.
void CloseUI_ZhanShen_Rank();
// Duel points shop.
void CloseUI_DaoHu_JiFen_Shop();
// Duel challenge log.
void CloseUI_DaoHu_TiaoZhanRiZhi();
// Duel title information.
void CloseUI_DaoHu_ChengHao_Info();

}  // namespace client
