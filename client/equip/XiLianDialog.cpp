/*
 * Stands in for the refine dialog: both button lookups return null.
 */
#include "client/equip/XiLianDialog.h"

namespace client {

engine::Node* GetXilianWid_Equip_XiLian1() { return nullptr; }
engine::Node* GetFUgaiWid_Equip_XiLian1() { return nullptr; }

}  // namespace client
