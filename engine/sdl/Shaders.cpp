/*
 * Builds GL programs from pairs of shader files, plus one from text held in the code, and chooses
 * the program a node draws with. programFor() looks for a binding stored on the node's program
 * object, and without a current one goes to pair(), which compiles and links on first use and
 * keeps the result by file names. A pair that does not build is kept too, with id 0, and its nodes
 * get the default program, or null if that one failed as well. forget() empties the pair cache and
 * raises the generation, which makes the stored bindings stale. All of this needs the GL context
 * to be current.
 */
#include "engine/sdl/Shaders.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/sdl/ShaderInterface.h"

namespace engine::sdl {
namespace {

constexpr const char* kTag = "shader";

namespace fs = std::filesystem;

// What the backend slot of an engine program object holds: its pair's program in the
// context that resolved it.
struct Binding {
    // The program pointer below is not owned and may dangle after forget() or once its context is
    // gone, so it is followed only when this context and the generation both match. Being weak,
    // the reference does not keep the context's token alive.
    std::weak_ptr<const void> context;
    uint64_t generation;
    const Shaders::Program* program;
};

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero, so 1 means an empty log just as 0 does.
    if (length <= 1) return "no details";
    std::vector<char> text(static_cast<size_t>(length));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string out(text.data());
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// The source without comments and white space.
std::string squeezed(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "//") == 0) {
            while (i < source.size() && source[i] != '\n') ++i;
        } else if (source.compare(i, 2, "/*") == 0) {
            size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 1;
        } else if (!std::isspace(static_cast<unsigned char>(source[i]))) {
            out += source[i];
        }
    }
    return out;
}

// Counts plain substrings, so a longer name that contains the searched one counts as well. For
// readsOwnTexelOnly() that can only upset the expected totals and turn the answer to false.
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The colour goes to the fragments already as what the picture's texels are multiplied by:
// its rgb times its alpha, and its alpha with the coverage an additive node leaves out. A
// quad's corners share their colour, so the fragments get it unchanged, and each fragment
// multiplies its texel once and interpolates one colour (the per-fragment work is what a
// software rasteriser spends its time on).
constexpr const char* kBlendedVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_additive;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
varying vec4 v_factors;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_factors = vec4(a_color.rgb * a_color.a, a_color.a * (1.0 - a_additive));
}
)";
// The output colour is already multiplied by alpha. For a white node at opacity 0.5 over an opaque
// red texel the factors are all 0.5 and the result is (0.5, 0, 0, 0.5). If the node is additive
// the result is (0.5, 0, 0, 0), and a blend that keeps 1 - alpha of what lies below then keeps all
// of it.
constexpr const char* kBlendedFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_factors;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(t.rgb * v_factors.rgb, v_factors.a) * t.a;
}
)";

