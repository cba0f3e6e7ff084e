#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <time.h>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/node/GridNode.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/sdl/ShaderInterface.h"
#include "engine/shader/ShaderProgram.h"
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
// The quads one run of a batching node's children holds at most: what one upload may index.
constexpr size_t kRunQuads = 1024;
static_assert(kRunQuads * 4 <= kMaxVertices);
// The indices one GL draw call is given on Mesa's software renderer (llvmpipe): 16 quads.
// Its work a triangle in the calling thread grows with the length of the call's index run:
// under callgrind the crowded world frame's submission takes some 23 million instructions
// with whole draws and 16 million in pieces of 96 indices; timed, pieces of 48 and 96 take
// the same, and longer ones more again (192: some 10%, 576: some 25%).
constexpr size_t kSoftwareDrawPiece = 96;
static_assert(kSoftwareDrawPiece % 6 == 0);  // whole quads
// The side of a cell of the overlap grid, in design units.
constexpr float kCellSide = 16;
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

// The smallest rectangle holding both.
Rect spanning(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

const void* offsetOf(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The calling thread's processor time in milliseconds: what the frame costs the main thread,
// whatever else the machine runs.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A captured picture holds its colours already multiplied by their coverage (what was drawn
// over the cleared target blended that way). Drawn as such, with the node's colour multiplied
// by its opacity too, its translucent parts keep their brightness instead of losing it twice.
Renderer::Rgba premultiplied(const Renderer::Rgba& color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

void forPicture(const GlTexture& texture, Renderer::Rgba& color, BlendFunc& blend) {
    if (!texture.framebuffer) return;  // an image file: straight alpha
    color = premultiplied(color);
    if (blend.src == BlendFactor::SrcAlpha) blend.src = BlendFactor::One;
}

// Whether a texel of all zeros leaves the target as it was under this blending: its source
// factor multiplies zero, so the destination factor must be one where the source is zero.
bool zeroKeepsTarget(BlendFunc blend) {
    return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

// Where the text's glyphs go: the shared page's glyph square, or a texture of their own.
Glyphs::Area glyphArea(const Textures& textures) {
    const Textures::Shared* shared = textures.shared();
    if (!shared) return {};
    return {shared->texture, shared->glyphX, shared->glyphY, shared->side};
}

// What the renderer keeps on a node: which of the drawn kinds it is, found once.
constexpr unsigned kWidget = 1, kGrid = 2, kRenderTexture = 4, kRadial = 8, kSprite = 16,
                   kNineSlice = 32, kLayout = 64, kText = 128, kTextAtlas = 256;
// Set with the kinds once they are found (a plain node is of none of them).
constexpr unsigned kFound = 1u << 31;

bool sameTransform(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool sameColor(const Renderer::Rgba& x, const Renderer::Rgba& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

uint64_t g_nextRenderer = 1;

}  // namespace

struct Renderer::NodeCache : Node::BackendData {
    // What the node's subtree drew the last time it was walked, when all of it could be kept.
    // First: a subtree handed over reads this part alone.
    Drawn drawn;
    // The drawing stamp of the kept frame the node was the root of: a node made where a
    // drawn root was has none, however its stamp reads.
    uint64_t frame = 0;
    // The last quad of a plain sprite without a program, with everything it was made from: a
    // sprite that did not change draws it again instead of building it anew.
    struct SpriteQuad {
        uint64_t renderer = 0;  // the renderer that made it; 0: none yet
        const Texture* texture = nullptr;
        const GlTexture* gl = nullptr;
        GLuint id = 0;
        TextureFrame frame;
        const Coverage* coverage = nullptr;
        Rect rect;
        BlendFunc blend;
        bool flipX = false, flipY = false, opaqueTarget = false;
        uint64_t shaders = 0;  // the programs' generation (the state's program is one of them)
        Rgba color;
        Affine world;
        bool drawn = false;  // false: nothing of the frame shows
        // Its face (state, rectangle and texture part), which holds however it is placed or
        // tinted, and its corners as it stood last.
        State state;
        Rect dest;
        Uv uv;
        Vertex corners[4];
    } sprite;
    // The glyphs of a label as they were last laid out, in the label's own space, with what
    // the layout was made from: a label whose text, font and placing did not change lays
    // them out again from here instead of from the fonts.
    struct TextGlyphs {
        uint64_t renderer = 0;  // the renderer that laid them out; 0: none yet
        uint64_t glyphs = 0;    // the glyph atlas's generation then
        uint64_t fonts = 0;     // the fonts' generation then
        std::string font;
        int size = 0;
        std::vector<std::string> lines;
        std::vector<Vec2> origins;
        std::vector<std::pair<Rect, Uv>> laid;
    };
    std::unique_ptr<TextGlyphs> text;
};

Renderer::NodeCache& Renderer::cacheOf(const Node& node) {
    if (auto* cache = static_cast<NodeCache*>(node.backendData())) return *cache;
    auto made = std::make_unique<NodeCache>();
    NodeCache& cache = *made;
    node.setBackendData(std::move(made));
    return cache;
}

// The kinds of a node not met yet, found from its type and kept on it.
[[gnu::noinline]] static unsigned findKind(const Node& node) {
    // A plain sprite or node of its exact type (every new particle, a few a frame) is of one
    // kind or none: nine casts that each search its bases cost some 1,500 instructions.
    if (typeid(node) == typeid(Sprite)) {
        node.setBackendBits(kSprite | kFound);
        return kSprite;
    }
    if (typeid(node) == typeid(Node)) {
        node.setBackendBits(kFound);
        return 0;
    }
    const Node* n = &node;
    const unsigned kind = (dynamic_cast<const Widget*>(n) ? kWidget : 0u) |
                          (dynamic_cast<const GridNode*>(n) ? kGrid : 0u) |
                          (dynamic_cast<const RenderTexture*>(n) ? kRenderTexture : 0u) |
                          (dynamic_cast<const RadialProgress*>(n) ? kRadial : 0u) |
                          (dynamic_cast<const Sprite*>(n) ? kSprite : 0u) |
                          (dynamic_cast<const Scale9Sprite*>(n) ? kNineSlice : 0u) |
                          (dynamic_cast<const Layout*>(n) ? kLayout : 0u) |
                          (dynamic_cast<const Text*>(n) ? kText : 0u) |
                          (dynamic_cast<const TextAtlas*>(n) ? kTextAtlas : 0u);
    node.setBackendBits(kind | kFound);
    return kind;
}

// Inlined: the walk asks it of every node and particle, and it is nearly always found.
[[gnu::always_inline]] inline unsigned Renderer::kindOf(const Node& node) {
    if (const uint32_t bits = node.backendBits()) return bits & ~kFound;
    return findKind(node);
}

// A particle's own transform as the node makes it (Node::nodeToParentTransform), here where
// the walk makes it for each: nearly every particle moves each frame, and most neither turn
// nor skew (each of their angles a zero of either sign, found without a branch for each).
// A turned or skewed one is made by the node.
[[gnu::always_inline]] static inline Affine particleTransform(const Node& node) {
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v) << 1; };
    if ((bits(node.getRotationSkewX()) | bits(node.getRotationSkewY()) | bits(node.getSkewX()) |
         bits(node.getSkewY())) != 0) {
        return node.nodeToParentTransform();
    }
    const Vec2 at = node.getPosition(), anchor = node.getAnchorPoint();
    const Size size = node.getContentSize();
    const float sx = node.getScaleX(), sy = node.getScaleY();
    const float ax = anchor.x * size.width, ay = anchor.y * size.height;
    return {sx, 0, 0, sy, at.x + sx * -ax, at.y + sy * -ay};
}

Renderer::Renderer()
    : serial_(g_nextRenderer++),
      context_(std::make_shared<int>(0)),
      shaders_(context_),
      textures_(context_, Glyphs::kAtlasSide),
      glyphs_([this] { flush(); }, glyphArea(textures_)) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    vertices_.reserve(4096);
    uploadIndices_.reserve(6144);
    quadIndices_.reserve(kRunQuads * 6);
    for (size_t q = 0; q < kRunQuads; ++q) {
        for (unsigned short k : {0, 1, 2, 0, 2, 3}) {
            quadIndices_.push_back(static_cast<unsigned short>(q * 4 + k));
        }
    }
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        name && std::string(name).find("llvmpipe") != std::string::npos) {
        drawPiece_ = kSoftwareDrawPiece;
    }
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
    const double start = threadMs();
    frameStamp_ = advanceDrawStamp();
    // A capture draws into a picture that a node shows: what it draws is not kept.
    keeps_ = keepingOn_ && clearAlpha >= 1;
    keeping_ = nullptr;
    nodesWalked_ = 0;
    target_ = target;
    drawCalls_ = 0;
    glDrawCalls_ = 0;
    textureBinds_ = 0;
    submitMs_ = 0;
    opaqueTarget_ = clearAlpha >= 1;
    clips_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.width, target.height);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);
    useViewport(target);

    frameDrawnAgain_ = keeps_ && root && drawLastFrame(target, *root);
    if (frameDrawnAgain_) {
        glDisable(GL_SCISSOR_TEST);
        walkMs_ = std::max(0.0, threadMs() - start - submitMs_);
        return;
    }
    // What is drawn now replaces what the buffers held.
    lastFrame_.stamp = 0;
    clipBoxes_.clear();
    frameWhole_ = keeps_ && root;
    submissions_ = 0;
    batchingMet_.clear();
    const Sources from = sourcesNow();
    drawTree(root);
    flush();
    clips_.clear();
    glDisable(GL_SCISSOR_TEST);
    if (frameWhole_ && submissions_ <= 1 && sourcesNow() == from) {
        lastFrame_.stamp = frameStamp_;
        lastFrame_.root = root;
        lastFrame_.world = rootWorld(*root);
        lastFrame_.target = target;
        lastFrame_.from = from;
        lastFrame_.batching.swap(batchingMet_);
        lastFrame_.draws.swap(draws_);
        // The draws point at the clip boxes, which move along with the swap.
        lastFrame_.clips.swap(clipBoxes_);
        cacheOf(*root).frame = frameStamp_;
    }
    walkMs_ = std::max(0.0, threadMs() - start - submitMs_);
}

