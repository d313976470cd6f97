// The processing lookup table: a table computed from an offset, a gain, a
// gamma exponent and an invert switch, the same builder in every applet.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "LutChannel.h"

namespace px5::image_path {

// What an entry whose power is infinite (a gamma of 0 or below) becomes: the
// largest value (inverted: 0), as the colour tables take it, or 0 whatever the
// inversion, as the gray tables take it.
enum class InfinitePower : uint8_t { Maximum, Zero };

// The processing values of a port (FG_PROCESSING_OFFSET, _GAIN, _GAMMA,
// _INVERT).
struct ProcessingValues {
    double offset = 0.0;
    double gain = 1.0;
    double gamma = 1.0;
    int32_t invert = 0;  // 1 inverts, any other value does not
    InfinitePower infinitePower = InfinitePower::Maximum;
};

// Fills `values` (2^inBits entries; a shorter span is filled as far as it
// goes) in double precision: base = (i / (entries - 1) + offset) × gain; a
// negative base gives 0; otherwise x = pow(base, 1 / gamma) × max + 0.5 gives
// max when x is at or above max, else x truncated. An infinite power gives what
// `infinitePower` says; a power or x that is not a number gives 0, inverted or
// not. With invert exactly 1 the entry is max - r. Every entry lies between 0
// and max = 2^outBits - 1. The construction values (0, 1, 1, 0) give the
// identity table.
void buildGammaLut(std::span<uint32_t> values, uint32_t inBits, uint32_t outBits, double gain,
                   double gamma, double offset, int32_t invert,
                   InfinitePower infinitePower = InfinitePower::Maximum);

// Makes `table` the table of a shape from a port's processing values, as
// buildGammaLut fills one of shape.entries() entries (a table of another size
// is first made that size, all 0). A table depends only on the shape and the
// values: each is computed once per process and copied from there (the
// colours of a port, both ports and every instance with the same values; the
// latest few tables are kept).
void buildProcessingTable(const LutShape& shape, const ProcessingValues& processing,
                          std::vector<uint32_t>& table);

}  // namespace px5::image_path
