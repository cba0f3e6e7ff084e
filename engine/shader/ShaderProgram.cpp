/*
 * Keeps each program's attribute slots and uniform values in maps by name, and moves one counter
 * shared by all programs when a setter adds or removes a uniform or swaps its texture.
 */
#include "engine/shader/ShaderProgram.h"

#include <utility>

namespace engine {
namespace {

// Starts at 1, so a caller that remembers 0 sees a change at its first look.
uint64_t g_uniformsGeneration = 1;

}  // namespace

uint64_t ShaderProgram::uniformsGeneration() { return g_uniformsGeneration; }

void ShaderProgram::setUniformFloat(const std::string& name, float value) {
    // An existing value is left alone here, so 0.5 and then 0.7 for a new name move the counter
    // once.
    auto [at, added] = floats_.try_emplace(name, value);
    if (added) {
        ++g_uniformsGeneration;
    } else {
        at->second = value;
    }
}

ShaderProgram::ShaderProgram(std::string vertexFile, std::string fragmentFile)
    : vertexFile_(std::move(vertexFile)), fragmentFile_(std::move(fragmentFile)) {
    bindAttribute(kAttributePosition, 0);
    bindAttribute(kAttributeTexCoord, 1);
    bindAttribute(kAttributeColor, 2);
}

std::shared_ptr<ShaderProgram> ShaderProgram::create(const std::string& vertexFile,
                                                     const std::string& fragmentFile) {
    return std::make_shared<ShaderProgram>(vertexFile, fragmentFile);
}

int ShaderProgram::attributeLocation(const std::string& name) const {
    auto it = attributes_.find(name);
    return it == attributes_.end() ? -1 : it->second;
}

std::optional<float> ShaderProgram::uniformFloat(const std::string& name) const {
    auto it = floats_.find(name);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

void ShaderProgram::setUniformTexture(const std::string& name, TexturePtr texture) {
    // Must come before the map changes, while the old texture can still be read; an unset name
    // reads as null, so clearing it again counts as no change.
    if (uniformTexture(name) != texture) ++g_uniformsGeneration;
    if (texture) {
        textures_[name] = std::move(texture);
    } else {
        textures_.erase(name);
    }
}

TexturePtr ShaderProgram::uniformTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
