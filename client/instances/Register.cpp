#include "client/instances/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/instances/DaoJiShi.h"
#include "client/instances/GoldInstance.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/FullScreen.h"

namespace client {

void registerInstances() {
    attachCloseAll("CloseUI_ChallengeBoss", CloseUI_ChallengeBoss);
    attachCloseAll("CloseUI_YZ_Land", CloseUI_YZ_Land);
    onConnection(ConnectionMoment::SpinnerShown, g_ClearChallengeBossInit);
    onConnection(ConnectionMoment::SpinnerShown, g_ClearYZLandInit);
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_ChallengeBoss);
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_YZ_Land);
    addStateReset("boss screens", [] {
        g_ChallengeBossInit = false;
        g_YZLandInit = false;
        setTTT_DisplayNpc(std::nullopt);
    });
    addModules("instances", [] {
        // The gold instance's fight HUD takes the first of the instance screens' places.
        defineModule("res/UIEditor/Code/instances/10-1", registerGoldInstanceHandlers);
        defineModule(std::string(kScreenModules) + "UI_FuBen_Trips", [] {});
    });
    addStateReset("gold instance", resetGoldInstance);
    addStateReset("personal-instance entry", resetSingleFuBenEnter);
    addStateReset("start countdown", resetDaoJiShi);
    addStateReset("personal-instance marks", resetSingleFBMarks);
    addStateReset("two-button confirm dialog", resetFuBenTrips);
}

}  // namespace client
