#include "client/skills/BondSkill.h"

namespace client {
namespace {
int bondRedraws = 0;
}  // namespace

void Change_JB_Skill(std::optional<int64_t>, bool) { ++bondRedraws; }
int bondButtonRedraws() { return bondRedraws; }
void resetBondButtonRedraws() { bondRedraws = 0; }

}  // namespace client
