// A shader program: built from a vertex file and a fragment file, with the standard attribute
// bindings and uniforms set by name. Programs are compared by identity (two built from the
// same files are two programs); every node wearing a program shares its uniforms. This object
// records what the program is; the drawing backend compiles it and keeps its own object in
// the backend slot.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/texture/Texture.h"

namespace engine {

class ShaderProgram {
public:
    static constexpr const char* kAttributePosition = "a_position";
    static constexpr const char* kAttributeTexCoord = "a_texCoord";
    static constexpr const char* kAttributeColor = "a_color";

    // Binds a_position, a_texCoord and a_color to 0, 1 and 2.
    static std::shared_ptr<ShaderProgram> create(const std::string& vertexFile,
                                                 const std::string& fragmentFile);
    ShaderProgram(std::string vertexFile, std::string fragmentFile);

    const std::string& vertexFile() const { return vertexFile_; }
    const std::string& fragmentFile() const { return fragmentFile_; }

    void bindAttribute(const std::string& name, int location) { attributes_[name] = location; }
    // -1 when unbound.
    int attributeLocation(const std::string& name) const;
    const std::map<std::string, int>& attributes() const { return attributes_; }

    void setUniformFloat(const std::string& name, float value);
    std::optional<float> uniformFloat(const std::string& name) const;
    const std::map<std::string, float>& floatUniforms() const { return floats_; }

    // The program holds the texture, so a purge of unused textures leaves it alone.
    void setUniformTexture(const std::string& name, TexturePtr texture);
    TexturePtr uniformTexture(const std::string& name) const;
    const std::map<std::string, TexturePtr>& textureUniforms() const { return textures_; }

    // Changes whenever any program gains or loses a uniform, or a texture of one changes: what
    // a backend decided from which uniforms a program sets holds while it stays the same (a
    // uniform's new value changes nothing of it).
    static uint64_t uniformsGeneration();

    void setBackendHandle(std::shared_ptr<void> handle) { backend_ = std::move(handle); }
    const std::shared_ptr<void>& backendHandle() const { return backend_; }

private:
    std::string vertexFile_;
    std::string fragmentFile_;
    std::map<std::string, int> attributes_;
    std::map<std::string, float> floats_;
    std::map<std::string, TexturePtr> textures_;
    std::shared_ptr<void> backend_;
};

using ShaderProgramPtr = std::shared_ptr<ShaderProgram>;

}  // namespace engine
