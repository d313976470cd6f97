// The typed set of FG_WIDTH on port A of each applet through its exports on
// the simulated board (journal off), one row set per applet table set: the
// switchboard and the handler (validation, tap-geometry programming, Bayer
// phase, memory window, maxima) against the same design writes made directly
// (TypedSetBench.h).
#include "TypedSetBench.h"

namespace {

// Multiples of 8, which every applet takes.
constexpr px5bench::TypedSet<std::int32_t> kWidthSet{100, 1000, 1008};
const bool kRegistered = kWidthSet.registerRows("WidthSet");

}  // namespace

BENCHMARK_MAIN();
