/*
 * Turns a node tree into text, one line per node, indented two spaces per level, with children in
 * draw order under their parent. The logging entry point builds the whole text first, then logs it
 * line by line.
 */
#include "engine/debug/TreeDump.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/node/Node.h"

namespace engine {
namespace {

void dumpInto(std::string& out, const Node& node, int depth, int maxDepth) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += describeNode(node);
    out += '\n';
    // A negative maxDepth sets no limit; 0 gives the root alone and 1 adds its direct children.
    if (maxDepth >= 0 && depth >= maxDepth) return;
    for (const Node* child : node.childrenInDrawOrder()) dumpInto(out, *child, depth + 1, maxDepth);
}

}  // namespace

std::string formatNumber(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    // Two fixed decimals put a point in the text, and the stripping of zeros stops there: 10 goes
    // from "10.00" to "10." to "10", keeping its own zero.
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string describeNode(const Node& node) {
    std::string line = node.typeName();
    line += " \"" + node.getName() + "\"";
    line += " tag=" + std::to_string(node.getTag());
    line += " pos=(" + formatNumber(node.getPositionX()) + "," + formatNumber(node.getPositionY()) +
            ")";
    line += " size=(" + formatNumber(node.getContentSize().width) + "," +
            formatNumber(node.getContentSize().height) + ")";
    line += node.isVisible() ? " visible" : " hidden";
    line += " opacity=" + std::to_string(node.getOpacity());
    std::string more = node.describe();
    if (!more.empty()) line += " | " + more;
    return line;
}

std::string dumpTree(const Node* root, int maxDepth) {
    std::string out;
    if (root) dumpInto(out, *root, 0, maxDepth);
    return out;
}

void logTree(const Node* root, LogLevel level, std::string_view tag) {
    std::istringstream lines(dumpTree(root));
    for (std::string line; std::getline(lines, line);) logAt(level, tag, line);
}

}  // namespace engine