Affine Renderer::rootWorld(const Node& root) {
    return root.getParent() ? root.getParent()->nodeToWorldTransform() : Affine{};
}

bool Renderer::drawLastFrame(const Target& target, const Node& root) {
    const LastFrame& last = lastFrame_;
    if (last.stamp == 0 || last.root != &root) return false;
    // The framebuffer itself does not matter: a frame or a picture that keeps what it draws
    // never draws into a texture that its tree shows (a picture's is made for it), and the
    // draws hold nothing of it. Its size and design area place everything.
    if (target.width != last.target.width || target.height != last.target.height ||
        target.topDown != last.target.topDown || !(target.box == last.target.box)) {
        return false;
    }
    const auto* cache = static_cast<const NodeCache*>(root.backendData());
    if (!cache || cache->frame != last.stamp || root.drawChangedAt() >= last.stamp) return false;
    if (!(sourcesNow() == last.from) || !sameTransform(rootWorld(root), last.world)) return false;
    // In the order the walk met them: a node that batches its children and was taken out of
    // the tree since stamped the node it hung under, met before it, so no node is read once
    // gone.
    for (const Node* node : last.batching) {
        if (node->drawChangedAt() >= last.stamp) return false;
    }
    const double start = threadMs();
    submit(last.draws);
    submitMs_ += threadMs() - start;
    return true;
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
    visit(root, root->getParent() ? root->getParent()->nodeToWorldTransform() : Affine{}, {},
          true);
}

void Renderer::visit(Node* node, const Affine& parentWorld, const Inherited& inherited,
                     bool inTree) {
    // A node that batches its children changes every frame: it holds its place in what is kept
    // around it, and is drawn anew each time (even when hidden now: it may show the next).
    if (inTree && node->batchedChildren()) {
        if (keeping_) {
            drawLive(node);
            return;
        }
        // Its changes stop at it: the frame kept as a whole asks it too.
        if (frameWhole_) batchingMet_.push_back(node);
    }
    if (!node->isVisible()) return;
    // In the tree the node's kept world transform is the parent's times its own; a grid's
    // children (drawn in the grid's coordinates) and a widget's renderers (outside the tree)
    // are placed by what they are drawn under.
    const Affine world =
        inTree ? node->nodeToWorldTransform() : parentWorld * node->nodeToParentTransform();
    const unsigned kind = kindOf(*node);
    const bool keeps = keeps_ && inTree;
    // A node that changed in each of the last two frames will change again: what it draws is
    // neither looked for nor kept (keeping it would only cost).
    const bool hot =
        node->drawChangedAt() + 1 == frameStamp_ && node->drawChangedBefore() + 2 == frameStamp_;
    NodeCache* cache = keeps && !hot ? &cacheOf(*node) : nullptr;
    // Nor is the frame kept as a whole then: the next one walks the tree again and keeps what
    // it can, so that the first change after a pause walks what changed, not all of it.
    if (keeps && hot) frameWhole_ = false;
    if (cache && drawKept(*node, cache->drawn, world)) return;
    ++nodesWalked_;
    const bool clip = (kind & kWidget) && static_cast<Widget*>(node)->isClippingEnabled();
    const bool grid = (kind & kGrid) && static_cast<GridNode*>(node)->grid();
    // A clip is cut from the frame's boxes as they are now, a grid's picture is drawn anew
    // each frame and a render target's picture changes with nothing in the tree: a subtree
    // holding one is walked each frame.
    const bool keepable = !clip && !grid && !(kind & kRenderTexture);
    if (!keepable) {
        keepNothing();
        if (cache) cache->drawn.stamp = 0;
        // A clip's box is cut once and kept with the frame; a grid's and a render target's
        // pictures are drawn anew.
        if (grid || (kind & kRenderTexture)) frameWhole_ = false;
    }
    if (clip && !pushClip(world, node->getContentSize())) return;  // nothing of it shows
    if (grid) {
        drawGrid(*static_cast<GridNode*>(node), world);
        if (clip) popClip();
        return;
    }
    // What the subtree draws now is kept for the frames after. One that could not be kept
    // whole the last time (a clip in it, a picture not there yet) is tried again only once it
    // changed, or a while after: until then keeping it would only cost.
    Keeping own;
    constexpr uint64_t kRetryFrames = 30;
    if (cache && keepable &&
        (cache->drawn.partAt == 0 || node->drawChangedAt() >= cache->drawn.partAt ||
         frameStamp_ >= cache->drawn.partAt + kRetryFrames)) {
        Drawn& drawn = cache->drawn;
        drawn.stamp = 0;
        drawn.renderer = serial_;
        drawn.from = sourcesNow();
        drawn.partAt = 0;
        drawn.world = world;
        drawn.vertices.clear();
        drawn.indices.clear();
        drawn.primitives.clear();
        own.drawn = &drawn;
        own.outer = keeping_;
        keeping_ = &own;
    }
    const std::vector<Node*>& children = node->drawOrder();
    size_t below = 0;
    while (below < children.size() && children[below]->getLocalZOrder() < 0) ++below;
    const bool together = node->batchedChildren();
    visitChildren(children, 0, below, world, inTree, together);
    drawContent(*node, world, inherited);
    visitChildren(children, below, children.size(), world, inTree, together);
    if (clip) popClip();
    if (own.drawn) {
        keeping_ = own.outer;
        Drawn& drawn = *own.drawn;
        // Kept only if nothing it was drawn from changed on the way (the glyph atlas filling
        // up, say).
        const bool whole = own.whole && drawn.from == sourcesNow();
        if (whole) drawn.stamp = frameStamp_;
        if (!whole) {
            drawn.partAt = frameStamp_;
            drawn.vertices.clear();
            drawn.indices.clear();
            drawn.primitives.clear();
            keepNothing();
        } else if (keeping_ && keeping_->whole) {
            for (const Primitive& p : drawn.primitives) keep(*keeping_->drawn, drawn, p);
        }
    }
}

