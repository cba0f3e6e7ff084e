// Draws the node tree with OpenGL ES 2.0. Children go by z-order (negative z below their
// parent's own content, the rest above it); a node draws itself at its world transform with
// its colour and opacity (its own: children keep theirs) and its program. A widget draws what
// its renderers show with its own transform, colour, opacity and, for renderers without one,
// its program. Sprites, nine-slices, text, digit atlases, solid layout backgrounds, radial
// progress sweeps, captured render targets and grid nodes (through a picture of their
// children, drawn back tile by tile) are drawn; an image that could not be loaded is
// a labelled placeholder box. Clipping widgets cut their subtree to their box (scissor).
// The frame's vertices go to GL in one upload of the span that differs from what the buffer
// holds, and a plain sprite that did not change since the last frame (the same picture, part,
// colour and world transform) draws the quad it made then. A subtree where nothing changed
// since it was last drawn (the node's drawing stamp, Node::drawChangedAt) hands over what it
// drew then without being walked: the same primitives in the same order, moved along with
// the subtree's root when only that moved, and with what the nodes in it that batch their
// children (particles) draw now, drawn anew in their place; one that changes frame after
// frame keeps nothing, and neither does one with a clip, a grid or a render target in it.
// A frame where nothing in the tree changed (clips included, not grids or render targets)
// makes the last frame's draw calls again without walking it.
// On Mesa's software renderer a long draw goes to GL in pieces of 16 quads' indices, which it
// takes for less work a triangle than one long run of them.
// Quads with the same texture, program object, blend function and clip are drawn together: a
// quad joins the last draw of its state unless something drawn after that draw overlaps it
// (a grid of the design area remembers the last draw that touched each of its cells), so
// what overlaps keeps the tree's order exactly and
// only what does not overlap is drawn out of it. Small pictures share atlas pages (Textures),
// so sprites of different pictures batch too. Quads wholly outside the design area are left
// out: nothing of them would show.
//
// Needs a current GL ES 2.0 context for its whole life; main thread only.
#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Sprite.h"
#include "engine/sdl/Glyphs.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Shaders.h"
#include "engine/sdl/Textures.h"

namespace engine {
class GridNode;
class Node;
class RenderTexture;
class Widget;
class Text;
}  // namespace engine

