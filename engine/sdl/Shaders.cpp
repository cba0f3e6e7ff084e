#include "engine/sdl/Shaders.h"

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
    if (length <= 1) return "no details";
    std::vector<char> text(static_cast<size_t>(length));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string out(text.data());
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Compiles one stage; 0 with the reason in error when it fails.
GLuint compile(GLenum stage, const std::string& file, std::string& error) {
    std::string path = Shaders::shippedPath(file);
    std::string source;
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

GLint Shaders::Program::uniform(const std::string& name) const {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint location = id ? glGetUniformLocation(id, name.c_str()) : -1;
    locations_.emplace(name, location);
    return location;
}

Shaders::Shaders(std::shared_ptr<const void> context) : context_(std::move(context)) {}

Shaders::~Shaders() {
    for (auto& [files, program] : pairs_) {
        if (program->id) glDeleteProgram(program->id);
    }
}

const Shaders::Program* Shaders::forget() {
    for (auto& [files, program] : pairs_) {
        if (program->id) glDeleteProgram(program->id);
    }
    pairs_.clear();
    default_ = nullptr;
    ++generation_;
    return defaultProgram();
}

std::string Shaders::shippedPath(const std::string& name) {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute()) return {};
    if (relative.lexically_normal().string().rfind("..", 0) == 0) return {};
    const std::string& root = files().resourceRoot();
    fs::path base = root.empty() ? fs::path(".") : fs::path(root);
    std::vector<fs::path> candidates{base / relative};
    // Shipped files are named both "res/x" and "x".
    if (name.rfind("res/", 0) == 0) candidates.push_back(base / name.substr(4));
    std::error_code ec;
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

const Shaders::Program& Shaders::pair(const std::string& vertexFile,
                                      const std::string& fragmentFile,
                                      const ShaderProgram* bindings) {
    auto key = std::make_pair(vertexFile, fragmentFile);
    auto it = pairs_.find(key);
    if (it != pairs_.end()) return *it->second;

    auto program = std::make_unique<Program>();
    std::string error;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexFile, error);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentFile, error) : 0;
    if (vs && fs) {
        GLuint id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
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
        } else {
            error = "linking: " + infoLog(id, true);
            glDeleteProgram(id);
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program->id) {
        logError(kTag, "the pair ", vertexFile, " + ", fragmentFile,
                 " does not build; its nodes draw with the default program (", error, ")");
    }
    return *pairs_.emplace(key, std::move(program)).first->second;
}

const Shaders::Program* Shaders::defaultProgram() {
    if (!default_) default_ = &pair(kDefaultVertexShader, kDefaultFragmentShader, nullptr);
    return default_->id ? default_ : nullptr;
}

const Shaders::Program* Shaders::programFor(ShaderProgram* object, bool* usesOwn) {
    if (usesOwn) *usesOwn = false;
    if (!object) return defaultProgram();
    auto* bound = static_cast<const Binding*>(object->backendHandle().get());
    bool fresh = bound && bound->generation == generation_ &&
                 !bound->context.owner_before(context_) && !context_.owner_before(bound->context);
    if (!fresh) {
        const Program& p = pair(object->vertexFile(), object->fragmentFile(), object);
        object->setBackendHandle(std::make_shared<Binding>(Binding{context_, generation_, &p}));
        bound = static_cast<const Binding*>(object->backendHandle().get());
    }
    if (!bound->program->id) return defaultProgram();
    if (usesOwn) *usesOwn = true;
    return bound->program;
}

}  // namespace engine::sdl
