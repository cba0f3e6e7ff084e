// The HUD's buff count beside the main role's buff strip (label 6810 of the HUD root).
// Least form: only the count label is written; the HUD's other hooks of the same module are
// not here.
#pragma once

namespace client {

inline constexpr int kHeadBuffNumTag = 6810;

// "数量：" + n on the count label; nothing without the HUD root or the label.
void PlayerHead_SetBuffNum(int n);

}  // namespace client