Renderer::Sources Renderer::sourcesNow() const {
    return {glyphs_.generation(), shaders_.generation(), ShaderProgram::uniformsGeneration(),
            fonts().generation(), Texture::handlesReplaced()};
}

void Renderer::drawLive(Node* node) {
    if (keeping_ && keeping_->whole) {
        Primitive hole;
        hole.live = node;
        keeping_->drawn->primitives.push_back(hole);
    }
    // What it draws goes into no subtree kept around it.
    Keeping* const outer = keeping_;
    keeping_ = nullptr;
    visit(node, Affine{}, {}, true);
    keeping_ = outer;
}

bool Renderer::drawKept(const Node& node, Drawn& drawn, const Affine& world) {
    if (drawn.stamp == 0 || drawn.renderer != serial_ || node.drawChangedAt() >= drawn.stamp ||
        !(drawn.from == sourcesNow())) {
        return false;
    }
    // Turned or scaled, the subtree is drawn anew; only moved, what it drew moves with it.
    if (world.a != drawn.world.a || world.b != drawn.world.b || world.c != drawn.world.c ||
        world.d != drawn.world.d) {
        return false;
    }
    drawAgain(drawn, world.tx - drawn.world.tx, world.ty - drawn.world.ty);
    return true;
}

void Renderer::drawAgain(const Drawn& drawn, float dx, float dy) {
    const bool moved = dx != 0 || dy != 0;
    // The nodes drawn anew in it are each far from the rest in memory: asked for at once,
    // they arrive together instead of one after the other.
    for (const Primitive& p : drawn.primitives) {
        if (!p.live) continue;
        const char* at = reinterpret_cast<const char*>(p.live);
        for (size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(at + line);
    }
    const size_t count = drawn.primitives.size();
    for (size_t i = 0; i < count; ++i) {
        // What the primitive three ahead reads: its first vertices, or what the renderer
        // keeps on the node drawn anew there. The replay waits on memory, not on work.
        if (i + 3 < count) {
            const Primitive& ahead = drawn.primitives[i + 3];
            if (!ahead.live) {
                const char* at = reinterpret_cast<const char*>(&drawn.vertices[ahead.firstVertex]);
                for (size_t line = 0; line < 4 * 64; line += 64) __builtin_prefetch(at + line);
            } else if (const Node::BackendData* kept = ahead.live->backendData()) {
                const char* at = reinterpret_cast<const char*>(kept);
                for (size_t line = 0; line < sizeof(NodeCache); line += 64) {
                    __builtin_prefetch(at + line);
                }
            }
        }
        // And, for the node drawn anew two ahead, what it kept (asked for a step ago).
        if (i + 2 < count && drawn.primitives[i + 2].live) {
            if (const auto* kept =
                    static_cast<const NodeCache*>(drawn.primitives[i + 2].live->backendData())) {
                __builtin_prefetch(kept->drawn.primitives.data());
                __builtin_prefetch(kept->drawn.vertices.data());
                __builtin_prefetch(kept->drawn.indices.data());
            }
        }
        const Primitive& p = drawn.primitives[i];
        if (p.live) {
            drawLive(p.live);
            continue;
        }
        const Vertex* vertices = &drawn.vertices[p.firstVertex];
        Box box = p.box;
        if (moved) {
            moved_.assign(vertices, vertices + p.vertexCount);
            for (Vertex& v : moved_) v.x += dx, v.y += dy;
            vertices = moved_.data();
            // Rounding keeps the order of the coordinates: the moved box is the box moved.
            box = {box.minX + dx, box.minY + dy, box.maxX + dx, box.maxY + dy};
        }
        emit(p.state, box, vertices, p.vertexCount, &drawn.indices[p.firstIndex], p.indexCount);
    }
}

void Renderer::keep(Drawn& into, const State& state, const Box& box, const Vertex* vertices,
                    size_t vertexCount, const unsigned short* indices, size_t indexCount) {
    // A primitive of the same state as the one kept just before it joins that one: handed
    // over, the two go to the batching as one, whose box spans both. That box may overlap
    // what neither does, and then the pair starts a draw of its own where each might have
    // joined an earlier one; what shows is the same, since the two keep their order and
    // nothing that overlaps either is drawn out of order.
    constexpr size_t kJoinedVertices = 4096;
    if (!into.primitives.empty()) {
        Primitive& last = into.primitives.back();
        if (!last.live && last.state == state && last.state.additive == state.additive &&
            last.vertexCount + vertexCount <= kJoinedVertices) {
            const auto base = static_cast<unsigned short>(last.vertexCount);
            into.vertices.insert(into.vertices.end(), vertices, vertices + vertexCount);
            for (size_t i = 0; i < indexCount; ++i) {
                into.indices.push_back(static_cast<unsigned short>(base + indices[i]));
            }
            last.vertexCount += static_cast<uint32_t>(vertexCount);
            last.indexCount += static_cast<uint32_t>(indexCount);
            // The box the batching would find over all the vertices, found from the last one.
            last.box = grown(last.box, box, vertices, vertexCount);
            return;
        }
    }
    Primitive p{state, static_cast<uint32_t>(into.vertices.size()),
                static_cast<uint32_t>(vertexCount), static_cast<uint32_t>(into.indices.size()),
                static_cast<uint32_t>(indexCount), nullptr, box};
    into.vertices.insert(into.vertices.end(), vertices, vertices + vertexCount);
    into.indices.insert(into.indices.end(), indices, indices + indexCount);
    into.primitives.push_back(p);
}

void Renderer::keep(Drawn& into, const Drawn& from, const Primitive& p) {
    if (p.live) {
        into.primitives.push_back(p);
        return;
    }
    keep(into, p.state, p.box, &from.vertices[p.firstVertex], p.vertexCount,
         &from.indices[p.firstIndex], p.indexCount);
}

void Renderer::keepNothing() {
    for (Keeping* k = keeping_; k; k = k->outer) k->whole = false;
}

void Renderer::visitChildren(const std::vector<Node*>& children, size_t from, size_t to,
                             const Affine& world, bool inTree, bool together) {
    // The walk waits on memory more than it computes, and the nodes are far apart in it. What
    // drawing reads of the next few children is read for all of them first, with nothing
    // waiting on any of it, so that their misses overlap instead of coming one after the
    // other; those children are then drawn from the cache. A few at a time: what was read for
    // many would leave the cache before they were drawn.
    constexpr size_t kAtOnce = 32;
    auto read = [](const void* at, size_t offset) {
        (void)static_cast<const volatile char*>(at)[offset];
    };
    // Particles, many and small: the node's first lines and the sprite's own. A sprite's lines
    // are read once its kind is known (the node's lines tell it), so that nothing is read
    // past the end of a child that is no sprite.
    auto readParticles = [&](size_t first, size_t end) {
        constexpr size_t kNodeLines[] = {0, 64, 128, 191};
        constexpr size_t kSpriteLines[] = {sizeof(Node), sizeof(Node) + 63};
        static_assert(sizeof(Node) > 191 && sizeof(Sprite) > sizeof(Node) + 63);
        for (size_t i = first; i < end; ++i) {
            for (size_t offset : kNodeLines) read(children[i], offset);
        }
        for (size_t i = first; i < end; ++i) {
            if (!(kindOf(*children[i]) & kSprite)) continue;
            for (size_t offset : kSpriteLines) read(children[i], offset);
        }
    };
    // Any node: all of it, and what a subtree handed over reads of what the renderer keeps
    // on it (its first lines).
    constexpr size_t kKeptLines = sizeof(Node::BackendData) + sizeof(Drawn);
    auto readNodes = [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            for (size_t offset = 0; offset < sizeof(Node); offset += 64) read(children[i], offset);
            read(children[i], sizeof(Node) - 1);
        }
        for (size_t i = first; i < end; ++i) {
            if (const Node::BackendData* kept = children[i]->backendData()) {
                for (size_t offset = 0; offset < kKeptLines; offset += 64) read(kept, offset);
            }
        }
        for (size_t i = first; i < end; ++i) {
            const auto* cache = static_cast<const NodeCache*>(children[i]->backendData());
            if (!cache || cache->drawn.primitives.empty()) continue;
            read(cache->drawn.primitives.data(), 0);
            read(cache->drawn.vertices.data(), 0);
            read(cache->drawn.indices.data(), 0);
        }
    };
    if (together) {
        // The face kept from the last run holds for this one while the frame, its target and
        // what it was drawn from stay the same: emitters of one picture find it once. Not one
        // of a picture that is not there: finding that again tells what is kept around it.
        Together& run = together_;
        if (run.faceKept &&
            !(run.gl && run.faceFrame == frameStamp_ && run.faceFramebuffer == target_.framebuffer &&
              run.faceOpaque == opaqueTarget_ && run.faceFrom == sourcesNow())) {
            run.faceKept = false;
        }
        for (size_t i = from; i < to; ++i) {
            if ((i - from) % kAtOnce == 0) readParticles(i, std::min(to, i + kAtOnce));
            Node* child = children[i];
            if (drawTogether(*child, world)) continue;
            endTogether();
            visit(child, world, {}, inTree);
            // What the child drew may have drawn into another target, or run of its own.
            together_.faceKept = false;
        }
        endTogether();
        return;
    }
    for (size_t i = from; i < to; ++i) {
        if ((i - from) % kAtOnce == 0) readNodes(i, std::min(to, i + kAtOnce));
        visit(children[i], world, {}, inTree);
    }
}

