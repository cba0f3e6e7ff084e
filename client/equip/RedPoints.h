// Equipment growth's services to the world's value messages: the strengthening, martial-soul
// and enchant red dots.
// Least form: no red dot is drawn; each recount only logs a line.
#pragma once

namespace client {

void UpdateIntensify_RedPoint();
void UpdateRoleEquip_RedPoint();
void UpdateEchant_RedPoint();

}  // namespace client
