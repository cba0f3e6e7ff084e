// What the kit asks of the subsystems above it: the names that rich-text links and got-item
// tips show and what a tap on a link does (items, the world), the animations that rich text
// shows inline and the outlined font look (effects), and the function links by name. Each
// subsystem installs its part when it registers (from client/app/); a part nobody installed
// answers as a client without that subsystem: no item and no map is known (an empty link, no
// tip), a tap does nothing, no animation is shown, no function link is accepted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

// An item template as the kit shows it: its display name and quality (0 white to 5 red).
struct ItemLook {
    std::string name;
    int quality = 0;
};

// The fields of a position link as written: map, x and y, then the optional name (unescaped),
// kind and extra field.
struct PlaceLink {
    std::string map;
    std::string x;
    std::string y;
    std::optional<std::string> name;
    std::optional<std::string> kind;
    std::optional<std::string> extra;
};

// An inline animation: its node and the room it takes on the line.
struct InlineAnimation {
    engine::Ref<engine::Node> node;
    engine::Size size;
};

struct KitServices {
    // Items: the template of an id (none without a row), and the tip a tap on its link opens.
    std::function<std::optional<ItemLook>(int64_t itemId)> item = [](int64_t) {
        return std::optional<ItemLook>();
    };
    std::function<void(int64_t itemId)> showItem = [](int64_t) {};
    // The world: the name of a map id (none without a row), and the walk a tap on a position
    // link starts.
    std::function<std::optional<std::string>(int mapId)> mapName = [](int) {
        return std::optional<std::string>();
    };
    std::function<void(const PlaceLink& place)> walkTo = [](const PlaceLink&) {};
    // Effects: an animation by name shown inline (the chat emoticons), null when it cannot be
    // shown; and the outlined look of font styles 1 and 11.
    std::function<InlineAnimation(const std::string& name)> inlineAnimation =
        [](const std::string&) { return InlineAnimation{}; };
    std::function<void(engine::Node* piece)> outlinedFont = [](engine::Node*) {};
};

KitServices& kitServices();

// The action of a function link: what a tap on "[label]" of </Sname-label-argumentsS/> does
// with its arguments. A later registration under the same name replaces the earlier one.
using RichTextFunction = std::function<void(const std::string& arguments)>;
void addRichTextFunction(std::string name, RichTextFunction action);
// The action registered under name, or empty.
RichTextFunction findRichTextFunction(std::string_view name);

}  // namespace client
