// Touch, key and text input. Touch listeners are one-by-one: attached to a node and ordered
// by its place in the running scene (topmost first), or registered with a fixed priority.
// A listener whose began returns true claims the touch and gets its moved, ended or
// cancelled; a swallowing listener that claims stops the touch from reaching those below.
// A listener whose node leaves the running scene during a touch gets no more moves, and the
// touch ends for it as cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/IdMap.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

enum TouchPhase { kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3 };

struct Touch {
    int id = 0;
    Vec2 location;       // world (design) coordinates
    Vec2 startLocation;  // where it began
    Vec2 previousLocation;
};

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    bool enabled = true;
};
using TouchListenerPtr = std::shared_ptr<TouchListener>;

// The device back key.
constexpr int kKeyBack = 6;

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();

    // Scene-graph priority: the listener works while its node is in the running scene.
    void addTouchListener(Node* node, TouchListenerPtr listener);
    // Fixed priority: below 0 before every scene-graph listener, above 0 after them.
    void addFixedTouchListener(TouchListenerPtr listener, int priority);
    void removeTouchListener(const TouchListenerPtr& listener);
    void removeTouchListenersOf(const Node* node);
    size_t touchListenerCount() const { return live_; }

    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void touchCancelled(int id, Vec2 p);
    // A whole tap at one point: began then ended.
    void tap(Vec2 p, int id = 0);

    // Key releases go to every key listener whose node is running.
    void addKeyListener(Node* node, std::function<void(int keyCode)> onReleased);
    void keyReleased(int keyCode);

    // Text typed by the player goes to the focused receiver (an edit box).
    using TextReceiver = std::function<void(const std::string& text)>;
    void setTextFocus(uint64_t ownerId, TextReceiver receiver, std::function<void()> onBackspace);
    void clearTextFocus(uint64_t ownerId);
    uint64_t textFocusOwner() const { return focusOwner_; }
    void injectText(const std::string& text);
    void injectBackspace();

    // The root whose tree orders scene-graph listeners (the running scene).
    void setRoot(Node* root) { root_ = root; }

private:
    struct Entry {
        TouchListenerPtr listener;     // null once removed
        TouchListener* raw = nullptr;  // the listener, also once removed
        Node* node = nullptr;          // null for fixed priority; an entry goes with its node
        uint64_t nodeId = 0;           // 0 for fixed priority
        int priority = 0;
        uint32_t nextOfNode = kNoEntry;  // the node's next listener, in the order added
    };
    // A node's listeners: the first and last of the chain through nextOfNode.
    struct Chain {
        uint32_t first = kNoEntry;
        uint32_t last = kNoEntry;
    };
    static constexpr uint32_t kNoEntry = UINT32_MAX;
    struct Active {
        Touch touch;
        std::vector<TouchListenerPtr> claimed;
    };
    struct KeyEntry {
        uint64_t nodeId;
        std::function<void(int)> fn;
    };
    const std::vector<uint32_t>& dispatchOrder();
    void rankTree(Node* node, std::vector<Node*>& scratch, std::vector<uint32_t>& groups) const;
    void chainTo(uint64_t nodeId, uint32_t index);
    void removeEntry(uint32_t index, std::vector<TouchListenerPtr>& gone);
    std::vector<TouchListenerPtr> takeGoneList();
    void freeGone(std::vector<TouchListenerPtr>& gone);
    void removeEntriesOf(uint64_t nodeId);
    void compactWhenSparse();
    TouchListenerPtr holderOf(const TouchListener* listener) const;
    Active* activeTouch(int id);
    void finish(int id, Vec2 p, bool cancelled);

    // Every listener in the order it was added; a removed one leaves a hole (a null listener)
    // until the list is compacted, which never happens during a dispatch, so positions stay
    // valid while one runs.
    std::vector<Entry> listeners_;
    size_t live_ = 0;
    // The positions of each node's listeners, in the order they were added, chained through
    // the entries: a widget's listener costs no allocation of its own here.
    IdMap<Chain> byNode_;
    // The order touches are offered in, kept while the tree, the root and the listeners stay
    // as they were.
    std::vector<uint32_t> order_;
    bool orderValid_ = false;
    uint64_t orderTree_ = 0;
    Node* orderRoot_ = nullptr;
    int dispatching_ = 0;
    // Listeners removed during a dispatch live on until it ends, as its own list held them.
    std::vector<TouchListenerPtr> removedDuringDispatch_;
    // The list that removals collect listeners in before freeing them, kept for the next.
    std::vector<TouchListenerPtr> spareGone_;
    std::vector<Active> active_;
    std::vector<KeyEntry> keys_;
    Node* root_ = nullptr;
    int hooks_ = 0;
    uint64_t focusOwner_ = 0;
    TextReceiver focusReceiver_;
    std::function<void()> focusBackspace_;
};

InputDispatcher& input();

}  // namespace engine
