#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/node/Node.h"
#include "engine/node/NodeHooks.h"

namespace engine {
namespace {

// Holes left by removed listeners that the list keeps before it is compacted.
constexpr size_t kHolesKept = 64;

// Siblings in drawing order: local z, then order of arrival (unique among siblings).
bool drawnBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    }
    return a->orderOfArrival() < b->orderOfArrival();
}

template <class F>
void callFor(Node* node, const char* where, F&& f) {
    NodeCallbackGuard hold(node);
    guarded(where, f);
}

template <class F>
void callForId(uint64_t nodeId, const char* where, F&& f) {
    Node* n = nodeId ? findNodeById(nodeId) : nullptr;
    if (nodeId && !n) return;
    callFor(n, where, f);
}

// Fixed-priority listeners (no node) belong to no node and always listen.
bool inRunningScene(const Node* node) { return !node || node->isRunning(); }

}  // namespace

InputDispatcher::InputDispatcher() {
    hooks_ =
        addNodeHooks({nullptr, [this](uint64_t id) {
                          removeEntriesOf(id);
                          std::erase_if(keys_, [id](const KeyEntry& k) { return k.nodeId == id; });
                          if (focusOwner_ == id) clearTextFocus(id);
                      }});
}

InputDispatcher::~InputDispatcher() { removeNodeHooks(hooks_); }

void InputDispatcher::addTouchListener(Node* node, TouchListenerPtr listener) {
    if (!node || !listener) return;
    const auto index = static_cast<uint32_t>(listeners_.size());
    TouchListener* raw = listener.get();
    listeners_.push_back({std::move(listener), raw, node, node->id(), 0});
    chainTo(node->id(), index);
    ++live_;
    orderValid_ = false;
}

void InputDispatcher::addFixedTouchListener(TouchListenerPtr listener, int priority) {
    if (!listener) return;
    TouchListener* raw = listener.get();
    listeners_.push_back({std::move(listener), raw, nullptr, 0, priority == 0 ? 1 : priority});
    ++live_;
    orderValid_ = false;
}

void InputDispatcher::chainTo(uint64_t nodeId, uint32_t index) {
    listeners_[index].nextOfNode = kNoEntry;
    Chain& chain = byNode_[nodeId];
    if (chain.first == kNoEntry) {
        chain.first = index;
    } else {
        listeners_[chain.last].nextOfNode = index;
    }
    chain.last = index;
}

void InputDispatcher::removeEntry(uint32_t index, std::vector<TouchListenerPtr>& gone) {
    Entry& e = listeners_[index];
    if (!e.listener) return;
    (dispatching_ > 0 ? removedDuringDispatch_ : gone).push_back(std::move(e.listener));
    e.listener = nullptr;
    --live_;
    orderValid_ = false;
}

// Removed listeners are freed last, once the lists are whole again: a listener's end may call
// back in here. The list they wait in is lent out and taken back, so that a removal allocates
// nothing; one made while it is lent (from a listener's end) uses a list of its own.
std::vector<TouchListenerPtr> InputDispatcher::takeGoneList() { return std::move(spareGone_); }

void InputDispatcher::freeGone(std::vector<TouchListenerPtr>& gone) {
    gone.clear();
    if (spareGone_.capacity() == 0) spareGone_ = std::move(gone);
}

void InputDispatcher::removeTouchListener(const TouchListenerPtr& listener) {
    if (!listener) return;
    std::vector<TouchListenerPtr> gone = takeGoneList();
    for (uint32_t i = 0; i < listeners_.size(); ++i) {
        Entry& e = listeners_[i];
        if (e.listener != listener) continue;
        if (e.nodeId) {
            // Unlinked from its node's chain; the node's entry goes with its last listener.
            Chain* chain = byNode_.find(e.nodeId);
            uint32_t previous = kNoEntry;
            for (uint32_t at = chain->first; at != i; at = listeners_[at].nextOfNode) previous = at;
            const uint32_t next = e.nextOfNode;
            if (previous == kNoEntry) {
                chain->first = next;
            } else {
                listeners_[previous].nextOfNode = next;
            }
            if (chain->last == i) chain->last = previous;
            e.nextOfNode = kNoEntry;
            if (chain->first == kNoEntry) byNode_.erase(e.nodeId);
        }
        removeEntry(i, gone);
    }
    compactWhenSparse();
    freeGone(gone);
}

void InputDispatcher::removeTouchListenersOf(const Node* node) {
    if (node) removeEntriesOf(node->id());
}

