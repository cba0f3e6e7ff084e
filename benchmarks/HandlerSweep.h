// The handler sweep (benchmarks/HandlerSweep.cpp): what its programs share. Each program
// (benchmarks/bench_handler_sweep*.cpp) runs one part of it as one benchmark run once.
#pragma once

#include <benchmark/benchmark.h>

namespace handlersweep {

enum class Part {
    // Long lists (entries distinct by name too), lists inside entries and parts, and bursts of
    // copies, with no screen open.
    Lists,
    // Bursts of distinct messages, each naming another entry, with no screen open.
    Distinct,
    // The cases of Lists and Distinct on every screen each handler serves.
    Screens,
    // Distinct bursts on stores filled first, for the handlers of a range of families, with no
    // screen open and on the screens each handler serves.
    Pairs,
};

struct Program {
    // The program's name, which names the file of its log lines.
    const char* name;
    Part part;
    // The pairs' handlers: the families from first to last.
    int firstFamily = 0;
    int lastFamily = 255;
};

// The part's cases, judged; the counts of cases over their bounds go to the state's counters.
void run(benchmark::State& state, const Program& program);

}  // namespace handlersweep
