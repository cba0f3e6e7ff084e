#include "engine/node/Node.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/IdMap.h"
#include "engine/core/Log.h"
#include "engine/node/NodeHooks.h"

namespace engine {
namespace {

// The room a node's first child makes for its siblings.
constexpr size_t kFirstChildren = 4;

uint64_t g_nextId = 1;
uint64_t g_nextArrival = 1;
uint64_t g_treeGeneration = 1;
uint64_t g_drawStamp = 1;

// Every live node by id: flat, so making a node allocates nothing here. Never destroyed: a
// node that a static holds is let go while statics go at exit, after this would have gone.
IdMap<Node*>& registry() {
    static auto* r = new IdMap<Node*>();
    return *r;
}

std::map<int, NodeHooks>& hooks() {
    static std::map<int, NodeHooks> h;
    return h;
}
int g_nextHook = 1;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The functions at zero, where most nodes are, without the call: the same values, signed zeros
// included (sin and tan of a zero are that zero).
float sinOf(float r) { return r == 0 ? r : std::sin(r); }
float cosOf(float r) { return r == 0 ? 1.0f : std::cos(r); }
float tanOf(float r) { return r == 0 ? r : std::tan(r); }

// The local transform of a skewed node: position, then rotation (clockwise, radians) with
// skews (degrees), then scale, then the anchor offset. Out of line: made inside
// Node::nodeToParentTransform, its matrices were set up before the paths that need none of
// them were chosen (a turning particle took some 130 instructions there).
[[gnu::noinline]] Affine skewedTransform(float rx, float ry, float skewX, float skewY,
                                         Vec2 scale, Vec2 anchorOffset, Vec2 position) {
    // Clockwise rotation in a y-up system.
    Affine rot{cosOf(ry), -sinOf(ry), sinOf(rx), cosOf(rx), 0, 0};
    Affine skew{1, tanOf(radians(skewY)), tanOf(radians(skewX)), 1, 0, 0};
    Affine scaling{scale.x, 0, 0, scale.y, 0, 0};
    Affine toAnchor{1, 0, 0, 1, -anchorOffset.x, -anchorOffset.y};
    Affine translate{1, 0, 0, 1, position.x, position.y};
    return translate * rot * skew * scaling * toAnchor;
}

// Cleanup reaches the whole removed subtree, so the actions of its descendants stop as well.
void notifyCleanupOfTree(Node& node) {
    detail::notifyNodeCleanup(node);
    for (const auto& c : node.getChildren()) notifyCleanupOfTree(*c);
}

// The children a walk visits, held as they stood when it came to them (a callback on the way
// may change them). Every walk, nested ones included, keeps its children on one stack, so a
// tree enters or leaves the scene without allocating once the stack has grown. Main thread.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Ref<Node>>& children) : first_(stack().size()) {
        stack().insert(stack().end(), children.begin(), children.end());
        end_ = stack().size();
    }
    ~ChildSnapshot() {
        // Let go in order, one at a time: a node freed here may start a walk of its own, which
        // uses the stack above this one.
        std::vector<Ref<Node>>& s = stack();
        for (size_t i = first_; i < end_; ++i) s[i].reset();
        s.resize(first_);
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    size_t size() const { return end_ - first_; }
    Node* operator[](size_t i) const { return stack()[first_ + i].get(); }

private:
    // Never destroyed: a scene may still leave the running state while statics go at exit.
    static std::vector<Ref<Node>>& stack() {
        static auto* s = new std::vector<Ref<Node>>();
        return *s;
    }
    size_t first_;
    size_t end_;
};

}  // namespace

int addNodeHooks(NodeHooks h) {
    int id = g_nextHook++;
    hooks()[id] = std::move(h);
    return id;
}
void removeNodeHooks(int handle) { hooks().erase(handle); }

namespace detail {
void notifyNodeCleanup(Node& node) {
    for (auto& [id, h] : hooks()) {
        if (h.onCleanup) h.onCleanup(node);
    }
}
void notifyNodeDestroyed(uint64_t nodeId) {
    for (auto& [id, h] : hooks()) {
        if (h.onDestroyed) h.onDestroyed(nodeId);
    }
}
}  // namespace detail

Node::Node() : id_(g_nextId++) { registry()[id_] = this; }

Node::~Node() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->markWorldDirty();
    }
    children_.clear();
    registry().erase(id_);
    detail::notifyNodeDestroyed(id_);
}

