// The buff-icon strip: the HUD holds one for the main role on its map button, the target frame
// one for the selected actor; and the buff list screen.
// Least form: the strip shows no icons: its root is an empty panel of width 0 and update only
// counts; the buff list does not open.
#pragma once

#include <optional>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

class CBuffView {
public:
    // A strip for the actor (nothing: the main role).
    explicit CBuffView(std::optional<ActorKey> actor = std::nullopt);
    engine::Node* root() const { return root_.get(); }
    float width() const { return width_; }
    // Redraws the strip from the actor's buffs.
    void update();
    int updates() const { return updates_; }

private:
    std::optional<ActorKey> actor_;
    engine::Ref<engine::Node> root_;
    float width_ = 0;
    int updates_ = 0;
};

// The buff list of the main role.
engine::Node* UI_BuffRole();

}  // namespace client
