// Server messages through the client's own handlers, with a screen open or none: the harness
// and the input's form are in fuzz/ServerMessages.h.
//
// With FUZZ_WRITE_SEEDS set to a folder, the target writes its seeds there and ends: the peer's
// scenarios (each scenario's game-server messages in order, a body that does not fit cut into
// the last message); for every command that the wired client has bound once it is in the
// world, one well-formed message of the type the command table gives it (every field set, a
// repeated field with one entry, a nested message filled the same way, strings short and
// plain), the handlers of one family sharing an input in command order, and five messages of
// the same type whose integers are 2^31 - 1, -2^31, 2^63 - 1, -1 and 0 in turn over its fields
// (as a field's type holds them); and for every screen opener, an input that opens it and then
// sends each command its screen's handlers bind once, well formed. A body the input's form
// cannot carry before another message (an empty one, or one past 255 bytes) gets an input of
// its own. Every input arrives after the world entry, so each starts inside its handlers.
//
// With FUZZ_REACH set to a file, the target counts the bound handlers that the inputs it ran
// called and the screens they opened, and at its end writes there "handlers reached: N of M",
// "screens opened: N of M" and what was not.
#include <cstdlib>

#include "fuzz/ServerMessages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("FUZZ_WRITE_SEEDS")) {
        fuzzserver::writeSeeds(seeds);
        std::_Exit(0);  // before the fuzzer runs: nothing of it to end
    }
    if (const char* reach = std::getenv("FUZZ_REACH")) fuzzserver::countReach(reach);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzserver::runInput(data, size);
    return 0;
}
