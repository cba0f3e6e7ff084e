// The merged-server event family as other screens reach it: whether the server lists it as
// open, and opening it with one event row selected.
// Least form: the family's screen is not built and the server's event list is not read here
// yet: the family counts as closed until setMergeActivityIsOpen says otherwise, and opening
// it logs the row and opens nothing.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

bool g_GetMergeActivityIsOpen();
// Set by the merged-server events' messages (the events subsystem, not built yet); tests set it
// now.
void setMergeActivityIsOpen(bool open);
void g_OpenSelectMergeActivity(int64_t rowId);
// The row of the last opening; nothing before one.
std::optional<int64_t> mergeActivitySelected();

// Closed again and no row selected (the state reset).
void resetMergeEvents();

}  // namespace client
