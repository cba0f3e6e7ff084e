// Equipment look-ups and the UTF-8 text functions that other subsystems read: the piece the
// main role wears in a slot and the name of a refine slot (the refine data's), the length and
// a stretch of a text by character (the equipment tip's).
#pragma once

#include "client/equip/EquipTip.h"
#include "client/equip/XiLianData.h"
