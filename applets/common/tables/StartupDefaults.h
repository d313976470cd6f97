// The start-up defaults of an applet: an ordered list of standard parameters
// whose setters start-up calls on every port (port A first;
// engine/AppletEngine_defaults.cpp), so that the cached values and the design
// begin from one known configuration. A row names its parameter; its value is
// the parameter record's initial value unless the row states its own. The order matters: setters
// test a value against the port's other cached values (camera format before geometry, geometry
// before the region, trigger rate before the pulse generators).
//
// A family writes one base list; an applet's list is the base with by-name
// edits, checked when the program is built:
//
//   constexpr auto kGrayDefaults = table::editedRows<72>(kBaseDefaults,
//       table::removeRow("FG_BAYERINIT"),
//       table::insertBefore("FG_LUT_TYPE", DefaultRow{"FG_LUT_ENABLE"}));
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

struct DefaultRow {
    std::string_view name;
    // The value when it is not the record's initial value (in the record's form).
    std::optional<DefaultValue> value{};
};

// By-name edits of a family's list (TableEdits.h) find a row by its name.
constexpr std::string_view editKey(const DefaultRow& row) {
    return row.name;
}

}  // namespace px5::applet
