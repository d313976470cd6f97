// The SDK ids of the standard parameters, by name, as the handler files take
// them (`standardId("FG_USEDVAL")`, checked when the program is built), and
// the check that an applet's records carry the same ids
// (recordsAgreeWithIds). Both read the one table of standard parameters
// (StandardParameters.h), so a record and a handler cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "StandardParameters.h"
#include "rows/TableRows.h"

namespace px5::applet {

// The id of the standard parameter `name`; a name not in the table stops the build.
consteval std::int32_t standardId(std::string_view name) {
    return standardParameter(name).id;
}

namespace detail {
// Reached only in constant evaluation: a call stops the build.
inline void idNotInTheTable() {}
}  // namespace detail

// The name of the standard parameter with SDK id `id`; an id not in the table
// stops the build.
consteval std::string_view standardName(std::int32_t id) {
    for (const StandardParameter& parameter : kStandardParameters) {
        if (parameter.id == id) return parameter.name;
    }
    detail::idNotInTheTable();
    return {};
}

// Every record names a standard parameter of the table and carries its id.
template <typename Records>
consteval bool recordsAgreeWithIds(const Records& records) {
    for (const SdkParameter& record : records) {
        const std::size_t index = standardIndex(record.name);
        if (index == kStandardParameters.size()) return false;
        if (kStandardParameters[index].id != record.id) return false;
    }
    return true;
}

}  // namespace px5::applet
