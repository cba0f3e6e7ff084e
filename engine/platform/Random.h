// The one random source. Seeded from the device's entropy unless seeded by hand (the game
// seeds it with the time; tests seed it with a fixed number to get a fixed sequence).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    Random();
    explicit Random(uint64_t seed) : gen_(seed) {}

    void seed(uint64_t seed) { gen_.seed(seed); }
    // A whole number in [lo, hi], both ends included; the bounds may come in either order.
    int64_t uniformInt(int64_t lo, int64_t hi);
    // A real number in [lo, hi); lo when the range is empty.
    double uniformReal(double lo = 0.0, double hi = 1.0);
    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

// The process-wide random source.
Random& randomSource();

}  // namespace engine