bool Renderer::drawTogether(Node& child, const Affine& parentWorld) {
    if (!child.isVisible()) return true;
    // Only a plain sprite: no children, no program, no nine-slice, no stand-in box.
    if (kindOf(child) != kSprite || child.getChildrenCount() != 0 ||
        child.getShaderProgram()) {
        return false;
    }
    auto& sprite = static_cast<Sprite&>(child);
    if (sprite.isPlaceholder()) return false;
    Together& run = together_;
    const Texture* texture = sprite.getTexture().get();
    if (!run.faceKept || run.texture != texture || !(run.rect == sprite.getTextureRect()) ||
        !(run.blend == sprite.getBlendFunc()) || run.flipX != sprite.isFlippedX() ||
        run.flipY != sprite.isFlippedY()) {
        run.gl = texture ? drawable(*sprite.getTexture()) : nullptr;
        run.faceKept = true;
        run.faceFrame = frameStamp_;
        run.faceFramebuffer = target_.framebuffer;
        run.faceOpaque = opaqueTarget_;
        run.faceFrom = sourcesNow();
        run.texture = texture;
        run.rect = sprite.getTextureRect();
        run.blend = sprite.getBlendFunc();
        run.flipX = sprite.isFlippedX();
        run.flipY = sprite.isFlippedY();
        run.face = run.gl ? spriteFace(sprite, *run.gl, nullptr) : Face{};
        if (run.face.shows) {
            // At opacity 0 the colour's alpha is 0, and so is all of it where it is
            // multiplied by its alpha (a captured picture's, the blended program's): where
            // the blending then adds nothing and keeps the target, the quad changes no pixel.
            const BlendFunc blend = run.face.state.blend;
            const bool zeroColor =
                run.gl->framebuffer || run.face.state.program == shaders_.blendedProgram();
            run.zeroShowsNothing =
                zeroColor ? zeroKeepsTarget(blend)
                          : blend.src == BlendFactor::SrcAlpha &&
                                (blend.dst == BlendFactor::One ||
                                 blend.dst == BlendFactor::OneMinusSrcAlpha);
        }
    }
    // A plain sprite from a missing file shows nothing, nor one whose frame is empty.
    if (!run.face.shows) return true;
    const int opacity = sprite.getOpacity();
    if (opacity == 0 && run.zeroShowsNothing) return true;
    // The colour as the vertices hold it, in bytes as the node keeps it (multiplied by its
    // opacity for a captured picture, rounded as the float colour would be).
    const State& state = run.face.state;
    const Color3B c = sprite.getColor();
    Vertex tint{};
    if (run.gl->framebuffer) {
        auto times = [opacity](unsigned char v) {
            return static_cast<unsigned char>((v * opacity + 127) / 255);
        };
        tint.r = times(c.r), tint.g = times(c.g), tint.b = times(c.b);
    } else {
        tint.r = c.r, tint.g = c.g, tint.b = c.b;
    }
    tint.a = static_cast<unsigned char>(opacity);
    tint.additive = state.additive ? 255 : 0;
    // The world transform as the node would keep it: its parent's times its own.
    const Affine world = parentWorld * particleTransform(sprite);
    // A run holds one state, and no more quads than one upload may index.
    if (run.open &&
        (!(run.state == state) || run.state.additive != state.additive || run.quads >= kRunQuads)) {
        endTogether();
    }
    if (!run.open && vertices_.size() + 4 > kMaxVertices) flush();
    // The corners are made where the frame's vertices end, and stay there.
    const size_t at = vertices_.size();
    vertices_.resize(at + 4);
    Vertex* corners = &vertices_[at];
    quadCorners(world, run.face.dest, run.face.uv, tint, corners);
    // The box as boxOf finds it, here where the corners were just made.
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (int k = 1; k < 4; ++k) {
        box.minX = std::min(box.minX, corners[k].x), box.maxX = std::max(box.maxX, corners[k].x);
        box.minY = std::min(box.minY, corners[k].y), box.maxY = std::max(box.maxY, corners[k].y);
    }
    if (outsideDesign(box)) {
        vertices_.resize(at);
        return true;
    }
    if (!run.open) {
        run.open = true;
        run.state = state;
        run.box = box;
        run.firstVertex = at;
        run.quads = 0;
    } else {
        run.box = grown(run.box, box, corners, 4);
    }
    ++run.quads;
    // The next run begins after this one's vertices: room for one more quad now, or a flush.
    if (vertices_.size() + 4 > kMaxVertices) endTogether();
    return true;
}

void Renderer::endTogether() {
    if (!together_.open) return;
    together_.open = false;
    // One primitive for the run: it joins a draw only where nothing drawn after that draw
    // overlaps any of its quads, so the order of what overlaps stays the tree's.
    emitPlaced(together_.state, together_.box, together_.firstVertex, quadIndices_.data(),
               together_.quads * 6);
}

