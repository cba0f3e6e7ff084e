// Server messages through the client's own handlers: the harness of fuzz_server_messages, and
// of the tests that hold it to its promise that every input starts from the same state.
//
// The client is wired as the program wires it and started headless on the virtual clock (the
// build configuration, the game scene, the modules, the main module and its loader); for every
// input its state is reset, the clock is set back to the same moment and it enters the world
// again: both route batches bound, the world on the demo's map 1001 with its main role and HUD,
// and the demo's, the bag's, the quests' and the HUD's server messages after the entry (actors,
// a fight, items, quests, the HUD's values) delivered, then the base values again with the role
// past every screen's level gate, the list of open functions with every function of the
// unlock table and the siege's record as the siege's scenario answers it, so that the screens
// open. What the client reads once and never
// changes (the parsed layouts, data tables and animation tables, the texture cache's lookups)
// is kept across the resets (client/frame/ReadOnce.h), so only the first input parses them.
//
// Input: a byte that chooses a screen to open before the messages (0, or past the list's end:
// none; n: the n-th of screenOpeners(), opened through PushUI, a screen that the HUD shows
// already closed first through its own close), then a run of messages, each
// two bytes that choose the command (an index into the commands the server sends, in the
// command table's order, or past their end a raw command number), a byte of length and the
// body (at most 255 bytes; the last message takes the rest). The messages arrive through the
// real receive path (the connection's inbound decoder, its delivery, the game director's sink,
// the dispatcher), a frame of 1/60 s between them. A handler that lets a throw out is a
// finding, as is every sanitizer report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}
namespace google::protobuf {
class Message;
}
namespace native {
class Inbound;
}

namespace fuzzserver {

// A screen opener of the client that takes no argument, as the input's first byte names it.
struct ScreenOpener {
    const char* name;    // the opener's name: "UI_Shop"
    const char* folder;  // the client folder whose public header declares it: "shop"
    engine::Node* (*open)();
    // For a screen that the HUD shows from the world entry on (whose opener then builds
    // nothing): its own close, called before the opener so that the opener builds it again.
    void (*closeFirst)() = nullptr;
    // For an opener that shows its screen itself (PushUI) and returns nothing: open calls it
    // and hands back the root it showed (null when it showed none), which the harness does not
    // push again but counts as opened as it counts a pushed one.
    bool pushesItself = false;
};
// Every UI_* opener declared in a public header of a client folder, or in a header of the world
// or the item store, that can be called without an argument, in a fixed order
// (fuzz/ScreenOpeners.cpp).
const std::vector<ScreenOpener>& screenOpeners();

// Wires and prepares the client once; quiet (no log lines) unless told otherwise.
void setUp(bool quiet = true);

// What an input left, for the tests: the messages the client sent ("a-b" and the body's
// bytes in hex) and the running scene's tree, taken after its last frame.
struct Outcome {
    std::vector<std::string> sends;
    std::string tree;
};
// Runs one input from the start state (setUp first). The client's state is reset again at the
// end (its scene, actions and scheduler entries gone, its device store closed), so that nothing
// the input opened stays held and the input frees what it took.
void runInput(const uint8_t* data, size_t size, Outcome* outcome = nullptr);

// The pieces inputs are made of, for other drivers of the wired client (the handler sweep of
// benchmarks/bench_handler_sweep.cpp) that run their own sequences from the same start state.
//
// The body limit of the harness's own connection; a driver may take the socket's instead.
inline constexpr uint32_t kHarnessMaxBody = 1u << 20;
// The client reset, started and in the world with the prelude delivered (setUp first, as
// runInput does); returns the connection its messages arrive on, behind the director's sink.
std::unique_ptr<native::Inbound> startInWorld(uint32_t maxBody = kHarnessMaxBody);
// One read of that connection: whole frames (native::framing::encode) handled in order through
// the receive path. False when the decoder refused the bytes (a body past the limit).
bool deliver(native::Inbound& inbound, std::string_view frames);
// Frames of the virtual clock, one at a time, each waiting for the HTTP and image workers.
void runFrames(int n, float seconds = 1.0f / 60);
// What the start state's screen opener builds (after its closeFirst), not pushed yet.
engine::Node* callScreenOpener(const ScreenOpener& opener);
// The well-formed message of the command (every field set, numbers 1, one entry in a repeated
// field), or null for a command without a type.
std::unique_ptr<google::protobuf::Message> wellFormed(uint16_t cmd);
// The commands bound now, by family and then by number.
std::vector<int> boundInWorld();
// Lets go of everything the run took (scene, actions, scheduler entries, device store), as the
// end of every input does.
void endInput();

// Puts a watcher before every handler bound now, as the reach count does (countReach), and
// the commands whose watchers saw them called since the process started: what a driver of its
// own sequences counts as reached.
void watchReached();
std::set<int> reachedCommands();

// Writes the seeds into folder: the peer's scenarios; for every command that the wired client
// binds in the world, one well-formed message (handler seeds) and five messages whose integers
// are boundary numbers (boundary seeds); and for every screen opener, an input that opens it
// and sends each command that its screen's handlers bind once, well formed.
void writeSeeds(const std::filesystem::path& folder);

// Counts, from now on, the bound handlers that inputs call and the screens they open, and
// writes to file at the process's end "handlers reached: N of M", "screens opened: N of M"
// and what was not.
void countReach(const std::string& file);

}  // namespace fuzzserver
