// The next-function preview's once-a-second evaluation, run by the HUD's 1 s timer.
// Least form: nothing is previewed; the evaluation only counts its runs and keeps its timer.
#pragma once

namespace client {

// False once nothing is left to preview (its timer then ends).
bool set_Next_Open_Function();
int nextOpenFunctionRuns();

}  // namespace client