void Node::release() {
    if (--refCount_ == 0) delete this;
}

Node* findNodeById(uint64_t id) {
    Node* const* node = registry().find(id);
    return node ? *node : nullptr;
}

size_t liveNodeCount() { return registry().size(); }

uint64_t treeGeneration() { return g_treeGeneration; }

uint64_t drawStamp() { return g_drawStamp; }
uint64_t advanceDrawStamp() { return ++g_drawStamp; }

const Node* Node::drawnUnder() const {
    if (parent_) return parent_;
    return drawOwner_ ? findNodeById(drawOwner_) : nullptr;
}

void Node::markDrawChanged() const {
    // A node already stamped now has its ancestors stamped now as well, up to the first that
    // batches its children: every stamping goes on up to the root, to such a node or to one
    // stamped now. What lies below a batching node is drawn anew with it each frame, so the
    // subtrees above it keep what they drew around it.
    const uint64_t now = g_drawStamp;
    for (const Node* n = this; n && n->drawChanged_ != now; n = n->drawnUnder()) {
        n->drawChangedBefore_ = n->drawChanged_;
        n->drawChanged_ = now;
        if (n->batchedChildren_) break;
    }
}

void Node::setBatchedChildren(bool on) {
    if (on == batchedChildren_) return;
    // Whether the node is drawn anew inside what its ancestors keep changes with it.
    markDrawChanged();
    if (const Node* above = drawnUnder()) above->markDrawChanged();
    batchedChildren_ = on;
}

void Node::setDrawOwner(const Node* owner) {
    drawOwner_ = owner ? owner->id() : 0;
    markDrawChanged();
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    if (child->parent_) {
        logError("node", "addChild: node ", child->id(), " already has a parent");
        return;
    }
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            logError("node", "addChild: node ", child->id(), " would become its own ancestor");
            return;
        }
    }
    if (children_.capacity() == 0) {
        // A parent mostly gets a few children: room for them at once, not grown one by one.
        children_.reserve(kFirstChildren);
    }
    children_.emplace_back(child);
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->arrival_ = g_nextArrival++;
    child->markWorldDirty();
    // It arrived last, so it draws after every child of its z-order or below: a child that
    // comes in on top of the order (a new particle) joins it without a sort.
    if (!orderDirty_ && (drawOrder_.empty() || drawOrder_.back()->localZ_ <= localZOrder)) {
        drawOrder_.push_back(child);
    } else {
        orderDirty_ = true;
    }
    markDrawChanged();
    ++g_treeGeneration;
    if (running_) child->setRunningRecursive(true);
}

void Node::detachChildAt(size_t index, bool cleanup) {
    Ref<Node> child = children_[index];  // keeps it alive until detached completely
    if (child->running_) child->setRunningRecursive(false);
    if (cleanup) notifyCleanupOfTree(*child);
    // An onExit may have changed the children, or removed this one already: find it again.
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Ref<Node>& c) { return c.get() == child.get(); });
    if (it == children_.end()) return;
    child->parent_ = nullptr;
    child->markWorldDirty();
    children_.erase(it);
    // The rest keep their order.
    if (!orderDirty_) {
        auto drawn = std::find(drawOrder_.begin(), drawOrder_.end(), child.get());
        if (drawn != drawOrder_.end()) {
            drawOrder_.erase(drawn);
        } else {
            orderDirty_ = true;
        }
    }
    markDrawChanged();
    ++g_treeGeneration;
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChildAt(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The last child first, as one by one: a child that an exit brings in comes last, so it
    // goes next.
    std::vector<Node*> lastFirst;
    while (!children_.empty()) {
        lastFirst.clear();
        for (auto c = children_.rbegin(); c != children_.rend(); ++c) lastFirst.push_back(c->get());
        // Held until all are told: what one is told may take a later one away and free it.
        const std::vector<Ref<Node>> held(lastFirst.begin(), lastFirst.end());
        detachChildren(lastFirst, 0, cleanup);
    }
}

void Node::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    // Held until all are told: what one is told may take a later one away and free it. Those
    // no one else holds are freed afterwards, in the order given.
    std::vector<Ref<Node>> held(children.begin(), children.end());
    for (size_t next = 0; next < children.size();) next = detachChildren(children, next, cleanup);
    for (Ref<Node>& node : held) node.reset();
}

