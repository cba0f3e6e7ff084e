// The sign-in make-ups of the month: used and allowed, as the daily counts message gives them.
// Least form: stored only; the make-up dialog that shows and redraws them is not built.
#pragma once

#include <cstdint>

namespace client {

struct BackSignCounts {
    int64_t used = 0;
    int64_t max = 0;
};

void g_updateBackSign(int64_t used, int64_t max);
const BackSignCounts& backSignCounts();
void resetBackSign();

}  // namespace client
