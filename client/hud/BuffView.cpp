#include "client/hud/BuffView.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace client {

CBuffView::CBuffView(std::optional<ActorKey> actor)
    : actor_(std::move(actor)), root_(engine::Layout::create(engine::Size{0, 0})) {}

void CBuffView::update() { ++updates_; }

engine::Node* UI_BuffRole() {
    engine::logDebug("hud", "UI_BuffRole");
    return nullptr;
}

}  // namespace client
