// The set and get switchboards of an applet: one row per standard parameter
// id a port knows, derived once at start-up from the applet's parameter
// records (name, id, value form, flags) and the handler rows of its features.
// Both ports share the rows; only the port context handed to the handler
// differs. Lookup by id is a small open-addressing table (IdTable.h): one
// multiply, mostly one probe, no search through the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ErrorCodes.h"
#include "port/Handler.h"
#include "rows/IdTable.h"
#include "rows/TableRows.h"

namespace px5::applet {

// How the get switchboard answers an id.
enum class GetRoute : std::uint8_t {
    None,         // the port has no reader for it: unknown id
    Handler,      // the port's getter
    SdkLibrary,   // the SDK library answers it under the same id
    Description,  // the description query: a parameter name in, its description out
};

struct SwitchRow {
    std::int32_t id = 0;
    std::string_view name;  // NUL-terminated literal
    ValueForm form = ValueForm::Unset;
    SetEntry set = nullptr;  // null: read-only (the set switchboard refuses it with -12)
    GetEntry get = nullptr;  // the getter of GetRoute::Handler
    GetRoute getRoute = GetRoute::None;
    // The bytes of a cached number's answer (HandlerRow::cachedBytes) when
    // the getter answers one in the width of the form; else 0.
    std::uint8_t cachedBytes = 0;
};

class Switchboard {
public:
    // The id and name of the description query, which has no parameter record.
    static constexpr std::int32_t kDescriptionId = 24114;
    static constexpr std::string_view kDescriptionName = "FG_PARAM_DESCR";

    // The rows of `records`: a record without a description is one the SDK
    // library answers itself (read-only); any other record is writable when
    // `handlerOf` has a setter for it and readable when it has a getter (the
    // records' settable and gettable flags agree with the handler rows; a
    // test holds them to it). The description query is added unless a record
    // holds its id.
    template <typename HandlerOf>
    Switchboard(std::span<const SdkParameter> records, HandlerOf&& handlerOf) {
        rows_.reserve(records.size() + 1);
        bool hasDescription = false;
        for (const SdkParameter& record : records) {
            rows_.push_back(rowOf(record, handlerOf(record.id)));
            hasDescription = hasDescription || record.id == kDescriptionId;
        }
        if (!hasDescription) {
            rows_.push_back({kDescriptionId, kDescriptionName, ValueForm::Text, nullptr, nullptr,
                             GetRoute::Description});
        }
        buildIndex();
    }

    // The row of `id`, or null when the ports do not know it.
    const SwitchRow* find(std::int32_t id) const {
        const std::uint32_t* index = index_.find(id);
        return index != nullptr ? &rows_[*index] : nullptr;
    }

    // Every row, in record order (the description query last).
    std::span<const SwitchRow> rows() const { return rows_; }

private:
    static SwitchRow rowOf(const SdkParameter& record, const HandlerRow* handler);
    void buildIndex();

    std::vector<SwitchRow> rows_;
    IdTable<std::uint32_t> index_;  // the row index of each id
};

// Whether a caller's type code may carry a value of `form`: 0 when it may,
// else the code the call answers without touching the value. A type 22 (a
// character-pointer cell) suits only a text (-2078); a number type never
// carries a text (-2078); a 4-byte type never carries an 8-byte number
// (-2070), nor a lookup table's one-entry form (an 8-byte {value, index}
// record). Any other code carries the parameter's own form.
constexpr std::int32_t formRefusal(ValueForm form, std::int32_t type) {
    if (type == PX5_TYPE_CHAR_PTR_PTR) {
        return form == ValueForm::Text ? px5::error::kOk : px5::error::kWrongStringType;
    }
    switch (form) {
        case ValueForm::Text:
            return type >= PX5_TYPE_INT && type <= PX5_TYPE_DOUBLE ? px5::error::kWrongStringType
                                                                   : px5::error::kOk;
        case ValueForm::Int64:
        case ValueForm::Double:
        case ValueForm::Array:  // one table entry is {value, index}, 8 bytes
            return type == PX5_TYPE_INT || type == PX5_TYPE_UINT ? px5::error::kInvalidParameter
                                                                 : px5::error::kOk;
        default:
            return px5::error::kOk;
    }
}

// The type code under which the switchboard hands a value of `form` to a
// handler entry: the form's own code; a text keeps 22 on the get road, a
// lookup-table block keeps the caller's code (it picks the block's shape).
constexpr std::int32_t handlerTypeCode(ValueForm form, std::int32_t type) {
    switch (form) {
        case ValueForm::Int32:
            return PX5_TYPE_UINT;
        case ValueForm::Int64:
            return PX5_TYPE_UINT64;
        case ValueForm::Double:
            return PX5_TYPE_DOUBLE;
        case ValueForm::Text:
            return type == PX5_TYPE_CHAR_PTR_PTR ? PX5_TYPE_CHAR_PTR_PTR : PX5_TYPE_CHAR_PTR;
        default:
            return type;
    }
}

}  // namespace px5::applet
