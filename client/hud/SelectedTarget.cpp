/*
 * Logs the request for the target frame and returns null.
 */
#include "client/hud/SelectedTarget.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Main_SelectedTarget() {
    engine::logDebug("hud", "UI_Main_SelectedTarget");
    return nullptr;
}

}  // namespace client
