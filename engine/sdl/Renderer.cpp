#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/node/GridNode.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/sdl/ShaderInterface.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RadialProgress.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine::sdl {
namespace {

// Indices are 16-bit, as GL ES 2.0 guarantees.
constexpr size_t kMaxVertices = 65532;
constexpr float kPi = 3.14159265358979f;

Renderer::Rgba colorOf(const Node& node) {
    Color3B c = node.getColor();
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f,
            static_cast<float>(node.getOpacity()) / 255.0f};
}

unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const void* offsetOf(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A captured picture holds its colours already multiplied by their coverage (what was drawn
// over the cleared target blended that way). Drawn as such, with the node's colour multiplied
// by its opacity too, its translucent parts keep their brightness instead of losing it twice.
void forPicture(const GlTexture& texture, Renderer::Rgba& color, BlendFunc& blend) {
    if (!texture.framebuffer) return;  // an image file: straight alpha
    color = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    if (blend.src == BlendFactor::SrcAlpha) blend.src = BlendFactor::One;
}

}  // namespace

Renderer::Renderer()
    : context_(std::make_shared<int>(0)),
      shaders_(context_),
      textures_(context_),
      glyphs_([this] { flush(); }) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // flips and negative scales turn quads over
    glEnable(GL_BLEND);
    if (!shaders_.defaultProgram()) logError("gl", "without the default program nothing draws");
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::paint(const Target& target, Node* root, float clearAlpha) {
    target_ = target;
    drawCalls_ = 0;
    clips_.clear();
    clipBoxes_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.width, target.height);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);

    useViewport(target);
    drawTree(root);
    flush();
    clips_.clear();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::useViewport(const Target& target) {
    const Letterbox& box = target.box;
    int y = target.topDown ? box.y : target.height - box.y - box.height;
    glViewport(box.x, y, box.width, box.height);
    // Column-major orthographic projection of the design area onto the viewport.
    float l = box.design.minX(), r = box.design.maxX();
    float b = box.design.minY(), t = box.design.maxY();
    if (target.topDown) std::swap(b, t);
    std::fill(std::begin(projection_), std::end(projection_), 0.0f);
    projection_[0] = 2 / (r - l);
    projection_[5] = 2 / (t - b);
    projection_[10] = -1;
    projection_[12] = -(r + l) / (r - l);
    projection_[13] = -(t + b) / (t - b);
    projection_[15] = 1;
}

void Renderer::drawFrame(Node* root, Rect design, int width, int height) {
    paint({0, width, height, Letterbox::fit(design, width, height), false}, root, 1);
}

Image Renderer::renderImage(Node* root, Rect design, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    GlTexture canvas = textures_.makeTarget(width, height);
    paint({canvas.framebuffer, width, height, Letterbox::fit(design, width, height), true}, root,
          1);
    // Drawn top row first, so the rows come back in picture order.
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Textures::release(canvas);
    return image;
}