void Renderer::drawGrid(GridNode& node, const Affine& world) {
    const Rect area = node.gridArea();
    const int w = static_cast<int>(std::lround(area.size.width));
    const int h = static_cast<int>(std::lround(area.size.height));
    if (w <= 0 || h <= 0) return;
    // The children into a picture of the grid area, in the grid node's own coordinates; none
    // of it is kept.
    flush();
    const bool outerKeeps = keeps_;
    Keeping* const outerKeeping = keeping_;
    keeps_ = false;
    keeping_ = nullptr;
    const Target outer = target_;
    float outerProjection[16];
    std::copy(std::begin(projection_), std::end(projection_), outerProjection);
    std::vector<const Scissor*> outerClips = std::move(clips_);
    clips_.clear();
    const bool outerOpaque = opaqueTarget_;
    opaqueTarget_ = false;
    GlTexture canvas = textures_.makeTarget(w, h);
    target_ = {canvas.framebuffer, w, h, Letterbox::fit(area, w, h), true};
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    useViewport(target_);
    for (Node* child : node.drawOrder()) visit(child, Affine{}, {}, false);
    flush();
    target_ = outer;
    std::copy(std::begin(outerProjection), std::end(outerProjection), projection_);
    clips_ = std::move(outerClips);
    opaqueTarget_ = outerOpaque;
    keeps_ = outerKeeps;
    keeping_ = outerKeeping;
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
    static constexpr unsigned short kQuad[] = {0, 1, 2, 0, 2, 3};
    for (const GridNode::Tile& tile : node.grid()->tiles) {
        Vertex corners[4];
        for (size_t c = 0; c < 4; ++c) {
            auto [u, v] = uvAt(tile.original[c]);
            corners[c] = vertex(world, tile.corners[c], u, v, color);
        }
        emit(state, corners, 4, kQuad, 6);
    }
    flush();
    Textures::release(canvas);
}

void Renderer::drawContent(Node& node, const Affine& world, const Inherited& inherited) {
    Rgba color = colorOf(node) * inherited.tint;
    ShaderProgram* program =
        node.getShaderProgram() ? node.getShaderProgram().get() : inherited.program;
    const unsigned kind = kindOf(node);
    if (kind & kRenderTexture) {
        auto* target = static_cast<RenderTexture*>(&node);
        const GlTexture* t = target->getTexture() ? drawable(*target->getTexture()) : nullptr;
        Size size = node.getContentSize();
        if (t) {
            BlendFunc blend = BlendFunc::alpha();
            forPicture(*t, color, blend);
            quad(stateFor(t->id, program, blend), world, {0, 0, size.width, size.height},
                 {0, 0, 1, 1}, color);
        }
    } else if (kind & kRadial) {
        drawRadial(node, world, color, program);
    } else if (kind & kSprite) {
        drawSprite(static_cast<Sprite&>(node), world, color, program);
    } else if (kind & kWidget) {
        drawWidget(static_cast<Widget&>(node), world, inherited);
    }
}

void Renderer::drawWidget(Widget& widget, const Affine& world, const Inherited& inherited) {
    Rgba color = colorOf(widget) * inherited.tint;
    ShaderProgram* program =
        widget.getShaderProgram() ? widget.getShaderProgram().get() : inherited.program;
    Size size = widget.getContentSize();
    const unsigned kind = kindOf(widget);
    if (auto* layout = (kind & kLayout) ? static_cast<Layout*>(&widget) : nullptr;
        layout && layout->getBackGroundColorType() == Layout::BackGroundColorType::Solid) {
        Color3B c = layout->getBackGroundColor();
        Rgba back{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f,
                  static_cast<float>(layout->getBackGroundColorOpacity()) / 255.0f};
        fill({0, 0, size.width, size.height}, world, back * color, program);
    }
    if (kind & kText) {
        drawText(static_cast<Text&>(widget), world, color, program);
    } else if (kind & kTextAtlas) {
        auto* atlas = static_cast<TextAtlas*>(&widget);
        if (atlas->isPlaceholder()) {
            drawPlaceholder(atlas->getCharMapFile(), size, world, color, program);
        } else if (const GlTexture* t =
                       atlas->getTexture() ? drawable(*atlas->getTexture()) : nullptr) {
            const std::vector<TextAtlas::Glyph> glyphs = atlas->glyphs();
            Rect used;
            for (size_t i = 0; i < glyphs.size(); ++i) {
                used = i == 0 ? glyphs[i].source : spanning(used, glyphs[i].source);
            }
            const Source from = sourceOf(*atlas->getTexture(), *t, program, used);
            State state = stateFor(from.id, program, BlendFunc::alpha());
            float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
            for (const TextAtlas::Glyph& g : glyphs) {
                Rect s = g.source;
                quad(state, world, {g.origin.x, g.origin.y, s.size.width, s.size.height},
                     partUv(from.frame, s, w, h, false, false), color);
            }
        }
    }
    Inherited forRenderers{color, program};
    for (Node* renderer : widget.renderers()) visit(renderer, world, forRenderers, false);
}

void Renderer::drawSprite(Sprite& sprite, const Affine& world, Rgba color, ShaderProgram* program) {
    if (sprite.isPlaceholder()) {
        drawPlaceholder(sprite.getFile(), sprite.getContentSize(), world, color, program);
        return;
    }
    const GlTexture* t = sprite.getTexture() ? drawable(*sprite.getTexture()) : nullptr;
    if (!t) return;  // a plain sprite from a missing file shows nothing
    NodeCache& cache = cacheOf(sprite);
    auto* nine = (kindOf(sprite) & kNineSlice) ? static_cast<Scale9Sprite*>(&sprite) : nullptr;
    NodeCache::SpriteQuad& kept = cache.sprite;
    const Rect rect = sprite.getTextureRect();
    static constexpr unsigned short kQuad[] = {0, 1, 2, 0, 2, 3};
    // A plain sprite of the same picture, part, blending and flips as the last time has the
    // same face; drawn as it was then, the same quad.
    const bool keepable = !nine && !program;
    if (keepable && kept.renderer == serial_ && kept.texture == sprite.getTexture().get() &&
        kept.gl == t && kept.id == t->id && kept.coverage == t->coverage.get() &&
        kept.frame.u0 == t->frame.u0 && kept.frame.v0 == t->frame.v0 &&
        kept.frame.u1 == t->frame.u1 && kept.frame.v1 == t->frame.v1 && kept.rect == rect &&
        kept.blend == sprite.getBlendFunc() && kept.flipX == sprite.isFlippedX() &&
        kept.flipY == sprite.isFlippedY() && kept.opaqueTarget == opaqueTarget_ &&
        kept.shaders == shaders_.generation()) {
        if (!sameColor(kept.color, color) || !sameTransform(kept.world, world)) {
            // Moved or tinted (a walking actor's frame): the face's quad where it stands now.
            kept.color = color;
            kept.world = world;
            if (kept.drawn) {
                quadVertices(world, kept.dest, kept.uv,
                             t->framebuffer ? premultiplied(color) : color, kept.corners);
            }
        }
        if (kept.drawn) emit(kept.state, kept.corners, 4, kQuad, 6);
        return;
    }
    if (keepable) {
        kept.renderer = serial_;
        kept.texture = sprite.getTexture().get();
        kept.gl = t;
        kept.id = t->id;
        kept.coverage = t->coverage.get();
        kept.frame = t->frame;
        kept.rect = rect;
        kept.blend = sprite.getBlendFunc();
        kept.flipX = sprite.isFlippedX();
        kept.flipY = sprite.isFlippedY();
        kept.opaqueTarget = opaqueTarget_;
        kept.shaders = shaders_.generation();
        kept.color = color;
        kept.world = world;
        kept.drawn = false;
    } else {
        kept.renderer = 0;
    }
    if (nine) {
        BlendFunc blend = sprite.getBlendFunc();
        forPicture(*t, color, blend);
        Rect used = rect;
        for (const Scale9Sprite::Slice& slice : nine->slices()) used = spanning(used, slice.source);
        const Source from = sourceOf(*sprite.getTexture(), *t, program, used);
        State state = stateFor(from.id, program, blend);
        float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        Size size = sprite.getContentSize();
        for (const Scale9Sprite::Slice& slice : nine->slices()) {
            Rect dest = slice.dest;
            // A flipped nine-slice mirrors its pieces as well as their pictures.
            if (sprite.isFlippedX()) dest.origin.x = size.width - dest.maxX();
            if (sprite.isFlippedY()) dest.origin.y = size.height - dest.maxY();
            quad(state, world, dest,
                 partUv(from.frame, slice.source, tw, th, sprite.isFlippedX(),
                        sprite.isFlippedY()),
                 color);
        }
        return;
    }
    if (keepable) {
        const Face face = spriteFace(sprite, *t, program);
        if (!face.shows) return;
        kept.drawn = true;
        kept.state = face.state;
        kept.dest = face.dest;
        kept.uv = face.uv;
        quadVertices(world, face.dest, face.uv, t->framebuffer ? premultiplied(color) : color,
                     kept.corners);
        emit(kept.state, kept.corners, 4, kQuad, 6);
        return;
    }
    State state;
    Vertex corners[4];
    if (!spriteQuad(sprite, *t, world, color, program, state, corners)) return;
    emit(state, corners, 4, kQuad, 6);
}