GLuint compileText(GLenum stage, const char* text) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Unlike compile(), which hands its reason to the caller, this logs the failure itself, so
    // blendedProgram() has only the link error left to report.
    if (!ok) {
        logError(kTag, "the renderer's blended program: ", infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compiles one stage; 0 with the reason in error when it fails. source: the stage's text.
GLuint compile(GLenum stage, const std::string& file, std::string& error, std::string& source) {
    std::string path = Shaders::shippedPath(file);
    // The text stays in source after this call because pair() examines both stages again once the
    // program has linked.
    if (path.empty() || !readText(path, source)) {
        error = "cannot read " + file + " from the shipped resources";
        return 0;
    }
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = file + ": " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Tells by counting names whether a pair samples the image only at the coordinate the vertex
// carries. The vertex stage may mention v_texCoord twice, in its declaration and in the plain copy
// from a_texCoord. In the fragment stage each mention beyond the declaration must belong to the
// exact lookup. One lookup makes two mentions and passes; a further use such as v_texCoord.x makes
// three against the expected 1 + 1 and fails. Code written in another form also gets false, even
// if it does the same thing.
bool Shaders::readsOwnTexelOnly(const std::string& vertexSource,
                                const std::string& fragmentSource) {
    const std::string vs = squeezed(vertexSource), fs = squeezed(fragmentSource);
    const std::string coordinate = "v_texCoord", attribute = ShaderProgram::kAttributeTexCoord;
    const std::string image = kUniformTexture;
    const std::string passOn = coordinate + "=" + attribute + ";";
    const std::string sample = "texture2D(" + image + "," + coordinate + ")";
    // Declarations end with the name and a semicolon ("varyingmediumpvec2v_texCoord;").
    const size_t vsDeclared = occurrences(vs, "vec2" + coordinate + ";");
    const bool vertexPassesOn = vsDeclared == 1 && occurrences(vs, passOn) == 1 &&
                                occurrences(vs, coordinate) == 2 &&
                                occurrences(vs, attribute) == 2;
    const size_t samples = occurrences(fs, sample);
    const bool fragmentSamplesThere =
        occurrences(fs, "vec2" + coordinate + ";") == 1 &&
        occurrences(fs, coordinate) == 1 + samples &&
        occurrences(fs, "sampler2D" + image + ";") == 1 && occurrences(fs, image) == 1 + samples;
    return vertexPassesOn && fragmentSamplesThere;
}

GLint Shaders::Program::uniform(const std::string& name) const {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    // A program that did not build answers -1, which GL ignores when a uniform is set. Misses are
    // stored like hits, so each name is looked up once; locations do not change after linking.
    GLint location = id ? glGetUniformLocation(id, name.c_str()) : -1;
    locations_.emplace(name, location);
    return location;
}

Shaders::Shaders(std::shared_ptr<const void> context) : context_(std::move(context)) {}

Shaders::~Shaders() {
    for (auto& [files, program] : pairs_) {
        if (program->id) glDeleteProgram(program->id);
    }
    if (blended_) glDeleteProgram(blended_->id);
}

const Shaders::Program* Shaders::forget() {
    for (auto& [files, program] : pairs_) {
        if (program->id) glDeleteProgram(program->id);
    }
    pairs_.clear();
    // Clearing the pairs destroyed the Program this pointed to, so it has to be reset before
    // defaultProgram() tests it. The blended program stays, as its text does not come from files.
    default_ = nullptr;
    ++generation_;
    return defaultProgram();
}

std::string Shaders::shippedPath(const std::string& name) {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute()) return {};
    if (relative.lexically_normal().string().rfind("..", 0) == 0) return {};
    const std::string& root = files().resourceRoot();
    // Without a resource root, names are resolved from the working directory.
    fs::path base = root.empty() ? fs::path(".") : fs::path(root);
    std::vector<fs::path> candidates{base / relative};
    // Shipped files are named both "res/x" and "x".
    if (name.rfind("res/", 0) == 0) candidates.push_back(base / name.substr(4));
    std::error_code ec;
    // The first match wins, so "res/a.fx" is looked for under that very name before plain "a.fx"
    // is tried.
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

// The returned reference outlives later insertions, because the map holds pointers to the
// programs; it ends with forget(). The key is the two file names alone, so bindings has an effect
// only in the call that builds the pair.
const Shaders::Program& Shaders::pair(const std::string& vertexFile,
                                      const std::string& fragmentFile,
                                      const ShaderProgram* bindings) {
    auto key = std::make_pair(vertexFile, fragmentFile);
    auto it = pairs_.find(key);
    if (it != pairs_.end()) return *it->second;

    auto program = std::make_unique<Program>();
    std::string error, vertexSource, fragmentSource;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexFile, error, vertexSource);
    // The fragment stage is skipped when the vertex stage failed, so error keeps the first reason.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentFile, error, fragmentSource) : 0;
    if (vs && fs) {
        GLuint id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        // Attribute locations take effect when the program is linked, so they have to be bound
        // before glLinkProgram().
        if (bindings) {
            for (const auto& [name, location] : bindings->attributes()) {
                glBindAttribLocation(id, static_cast<GLuint>(location), name.c_str());
            }
        } else {
            glBindAttribLocation(id, kAttributePosition, ShaderProgram::kAttributePosition);
            glBindAttribLocation(id, kAttributeTexCoord, ShaderProgram::kAttributeTexCoord);
            glBindAttribLocation(id, kAttributeColor, ShaderProgram::kAttributeColor);
        }
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok) {
            program->id = id;
            program->transform = glGetUniformLocation(id, kUniformTransform);
            program->texture = glGetUniformLocation(id, kUniformTexture);
            program->pixelLocal = readsOwnTexelOnly(vertexSource, fragmentSource);
        } else {
            error = "linking: " + infoLog(id, true);
            glDeleteProgram(id);
        }
    }
    // A linked program keeps its attached stages until it is deleted itself, so these handles can
    // be given up whether or not linking worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program->id) {
        logError(kTag, "the pair ", vertexFile, " + ", fragmentFile,
                 " does not build; its nodes draw with the default program (", error, ")");
    }
    // Stored even with id 0, so a broken pair is read, compiled and logged once and not again for
    // every node that uses it.
    return *pairs_.emplace(key, std::move(program)).first->second;
}

