// The command table of the wire schema: for every command a-b and direction, the message
// types that travel under it (none for a command without a body). Read from the embedded
// commands/*.tsv data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
}

namespace netdata_table {

enum class Direction { ClientToServer, ServerToClient };

struct CommandEntry {
    uint8_t a = 0;          // message family byte
    uint8_t b = 0;          // message within the family
    Direction direction = Direction::ClientToServer;
    std::string type;       // message type name in package netData; empty: no body
    std::string family;     // schema file that lists the command
    uint16_t cmd() const { return static_cast<uint16_t>(b * 256 + a); }
};

// Every row, in file order.
const std::vector<CommandEntry>& commandTable();

// The rows of one command and direction.
std::vector<const CommandEntry*> lookupCommand(uint16_t cmd, Direction direction);

// Every distinct command of the table, ascending.
std::vector<uint16_t> allCommands();

// Descriptor of a message type of package netData by its plain name, or null.
const google::protobuf::Descriptor* messageDescriptor(const std::string& type);

// "a-b" of a command number.
std::string commandText(uint16_t cmd);

}  // namespace netdata_table
