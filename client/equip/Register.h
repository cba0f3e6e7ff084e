#pragma once

namespace client {

// Equipment growth: the wear and fight-value modules, the refine data, the equipment tips, the
// item hooks it answers and its state resets.
void registerEquip();

}  // namespace client