Renderer::Face Renderer::spriteFace(Sprite& sprite, const GlTexture& t, ShaderProgram* program) {
    Rgba unused;
    BlendFunc blend = sprite.getBlendFunc();
    forPicture(t, unused, blend);
    const Rect rect = sprite.getTextureRect();
    const Source from = sourceOf(*sprite.getTexture(), t, program, rect);
    Face face;
    face.state = stateFor(from.id, program, blend);
    float tw = static_cast<float>(t.width), th = static_cast<float>(t.height);
    Rect shown = rect;
    if (!program && t.coverage && zeroKeepsTarget(face.state.blend)) {
        // Only the part of the frame with anything in it: the same picture, fewer pixels.
        std::optional<Rect> visible = t.coverage->visibleIn(rect);
        if (!visible) return face;
        shown = *visible;
    }
    face.shows = true;
    face.uv = partUv(from.frame, shown, tw, th, sprite.isFlippedX(), sprite.isFlippedY());
    face.dest = {sprite.isFlippedX() ? rect.maxX() - shown.maxX() : shown.minX() - rect.minX(),
                 sprite.isFlippedY() ? shown.minY() - rect.minY() : rect.maxY() - shown.maxY(),
                 shown.size.width, shown.size.height};
    return face;
}

bool Renderer::spriteQuad(Sprite& sprite, const GlTexture& t, const Affine& world, Rgba color,
                          ShaderProgram* program, State& state, Vertex* corners) {
    const Face face = spriteFace(sprite, t, program);
    if (!face.shows) return false;
    if (t.framebuffer) color = premultiplied(color);
    state = face.state;
    quadVertices(world, face.dest, face.uv, color, corners);
    return true;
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
    const Source from = sourceOf(*sprite->getTexture(), *t, program, rect);
    State state = stateFor(from.id, program, blend);
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    auto at = [&](Vec2 p) {
        float fx = p.x / w, fy = 1 - p.y / h;  // fractions of the picture, from its top-left
        if (sprite->isFlippedX()) fx = 1 - fx;
        if (sprite->isFlippedY()) fy = 1 - fy;
        return vertex(m, p, from.frame.u((rect.minX() + fx * w) / tw),
                      from.frame.v((rect.minY() + fy * h) / th), c);
    };
    if (std::fabs(sweep) >= 360) {
        quad(state, m, {0, 0, w, h},
             partUv(from.frame, rect, tw, th, sprite->isFlippedX(), sprite->isFlippedY()), c);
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

    std::vector<Vertex> fan{at(mid)};
    for (Vec2 p : edge) fan.push_back(at(p));
    std::vector<unsigned short> triangles;
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        triangles.push_back(0);
        triangles.push_back(static_cast<unsigned short>(1 + i));
        triangles.push_back(static_cast<unsigned short>(2 + i));
    }
    emit(state, fan.data(), fan.size(), triangles.data(), triangles.size());
}

void Renderer::drawText(const Text& label, const Affine& world, Rgba color,
                        ShaderProgram* program) {
    Color4B tc = label.getTextColor();
    Rgba c = Rgba{tc.r / 255.0f, tc.g / 255.0f, tc.b / 255.0f, tc.a / 255.0f} * color;
    State state = stateFor(glyphs_.texture(), program, BlendFunc::alpha());
    NodeCache& cache = cacheOf(label);
    if (!cache.text) cache.text = std::make_unique<NodeCache::TextGlyphs>();
    NodeCache::TextGlyphs& kept = *cache.text;
    const std::vector<std::string>& lines = label.lines();
    bool same = kept.renderer == serial_ && kept.glyphs == glyphs_.generation() &&
                kept.fonts == fonts().generation() && kept.size == label.getFontSize() &&
                kept.font == label.getFontName() && kept.lines == lines;
    for (size_t i = 0; same && i < lines.size(); ++i) same = kept.origins[i] == label.lineOrigin(i);
    if (same) {
        for (const auto& [dest, uv] : kept.laid) quad(state, world, dest, uv, c);
        return;
    }
    kept.renderer = 0;
    kept.laid.clear();
    const uint64_t generation = glyphs_.generation();
    glyphs_.layText(label, [&](const Rect& dest, const Glyphs::Glyph& g) {
        const Uv uv{glyphs_.u(g.atlas.minX()), glyphs_.v(g.atlas.minY()),
                    glyphs_.u(g.atlas.maxX()), glyphs_.v(g.atlas.maxY())};
        kept.laid.emplace_back(dest, uv);
        quad(state, world, dest, uv, c);
    });
    // Kept only when the atlas did not start again in the middle of the layout.
    if (glyphs_.generation() != generation) return;
    kept.renderer = serial_;
    kept.glyphs = generation;
    kept.fonts = fonts().generation();
    kept.font = label.getFontName();
    kept.size = label.getFontSize();
    kept.lines = lines;
    kept.origins.clear();
    for (size_t i = 0; i < lines.size(); ++i) kept.origins.push_back(label.lineOrigin(i));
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
    glyphs_.layLine(font, px, name, origin, [&](const Rect& dest, const Glyphs::Glyph& g) {
        quad(state, world, dest,
             {glyphs_.u(g.atlas.minX()), glyphs_.v(g.atlas.minY()), glyphs_.u(g.atlas.maxX()),
              glyphs_.v(g.atlas.maxY())},
             ink);
    });
}

void Renderer::fill(Rect rect, const Affine& world, Rgba color, ShaderProgram* program) {
    // The shared page's white block, sampled at its middle, draws with text and pictures.
    if (const Textures::Shared* shared = textures_.shared()) {
        const float u = shared->whiteU, v = shared->whiteV;
        quad(stateFor(shared->texture, program, BlendFunc::alpha()), world, rect, {u, v, u, v},
             color);
        return;
    }
    quad(stateFor(textures_.white(), program, BlendFunc::alpha()), world, rect, {0, 0, 1, 1},
         color);
}

const GlTexture* Renderer::drawable(Texture& texture) {
    const GlTexture* t = textures_.image(texture);
    if (t && t->framebuffer && t->framebuffer == target_.framebuffer) t = nullptr;
    // What shows nothing now may show once it is captured: not kept.
    if (!t) {
        keepNothing();
        frameWhole_ = false;
    }
    return t;
}

