/*
 * Turns resource names that come from data into sprites, with the path check first, so a refused
 * name never reaches the image lookup. Two shared sets remember refused names and images found
 * missing.
 */
#include "client/effects/ResourceNames.h"

#include <set>
#include <string>

#include "client/frame/StringTools.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

std::set<std::string, std::less<>>& refused() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// The images found missing in one frame while the resource folders stayed as they were.
struct MissingImages {
    uint64_t frame = 0;
    uint64_t generation = 0;
    std::set<std::string, std::less<>> names;
};

MissingImages& missingImages() {
    static MissingImages missing;
    return missing;
}

}  // namespace

bool safeResourceName(std::string_view name, std::string_view what) {
    if (isResourcePath(name)) return true;
    // insert reports true for a new name only, which limits the warning to one. The set ignores
    // what, so a name refused as two kinds is logged once.
    if (refused().insert(std::string(name)).second) {
        engine::logWarn("effects", what, " \"", name,
                        "\" is not a path inside the resources; treated as missing");
    }
    return false;
}

engine::Ref<engine::Sprite> resourceSprite(const std::string& name, std::string_view what) {
    if (!safeResourceName(name, what)) return nullptr;
    MissingImages& missing = missingImages();
    const uint64_t frame = engine::Director::instance().frameCount();
    const uint64_t generation = engine::files().generation();
    // A new frame or a change of the resource folders drops the remembered misses, so an image
    // that has since appeared is found.
    if (missing.frame != frame || missing.generation != generation) {
        missing = MissingImages{frame, generation, {}};
    }
    if (missing.names.count(name)) return nullptr;
    engine::Ref<engine::Sprite> sprite = getSprite(name);
    if (!sprite) missing.names.insert(name);
    return sprite;
}

void resetResourceNames() {
    refused().clear();
    missingImages() = MissingImages{};
}

}  // namespace client