namespace engine::sdl {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the tree (the root with its ancestors' transforms) onto the window's framebuffer
    // of the given pixels: the design area letterboxed on black.
    void drawFrame(Node* root, Rect design, int width, int height);
    // The same, into a new picture of the given pixels.
    Image renderImage(Node* root, Rect design, int width, int height);
    // Fills a render target with a node and its subtree as they would be drawn now: the design
    // area from (0, 0) of the target's size.
    void capture(RenderTexture& target, Node& source);

    Shaders& shaders() { return shaders_; }
    Textures& textures() { return textures_; }
    Glyphs& glyphs() { return glyphs_; }
    // The draws of the last frame, picture or capture (each of one state: texture, program,
    // blending and clip), and the texture binds among them.
    int drawCalls() const { return drawCalls_; }
    int textureBinds() const { return textureBinds_; }
    // The GL draw calls those draws took: one each, or more on Mesa's software renderer,
    // which is given a long draw in pieces of at most drawPiece() indices (see Renderer.cpp).
    int glDrawCalls() const { return glDrawCalls_; }
    size_t drawPiece() const { return drawPiece_; }
    // The longest index run one GL draw call is given; 0: a draw goes in one call.
    void setDrawPiece(size_t indices) { drawPiece_ = indices - indices % 6; }
    // The calling thread's processor time of the last frame, picture or capture, in
    // milliseconds: the walk of the tree that builds the batches, and their submission (the
    // buffer uploads and the draw calls, with what the GL driver does inside them).
    double walkMs() const { return walkMs_; }
    double submitMs() const { return submitMs_; }
    // The nodes the last frame, picture or capture walked (the rest it drew as they were kept,
    // without walking them).
    int nodesWalked() const { return nodesWalked_; }
    // Whether the last frame or picture made the draw calls of the one before again, as
    // nothing it was drawn from had changed, without walking the tree.
    bool frameDrawnAgain() const { return frameDrawnAgain_; }
    // Whether frames and pictures keep what subtrees draw for the frames after (on from the
    // start); off, every frame walks the whole tree.
    void setKeeping(bool on) { keepingOn_ = on; }

    // A colour as the shaders get it: 0 to 1, straight alpha.
    struct Rgba {
        float r = 1, g = 1, b = 1, a = 1;
        Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    };

private:
    // Trivial, so that room for more of them is made without constructing each: a vertex is
    // made whole (from a value-initialised one, padding included, which the upload compares).
    struct Vertex {
        float x, y, u, v;
        unsigned char r, g, b, a;
        unsigned char additive;  // the blended program's a_additive: 255 (1.0) adds
        unsigned char padding[3];
    };
    // Texture rectangle in normalised coordinates, v from the image's top.
    struct Uv {
        float u0, v0, u1, v1;
    };
    // What a renderer node takes from its widget.
    struct Inherited {
        Rgba tint;
        ShaderProgram* program = nullptr;
    };
    struct State {
        GLuint texture = 0;
        ShaderProgram* object = nullptr;  // whose uniform values apply; null: none
        const Shaders::Program* program = nullptr;
        BlendFunc blend;
        // With the blended program: whether the vertices add their image (not part of the
        // state a draw call needs: ordinary and additive images draw together).
        bool additive = false;
        bool operator==(const State& o) const {
            return texture == o.texture && object == o.object && program == o.program &&
                   blend == o.blend;
        }
    };
    // What the renderer keeps on a node between frames (Renderer.cpp).
    struct NodeCache;
    static NodeCache& cacheOf(const Node& node);
    // Which of the drawn kinds the node is (bits of Renderer.cpp), found once and kept on it.
    static unsigned kindOf(const Node& node);
    // The screen box of a primitive's vertices.
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // What a subtree drew: its primitives in drawing order, each a state with its vertices and
    // the indices into them, as the root's world transform placed them, or a node in it that
    // batches its children, drawn anew in its place (live).
    struct Primitive {
        State state;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        Node* live = nullptr;
        Box box;  // of the vertices
    };
    // What else a subtree is drawn from, by the generations of each: the glyph atlas, the
    // programs, the uniforms programs set, the fonts and the textures' backend objects.
    struct Sources {
        uint64_t glyphs = 0, shaders = 0, uniforms = 0, fonts = 0, textures = 0;
        bool operator==(const Sources&) const = default;
    };
    Sources sourcesNow() const;
    struct Drawn {
        uint64_t renderer = 0;  // the renderer that drew it
        uint64_t stamp = 0;     // the drawing stamp of the frame that drew it; 0: nothing kept
        uint64_t partAt = 0;    // the stamp of the frame that could keep only part of it
        Sources from;
        Affine world;
        std::vector<Vertex> vertices;
        std::vector<unsigned short> indices;
        std::vector<Primitive> primitives;
    };
    // A subtree being kept while it is drawn: what it drew so far goes into drawn, and whether
    // all of it could be kept; the subtree around it, if kept too, is outer.
    struct Keeping {
        Drawn* drawn = nullptr;
        Keeping* outer = nullptr;
        bool whole = true;
    };
    // Draws what the node's subtree drew the last time if nothing in it changed since and its
    // root stands as it did then, or only moved; false: the subtree is to be walked.
    bool drawKept(const Node& node, Drawn& drawn, const Affine& world);
    // Draws a kept subtree's primitives again, moved by (dx, dy) (and so keeps them in what is
    // kept around it).
    void drawAgain(const Drawn& drawn, float dx, float dy);
    // Adds a primitive to what a kept subtree drew.
    static void keep(Drawn& into, const State& state, const Box& box, const Vertex* vertices,
                     size_t vertexCount, const unsigned short* indices, size_t indexCount);
    // Adds a primitive of another kept subtree (a node drawn live stays one).
    static void keep(Drawn& into, const Drawn& from, const Primitive& p);
    // Nothing of what is being drawn now can be kept (a clip, a grid, a render target).
    void keepNothing();
    // A node that batches its children, drawn anew wherever it is met: what is kept around it
    // holds its place, not what it draws.
    void drawLive(Node* node);
    struct Target {
        GLuint framebuffer = 0;
        int width = 0, height = 0;
        Letterbox box;
        bool topDown = false;  // row 0 of the framebuffer is the picture's top (textures)
    };

    // Clears the target (black, of that alpha) and draws the tree into it.
    void paint(const Target& target, Node* root, float clearAlpha);
    // Where the root stands: its ancestors' transform.
    static Affine rootWorld(const Node& root);
    // The viewport and projection of the target's design area.
    void useViewport(const Target& target);
    void drawTree(Node* root);
    // A grid node with a grid: its children drawn into a picture of the grid area, and that
    // picture drawn back as the grid's tiles.
    void drawGrid(GridNode& node, const Affine& world);
    // inTree: the node hangs in the tree under what it is drawn under (not a grid's child
    // drawn into the grid's picture, nor a widget's renderer).
    void visit(Node* node, const Affine& parentWorld, const Inherited& inherited, bool inTree);
    // Children [from, to) of a node, each visited, or drawn together when the node batches
    // its children.
    void visitChildren(const std::vector<Node*>& children, size_t from, size_t to,
                       const Affine& world, bool inTree, bool together);
    // A child of a batching node drawn as one of the run's quads; false when it is not a plain
    // sprite, to be visited as a node instead.
    bool drawTogether(Node& child, const Affine& parentWorld);
    // Hands the run's quads over as one primitive.
    void endTogether();
    void drawContent(Node& node, const Affine& world, const Inherited& inherited);
    void drawWidget(Widget& widget, const Affine& world, const Inherited& inherited);
    void drawSprite(Sprite& sprite, const Affine& world, Rgba color, ShaderProgram* program);
    // What a sprite that is not a nine-slice draws, apart from its place and colour: its
    // state and the rectangle and texture part of its quad (only the part of the frame with
    // anything in it), or nothing at all.
    struct Face {
        bool shows = false;
        State state;
        Rect dest;
        Uv uv;
    };
    Face spriteFace(Sprite& sprite, const GlTexture& t, ShaderProgram* program);
    // The texture part of a rectangle of a picture of width x height pixels, in a frame of its
    // texture, mirrored by the flips.
    static Uv partUv(const TextureFrame& frame, Rect part, float width, float height, bool flipX,
                     bool flipY);
    static Box boxOf(const Vertex* vertices, size_t count);
    // The box grown by more vertices, as boxOf goes on over them.
    static Box grown(Box box, const Vertex* vertices, size_t count);
    // The same, with the box of those vertices found already.
    static Box grown(Box box, const Box& theirs, const Vertex* vertices, size_t count);
    // Wholly outside the design area, nothing of it shows (a box that is not a number is
    // not outside: it compares false to everything).
    bool outsideDesign(const Box& box) const;
    // The one quad of a sprite that is not a nine-slice, and its state; false when nothing of
    // it shows.
    bool spriteQuad(Sprite& sprite, const GlTexture& t, const Affine& world, Rgba color,
                    ShaderProgram* program, State& state, Vertex* corners);
    void drawRadial(Node& node, const Affine& world, Rgba color, ShaderProgram* program);
    void drawText(const Text& label, const Affine& world, Rgba color, ShaderProgram* program);
    void drawPlaceholder(const std::string& file, Size size, const Affine& world, Rgba color,
                         ShaderProgram* program);
    void fill(Rect rect, const Affine& world, Rgba color, ShaderProgram* program);

    using Scissor = std::array<int, 4>;  // x, y, width, height in framebuffer pixels
    // What one GL draw call draws: indices with one state.
    struct Command {
        State state;
        const Scissor* clip = nullptr;
        std::vector<unsigned short> indices;
    };
    // A draw call as it goes to GL: its state and clip, and its indices' place in the upload.
    struct Draw {
        State state;
        const Scissor* clip = nullptr;
        size_t first = 0, count = 0;
    };
    // A frame whose draw calls can be made again as they were, with the buffers holding what
    // they draw, if nothing it was drawn from changed: the tree (its root's drawing stamp
    // and those of the nodes in it that batch their children, whose changes stop at them),
    // where the root stands, the sources, and the target's size and design area. A frame
    // with a grid, a render target or a picture not there yet in it, or drawn in more than
    // one submission, is not kept.
    struct LastFrame {
        uint64_t stamp = 0;  // the drawing stamp of the frame; 0: none kept
        const Node* root = nullptr;
        Affine world;
        Target target;
        Sources from;
        std::vector<const Node*> batching;  // in the order the walk met them
        std::vector<Draw> draws;
        std::deque<Scissor> clips;  // the draws' clip boxes
    };
    // Draws the last frame again if it is kept and still shows what the tree would draw on
    // that target; false: the tree is to be walked.
    bool drawLastFrame(const Target& target, const Node& root);
    struct CommandKey {
        State state;
        const Scissor* clip = nullptr;
        bool operator==(const CommandKey&) const = default;
    };
    struct CommandKeyHash {
        size_t operator()(const CommandKey& k) const;
    };
    // The texture a picture is drawn from with a program, and its part of it: the atlas cell
    // for the default program and programs that read each pixel's own texel, the picture's
    // own texture for other programs and for a part (used, in picture pixels) that reaches
    // past the picture.
    struct Source {
        GLuint id = 0;
        TextureFrame frame;
    };
    Source sourceOf(Texture& texture, const GlTexture& gl, ShaderProgram* program, Rect used);

    void quad(const State& state, const Affine& world, Rect dest, Uv uv, Rgba color);
    // A quad's four corners, as quad gives them to emit.
    void quadVertices(const Affine& world, Rect dest, Uv uv, Rgba color, Vertex* corners) const;
    // The same with the colour (and the additive byte) given as the vertices hold it: tint's
    // position and texture coordinates are not read.
    static void quadCorners(const Affine& world, Rect dest, Uv uv, const Vertex& tint,
                            Vertex* corners);
    // Adds a primitive: its vertices and its triangles' indices into them.
    void emit(const State& state, const Vertex* vertices, size_t vertexCount,
              const unsigned short* indices, size_t indexCount);
    // The same, with the box of its vertices found already.
    void emit(const State& state, const Box& box, const Vertex* vertices, size_t vertexCount,
              const unsigned short* indices, size_t indexCount);
    // The same for vertices already in the frame's vertices, from first on to the end (their
    // additive bytes set): they are not copied again. Left out, they are taken off.
    void emitPlaced(const State& state, const Box& box, size_t first,
                    const unsigned short* indices, size_t indexCount);
    // The command the primitive of that screen box joins, made when none may take it.
    Command& commandFor(const State& state, float minX, float minY, float maxX, float maxY);
    Vertex vertex(const Affine& world, Vec2 p, float u, float v, Rgba color) const;
    // The GL texture to draw an engine texture with; null when there is none, or when it is
    // the render target being drawn into.
    const GlTexture* drawable(Texture& texture);
    State stateFor(GLuint texture, ShaderProgram* program, BlendFunc blend);
    // Draws what was gathered so far.
    void flush();
    // Makes the draw calls, with the buffers holding what they draw.
    void submit(const std::vector<Draw>& draws);
    // What a GL buffer holds: the elements last put into it, and its size in bytes.
    template <class T>
    struct Uploaded {
        std::vector<T> held;
        size_t capacity = 0;
    };
    // Puts the elements into the buffer bound to target, uploading only the bytes that differ
    // from what it holds. They become what it holds, taken rather than copied: now is left
    // with what it held before, to be cleared.
    template <class T>
    static void upload(GLenum target, std::vector<T>& now, Uploaded<T>& last);
    // Sets what the command needs that differs from the one drawn before (null: the first).
    void apply(const Draw& draw, const Draw* before);
    // Gives the program the object's uniform values (null: none), each texture on a unit of
    // its own, and puts what an earlier object of the same pair set back to 0.
    void applyValues(const Shaders::Program& program, ShaderProgram* object);

    bool pushClip(const Affine& world, Size size);
    void popClip();

    // Which renderer made what a node keeps: a number of its own for each renderer of the run.
    uint64_t serial_;
    std::shared_ptr<const void> context_;
    Shaders shaders_;
    Textures textures_;
    Glyphs glyphs_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;  // the first commandCount_ are this batch's
    size_t commandCount_ = 0;
    std::unordered_map<CommandKey, size_t, CommandKeyHash> lastCommand_;
    // The command the last primitive joined and its key (none after a flush).
    CommandKey lastKey_;
    size_t lastChosen_ = static_cast<size_t>(-1);
    // The design area in cells of kCellSide units: the last command that drew on each, or -1.
    std::vector<int> cellCommand_;
    int cellsWide_ = 0, cellsHigh_ = 0;
    Rect cellArea_;
    std::vector<unsigned short> uploadIndices_;
    // The quads of the children of a batching node, gathered while they share a state: their
    // vertices are made where the frame's vertices end, and go to the draw from there.
    struct Together {
        bool open = false;
        State state;
        Box box;  // of the vertices
        size_t firstVertex = 0;  // in vertices_
        size_t quads = 0;
        // Whether a quad of the run's state at opacity 0 leaves the target as it was.
        bool zeroShowsNothing = false;
        // The face of the last sprite of the run and what it was made from: the next sprite
        // of the same picture, part, blending and flips has the same one, in this run or the
        // next of the same frame, target and sources.
        bool faceKept = false;
        uint64_t faceFrame = 0;
        GLuint faceFramebuffer = 0;
        bool faceOpaque = false;
        Sources faceFrom;
        const Texture* texture = nullptr;
        const GlTexture* gl = nullptr;
        Rect rect;
        BlendFunc blend;
        bool flipX = false, flipY = false;
        Face face;
    } together_;
    // The indices of a run's quads into its vertices (0, 1, 2, 0, 2, 3, 4, 5, 6, ...), as
    // many as a run may hold, made once.
    std::vector<unsigned short> quadIndices_;
    std::vector<Vertex> moved_;  // a kept primitive's vertices, moved
    Uploaded<Vertex> uploadedVertices_;
    Uploaded<unsigned short> uploadedIndices_;
    Target target_;
    float projection_[16] = {};
    // Every clip box of the frame (commands point at them), and the open ones, innermost last.
    std::deque<Scissor> clipBoxes_;
    std::vector<const Scissor*> clips_;
    int drawCalls_ = 0;
    int glDrawCalls_ = 0;
    size_t drawPiece_ = 0;
    int textureBinds_ = 0;
    double walkMs_ = 0;
    double submitMs_ = 0;
    // The drawing stamp of this frame, and whether it keeps what subtrees draw (a frame or a
    // picture; not a capture, nor a grid's picture of its children).
    uint64_t frameStamp_ = 0;
    int nodesWalked_ = 0;
    bool keeps_ = false;
    bool keepingOn_ = true;
    LastFrame lastFrame_;
    // Of the frame being drawn: whether it can be kept as a whole so far, the submissions
    // that drew, and the nodes met that batch their children.
    bool frameWhole_ = false;
    bool frameDrawnAgain_ = false;
    int submissions_ = 0;
    std::vector<const Node*> batchingMet_;
    std::vector<Draw> draws_;  // of the last submission
    Keeping* keeping_ = nullptr;  // the innermost subtree being kept; null: none
    // Whether the target's coverage ends up full whatever is drawn (it was cleared opaque),
    // so that plain nodes may draw with the blended program.
    bool opaqueTarget_ = false;
};

}  // namespace engine::sdl