void Renderer::capture(RenderTexture& target, Node& source) {
    if (!target.getTexture()) return;
    Texture& texture = *target.getTexture();
    int w = texture.pixelsWide(), h = texture.pixelsHigh();
    if (w <= 0 || h <= 0) return;
    const GlTexture& canvas = textures_.target(texture);
    Rect area(0, 0, static_cast<float>(w), static_cast<float>(h));
    paint({canvas.framebuffer, w, h, Letterbox::fit(area, w, h), true}, &source, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::drawTree(Node* root) {
    if (!root) return;
    Affine parent;
    if (Node* p = root->getParent()) parent = p->nodeToWorldTransform();
    visit(root, parent, {});
}

void Renderer::visit(Node* node, const Affine& parentWorld, const Inherited& inherited) {
    if (!node->isVisible()) return;
    Affine world = parentWorld * node->nodeToParentTransform();
    auto* widget = dynamic_cast<Widget*>(node);
    bool clip = widget && widget->isClippingEnabled();
    if (clip && !pushClip(world, node->getContentSize())) return;  // nothing of it shows
    if (auto* gridNode = dynamic_cast<GridNode*>(node); gridNode && gridNode->grid()) {
        drawGrid(*gridNode, world);
        if (clip) popClip();
        return;
    }
    std::vector<Node*> children = node->childrenInDrawOrder();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visit(children[i], world, {});
    }
    drawContent(*node, world, inherited);
    for (; i < children.size(); ++i) visit(children[i], world, {});
    if (clip) popClip();
}

void Renderer::drawGrid(GridNode& node, const Affine& world) {
    const Rect area = node.gridArea();
    const int w = static_cast<int>(std::lround(area.size.width));
    const int h = static_cast<int>(std::lround(area.size.height));
    if (w <= 0 || h <= 0) return;
    // The children into a picture of the grid area, in the grid node's own coordinates.
    flush();
    const Target outer = target_;
    float outerProjection[16];
    std::copy(std::begin(projection_), std::end(projection_), outerProjection);
    std::vector<const Scissor*> outerClips = std::move(clips_);
    clips_.clear();
    GlTexture canvas = textures_.makeTarget(w, h);
    target_ = {canvas.framebuffer, w, h, Letterbox::fit(area, w, h), true};
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    useViewport(target_);
    for (Node* child : node.childrenInDrawOrder()) visit(child, Affine{}, {});
    flush();
    target_ = outer;
    std::copy(std::begin(outerProjection), std::end(outerProjection), projection_);
    clips_ = std::move(outerClips);
    glBindFramebuffer(GL_FRAMEBUFFER, outer.framebuffer);
    useViewport(outer);

    // The picture back, each tile at its moved corners showing its own part.
    Rgba color = colorOf(node);
    BlendFunc blend = BlendFunc::alpha();
    forPicture(canvas, color, blend);
    const State state = stateFor(canvas.id, node.getShaderProgram().get(), blend);
    auto uvAt = [&](Vec2 p) {
        return std::pair{(p.x - area.minX()) / area.size.width,
                         1 - (p.y - area.minY()) / area.size.height};
    };
    for (const GridNode::Tile& tile : node.grid()->tiles) {
        reserve(state, 4);
        auto base = static_cast<unsigned short>(vertices_.size());
        for (size_t c = 0; c < 4; ++c) {
            auto [u, v] = uvAt(tile.original[c]);
            vertices_.push_back(vertex(world, tile.corners[c], u, v, color));
        }
        for (unsigned short i : {0, 1, 2, 0, 2, 3}) {
            indices_.push_back(static_cast<unsigned short>(base + i));
        }
        commands_.back().count += 6;
    }
    flush();
    Textures::release(canvas);
}

void Renderer::drawContent(Node& node, const Affine& world, const Inherited& inherited) {
    Rgba color = colorOf(node) * inherited.tint;
    ShaderProgram* program =
        node.getShaderProgram() ? node.getShaderProgram().get() : inherited.program;
    if (auto* target = dynamic_cast<RenderTexture*>(&node)) {
        const GlTexture* t = target->getTexture() ? drawable(*target->getTexture()) : nullptr;
        Size size = node.getContentSize();
        if (t) {
            BlendFunc blend = BlendFunc::alpha();
            forPicture(*t, color, blend);
            quad(stateFor(t->id, program, blend), world, {0, 0, size.width, size.height},
                 {0, 0, 1, 1}, color);
        }
    } else if (dynamic_cast<RadialProgress*>(&node)) {
        drawRadial(node, world, color, program);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        drawSprite(*sprite, world, color, program);
    } else if (auto* widget = dynamic_cast<Widget*>(&node)) {
        drawWidget(*widget, world, inherited);
    }
}

void Renderer::drawWidget(Widget& widget, const Affine& world, const Inherited& inherited) {
    Rgba color = colorOf(widget) * inherited.tint;
    ShaderProgram* program =
        widget.getShaderProgram() ? widget.getShaderProgram().get() : inherited.program;
    Size size = widget.getContentSize();
    if (auto* layout = dynamic_cast<Layout*>(&widget);
        layout && layout->getBackGroundColorType() == Layout::BackGroundColorType::Solid) {
        Color3B c = layout->getBackGroundColor();
        Rgba back{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f,
                  static_cast<float>(layout->getBackGroundColorOpacity()) / 255.0f};
        fill({0, 0, size.width, size.height}, world, back * color, program);
    }
    if (auto* label = dynamic_cast<Text*>(&widget)) {
        drawText(*label, world, color, program);
    } else if (auto* atlas = dynamic_cast<TextAtlas*>(&widget)) {
        if (atlas->isPlaceholder()) {
            drawPlaceholder(atlas->getCharMapFile(), size, world, color, program);
        } else if (const GlTexture* t =
                       atlas->getTexture() ? drawable(*atlas->getTexture()) : nullptr) {
            State state = stateFor(t->id, program, BlendFunc::alpha());
            float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
            for (const TextAtlas::Glyph& g : atlas->glyphs()) {
                Rect s = g.source;
                quad(state, world, {g.origin.x, g.origin.y, s.size.width, s.size.height},
                     {s.minX() / w, s.minY() / h, s.maxX() / w, s.maxY() / h}, color);
            }
        }
    }
    Inherited forRenderers{color, program};
    for (Node* renderer : widget.renderers()) visit(renderer, world, forRenderers);
}

void Renderer::drawSprite(Sprite& sprite, const Affine& world, Rgba color, ShaderProgram* program) {
    if (sprite.isPlaceholder()) {
        drawPlaceholder(sprite.getFile(), sprite.getContentSize(), world, color, program);
        return;
    }
    const GlTexture* t = sprite.getTexture() ? drawable(*sprite.getTexture()) : nullptr;
    if (!t) return;  // a plain sprite from a missing file shows nothing
    BlendFunc blend = sprite.getBlendFunc();
    forPicture(*t, color, blend);
    State state = stateFor(t->id, program, blend);
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    auto uvOf = [&](Rect src) {
        Uv uv{src.minX() / tw, src.minY() / th, src.maxX() / tw, src.maxY() / th};
        if (sprite.isFlippedX()) std::swap(uv.u0, uv.u1);
        if (sprite.isFlippedY()) std::swap(uv.v0, uv.v1);
        return uv;
    };
    if (auto* nine = dynamic_cast<Scale9Sprite*>(&sprite)) {
        Size size = sprite.getContentSize();
        for (const Scale9Sprite::Slice& slice : nine->slices()) {
            Rect dest = slice.dest;
            // A flipped nine-slice mirrors its pieces as well as their pictures.
            if (sprite.isFlippedX()) dest.origin.x = size.width - dest.maxX();
            if (sprite.isFlippedY()) dest.origin.y = size.height - dest.maxY();
            quad(state, world, dest, uvOf(slice.source), color);
        }
        return;
    }
    Rect rect = sprite.getTextureRect();
    quad(state, world, {0, 0, rect.size.width, rect.size.height}, uvOf(rect), color);
}

void Renderer::drawRadial(Node& node, const Affine& world, Rgba color, ShaderProgram* program) {
    auto& progress = static_cast<RadialProgress&>(node);
    Sprite* sprite = progress.getSprite();
    float sweep = progress.sweepDegrees();
    if (!sprite || !sprite->isVisible() || !sprite->getTexture() || sweep == 0) return;
    const GlTexture* t = drawable(*sprite->getTexture());
    if (!t) return;
    Rect rect = sprite->getTextureRect();
    float w = rect.size.width, h = rect.size.height;
    if (w <= 0 || h <= 0) return;
    Affine m = world * sprite->nodeToParentTransform();
    Rgba c = colorOf(*sprite) * color;
    if (sprite->getShaderProgram()) program = sprite->getShaderProgram().get();
    BlendFunc blend = sprite->getBlendFunc();
    forPicture(*t, c, blend);
    State state = stateFor(t->id, program, blend);
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    auto at = [&](Vec2 p) {
        float fx = p.x / w, fy = 1 - p.y / h;  // fractions of the picture, from its top-left
        if (sprite->isFlippedX()) fx = 1 - fx;
        if (sprite->isFlippedY()) fy = 1 - fy;
        return vertex(m, p, (rect.minX() + fx * w) / tw, (rect.minY() + fy * h) / th, c);
    };
    if (std::fabs(sweep) >= 360) {
        Uv uv{rect.minX() / tw, rect.minY() / th, rect.maxX() / tw, rect.maxY() / th};
        if (sprite->isFlippedX()) std::swap(uv.u0, uv.u1);
        if (sprite->isFlippedY()) std::swap(uv.v0, uv.v1);
        quad(state, m, {0, 0, w, h}, uv, c);
        return;
    }

    Vec2 mid(std::clamp(progress.getMidpoint().x, 0.0f, 1.0f) * w,
             std::clamp(progress.getMidpoint().y, 0.0f, 1.0f) * h);
    // Where a ray from the midpoint at an angle (degrees clockwise from twelve o'clock) leaves
    // the picture.
    auto rim = [&](float degrees) {
        float dx = std::sin(degrees * kPi / 180), dy = std::cos(degrees * kPi / 180);
        float reach = std::numeric_limits<float>::max();
        if (dx > 1e-6f) reach = std::min(reach, (w - mid.x) / dx);
        if (dx < -1e-6f) reach = std::min(reach, -mid.x / dx);
        if (dy > 1e-6f) reach = std::min(reach, (h - mid.y) / dy);
        if (dy < -1e-6f) reach = std::min(reach, -mid.y / dy);
        return mid + Vec2(dx, dy) * reach;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 p : {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)}) {
        float a = std::atan2(p.x - mid.x, p.y - mid.y) * 180 / kPi;
        if (a < 0) a += 360;
        if (sweep < 0) a = std::fmod(360 - a, 360.0f);  // measured the way the sweep turns
        if (a > 0 && a < std::fabs(sweep)) corners.emplace_back(a, p);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vec2> edge{rim(0)};
    for (const auto& corner : corners) edge.push_back(corner.second);
    edge.push_back(rim(sweep));

    reserve(state, edge.size() + 1);
    auto base = static_cast<unsigned short>(vertices_.size());
    vertices_.push_back(at(mid));
    for (Vec2 p : edge) vertices_.push_back(at(p));
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(static_cast<unsigned short>(base + 1 + i));
        indices_.push_back(static_cast<unsigned short>(base + 2 + i));
    }
    commands_.back().count += 3 * (edge.size() - 1);
}

