// The signature editor ("好友界面04") of the friends window's own row.
// Least form: the editor is not built: it never opens, so closing it does nothing.
#pragma once

namespace client {

void CloseUI_Friends_SelfXY();

}  // namespace client
