#include "engine/input/Input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/node/Node.h"
#include "engine/node/NodeHooks.h"

namespace engine {
namespace {

// Visits the tree in drawing order and records the rank of every node (later = on top).
void rankTree(Node* node, std::unordered_map<uint64_t, size_t>& rank, size_t& next) {
    auto kids = node->childrenInDrawOrder();
    size_t i = 0;
    // Children below zero draw before their parent, the rest after it.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) rankTree(kids[i], rank, next);
    rank[node->id()] = next++;
    for (; i < kids.size(); ++i) rankTree(kids[i], rank, next);
}

}  // namespace

InputDispatcher::InputDispatcher() {
    hooks_ = addNodeHooks(
        {nullptr, [this](uint64_t id) {
             std::erase_if(listeners_, [id](const Entry& e) { return e.nodeId == id; });
             std::erase_if(keys_, [id](const KeyEntry& k) { return k.nodeId == id; });
             if (focusOwner_ == id) clearTextFocus(id);
         }});
}

InputDispatcher::~InputDispatcher() { removeNodeHooks(hooks_); }

void InputDispatcher::addTouchListener(Node* node, TouchListenerPtr listener) {
    if (!node || !listener) return;
    listeners_.push_back({std::move(listener), node->id(), 0});
}

void InputDispatcher::addFixedTouchListener(TouchListenerPtr listener, int priority) {
    if (!listener) return;
    listeners_.push_back({std::move(listener), 0, priority == 0 ? 1 : priority});
}

void InputDispatcher::removeTouchListener(const TouchListenerPtr& listener) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.listener == listener; });
}

void InputDispatcher::removeTouchListenersOf(const Node* node) {
    if (!node) return;
    uint64_t id = node->id();
    std::erase_if(listeners_, [id](const Entry& e) { return e.nodeId == id; });
}

std::vector<InputDispatcher::Entry> InputDispatcher::orderedListeners() const {
    std::unordered_map<uint64_t, size_t> rank;
    size_t next = 0;
    if (root_) rankTree(root_, rank, next);
    std::vector<Entry> before, graph, after;
    for (auto& e : listeners_) {
        if (!e.listener->enabled) continue;
        if (e.nodeId == 0) {
            (e.priority < 0 ? before : after).push_back(e);
        } else {
            Node* n = findNodeById(e.nodeId);
            if (n && n->isRunning() && rank.count(e.nodeId)) graph.push_back(e);
        }
    }
    auto byPriority = [](const Entry& a, const Entry& b) { return a.priority < b.priority; };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(graph.begin(), graph.end(), [&](const Entry& a, const Entry& b) {
        return rank.at(a.nodeId) > rank.at(b.nodeId);
    });
    std::vector<Entry> out = std::move(before);
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

InputDispatcher::Active* InputDispatcher::activeTouch(int id) {
    for (auto& a : active_) {
        if (a.touch.id == id) return &a;
    }
    return nullptr;
}

namespace {
// Fixed-priority listeners (node id 0) belong to no node and always listen.
bool inRunningScene(uint64_t nodeId) {
    if (nodeId == 0) return true;
    Node* n = findNodeById(nodeId);
    return n && n->isRunning();
}

template <class F>
void callFor(uint64_t nodeId, const char* where, F&& f) {
    Node* n = nodeId ? findNodeById(nodeId) : nullptr;
    if (nodeId && !n) return;
    NodeCallbackGuard hold(n);
    guarded(where, f);
}
}  // namespace

void InputDispatcher::touchBegan(int id, Vec2 p) {
    if (activeTouch(id)) finish(id, p, true);
    Active a;
    a.touch.id = id;
    a.touch.location = a.touch.startLocation = a.touch.previousLocation = p;
    for (auto& e : orderedListeners()) {
        if (!e.listener->onBegan || !e.listener->enabled) continue;
        // An earlier listener may have removed this one or taken its node out of the scene.
        bool registered = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) {
            return x.listener == e.listener && x.nodeId == e.nodeId;
        });
        if (!registered || !inRunningScene(e.nodeId)) continue;
        bool claimed = false;
        callFor(e.nodeId, "touch began", [&] { claimed = e.listener->onBegan(a.touch); });
        if (claimed) {
            a.claimed.push_back(e.listener);
            if (e.listener->swallow) break;
        }
    }
    active_.push_back(std::move(a));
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
        if (it == listeners_.end() || !l->onMoved || !inRunningScene(it->nodeId)) continue;
        callFor(it->nodeId, "touch moved", [&] { l->onMoved(t); });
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
        bool cancel = cancelled || !inRunningScene(e->nodeId);
        auto& fn = cancel ? l->onCancelled : l->onEnded;
        if (!fn) continue;
        callFor(e->nodeId, cancel ? "touch cancelled" : "touch ended", [&] { fn(a.touch); });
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
        callFor(k.nodeId, "key", [&] { k.fn(keyCode); });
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
    callFor(focusOwner_, "text input", [&] { fn(text); });
}

void InputDispatcher::injectBackspace() {
    if (!focusBackspace_) return;
    auto fn = focusBackspace_;
    callFor(focusOwner_, "text input", [&] { fn(); });
}

InputDispatcher& input() {
    static InputDispatcher d;
    return d;
}

}  // namespace engine
