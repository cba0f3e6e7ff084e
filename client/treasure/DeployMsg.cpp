/*
 * Sends the formation requests and turns the server's replies into record changes, messages and
 * redraws. Binding takes two steps: loadDeployMsgModule files the handlers and the registrar under
 * their names, and Deploy_RegisterMsg later looks each handler up by the name built from its
 * command number. The handlers must therefore be filed before the registrar runs. Replies that
 * change a record go through the manager and leave the records alone when it does not exist yet.
 */
#include "client/treasure/DeployMsg.h"

#include <optional>
#include <string>

#include "about_equip.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kRegistrar = "Deploy_RegisterMsg";
// A further reply needs its number here and its handler filed in loadDeployMsgModule under the
// name that handlerName builds.
constexpr int kReplies[] = {18, 19, 20, 21, 22};

// The manager, or null with a log line (a reply before the tables were loaded).
CDeployInfo* manager(const char* what) {
    if (!DeployInfoManage) engine::logWarn(kTag, what, " before the formation data exists");
    return DeployInfoManage.get();
}

// A code that maps to no system message shows nothing.
void showCode(int base, int64_t code) {
    if (const std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

}  // namespace

void Deploy_RegisterMsg() {
    for (int b : kReplies) {
        const std::string name = handlerName(make_cmd(18, b));
        bindMsg(18, b, findHandler(name), {name, std::string("B:") + kRegistrar});
    }
}

void sendMsg_DeployGetInfo() { send_msg(make_cmd(18, 17), netData::stQueryStratagemInfo()); }

// The same message type serves as request and reply. The reply brings the formation and slot back
// along with a code, so no pending request has to be remembered here.
void sendMsg_DeployMosaic(int64_t formationId, int64_t slot) {
    netData::stInlayMagicItem m;
    m.set_nid(static_cast<int32_t>(formationId));
    m.set_npos(static_cast<int32_t>(slot));
    send_msg(make_cmd(18, 19), m);
}

void sendMsg_DeployUpdate(int64_t formationId) {
    netData::stUpgradeStragatem m;
    m.set_nid(static_cast<int32_t>(formationId));
    send_msg(make_cmd(18, 20), m);
}

void sendMsg_DeploySetBattle(int64_t formationId, int64_t type) {
    netData::stSetActiveSkill m;
    m.set_nids(static_cast<int32_t>(formationId));
    m.set_ntype(static_cast<int32_t>(type));
    send_msg(make_cmd(18, 21), m);
}

void CallBack_18_18(const netData::stQueryStratagemInfoRet& reply) {
    CDeployInfo* data = manager("18-18");
    if (!data) return;
    for (const netData::StratagemData& entry : reply.sddatas()) data->syncDeployInfo(&entry);
}

void CallBack_18_19(const netData::stInlayMagicItem& reply) {
    const int64_t code = reply.code();
    if (code == 0) {
        pushMsg(kDeployInlayDoneMsg);
        // The slot is marked before the two refreshes below, so that they draw the item as inlaid.
        if (CDeployInfo* data = manager("18-19")) data->mosaicItem(reply.nid(), reply.npos());
    } else if (code != kDeployInlaySilent) {
        showCode(kDeployInlayBase, code);
    }
    // Both refreshes run for every code, a refusal or the silent code included.
    UpdateUI_NewDeployUpgrade();
    g_update_deployMember();
}

void CallBack_18_20(const netData::stUpgradeStragatem& reply) {
    // A refusal ends here, so the success step below runs for code 0 alone.
    if (reply.code() != 0) {
        showCode(kDeployUpgradeBase, reply.code());
        return;
    }
    g_deploy_up_success();
}

void CallBack_18_21(const netData::stSetActiveSkill& reply) {
    if (reply.code() != 0) {
        showCode(kDeployBattleBase, reply.code());
        return;
    }
    if (CDeployInfo* data = manager("18-21")) data->setBattleSkill(reply.nids(), reply.ntype());
    // The set-up page is drawn once a frame from the last battle marks.
    markScreenChanged("UpdateUI_setDeploySkill", UpdateUI_setDeploySkill);
}

void CallBack_18_22(const netData::stUpdateOneStratagem& reply) {
    CDeployInfo* data = manager("18-22");
    // A reply without formation data is ignored.
    if (data && reply.has_sddata()) data->syncDeployInfo(&reply.sddata());
}

void loadDeployMsgModule() {
    registerHandler("CallBack_18_18", CallBack_18_18);
    registerHandler("CallBack_18_19", CallBack_18_19);
    registerHandler("CallBack_18_20", CallBack_18_20);
    registerHandler("CallBack_18_21", CallBack_18_21);
    registerHandler("CallBack_18_22", CallBack_18_22);
    registerRegistrar(kRegistrar, Deploy_RegisterMsg);
}

}  // namespace client
