// The node tree. A node is owned by its parent (the parent holds it) and by any holder
// outside the tree (Ref). Every node has an id never reused during a run; registries above
// the engine key on it, and NodeHandle turns an id back into the node or nothing.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Ref.h"

namespace engine {

class ShaderProgram;

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static Ref<Node> create() { return make<Node>(); }

    uint64_t id() const { return id_; }

    // Holding.
    void retain() { ++refCount_; }
    void release();
    int referenceCount() const { return refCount_; }

    // Children, in insertion order for lookups; drawn by z-order, ties in insertion order.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the actions of the removed node and its descendants (the default).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Removes these children (distinct nodes), each told in turn as removeChild tells it, in
    // the order given; one that is no longer a child when its turn comes is passed over. They
    // leave the children and the draw order together afterwards, in one pass over each.
    void removeChildren(const std::vector<Node*>& children, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Children sorted for drawing: local z, then order of arrival.
    std::vector<Node*> childrenInDrawOrder() const;
    // The same list, kept between calls: a child that leaves is taken out of it and one that
    // arrives on top of the order is put at its end; it is sorted again only after a z-order
    // changed or a child arrived below the top. Valid until the next change of the children.
    const std::vector<Node*>& drawOrder() const;

    // Properties. What moves, turns or scales the node marks its transforms for recomputing.
    void setPosition(Vec2 p) { setField(position_, p); }
    void setPosition(float x, float y) { setField(position_, Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setField(position_.x, x); }
    void setPositionY(float y) { setField(position_.y, y); }
    void setAnchorPoint(Vec2 a) { setField(anchor_, a); }
    Vec2 getAnchorPoint() const { return anchor_; }
    // The size also places what the node draws (a nine-slice's pieces, a background).
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        setField(scaleX_, sx);
        setField(scaleY_, sy);
    }
    void setScaleX(float s) { setField(scaleX_, s); }
    void setScaleY(float s) { setField(scaleY_, s); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees) {
        setField(rotationX_, degrees);
        setField(rotationY_, degrees);
    }
    float getRotation() const { return rotationX_; }
    // Rotation skews: the x axis turns by rotationX, the y axis by rotationY.
    void setRotationSkewX(float degrees) { setField(rotationX_, degrees); }
    void setRotationSkewY(float degrees) { setField(rotationY_, degrees); }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setSkewX(float degrees) { setField(skewX_, degrees); }
    void setSkewY(float degrees) { setField(skewY_, degrees); }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // 0-255, for this node only: children keep their own opacity.
    virtual void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c);
    Color3B getColor() const { return color_; }
    virtual void setVisible(bool v);
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    uint64_t orderOfArrival() const { return arrival_; }

    // Says the children are particles: many plain sprites that change every frame. A drawing
    // backend may then draw them in one pass over the children, building their quads together
    // instead of visiting each as a node of its own; what shows is the same. A child that is
    // not a plain sprite is still visited as a node. Such a node changes every frame: a change
    // below it stamps it (drawChangedAt) but not its ancestors, and a backend that keeps what
    // a subtree drew draws it anew inside what it keeps of the subtree around it.
    void setBatchedChildren(bool on);
    bool batchedChildren() const { return batchedChildren_; }

    // In the running scene or not.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Kind of node, for dumps and type checks.
    virtual const char* typeName() const { return "Node"; }
    // A slot for whatever code above the engine wants to keep on the node.
    std::any& userData() { return userData_; }
    const std::any& userData() const { return userData_; }

    // The shader program this node wears (applies to this node only, not its children).
    void setShaderProgram(std::shared_ptr<ShaderProgram> program);
    const std::shared_ptr<ShaderProgram>& getShaderProgram() const { return program_; }

    // Transforms. Both are kept: the node's own until it moves, turns or scales, the world
    // one until the node or an ancestor does, or the node changes parents.
    const Affine& nodeToParentTransform() const;
    const Affine& nodeToWorldTransform() const;
    // Counts the recomputations of the world transform: unchanged, the node has not moved on
    // screen since it was read.
    uint64_t worldVersion() const { return worldVersion_; }
    Affine worldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // Relative to the anchor point.
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // This node's content rectangle in world space (axis-aligned bounds).
    Rect worldBoundingBox() const;
    // The node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // A deep copy of properties and children (not listeners, actions or user data).
    Ref<Node> clone() const;

    // Extra text for the tree dump (a label's string, a sprite's file ...).
    virtual std::string describe() const { return {}; }

    // What a drawing backend keeps on the node between frames; the node owns it and ends it
    // with itself.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    BackendData* backendData() const { return backendData_.get(); }
    void setBackendData(std::unique_ptr<BackendData> data) const { backendData_ = std::move(data); }
    // A few bits a drawing backend keeps on the node itself (which kind of drawn thing it is,
    // found once), read with the node's own fields instead of from a block of its own; 0 until
    // the backend sets them.
    uint32_t backendBits() const { return backendBits_; }
    void setBackendBits(uint32_t bits) const { backendBits_ = bits; }

