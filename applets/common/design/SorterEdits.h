// Design-table edits that concern the tap-geometry sorter, which every
// family's design carries under the same names.
#pragma once

#include <array>
#include <string_view>

#include "rows/TableEdits.h"

namespace px5::applet {

// The resort selects 4 to 15 of the sorter of camera process N: an applet
// whose sorter has four resort selects removes them from its base's table.
template <int N>
consteval std::array<table::KeyEdit<std::string_view>, 12> removeResortSelects4To15() {
    // clang-format off
    return {
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select4_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select5_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select6_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select7_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select8_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select9_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select10_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select11_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select12_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select13_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select14_Select_Value", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value", N>()),
    };
    // clang-format on
}

}  // namespace px5::applet
