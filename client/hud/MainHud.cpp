#include "client/hud/MainHud.h"

namespace client {
namespace {

engine::NodeHandle g_playerHead;

}  // namespace

engine::Node* getPlayerHeadNode() { return g_playerHead.get(); }

void setPlayerHeadNode(engine::Node* root) { g_playerHead = engine::NodeHandle(root); }

void updateGameDownLoad() {}

}  // namespace client
