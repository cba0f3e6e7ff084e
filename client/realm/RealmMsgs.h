// The realm main screen's replies: the panel (2-101), the trial request (2-102) and the
// break-through (2-14); registered by name when the screen's module loads.
#pragma once

#include "engine/node/Node.h"

namespace netData {
class stRealmPracticePanle_Ret;
class stRealmPracticeChallengeInstance;
class stQueryRealmLevelUpRet;
}  // namespace netData

namespace client {

void CallBack_2_101(const netData::stRealmPracticePanle_Ret& ret);
void CallBack_2_102(const netData::stRealmPracticeChallengeInstance& ret);
void CallBack_2_14(const netData::stQueryRealmLevelUpRet& ret);

// Whether the screen's panel reply of this opening has come; the screen while it closes.
bool realmPanelReady();
bool realmMainClosing();
// A widget of the open realm screen by tag, or null.
engine::Node* realmMainWidget(int tag);

void loadRealmMainModule();
void resetRealmMain();

}  // namespace client
