// The handler sweep on filled stores (benchmarks/HandlerSweep.h), for the handlers of families
// 13 to 27: distinct bursts after a list command has filled its store.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepPairs_c(benchmark::State& state) {
    handlersweep::run(state, {"bench_handler_sweep_pairs_c", handlersweep::Part::Pairs, 13, 27});
}
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepPairs_c)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