    // Changes to what is drawn, for a backend that keeps what a subtree drew between frames.
    // A change to what a node draws, to its children or their order, or to where a child
    // stands under it stamps the node and every ancestor with the current drawing stamp
    // (drawStamp()); a node drawn outside the tree for another (a widget's renderer) stamps
    // that owner instead of a parent; stamping goes no higher than a node that batches its
    // children. A subtree whose root carries a stamp older than the one of the frame that drew
    // it draws as it did then, but for the root's own world transform and for what the nodes
    // in it that batch their children draw now.
    uint64_t drawChangedAt() const { return drawChanged_; }
    // The stamp of the node's change before the last one.
    uint64_t drawChangedBefore() const { return drawChangedBefore_; }
    // What this node draws changed: stamps it and its ancestors.
    void markDrawChanged() const;
    // The node is drawn for owner (null: for none), outside the tree; the owner is held by
    // its id, so a renderer that outlives its widget stamps nothing.
    void setDrawOwner(const Node* owner);

protected:
    virtual Ref<Node> createCloneInstance() const { return make<Node>(); }
    virtual void copyPropertiesFrom(const Node& other);
    virtual void cloneChildrenInto(Node& copy) const;

    // Marks this node and its subtree as in the running scene or not.
    void setRunningRecursive(bool running);
    // Sets a field of what the node draws; a new value stamps the change.
    template <typename T, typename V>
    void setDrawn(T& field, V&& value) {
        if (!(field == value)) markDrawChanged();
        field = std::forward<V>(value);
    }

private:
    void detachChildAt(size_t index, bool cleanup);
    // Removes children[from...] as removeChildren does, up to one whose removal changed the
    // children otherwise; returns where to go on from.
    size_t detachChildren(const std::vector<Node*>& children, size_t from, bool cleanup);
    template <typename T>
    void setField(T& field, const T& value) {
        const bool same = field == value;
        field = value;  // a zero keeps the sign it is given
        if (!same) transformChanged();
    }
    // This node's own transform changed: it and the world transforms below it are stale, and
    // what the node above it draws changed (the node stands elsewhere under it).
    void transformChanged() {
        localDirty_ = true;
        markWorldDirty();
        if (const Node* above = drawnUnder()) above->markDrawChanged();
    }
    // The node whose drawing holds this one's: the parent, or the owner of a renderer.
    const Node* drawnUnder() const;
    // Marks the world transforms of the node and its subtree stale. A stale node's subtree is
    // all stale (a world transform is only computed after its parent's), so marking stops at
    // a node already marked.
    void markWorldDirty() const;

    // What drawing reads comes first, so that a node's first few cache lines hold it; what
    // only lookups and bookkeeping read comes last.
    int refCount_ = 1;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    int opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    mutable uint32_t backendBits_ = 0;
    int localZ_ = 0;
    bool running_ = false;
    bool batchedChildren_ = false;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool orderDirty_ = true;
    std::shared_ptr<ShaderProgram> program_;
    mutable uint64_t drawChanged_ = 0;
    mutable uint64_t drawChangedBefore_ = 0;
    mutable Affine local_;
    mutable Affine world_;
    mutable std::vector<Node*> drawOrder_;
    mutable std::unique_ptr<BackendData> backendData_;
    uint64_t id_;
    mutable uint64_t worldVersion_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    std::any userData_;
    uint64_t drawOwner_ = 0;  // the id of the node this one is drawn for; 0: none
};

// Looks a live node up by id; null when it no longer exists.
Node* findNodeById(uint64_t id);
// Changes whenever any node gains or loses a child, changes its local z-order, or enters or
// leaves the running scene: what is ordered by the tree stays valid while it stays the same.
uint64_t treeGeneration();
// How many nodes exist now (for leak checks in tests).
size_t liveNodeCount();
// The drawing stamp that changes are stamped with now (see Node::drawChangedAt); a drawing
// backend moves it on at the start of each frame it draws, and gets the frame's stamp.
uint64_t drawStamp();
uint64_t advanceDrawStamp();

// A weak handle: the id of a node, turned back into the node or nothing without touching
// freed memory.
class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(const Node* node) : id_(node ? node->id() : 0) {}
    Node* get() const { return id_ ? findNodeById(id_) : nullptr; }
    bool alive() const { return get() != nullptr; }
    bool hasParent() const {
        Node* n = get();
        return n && n->getParent();
    }
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

// Holds a node and every ancestor while a callback of the node runs, so a callback that
// removes its own node (a screen closing itself) does not free it under its feet. For the
// stack only (guards end in the reverse order of their start); main thread only.
class NodeCallbackGuard {
public:
    explicit NodeCallbackGuard(Node* node);
    ~NodeCallbackGuard();
    NodeCallbackGuard(const NodeCallbackGuard&) = delete;
    NodeCallbackGuard& operator=(const NodeCallbackGuard&) = delete;

private:
    size_t first_;  // where this guard's nodes start in the shared list of held nodes
};

}  // namespace engine
