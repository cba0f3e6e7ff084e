// The handler sweep on filled stores (benchmarks/HandlerSweep.h), for the handlers of families
// 6 to 12: distinct bursts after a list command has filled its store.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepPairs_b(benchmark::State& state) {
    handlersweep::run(state, {"bench_handler_sweep_pairs_b", handlersweep::Part::Pairs, 6, 12});
}
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepPairs_b)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