void Renderer::drawText(const Text& label, const Affine& world, Rgba color,
                        ShaderProgram* program) {
    Color4B tc = label.getTextColor();
    Rgba c = Rgba{tc.r / 255.0f, tc.g / 255.0f, tc.b / 255.0f, tc.a / 255.0f} * color;
    State state = stateFor(glyphs_.texture(), program, BlendFunc::alpha());
    constexpr float side = Glyphs::kAtlasSide;
    glyphs_.layText(label, [&](const Rect& dest, const Glyphs::Glyph& g) {
        quad(state, world, dest,
             {g.atlas.minX() / side, g.atlas.minY() / side, g.atlas.maxX() / side,
              g.atlas.maxY() / side},
             c);
    });
}

void Renderer::drawPlaceholder(const std::string& file, Size size, const Affine& world, Rgba color,
                               ShaderProgram* program) {
    float w = size.width, h = size.height;
    if (w <= 0 || h <= 0) return;
    fill({0, 0, w, h}, world, Rgba{0.22f, 0.25f, 0.32f, 0.85f} * color, program);
    float b = std::min({2.0f, w / 4, h / 4});
    Rgba edge = Rgba{0.62f, 0.68f, 0.80f, 1} * color;
    fill({0, 0, w, b}, world, edge, program);
    fill({0, h - b, w, b}, world, edge, program);
    fill({0, b, b, h - 2 * b}, world, edge, program);
    fill({w - b, b, b, h - 2 * b}, world, edge, program);

    // The file's name, cut to the box.
    const std::string font = Text::kDefaultFont;
    int px = std::clamp(static_cast<int>(h * 0.25f), 8, 12);
    std::string name = baseName(file);
    size_t chars = utf8::length(name);
    float room = w - 2 * b - 4;
    while (chars > 0 && fonts().measure(font, px, name).width > room) {
        name = utf8::cut(name, --chars);
    }
    if (name.empty()) return;
    float lineHeight = fonts().lineHeight(font, px);
    Vec2 origin((w - fonts().measure(font, px, name).width) / 2, (h - lineHeight) / 2);
    State state = stateFor(glyphs_.texture(), program, BlendFunc::alpha());
    Rgba ink = Rgba{0.66f, 0.71f, 0.82f, 0.9f} * color;  // quieter than the titles over it
    constexpr float side = Glyphs::kAtlasSide;
    glyphs_.layLine(font, px, name, origin, [&](const Rect& dest, const Glyphs::Glyph& g) {
        quad(state, world, dest,
             {g.atlas.minX() / side, g.atlas.minY() / side, g.atlas.maxX() / side,
              g.atlas.maxY() / side},
             ink);
    });
}

