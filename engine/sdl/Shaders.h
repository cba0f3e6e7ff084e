// GPU programs. One GL program is compiled and linked per pair of vertex and fragment file,
// and shared by every engine program object built from that pair; each object keeps its own
// uniform values, which the renderer applies before it draws with that object. A pair that
// does not build is logged once: nodes wearing its programs draw with the default program
// while they keep wearing their own program object. Sources come from the shipped resource
// folder only, never from the update folder.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/shader/ShaderProgram.h"

namespace engine::sdl {

class Shaders {
public:
    struct Program {
        GLuint id = 0;  // 0: the pair did not build
        GLint transform = -1;
        GLint texture = -1;
        // Whether the pair reads its image only at each pixel's own image coordinate (the
        // vertex stage passes a_texCoord on unchanged, the fragment stage uses it only to
        // sample u_texture there): it then draws a picture's cell of an atlas page as it
        // would the picture alone.
        bool pixelLocal = false;
        // Location of a uniform by name (-1 when the program has none), looked up once.
        GLint uniform(const std::string& name) const;
        // The float and texture uniforms that the object drawn last with this program set.
        // GL keeps them, so the next object that lacks one puts it back to its start value.
        mutable std::set<std::string> setFloats;
        mutable std::set<std::string> setTextures;

    private:
        mutable std::unordered_map<std::string, GLint> locations_;
    };

    explicit Shaders(std::shared_ptr<const void> context);
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    // The program of the default pair; null when even that does not build.
    const Program* defaultProgram();
    // The renderer's own program for what draws with the default program, when the target's
    // coverage is full anyway: the default's colour with its alpha multiplied in, and a
    // coverage of 0 where a_additive is 1. Drawn with the blend function (1, 1 - source
    // alpha), an ordinary and an additive image then come out as they do with their own blend
    // functions, in one draw. Null when it does not build.
    const Program* blendedProgram();
    // What a program object draws with: its own pair's program, or the default program when
    // the object is null or its pair did not build. usesOwn tells which.
    const Program* programFor(ShaderProgram* object, bool* usesOwn = nullptr);
    // Pairs tried so far (built or not).
    size_t pairCount() const { return pairs_.size(); }
    // Drops every pair tried so far, as if none had been: the default pair is built again at
    // once (as the renderer does when it starts) and the next draw of any other program object
    // builds its pair again from the files there are then. Objects bound to a dropped pair bind
    // again when next drawn. Callers keep no program from before it (what the renderer keeps
    // between frames is tied to generation()). Returns the new default program, null when it
    // does not build.
    const Program* forget();
    // Counts forget(): a program got before the last one is gone.
    uint64_t generation() const { return generation_; }

    // Where a shader file of that name ships; empty for names outside the resource folder.
    static std::string shippedPath(const std::string& name);
    // Whether the sources of a pair read the image only at each pixel's own coordinate (see
    // Program::pixelLocal); told from the text, so anything it does not recognise is false.
    static bool readsOwnTexelOnly(const std::string& vertexSource,
                                  const std::string& fragmentSource);

private:
    const Program& pair(const std::string& vertexFile, const std::string& fragmentFile,
                        const ShaderProgram* bindings);

    std::shared_ptr<const void> context_;
    const Program* default_ = nullptr;
    std::unique_ptr<Program> blended_;
    bool blendedTried_ = false;
    // Counts forget(): a binding made before the last one is stale.
    uint64_t generation_ = 0;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Program>> pairs_;
};

}  // namespace engine::sdl
