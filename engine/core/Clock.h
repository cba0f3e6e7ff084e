// The one wall clock that all code above the engine reads. Tests replace it with a
// VirtualClock that they advance by hand (and may set backwards).
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds with sub-second resolution (wall time since 1970).
    virtual double now() const = 0;
    // Whole seconds since 1970.
    virtual int64_t epochSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double now() const override;
    int64_t epochSeconds() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double start = 1700000000.0) : t_(start) {}
    double now() const override { return t_.load(std::memory_order_relaxed); }
    int64_t epochSeconds() const override;
    void set(double t) { t_.store(t, std::memory_order_relaxed); }
    void advance(double seconds) { set(now() + seconds); }

private:
    // Atomic: the log reads the clock on whatever thread logs.
    std::atomic<double> t_;
};

// The clock in use; the system clock unless replaced.
const Clock& clock();
// Replaces the clock (null restores the system clock). The caller keeps ownership.
void setClock(const Clock* clock);
// Counts the replacements: what measures time on the clock (the log's seconds) starts anew
// when it changes.
uint64_t clockGeneration();

inline double nowSeconds() { return clock().now(); }

}  // namespace engine
