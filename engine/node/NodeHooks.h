// Engine services that keep per-node state (actions, touch listeners) hear here when a node
// is cleaned up (removed with cleanup) or destroyed, so that state dies with the node.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Node;

struct NodeHooks {
    std::function<void(Node&)> onCleanup;
    std::function<void(uint64_t id)> onDestroyed;
};

// Returns a handle for removeNodeHooks.
int addNodeHooks(NodeHooks hooks);
void removeNodeHooks(int handle);

namespace detail {
void notifyNodeCleanup(Node& node);
void notifyNodeDestroyed(uint64_t id);
}  // namespace detail

}  // namespace engine
