/*
 * Parses the embedded command text into rows once and answers lookups from that list. The first
 * use of commandTable does the parsing, and lookupCommand and allCommands go through it, so a
 * malformed row throws from whichever of them runs first. messageDescriptor and commandText do not
 * touch the table.
 */
#include "proto/CommandTable.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace netdata_table {
extern const char* const kCommandTableText;

namespace {

std::vector<CommandEntry> parseTable() {
    std::vector<CommandEntry> rows;
    std::istringstream in(kCommandTableText);
    std::string line, family;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A family line holds for the rows after it until the next one; 8 is the length of
        // "@family ".
        if (line.rfind("@family ", 0) == 0) {
            family = line.substr(8);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string cmd, dir, type;
        fields >> cmd >> dir >> type;
        auto dash = cmd.find('-');
        if (dash == std::string::npos || (dir != "c2s" && dir != "s2c") || type.empty()) {
            throw std::runtime_error("command table " + family + ": bad row '" + line + "'");
        }
        CommandEntry e;
        int a = std::stoi(cmd.substr(0, dash));
        int b = std::stoi(cmd.substr(dash + 1));
        if (a < 0 || a > 255 || b < 0 || b > 255) {
            throw std::runtime_error("command table " + family + ": command out of range '" +
                                     line + "'");
        }
        e.a = static_cast<uint8_t>(a);
        e.b = static_cast<uint8_t>(b);
        e.direction = dir == "c2s" ? Direction::ClientToServer : Direction::ServerToClient;
        // A dash stands for a command without a body; a row that lacks the column was refused
        // above.
        e.type = type == "-" ? std::string() : type;
        e.family = family;
        rows.push_back(std::move(e));
    }
    return rows;
}

}  // namespace

const std::vector<CommandEntry>& commandTable() {
    static const std::vector<CommandEntry> rows = parseTable();
    return rows;
}

// The pointers lead into the static table, which is not changed after parsing, so they stay valid.
// Several rows may match, and they come in table order.
std::vector<const CommandEntry*> lookupCommand(uint16_t cmd, Direction direction) {
    std::vector<const CommandEntry*> out;
    for (const auto& e : commandTable()) {
        if (e.cmd() == cmd && e.direction == direction) out.push_back(&e);
    }
    return out;
}

std::vector<uint16_t> allCommands() {
    std::set<uint16_t> s;
    for (const auto& e : commandTable()) s.insert(e.cmd());
    return {s.begin(), s.end()};
}

const google::protobuf::Descriptor* messageDescriptor(const std::string& type) {
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("netData." +
                                                                                      type);
}

std::string commandText(uint16_t cmd) {
    // Undoes CommandEntry::cmd, which keeps a in the low byte: 28-60 is 60 * 256 + 28 = 15388, and
    // 15388 splits back into 28 and 60.
    return std::to_string(cmd & 0xff) + "-" + std::to_string(cmd >> 8);
}

}  // namespace netdata_table
