// The cached field behind each configuration key a load stores: the cell of
// the port's cached-value block that the parameter's setter writes and puts
// back, so that the load can store a file's value there, keep the value the
// port held before and put it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace px5::applet {

class PortContext;
struct PortValues;

using CachedCell =
    std::variant<std::monostate, std::int32_t*, std::uint32_t*, double*, std::string*>;
// A value as a configuration file holds it.
using ConfigValue = std::variant<std::int32_t, double, std::string, std::int64_t>;

// What finds the cell of one parameter in a port's cached values.
using CellAccessor = CachedCell (*)(PortValues& values);

// The accessor of the standard parameter `name`'s cell; null when the engine
// keeps no single cached field for it. Found by name: look it up once and
// use it for every port and load.
CellAccessor cellAccessor(std::string_view name);

// The cell of the standard parameter `name` on `port`; monostate when the
// engine keeps no single cached field for it.
CachedCell cachedCell(PortContext& port, std::string_view name);

// The cell's value in file form (unsigned fields as their 32-bit word).
ConfigValue cellValue(const CachedCell& cell);
// Stores `value` in the cell, converted to the field's type; nothing for a
// value of another kind (an integer cell takes integers only, and so on).
void storeInCell(const CachedCell& cell, const ConfigValue& value);

}  // namespace px5::applet