size_t Node::detachChildren(const std::vector<Node*>& children, size_t from, bool cleanup) {
    // Each is told first, in turn, while the tree stays whole; then all leave at once, so
    // that clearing a long list costs one pass instead of a search and a shift per child.
    // What one is told may change the children (take a sibling away, bring one in): those
    // told so far leave then, before the next is told, as they would have one by one.
    struct Leaving {
        Ref<Node> node;  // keeps it alive until detached completely
        uint64_t arrival;
    };
    std::vector<Leaving> leaving;
    leaving.reserve(children.size() - from);
    const size_t count = children_.size();
    const Node* last = count ? children_.back().get() : nullptr;
    size_t next = from;
    while (next < children.size()) {
        Node* child = children[next++];
        // One removed (or moved) by what an earlier one was told is passed over.
        if (!child || child->parent_ != this) continue;
        leaving.push_back({Ref<Node>(child), child->arrival_});
        if (child->running_) child->setRunningRecursive(false);
        if (cleanup) notifyCleanupOfTree(*child);
        if (children_.size() != count || (count && children_.back().get() != last)) break;
    }
    // One removed and added again by what it was told arrived anew: it stays.
    size_t gone = 0;
    for (const Leaving& l : leaving) {
        Node* child = l.node.get();
        if (child->parent_ != this || child->arrival_ != l.arrival) continue;
        child->parent_ = nullptr;
        child->markWorldDirty();
        ++gone;
    }
    if (gone > 0) {
        // The rest keep their order.
        std::erase_if(children_, [this](const Ref<Node>& c) { return c->parent_ != this; });
        if (!orderDirty_) {
            std::erase_if(drawOrder_, [this](const Node* n) { return n->parent_ != this; });
            if (drawOrder_.size() != children_.size()) orderDirty_ = true;
        }
        markDrawChanged();
        ++g_treeGeneration;
    }
    // Those no one else holds are freed in the order given.
    for (Leaving& l : leaving) l.node.reset();
    return next;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_) {
        if (c->tag_ == tag) return c.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    return out;
}

const std::vector<Node*>& Node::drawOrder() const {
    if (orderDirty_) {
        drawOrder_ = childrenInDrawOrder();
        orderDirty_ = false;
    }
    return drawOrder_;
}

void Node::setOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    setDrawn(opacity_, opacity);
}

void Node::setColor(Color3B c) { setDrawn(color_, c); }

void Node::setVisible(bool v) { setDrawn(visible_, v); }

void Node::setContentSize(Size s) {
    if (!(s == contentSize_)) markDrawChanged();
    setField(contentSize_, s);
}

void Node::setShaderProgram(std::shared_ptr<ShaderProgram> program) {
    setDrawn(program_, std::move(program));
}

void Node::setLocalZOrder(int z) {
    if (z != localZ_) {
        ++g_treeGeneration;
        if (parent_) {
            parent_->orderDirty_ = true;
            parent_->markDrawChanged();
        }
    }
    localZ_ = z;
}

void Node::onEnter() {}
void Node::onExit() {}

void Node::setRunningRecursive(bool running) {
    Ref<Node> self(this);
    if (running) {
        running_ = true;
        ++g_treeGeneration;
        onEnter();
        const ChildSnapshot kids(children_);
        // An onEnter may have taken this node out of the scene again, or moved a child away.
        for (size_t i = 0; i < kids.size(); ++i) {
            Node* c = kids[i];
            if (running_ && c->parent_ == this && !c->running_) c->setRunningRecursive(true);
        }
    } else {
        const ChildSnapshot kids(children_);
        for (size_t i = 0; i < kids.size(); ++i) {
            Node* c = kids[i];
            if (c->running_) c->setRunningRecursive(false);
        }
        running_ = false;
        ++g_treeGeneration;
        onExit();
    }
}

void Node::markWorldDirty() const {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (const auto& c : children_) c->markWorldDirty();
}