const Shaders::Program* Shaders::blendedProgram() {
    if (blendedTried_) return blended_ && blended_->id ? blended_.get() : nullptr;
    // Set before the attempt, so a failure is final for this object: later calls return null
    // without building or logging again.
    blendedTried_ = true;
    GLuint vs = compileText(GL_VERTEX_SHADER, kBlendedVertex);
    GLuint fs = vs ? compileText(GL_FRAGMENT_SHADER, kBlendedFragment) : 0;
    if (vs && fs) {
        GLuint id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glBindAttribLocation(id, kAttributePosition, ShaderProgram::kAttributePosition);
        glBindAttribLocation(id, kAttributeTexCoord, ShaderProgram::kAttributeTexCoord);
        glBindAttribLocation(id, kAttributeColor, ShaderProgram::kAttributeColor);
        glBindAttribLocation(id, kAttributeAdditive, "a_additive");
        glLinkProgram(id);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok) {
            blended_ = std::make_unique<Program>();
            blended_->id = id;
            blended_->transform = glGetUniformLocation(id, kUniformTransform);
            blended_->texture = glGetUniformLocation(id, kUniformTexture);
        } else {
            logError(kTag, "the renderer's blended program does not link: ", infoLog(id, true));
            glDeleteProgram(id);
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return blended_ ? blended_.get() : nullptr;
}

const Shaders::Program* Shaders::defaultProgram() {
    if (!default_) default_ = &pair(kDefaultVertexShader, kDefaultFragmentShader, nullptr);
    // The pointer is kept even when the build failed; the id is what tells callers whether there
    // is a program to use.
    return default_->id ? default_ : nullptr;
}

const Shaders::Program* Shaders::programFor(ShaderProgram* object, bool* usesOwn) {
    if (usesOwn) *usesOwn = false;
    if (!object) return defaultProgram();
    auto* bound = static_cast<const Binding*>(object->backendHandle().get());
    // The context is compared by ownership, where neither side ordering before the other means the
    // same owner. That works for an expired reference too, and a new context at an old address
    // does not match. An object bound in generation 0 is bound again on its first use after
    // forget() has made it 1.
    bool fresh = bound && bound->generation == generation_ &&
                 !bound->context.owner_before(context_) && !context_.owner_before(bound->context);
    if (!fresh) {
        const Program& p = pair(object->vertexFile(), object->fragmentFile(), object);
        object->setBackendHandle(std::make_shared<Binding>(Binding{context_, generation_, &p}));
        // Read again because the new handle has replaced the one bound pointed into.
        bound = static_cast<const Binding*>(object->backendHandle().get());
    }
    // The failed pair stays bound, so later calls reach this fallback without a lookup, and
    // usesOwn stays false to say that the node's own program is not in use.
    if (!bound->program->id) return defaultProgram();
    if (usesOwn) *usesOwn = true;
    return bound->program;
}

}  // namespace engine::sdl
