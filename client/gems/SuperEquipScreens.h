// The refresh entry points of the fashion screens that the fashion replies call; each does
// nothing while its screen is closed.
#pragma once

namespace client {

// Least form: the fashion, growth, attribute level and decomposition screens are not built, so
// none is ever open and each entry point does nothing.
void UpdateUI_SuperEquip_Main();
void UpdateUI_SuperEquip_GrowUp();
void CloseUI_SuperEquip_UpProLv();
void UpdateUI_SuperEquip_FenJie();

}  // namespace client
