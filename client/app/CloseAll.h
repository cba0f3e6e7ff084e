// The close-all list: the names of the feature screens that CloseAll_UI_List closes, in the
// order it closes them. The subsystems attach their close functions to these names when they
// register. CloseUI_Friends_add names no screen of the friends' subsystem, so nothing is
// attached to it and it closes nothing.
#pragma once

#include <string_view>
#include <vector>

namespace client {

const std::vector<std::string_view>& closeAllNames();

}  // namespace client