const Affine& Node::nodeToParentTransform() const {
    if (!localDirty_) return local_;
    localDirty_ = false;
    // position, then rotation (clockwise) with skews, then scale, then the anchor offset.
    float ax = anchor_.x * contentSize_.width;
    float ay = anchor_.y * contentSize_.height;
    if (rotationX_ == 0 && rotationY_ == 0 && skewX_ == 0 && skewY_ == 0) {
        // Neither turned nor skewed (most nodes, every particle): the product below, whose
        // other terms are exact ones and zeros.
        local_ = {scaleX_, 0, 0, scaleY_, position_.x + scaleX_ * -ax, position_.y + scaleY_ * -ay};
        return local_;
    }
    float rx = radians(rotationX_);
    float ry = radians(rotationY_);
    if (skewX_ == 0 && skewY_ == 0) {
        // Turned, not skewed (a turning particle): the product below, with the skew's and the
        // other exact ones and zeros left out, which gives the same numbers.
        const float sy = sinOf(ry), cy = cosOf(ry);
        const float sx = rx == ry ? sy : sinOf(rx), cx = rx == ry ? cy : cosOf(rx);
        const float a = cy * scaleX_, b = -sy * scaleX_, c = sx * scaleY_, d = cx * scaleY_;
        local_ = {a, b, c, d, a * -ax + c * -ay + position_.x, b * -ax + d * -ay + position_.y};
        return local_;
    }
    local_ = skewedTransform(rx, ry, skewX_, skewY_, {scaleX_, scaleY_}, {ax, ay}, position_);
    return local_;
}

const Affine& Node::nodeToWorldTransform() const {
    if (!worldDirty_) return world_;
    // The parent's first, so that a clean node always has clean ancestors.
    world_ = parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform()
                     : nodeToParentTransform();
    worldDirty_ = false;
    ++worldVersion_;
    return world_;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(Vec2 p) const { return nodeToWorldTransform().apply(p); }
Vec2 Node::convertToNodeSpace(Vec2 p) const { return worldToNodeTransform().apply(p); }

Vec2 Node::convertToWorldSpaceAR(Vec2 p) const {
    return convertToWorldSpace(
        p + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

Vec2 Node::convertToNodeSpaceAR(Vec2 p) const {
    return convertToNodeSpace(p) -
           Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Rect Node::worldBoundingBox() const {
    Affine t = nodeToWorldTransform();
    Vec2 pts[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                   t.apply({0, contentSize_.height}),
                   t.apply({contentSize_.width, contentSize_.height})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (auto& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void Node::copyPropertiesFrom(const Node& o) {
    transformChanged();
    markDrawChanged();
    position_ = o.position_;
    anchor_ = o.anchor_;
    contentSize_ = o.contentSize_;
    scaleX_ = o.scaleX_;
    scaleY_ = o.scaleY_;
    rotationX_ = o.rotationX_;
    rotationY_ = o.rotationY_;
    skewX_ = o.skewX_;
    skewY_ = o.skewY_;
    opacity_ = o.opacity_;
    color_ = o.color_;
    visible_ = o.visible_;
    tag_ = o.tag_;
    name_ = o.name_;
    if (localZ_ != o.localZ_) {
        ++g_treeGeneration;
        if (parent_) {
            parent_->orderDirty_ = true;
            parent_->markDrawChanged();
        }
    }
    localZ_ = o.localZ_;
    program_ = o.program_;
    batchedChildren_ = o.batchedChildren_;
}

void Node::cloneChildrenInto(Node& copy) const {
    for (auto& c : children_) {
        Ref<Node> cc = c->clone();
        copy.addChild(cc.get(), c->localZ_);
    }
}

Ref<Node> Node::clone() const {
    Ref<Node> copy = createCloneInstance();
    copy->copyPropertiesFrom(*this);
    cloneChildrenInto(*copy);
    return copy;
}

namespace {
// The nodes every live guard holds, innermost guard last. Guards nest like the calls they
// wrap, so one list serves them all and keeps its room from one call to the next: a guard
// allocates nothing once the list has grown to the deepest nesting seen.
std::vector<Node*>& heldByGuards() {
    static std::vector<Node*> held;
    return held;
}
}  // namespace

NodeCallbackGuard::NodeCallbackGuard(Node* node) : first_(heldByGuards().size()) {
    for (Node* n = node; n; n = n->getParent()) {
        n->retain();
        heldByGuards().push_back(n);
    }
}

NodeCallbackGuard::~NodeCallbackGuard() {
    std::vector<Node*>& held = heldByGuards();
    // The node first, then its ancestors. A release that frees a node may run a guard of its
    // own: it stacks above this one's entries and is gone again when the release returns.
    const size_t end = held.size();
    for (size_t i = first_; i < end; ++i) held[i]->release();
    held.resize(first_);
}

}  // namespace engine
