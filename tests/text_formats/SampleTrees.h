// Description trees shared by the text-format tests, the GenICam consumer
// check and the benchmarks.
#pragma once

#include <cstdint>

class ParameterInfoTree;

namespace px5::samples {

// Port 0: every kind, access RO/RW/WO/none, an id of 0, a step of 0, an empty
// label, an 8-bit unit sign in a label, enumeration entries out of order with
// a duplicate value, entries without symbolic names, two categories of one
// name under different parents, a category without features, an unexported
// parameter and the "Direct Register Access" category. Port 1: one category
// with one parameter. The tree needs two ports.
void buildSmallTree(ParameterInfoTree& tree);

// A catalogue-sized port: `descriptors` parameters of the rendered kinds spread
// over ten categories with sub-categories.
void buildLargeTree(ParameterInfoTree& tree, int32_t port, int descriptors);

}  // namespace px5::samples
