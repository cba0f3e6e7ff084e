/*
 * Connects the ranking duel to the client's frame in two stages. registerRankingDuel defines the
 * module and attaches the closes and resets at once, while the message handlers are registered
 * later, when the loader runs the module's function.
 */
#include "client/duels/RankingDuelRegister.h"

#include "about_fight.pb.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelResult.h"
#include "client/duels/DuelShowcase.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"

namespace client {
namespace {

// The ranking duel's handlers, registered by name when the loader reaches its module (the last
// of the duels' slots of step 7); the route table binds them.
constexpr const char* kRankingDuelModule = "res/UIEditor/Code/duels/7-14";

void loadRankingDuelModule() {
    // The name is the only link to the route table, so a misspelt one still compiles but does not
    // match its route.
    registerHandler("CallBack_7_88", CallBack_7_88);
    registerHandler("CallBack_7_75", CallBack_7_75);
    registerHandler("CallBack_7_77", CallBack_7_77);
    registerHandler("CallBack_7_87", CallBack_7_87);
    registerHandler("CallBack_7_84", CallBack_7_84);
    registerHandler("CallBack_7_73", CallBack_7_73);
    registerHandler("CallBack_7_82", CallBack_7_82);
}

}  // namespace

void registerRankingDuel() {
    addModules("duels", [] { defineModule(kRankingDuelModule, loadRankingDuelModule); });
    attachCloseAll("CloseUI_DaoHu_Mian", CloseUI_DaoHu_Mian);
    attachCloseAll("CloseUI_DaoHu_Info", CloseUI_DaoHu_Info);
    attachCloseAll("CloseUI_ZhanShen_Rank", CloseUI_ZhanShen_Rank);
    attachCloseAll("CloseUI_DaoHu_JiFen_Shop", CloseUI_DaoHu_JiFen_Shop);
    attachCloseAll("CloseUI_DaoHu_TiaoZhanRiZhi", CloseUI_DaoHu_TiaoZhanRiZhi);
    attachCloseAll("CloseUI_DaoHu_ChengHao_Info", CloseUI_DaoHu_ChengHao_Info);
    // A new login closes the main screen and the bout's screen, since both show what an earlier
    // session received. The bout's screen is not among the close-all names above.
    onConnection(ConnectionMoment::LoginAccepted, CloseUI_DaoHu_Mian);
    onConnection(ConnectionMoment::LoginAccepted, CloseUI_DaoHu_TiaoZhan_Main);
    addStateReset("daily counts", resetDailyCounts);
    // This also forgets the cached duel log, so the next bout reads the slots from the device.
    addStateReset("ranking duel", resetRankingDuel);
    addStateReset("duel replay", resetDuelReplay);
    addStateReset("duel help and log", resetDuelHelp);
    addStateReset("duel showcase", resetDuelShowcase);
}

}  // namespace client
