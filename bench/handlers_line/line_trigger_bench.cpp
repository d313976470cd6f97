// The typed set of FG_LINEPERIODE on port A of each line-scan applet through
// its exports on the simulated board (journal off), one row set per applet
// table set: the switchboard and the line-trigger handler (validation, cache,
// design write, the maxima of the pulse width and delay) against the same
// design writes made directly (TypedSetBench.h).
#include "TypedSetBench.h"

namespace {

constexpr px5bench::TypedSet<double> kLinePeriodSet{96, 100.0, 150.0};
const bool kRegistered = kLinePeriodSet.registerRows("LinePeriodSet");

}  // namespace

BENCHMARK_MAIN();
