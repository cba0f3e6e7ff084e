// Built without fused multiply-add (client/CMakeLists.txt): each product is rounded before
// it is added, so a power ends where the sum written out ends.
#include <cmath>

#include "client/ranks/TitleInfo.h"

namespace client {

int64_t titlePowerOf(double nDC, double nDef, double nHP, double nNicetyRate, double nJuckRate,
                     double bigHitRate, double RenXingRate) {
    double power = 1.85 * nDC;
    power = power + 1.85 * nDef;
    power = power + 0.16 * nHP;
    power = power + 3.8 * nNicetyRate;
    power = power + 3.8 * nJuckRate;
    power = power + 3.8 * bigHitRate;
    power = power + 3.8 * RenXingRate;
    return static_cast<int64_t>(std::ceil(power));
}

}  // namespace client