void Renderer::fill(Rect rect, const Affine& world, Rgba color, ShaderProgram* program) {
    quad(stateFor(textures_.white(), program, BlendFunc::alpha()), world, rect, {0, 0, 1, 1},
         color);
}

const GlTexture* Renderer::drawable(Texture& texture) {
    const GlTexture* t = textures_.image(texture);
    if (t && t->framebuffer && t->framebuffer == target_.framebuffer) return nullptr;
    return t;
}

Renderer::Vertex Renderer::vertex(const Affine& world, Vec2 p, float u, float v, Rgba color) const {
    Vec2 w = world.apply(p);
    return {w.x, w.y, u, v, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Renderer::quad(const State& state, const Affine& world, Rect dest, Uv uv, Rgba color) {
    reserve(state, 4);
    auto base = static_cast<unsigned short>(vertices_.size());
    vertices_.push_back(vertex(world, {dest.minX(), dest.minY()}, uv.u0, uv.v1, color));
    vertices_.push_back(vertex(world, {dest.maxX(), dest.minY()}, uv.u1, uv.v1, color));
    vertices_.push_back(vertex(world, {dest.maxX(), dest.maxY()}, uv.u1, uv.v0, color));
    vertices_.push_back(vertex(world, {dest.minX(), dest.maxY()}, uv.u0, uv.v0, color));
    for (unsigned short i : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(static_cast<unsigned short>(base + i));
    }
    commands_.back().count += 6;
}

Renderer::State Renderer::stateFor(GLuint texture, ShaderProgram* program, BlendFunc blend) {
    bool own = false;
    const Shaders::Program* gl = shaders_.programFor(program, &own);
    return {texture, own ? program : nullptr, gl, blend};
}

void Renderer::reserve(const State& state, size_t vertexCount) {
    if (vertices_.size() + vertexCount > kMaxVertices) flush();
    const Scissor* clip = clips_.empty() ? nullptr : clips_.back();
    if (commands_.empty() || !(commands_.back().state == state) || commands_.back().clip != clip) {
        commands_.push_back({state, clip, indices_.size(), 0});
    }
}

void Renderer::apply(const Command& c, const Command* before) {
    const Shaders::Program* p = c.state.program;
    bool newProgram = !before || p != before->state.program;
    if (newProgram) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->transform, 1, GL_FALSE, projection_);
        glUniform1i(p->texture, kTextureUnitImage);
    }
    // Objects of one pair share the GL program but not their values.
    if (newProgram || c.state.object != before->state.object) applyValues(*p, c.state.object);
    bool textureBound = before && c.state.texture == before->state.texture;
    if (!textureBound) glBindTexture(GL_TEXTURE_2D, c.state.texture);
    if (!before || !(c.state.blend == before->state.blend)) {
        // Colour by the node's blend function; coverage always adds up the ordinary way, so
        // that a captured picture keeps a usable alpha.
        glBlendFuncSeparate(static_cast<GLenum>(c.state.blend.src),
                            static_cast<GLenum>(c.state.blend.dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (!before || c.clip != before->clip) {
        if (!c.clip) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor((*c.clip)[0], (*c.clip)[1], (*c.clip)[2], (*c.clip)[3]);
        }
    }
}

void Renderer::applyValues(const Shaders::Program& p, ShaderProgram* object) {
    std::set<std::string> floats, textures;
    if (object) {
        for (const auto& [name, value] : object->floatUniforms()) {
            glUniform1f(p.uniform(name), value);
            floats.insert(name);
        }
        int unit = kFirstExtraTextureUnit;
        for (const auto& [name, texture] : object->textureUniforms()) {
            // The unit first: a texture decoded now is bound where it is made.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            const GlTexture* t = textures_.image(*texture);
            glBindTexture(GL_TEXTURE_2D, t ? t->id : textures_.white());
            glUniform1i(p.uniform(name), unit);
            textures.insert(name);
            ++unit;
        }
        glActiveTexture(GL_TEXTURE0);
    }
    // A program starts with every uniform at 0; an object that sets no value sees that.
    for (const std::string& name : p.setFloats) {
        if (!floats.count(name)) glUniform1f(p.uniform(name), 0);
    }
    for (const std::string& name : p.setTextures) {
        if (!textures.count(name)) glUniform1i(p.uniform(name), 0);
    }
    p.setFloats = std::move(floats);
    p.setTextures = std::move(textures);
}

void Renderer::flush() {
    if (!indices_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned short)),
                     indices_.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(kAttributePosition);
        glEnableVertexAttribArray(kAttributeTexCoord);
        glEnableVertexAttribArray(kAttributeColor);
        glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offsetOf(offsetof(Vertex, x)));
        glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offsetOf(offsetof(Vertex, u)));
        glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              offsetOf(offsetof(Vertex, r)));
        glActiveTexture(GL_TEXTURE0);
        const Command* before = nullptr;
        for (const Command& c : commands_) {
            if (!c.state.program || c.count == 0) continue;  // without the default nothing draws
            apply(c, before);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count), GL_UNSIGNED_SHORT,
                           offsetOf(c.first * sizeof(unsigned short)));
            ++drawCalls_;
            before = &c;
        }
    }
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

