// The start-up defaults of an applet: an ordered list of standard parameters
// whose setters start-up calls on every port (port A first;
// engine/AppletEngine_defaults.cpp), so that the cached values and the design
// begin from one known configuration. A row names its parameter; its value is
// the parameter record's initial value unless the row states its own (for
// every port, or for one port). The order matters: setters test a value
// against the port's other cached values (camera format before geometry,
// geometry before the region, trigger rate before the pulse generators).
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

// A port whose default differs from the other ports' (a camera signal names
// the port's own camera).
struct PortDefault {
    std::int32_t port = 0;
    DefaultValue value{};
};

struct DefaultRow {
    std::string_view name;
    // The value when it is not the record's initial value (in the record's form).
    std::optional<DefaultValue> value{};
    // The value of one port, when it is not the row's value.
    std::optional<PortDefault> onPort{};

    constexpr DefaultValue valueOn(std::int32_t port, const DefaultValue& initial) const {
        if (onPort && onPort->port == port) return onPort->value;
        return value.value_or(initial);
    }
};

// By-name edits of a family's list (TableEdits.h) find a row by its name.
constexpr std::string_view editKey(const DefaultRow& row) {
    return row.name;
}

}  // namespace px5::applet
