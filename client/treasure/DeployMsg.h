// The formation messages: the registration of the five replies, the four requests and the
// handlers that keep DeployInfoManage in step with the server. An activation or upgrade
// changes the record only through the 18-22 that follows it; the inlay and battle-skill
// replies mark their change at once. No formation message recomputes the red dot: it follows
// the bag messages.
#pragma once

#include <cstdint>

namespace netData {
class stQueryStratagemInfoRet;
class stInlayMagicItem;
class stUpgradeStragatem;
class stSetActiveSkill;
class stUpdateOneStratagem;
}  // namespace netData

namespace client {

// Binds 18-18 to 18-22 to their handlers.
void Deploy_RegisterMsg();
// The handlers and the registrar stand in the registry (the module "src/deployment/DeployMsg").
void loadDeployMsgModule();

// 18-17: asks for every formation (nothing calls it: 18-18 comes unasked).
void sendMsg_DeployGetInfo();
// 18-19: inlays slot 1 to 5 of the formation.
void sendMsg_DeployMosaic(int64_t formationId, int64_t slot);
// 18-20: activates a level-0 formation or raises an active one.
void sendMsg_DeployUpdate(int64_t formationId);
// 18-21: sets (1) or takes off (0) the formation's skill for battle.
void sendMsg_DeploySetBattle(int64_t formationId, int64_t type);

void CallBack_18_18(const netData::stQueryStratagemInfoRet& reply);
void CallBack_18_19(const netData::stInlayMagicItem& reply);
void CallBack_18_20(const netData::stUpgradeStragatem& reply);
void CallBack_18_21(const netData::stSetActiveSkill& reply);
void CallBack_18_22(const netData::stUpdateOneStratagem& reply);

}  // namespace client
