#include "engine/platform/Random.h"

#include <utility>

namespace engine {

Random::Random() {
    std::random_device device;
    gen_.seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

int64_t Random::uniformInt(int64_t lo, int64_t hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int64_t>(lo, hi)(gen_);
}

double Random::uniformReal(double lo, double hi) {
    if (!(lo < hi)) return lo;
    double x = std::uniform_real_distribution<double>(lo, hi)(gen_);
    // The distribution may round up to hi itself; keep the interval half-open.
    return x < hi ? x : lo;
}

Random& randomSource() {
    static Random instance;
    return instance;
}

}  // namespace engine