bool Renderer::pushClip(const Affine& world, Size size) {
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                       world.apply({0, size.height}), world.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vec2 p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Vec2 topLeft = target_.box.toPixels({minX, maxY});
    Vec2 bottomRight = target_.box.toPixels({maxX, minY});
    int x0 = static_cast<int>(std::lround(topLeft.x)),
        x1 = static_cast<int>(std::lround(bottomRight.x));
    int top = static_cast<int>(std::lround(topLeft.y));
    int bottom = static_cast<int>(std::lround(bottomRight.y));
    // GL counts scissor rows from framebuffer row 0: the bottom of a window, the top of a
    // picture drawn top row first.
    std::array<int, 4> box{x0, target_.topDown ? top : target_.height - bottom, x1 - x0,
                           bottom - top};
    if (!clips_.empty()) {
        const Scissor& outer = *clips_.back();
        int l = std::max(box[0], outer[0]), b = std::max(box[1], outer[1]);
        int r = std::min(box[0] + box[2], outer[0] + outer[2]);
        int t = std::min(box[1] + box[3], outer[1] + outer[3]);
        box = {l, b, r - l, t - b};
    }
    if (box[2] <= 0 || box[3] <= 0) return false;
    clips_.push_back(&clipBoxes_.emplace_back(box));
    return true;
}

void Renderer::popClip() { clips_.pop_back(); }

}  // namespace engine::sdl