void InputDispatcher::removeEntriesOf(uint64_t nodeId) {
    const Chain* chain = byNode_.find(nodeId);
    if (!chain) return;
    const uint32_t first = chain->first;
    byNode_.erase(nodeId);
    std::vector<TouchListenerPtr> gone = takeGoneList();
    for (uint32_t i = first; i != kNoEntry;) {
        const uint32_t next = listeners_[i].nextOfNode;
        listeners_[i].nextOfNode = kNoEntry;
        removeEntry(i, gone);
        i = next;
    }
    compactWhenSparse();
    freeGone(gone);
}

void InputDispatcher::compactWhenSparse() {
    const size_t holes = listeners_.size() - live_;
    if (dispatching_ > 0 || holes <= kHolesKept || holes <= live_) return;
    std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
    byNode_.clear();
    for (uint32_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].nodeId) chainTo(listeners_[i].nodeId, i);
    }
    orderValid_ = false;
}

// Visits the tree in drawing order (later = on top) and lists the listeners of every running
// node it meets.
void InputDispatcher::rankTree(Node* node, std::vector<Node*>& scratch,
                               std::vector<uint32_t>& groups) const {
    const size_t first = scratch.size();
    for (const auto& c : node->getChildren()) scratch.push_back(c.get());
    const size_t end = scratch.size();
    auto from = scratch.begin() + static_cast<std::ptrdiff_t>(first);
    auto to = scratch.begin() + static_cast<std::ptrdiff_t>(end);
    if (!std::is_sorted(from, to, drawnBefore)) std::sort(from, to, drawnBefore);
    size_t i = first;
    // Children below zero draw before their parent, the rest after it.
    for (; i < end && scratch[i]->getLocalZOrder() < 0; ++i) rankTree(scratch[i], scratch, groups);
    if (const Chain* chain = byNode_.find(node->id()); chain && node->isRunning()) {
        groups.push_back(chain->first);
    }
    for (; i < end; ++i) rankTree(scratch[i], scratch, groups);
    scratch.resize(first);
}

const std::vector<uint32_t>& InputDispatcher::dispatchOrder() {
    if (orderValid_ && orderTree_ == treeGeneration() && orderRoot_ == root_) return order_;
    std::vector<std::pair<int, uint32_t>> before, after;
    for (uint32_t i = 0; i < listeners_.size(); ++i) {
        const Entry& e = listeners_[i];
        if (e.listener && e.nodeId == 0)
            (e.priority < 0 ? before : after).push_back({e.priority, i});
    }
    auto byPriority = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    std::vector<Node*> scratch;
    std::vector<uint32_t> groups;  // the first listener of each node, bottom first
    if (root_) rankTree(root_, scratch, groups);
    order_.clear();
    for (const auto& [priority, i] : before) order_.push_back(i);
    // Topmost first; listeners of one node in the order they were added.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        for (uint32_t i = *g; i != kNoEntry; i = listeners_[i].nextOfNode) order_.push_back(i);
    }
    for (const auto& [priority, i] : after) order_.push_back(i);
    orderValid_ = true;
    orderTree_ = treeGeneration();
    orderRoot_ = root_;
    return order_;
}

InputDispatcher::Active* InputDispatcher::activeTouch(int id) {
    for (auto& a : active_) {
        if (a.touch.id == id) return &a;
    }
    return nullptr;
}

void InputDispatcher::touchBegan(int id, Vec2 p) {
    if (activeTouch(id)) finish(id, p, true);
    Active a;
    a.touch.id = id;
    a.touch.location = a.touch.startLocation = a.touch.previousLocation = p;
    // Offered in the order that stands when the touch begins, to the listeners switched on
    // then: one added during the dispatch is not called.
    std::vector<uint32_t> offered;
    for (uint32_t i : dispatchOrder()) {
        if (listeners_[i].raw->enabled) offered.push_back(i);
    }
    ++dispatching_;
    for (uint32_t i : offered) {
        TouchListener* l = listeners_[i].raw;
        if (!l->onBegan || !l->enabled) continue;
        Node* node = listeners_[i].node;
        if (!listeners_[i].listener) {
            // Removed by an earlier listener: it hears the touch only if it was added to the
            // same node again meanwhile.
            const uint64_t nodeId = listeners_[i].nodeId;
            auto again = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& x) {
                return x.listener && x.raw == l && x.nodeId == nodeId;
            });
            if (again == listeners_.end()) continue;
            node = again->node;
        }
        // An earlier listener may have taken its node out of the scene.
        if (!inRunningScene(node)) continue;
        bool claimed = false;
        callFor(node, "touch began", [&] { claimed = l->onBegan(a.touch); });
        if (claimed) {
            // Positions hold during a dispatch: the entry is this listener's unless it was
            // removed meanwhile.
            const TouchListenerPtr& entry = listeners_[i].listener;
            a.claimed.push_back(entry ? entry : holderOf(l));
            if (l->swallow) break;
        }
    }
    --dispatching_;
    if (dispatching_ == 0) {
        std::vector<TouchListenerPtr> gone = std::move(removedDuringDispatch_);
        removedDuringDispatch_.clear();
        compactWhenSparse();
    }
    active_.push_back(std::move(a));
}