Renderer::Vertex Renderer::vertex(const Affine& world, Vec2 p, float u, float v, Rgba color) const {
    Vec2 w = world.apply(p);
    return {w.x, w.y, u, v, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a), 0,
            {}};
}

void Renderer::quadVertices(const Affine& world, Rect dest, Uv uv, Rgba color,
                            Vertex* corners) const {
    // The colour's bytes once for the four corners.
    Vertex tint{};
    tint.r = toByte(color.r), tint.g = toByte(color.g), tint.b = toByte(color.b);
    tint.a = toByte(color.a);
    quadCorners(world, dest, uv, tint, corners);
}

// Inlined: the particles' quads call it for each.
[[gnu::always_inline]] inline void Renderer::quadCorners(const Affine& world, Rect dest, Uv uv,
                                                         const Vertex& tint, Vertex* corners) {
    auto corner = [&](Vertex& out, Vec2 p, float u, float v) {
        out = tint;
        const Vec2 w = world.apply(p);
        out.x = w.x, out.y = w.y, out.u = u, out.v = v;
    };
    corner(corners[0], {dest.minX(), dest.minY()}, uv.u0, uv.v1);
    corner(corners[1], {dest.maxX(), dest.minY()}, uv.u1, uv.v1);
    corner(corners[2], {dest.maxX(), dest.maxY()}, uv.u1, uv.v0);
    corner(corners[3], {dest.minX(), dest.maxY()}, uv.u0, uv.v0);
}

void Renderer::quad(const State& state, const Affine& world, Rect dest, Uv uv, Rgba color) {
    static constexpr unsigned short kQuad[] = {0, 1, 2, 0, 2, 3};
    Vertex corners[4];
    quadVertices(world, dest, uv, color, corners);
    emit(state, corners, 4, kQuad, 6);
}

size_t Renderer::CommandKeyHash::operator()(const CommandKey& k) const {
    size_t h = std::hash<GLuint>()(k.state.texture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>()(k.state.object));
    mix(std::hash<const void*>()(k.state.program));
    mix(static_cast<size_t>(k.state.blend.src) * 31 + static_cast<size_t>(k.state.blend.dst));
    mix(std::hash<const void*>()(k.clip));
    return h;
}

Renderer::Source Renderer::sourceOf(Texture& texture, const GlTexture& gl, ShaderProgram* program,
                                    Rect used) {
    if (!gl.page) return {gl.id, gl.frame};
    // A part reaching past the picture reads the picture's edge on a texture of its own, and
    // the neighbouring cells on a page.
    const bool inside = used.minX() >= 0 && used.minY() >= 0 &&
                        used.maxX() <= static_cast<float>(gl.width) &&
                        used.maxY() <= static_cast<float>(gl.height);
    bool own = false;
    const Shaders::Program* drawn = program ? shaders_.programFor(program, &own) : nullptr;
    if (inside && (!own || drawn->pixelLocal)) return {gl.id, gl.frame};
    const GLuint id = textures_.ownTexture(texture);
    return id ? Source{id, {}} : Source{gl.id, gl.frame};
}

Renderer::Uv Renderer::partUv(const TextureFrame& frame, Rect part, float width, float height,
                              bool flipX, bool flipY) {
    Uv uv{frame.u(part.minX() / width), frame.v(part.minY() / height),
          frame.u(part.maxX() / width), frame.v(part.maxY() / height)};
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    return uv;
}

Renderer::Box Renderer::boxOf(const Vertex* vertices, size_t count) {
    return grown({vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y}, vertices + 1,
                 count - 1);
}

Renderer::Box Renderer::grown(Box box, const Vertex* vertices, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        box.minX = std::min(box.minX, vertices[i].x), box.maxX = std::max(box.maxX, vertices[i].x);
        box.minY = std::min(box.minY, vertices[i].y), box.maxY = std::max(box.maxY, vertices[i].y);
    }
    return box;
}

// Inlined: the particles' quads call it for each.
[[gnu::always_inline]] inline Renderer::Box Renderer::grown(Box box, const Box& theirs,
                                                            const Vertex* vertices, size_t count) {
    // A box that is a number holds what going over its vertices would add: the two joined
    // give the same. One that is not was begun from a first vertex that is not, which going
    // over them leaves out: they are gone over.
    if (!(theirs.minX == theirs.minX && theirs.minY == theirs.minY && theirs.maxX == theirs.maxX &&
          theirs.maxY == theirs.maxY)) {
        return grown(box, vertices, count);
    }
    box.minX = std::min(box.minX, theirs.minX), box.maxX = std::max(box.maxX, theirs.maxX);
    box.minY = std::min(box.minY, theirs.minY), box.maxY = std::max(box.maxY, theirs.maxY);
    return box;
}

// Inlined: the particles' quads call it for each.
[[gnu::always_inline]] inline bool Renderer::outsideDesign(const Box& box) const {
    const Rect& area = target_.box.design;
    return box.maxX < area.minX() || box.minX > area.maxX() || box.maxY < area.minY() ||
           box.minY > area.maxY();
}

void Renderer::emit(const State& state, const Vertex* vertices, size_t vertexCount,
                    const unsigned short* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    emit(state, boxOf(vertices, vertexCount), vertices, vertexCount, indices, indexCount);
}

void Renderer::emit(const State& state, const Box& box, const Vertex* vertices,
                    size_t vertexCount, const unsigned short* indices, size_t indexCount) {
    // Kept before it is left out: moved, it may show.
    if (keeping_ && keeping_->whole) {
        keep(*keeping_->drawn, state, box, vertices, vertexCount, indices, indexCount);
    }
    if (outsideDesign(box)) return;
    if (vertices_.size() + vertexCount > kMaxVertices) flush();
    Command& command = commandFor(state, box.minX, box.minY, box.maxX, box.maxY);
    auto base = static_cast<unsigned short>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (state.additive) {
        for (size_t i = base; i < vertices_.size(); ++i) vertices_[i].additive = 255;
    }
    const size_t first = command.indices.size();
    command.indices.resize(first + indexCount);
    unsigned short* out = command.indices.data() + first;
    for (size_t i = 0; i < indexCount; ++i) out[i] = static_cast<unsigned short>(base + indices[i]);
}

void Renderer::emitPlaced(const State& state, const Box& box, size_t first,
                          const unsigned short* indices, size_t indexCount) {
    const size_t vertexCount = vertices_.size() - first;
    if (vertexCount == 0 || indexCount == 0) {
        vertices_.resize(first);
        return;
    }
    if (keeping_ && keeping_->whole) {
        keep(*keeping_->drawn, state, box, &vertices_[first], vertexCount, indices, indexCount);
    }
    if (outsideDesign(box)) {
        vertices_.resize(first);
        return;
    }
    Command& command = commandFor(state, box.minX, box.minY, box.maxX, box.maxY);
    const auto base = static_cast<unsigned short>(first);
    const size_t at = command.indices.size();
    command.indices.resize(at + indexCount);
    unsigned short* out = command.indices.data() + at;
    for (size_t i = 0; i < indexCount; ++i) out[i] = static_cast<unsigned short>(base + indices[i]);
}

