// Checks of a started applet against the rows of its family's data files
// (tests/<family>/*.txt), shared by the families' test programs: the design
// parameters in slot order, the standard names with their ids in index order,
// the SDK events with their design events, and the port's catalogue.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CatalogueFile.h"
#include "px5sim/host.h"
#include "tables/AppletTables.h"

namespace px5::testing {

using DataRows = std::vector<std::vector<std::string>>;

// Rows "slot, name": the table set's design parameters, slot by slot.
inline void expectDesignSlots(const px5::applet::AppletTables& tables, const DataRows& slots) {
    ASSERT_EQ(tables.designParameters.size(), slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        EXPECT_EQ(slots[slot][0], std::to_string(slot));
        EXPECT_EQ(tables.designParameters[slot].name, slots[slot][1]) << "slot " << slot;
    }
}

// Rows "index, name, id": the instance's names, ids and index order; `others`
// (names of other members and families) are not found unless the rows hold
// them.
inline void expectStandardNames(px5sim::host::AppletInstance& a, const DataRows& rows,
                                std::set<std::string> others) {
    ASSERT_EQ(a.parameterCount(), static_cast<int32_t>(rows.size()));
    for (const auto& row : rows) {
        const int32_t index = std::stoi(row[0]);
        const int32_t id = std::stoi(row[2]);
        EXPECT_EQ(a.parameterName(index), row[1]) << index;
        EXPECT_EQ(a.parameterId(index), id) << index;
        EXPECT_EQ(a.idOf(row[1]), id) << row[1];
        others.erase(row[1]);
    }
    EXPECT_EQ(a.parameterName(a.parameterCount()), "");
    EXPECT_EQ(a.parameterId(-1), -2070);
    for (const std::string& name : others)
        EXPECT_EQ(a.idOf(name), -2070) << name;
}

// Rows "SDK event, design event": the table set's events in order, each
// answered with a mask of one bit of its own that names it back. The masks,
// in the rows' order.
inline std::vector<std::uint64_t> expectEvents(px5sim::host::AppletInstance& a,
                                               const px5::applet::AppletTables& tables,
                                               const DataRows& rows) {
    std::vector<std::uint64_t> masks;
    EXPECT_EQ(tables.events.size(), rows.size());
    for (std::size_t i = 0; i < rows.size() && i < tables.events.size(); ++i) {
        EXPECT_EQ(tables.events[i].sdkName, rows[i][0]) << i;
        EXPECT_EQ(tables.events[i].designName, rows[i][1]) << i;
        const std::uint64_t mask = a.eventMask(rows[i][0]);
        EXPECT_NE(mask, 0U) << rows[i][0];
        EXPECT_EQ(mask & (mask - 1), 0U) << rows[i][0] << " has one bit";
        EXPECT_EQ(a.eventName(mask), rows[i][0]);
        masks.push_back(mask);
    }
    return masks;
}

// The port's catalogue from `first`, node by node, against the rows of a
// catalogue file; the simulator's pixel-frequency maximum, which the
// design-metadata step lowers from the file's 4000, as `pixelFrequencyMax`.
inline void expectCatalogueRows(const ParameterInfoNode* first, DataRows expectedRows,
                                double pixelFrequencyMax) {
    std::vector<std::vector<std::string>> expected;
    for (auto& row : expectedRows) {
        if (row.size() > 7 && row[4] == "FG_CAMERASIMULATOR_PIXEL_FREQUENCY") {
            EXPECT_EQ(row[7], "4000");
            row[7] = doubleText(pixelFrequencyMax);
        }
        expected.push_back(normalisedRow(row));
    }
    ASSERT_FALSE(expected.empty());
    std::vector<std::vector<std::string>> actual;
    for (const CatalogueNode& n : nodesInCreationOrder(first))
        actual.push_back(catalogueColumns(n.node, n.depth));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "node " << i;
}

}  // namespace px5::testing
