// The equipment refine dialog's buttons as the forced guide's rules look them up.
// Least form: the refine dialog is not built, so it is never open and both are null.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The refine dialog's roll button (tag 2636) and keep button (tag 9584), or null while the
// dialog is not open.
engine::Node* GetXilianWid_Equip_XiLian1();
engine::Node* GetFUgaiWid_Equip_XiLian1();

}  // namespace client
