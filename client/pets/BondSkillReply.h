// The reply to a bond-skill upgrade request (19-28): a refusal shows its system message, and
// whoever waits for the answer (the skill star-up screen) is told the code.
// Least form: the bond-skill screen is not built, so a success refreshes nothing.
#pragma once

#include <functional>

namespace netData {
class stUpgradeJBSkillRet;
}

namespace client {

// Handler of 19-28: a code other than 0 shows system message 41000 + code; then the
// listener, when set, gets the code.
void CallBack_19_28(const netData::stUpgradeJBSkillRet& ret);
// Told the code of every 19-28.
std::function<void(int code)>& bondSkillUpgradeListener();
// Registers the handler under its name (the pets' registration calls it).
void registerBondSkillReply();

}  // namespace client
