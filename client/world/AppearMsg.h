// The world's appearance messages: actors entering and leaving view, their looks, the main
// role's map changes and refused steps, and the ground effects of monsters' skills.
// Least form: only the server-to-client facing conversion; the handlers still come from the
// login road.
#pragma once

#include <cstdint>

namespace client {

// A server facing (0 to 7, counted the other way round) as the client's facing code; any other
// value faces down (4).
int ChangeFaceTosecer(int64_t serverFace);

}  // namespace client
