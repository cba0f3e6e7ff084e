// Client state back to where a fresh run starts, in one call, for tests. Each module registers
// how its state is reset when its subsystem registers (from client/app/, in the order of the
// subsystem list), and resetClientState runs the resets in that order, then lets every screen
// slot go of what it still holds and has the texture cache drop the textures nothing holds
// and forget the images it reported.
// Production code never calls it: a run starts fresh and ends with the process.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace client {

// Adds a reset after those registered before; `name` says whose state it is (diagnostics).
void addStateReset(std::string name, std::function<void()> reset);
// Runs every registered reset, in registration order.
void resetClientState();
// The names of the registered resets, in order.
std::vector<std::string> stateResetNames();

}  // namespace client
