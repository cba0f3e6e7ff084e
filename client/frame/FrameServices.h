// What the frame asks of the layers above it. The frame knows no subsystem: each answer below
// is installed by the subsystem that owns it when that subsystem registers (from client/app/).
// Until then every answer is the one of a client without that subsystem: no world (map 0, no
// main role), sound on, no rich text and no notice, no channel exit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace client {

struct FrameServices {
    // The world: the map the main role is on (0 while there is no world), whether that map is
    // the prologue's, and the main role's name (none while there is no main role).
    std::function<int()> nowMapId = [] { return 0; };
    std::function<bool()> onPrologueMap = [] { return false; };
    std::function<std::optional<std::string>()> mainRoleName = [] {
        return std::optional<std::string>();
    };

    // The HUD's settings: the player's music and sound-effect switches.
    std::function<bool()> musicOn = [] { return true; };
    std::function<bool()> soundEffectsOn = [] { return true; };

    // The kit: a text in the game's markup laid out under a widget (aligned by the word the
    // kit's rich text takes, wrapped at wrapWidth), outside text made safe for the markup, and
    // the one-button notice (its root for PushUI, null while one is open) and its closing.
    std::function<void(engine::Node* widget, const std::string& text, const std::string& align,
                       float wrapWidth)>
        richText = [](engine::Node*, const std::string&, const std::string&, float) {};
    std::function<std::string(std::string_view text)> escapeRichText = [](std::string_view t) {
        return std::string(t);
    };
    std::function<engine::Node*(const std::string& text, std::function<void()> onOk)>
        singleOkNotice =
            [](const std::string&, std::function<void()>) -> engine::Node* { return nullptr; };
    std::function<void()> closeSingleOkNotice = [] {};

    // The channel bridge: the channel's own exit (channel "39").
    std::function<void()> channelExit = [] {};
};

FrameServices& frameServices();

}  // namespace client