TouchListenerPtr InputDispatcher::holderOf(const TouchListener* l) const {
    for (const Entry& e : listeners_) {
        if (e.listener && e.raw == l) return e.listener;
    }
    for (const TouchListenerPtr& gone : removedDuringDispatch_) {
        if (gone.get() == l) return gone;
    }
    return nullptr;
}

void InputDispatcher::touchMoved(int id, Vec2 p) {
    Active* a = activeTouch(id);
    if (!a) return;
    a->touch.previousLocation = a->touch.location;
    a->touch.location = p;
    Touch t = a->touch;
    auto claimed = a->claimed;
    for (auto& l : claimed) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Entry& e) { return e.listener == l; });
        if (it == listeners_.end() || !l->onMoved || !inRunningScene(it->node)) continue;
        callFor(it->node, "touch moved", [&] { l->onMoved(t); });
    }
}

void InputDispatcher::finish(int id, Vec2 p, bool cancelled) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [id](const Active& a) { return a.touch.id == id; });
    if (it == active_.end()) return;
    Active a = std::move(*it);
    active_.erase(it);
    a.touch.previousLocation = a.touch.location;
    a.touch.location = p;
    for (auto& l : a.claimed) {
        auto e = std::find_if(listeners_.begin(), listeners_.end(),
                              [&](const Entry& x) { return x.listener == l; });
        if (e == listeners_.end()) continue;
        // A node that left the running scene during the touch cannot be released on: for its
        // listeners the touch ends as cancelled.
        bool cancel = cancelled || !inRunningScene(e->node);
        auto& fn = cancel ? l->onCancelled : l->onEnded;
        if (!fn) continue;
        callFor(e->node, cancel ? "touch cancelled" : "touch ended", [&] { fn(a.touch); });
    }
}

void InputDispatcher::touchEnded(int id, Vec2 p) { finish(id, p, false); }
void InputDispatcher::touchCancelled(int id, Vec2 p) { finish(id, p, true); }

void InputDispatcher::tap(Vec2 p, int id) {
    touchBegan(id, p);
    touchEnded(id, p);
}

void InputDispatcher::addKeyListener(Node* node, std::function<void(int)> onReleased) {
    if (!node || !onReleased) return;
    keys_.push_back({node->id(), std::move(onReleased)});
}

void InputDispatcher::keyReleased(int keyCode) {
    auto keys = keys_;
    for (auto& k : keys) {
        Node* n = findNodeById(k.nodeId);
        if (!n || !n->isRunning()) continue;
        callFor(n, "key", [&] { k.fn(keyCode); });
    }
}

void InputDispatcher::setTextFocus(uint64_t ownerId, TextReceiver receiver,
                                   std::function<void()> onBackspace) {
    focusOwner_ = ownerId;
    focusReceiver_ = std::move(receiver);
    focusBackspace_ = std::move(onBackspace);
}

void InputDispatcher::clearTextFocus(uint64_t ownerId) {
    if (focusOwner_ != ownerId) return;
    focusOwner_ = 0;
    focusReceiver_ = nullptr;
    focusBackspace_ = nullptr;
}

void InputDispatcher::injectText(const std::string& text) {
    if (!focusReceiver_) return;
    auto fn = focusReceiver_;
    callForId(focusOwner_, "text input", [&] { fn(text); });
}

void InputDispatcher::injectBackspace() {
    if (!focusBackspace_) return;
    auto fn = focusBackspace_;
    callForId(focusOwner_, "text input", [&] { fn(); });
}

InputDispatcher& input() {
    static InputDispatcher d;
    return d;
}

}  // namespace engine