Renderer::Command& Renderer::commandFor(const State& state, float minX, float minY, float maxX,
                                        float maxY) {
    const Rect& area = target_.box.design;
    if (cellsWide_ == 0 || !(cellArea_.origin == area.origin && cellArea_.size == area.size)) {
        cellArea_ = area;
        cellsWide_ = std::max(1, static_cast<int>(std::ceil(area.size.width / kCellSide)));
        cellsHigh_ = std::max(1, static_cast<int>(std::ceil(area.size.height / kCellSide)));
        cellCommand_.assign(static_cast<size_t>(cellsWide_) * cellsHigh_, -1);
    }
    // The cells the box touches, grown by a unit on every side for what rounding and
    // filtering reach; a box that is not a number touches them all.
    auto cell = [](float v, float origin, int cells) {
        float c = std::floor((v - origin) / kCellSide);
        if (!(c == c)) return -1;
        return static_cast<int>(std::clamp(c, -1.0f, static_cast<float>(cells)));
    };
    constexpr float kMargin = 1;
    int x0 = cell(minX - kMargin, area.minX(), cellsWide_);
    int x1 = cell(maxX + kMargin, area.minX(), cellsWide_);
    int y0 = cell(minY - kMargin, area.minY(), cellsHigh_);
    int y1 = cell(maxY + kMargin, area.minY(), cellsHigh_);
    if (!(minX == minX && maxX == maxX)) x0 = 0, x1 = cellsWide_ - 1;
    if (!(minY == minY && maxY == maxY)) y0 = 0, y1 = cellsHigh_ - 1;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, cellsWide_ - 1), y1 = std::min(y1, cellsHigh_ - 1);
    // The box's cells of a row: wide of them from x0 on.
    const size_t wide = x1 >= x0 ? static_cast<size_t>(x1 - x0 + 1) : 0;
    auto row = [&](int y) {
        return cellCommand_.data() + static_cast<size_t>(y) * cellsWide_ + x0;
    };
    const CommandKey key{state, clips_.empty() ? nullptr : clips_.back()};
    if (commandCount_ > 0 && lastChosen_ + 1 == commandCount_ && key == lastKey_) {
        // The same state as the primitive before, whose command is the newest: nothing drawn
        // after it can lie in between, so this one joins it too (as the search below finds).
        const int chosen = static_cast<int>(lastChosen_);
        for (int y = y0; y <= y1; ++y) std::fill_n(row(y), wide, chosen);
        return commands_[lastChosen_];
    }
    // The last command that drew anything this box may overlap.
    int after = -1;
    for (int y = y0; y <= y1; ++y) {
        const int* cells = row(y);
        for (size_t i = 0; i < wide; ++i) after = std::max(after, cells[i]);
    }
    size_t chosen = 0;
    auto last = lastCommand_.find(key);
    if (last != lastCommand_.end() && static_cast<int>(last->second) >= after) {
        chosen = last->second;
    } else {
        if (commandCount_ == commands_.size()) commands_.emplace_back();
        Command& fresh = commands_[commandCount_];
        fresh.state = state;
        fresh.clip = key.clip;
        fresh.indices.clear();
        chosen = commandCount_++;
        lastCommand_[key] = chosen;
    }
    // The chosen command is the newest or no older than any the box touches: it is now the
    // last that drew on each of them.
    for (int y = y0; y <= y1; ++y) std::fill_n(row(y), wide, static_cast<int>(chosen));
    lastKey_ = key;
    lastChosen_ = chosen;
    return commands_[chosen];
}

Renderer::State Renderer::stateFor(GLuint texture, ShaderProgram* program, BlendFunc blend) {
    bool own = false;
    const Shaders::Program* gl = shaders_.programFor(program, &own);
    // An object of the default pair without values of its own draws as no object does.
    if (own && gl == shaders_.defaultProgram() && program->floatUniforms().empty() &&
        program->textureUniforms().empty()) {
        own = false;
    }
    const bool additive = blend == BlendFunc::additive();
    if (!own && gl && gl == shaders_.defaultProgram() && opaqueTarget_ &&
        (additive || blend == BlendFunc::alpha())) {
        if (const Shaders::Program* blended = shaders_.blendedProgram()) {
            return {texture, nullptr, blended, {BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
                    additive};
        }
    }
    return {texture, own ? program : nullptr, gl, blend};
}

void Renderer::apply(const Draw& c, const Draw* before) {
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
    if (!textureBound) {
        glBindTexture(GL_TEXTURE_2D, c.state.texture);
        ++textureBinds_;
    }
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
            const GLuint own = textures_.ownTexture(*texture);
            glBindTexture(GL_TEXTURE_2D, own ? own : textures_.white());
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
    // A run being gathered goes first: its vertices are in the frame's already.
    endTogether();
    const double start = threadMs();
    uploadIndices_.clear();
    draws_.clear();
    for (size_t i = 0; i < commandCount_; ++i) {
        const Command& c = commands_[i];
        // Without the default program nothing draws.
        if (c.state.program && !c.indices.empty()) {
            draws_.push_back({c.state, c.clip, uploadIndices_.size(), c.indices.size()});
        }
        uploadIndices_.insert(uploadIndices_.end(), c.indices.begin(), c.indices.end());
    }
    if (!uploadIndices_.empty()) {
        ++submissions_;
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        upload(GL_ARRAY_BUFFER, vertices_, uploadedVertices_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        upload(GL_ELEMENT_ARRAY_BUFFER, uploadIndices_, uploadedIndices_);
        submit(draws_);
    }
    vertices_.clear();
    for (size_t i = 0; i < commandCount_; ++i) commands_[i].indices.clear();
    commandCount_ = 0;
    lastChosen_ = std::numeric_limits<size_t>::max();
    lastCommand_.clear();
    cellsWide_ = cellsHigh_ = 0;
    submitMs_ += threadMs() - start;
}

void Renderer::submit(const std::vector<Draw>& draws) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(kAttributePosition);
    glEnableVertexAttribArray(kAttributeTexCoord);
    glEnableVertexAttribArray(kAttributeColor);
    glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, x)));
    glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, u)));
    glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, r)));
    glEnableVertexAttribArray(kAttributeAdditive);
    glVertexAttribPointer(kAttributeAdditive, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          offsetOf(offsetof(Vertex, additive)));
    glActiveTexture(GL_TEXTURE0);
    const Draw* before = nullptr;
    for (const Draw& d : draws) {
        apply(d, before);
        // The same triangles in the same order, in pieces where the renderer takes them so.
        const size_t piece = drawPiece_ ? drawPiece_ : d.count;
        for (size_t at = 0; at < d.count; at += piece) {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(piece, d.count - at)),
                           GL_UNSIGNED_SHORT, offsetOf((d.first + at) * sizeof(unsigned short)));
            ++glDrawCalls_;
        }
        ++drawCalls_;
        before = &d;
    }
}

template <class T>
void Renderer::upload(GLenum target, std::vector<T>& now, Uploaded<T>& last) {
    const auto* from = reinterpret_cast<const unsigned char*>(now.data());
    const size_t bytes = now.size() * sizeof(T);
    if (bytes > last.capacity) {
        // Room for this and some growth, then all of it.
        last.capacity = bytes + bytes / 2;
        glBufferData(target, static_cast<GLsizeiptr>(last.capacity), nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), from);
        now.swap(last.held);
        return;
    }
    // Only the span that differs from what the buffer holds: where nothing moved, the
    // vertices of the frame before are still there.
    const auto* held = reinterpret_cast<const unsigned char*>(last.held.data());
    const size_t heldBytes = last.held.size() * sizeof(T);
    const size_t common = std::min(bytes, heldBytes);
    const size_t first =
        static_cast<size_t>(std::mismatch(from, from + common, held).first - from);
    size_t end = bytes;
    if (bytes <= heldBytes) {
        while (end > first && from[end - 1] == held[end - 1]) --end;
    }
    if (first < end) {
        glBufferSubData(target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(end - first),
                        from + first);
    }
    now.swap(last.held);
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
