// Text dumps of a node tree for logs and tests. One line per node, indented two spaces per
// level, children in drawing order:
//   Kind "name" tag=T pos=(x,y) size=(w,h) visible opacity=O | what describe() says
// "hidden" replaces "visible" for an invisible node; the part after " | " is left out when
// describe() says nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class Node;

// A number as the dumps write it: whole numbers without a fraction, others with up to two
// decimals, "nan" and "inf" as such.
std::string formatNumber(float value);
// The line of one node, without indentation.
std::string describeNode(const Node& node);
// The lines of a subtree, each ending with '\n'; maxDepth < 0: no limit, 0: the root only.
std::string dumpTree(const Node* root, int maxDepth = -1);
// Writes the dump to the log, one log line per node.
void logTree(const Node* root, LogLevel level = LogLevel::Info, std::string_view tag = "tree");

}  // namespace engine
