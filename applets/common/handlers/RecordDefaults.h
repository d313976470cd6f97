// Values from the applet's standard-parameter records (SdkParameter::initial):
// the construction values of cached fields, so that an applet whose records
// state other start values gets them without a handler change, and the
// constants a getter answers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "ErrorCodes.h"
#include "port/PortContext.h"

namespace px5::applet {

// The applet's record of parameter `sdkId` when it states a value; null when
// the applet has no such record or the record states no value form.
inline const SdkParameter* statedRecord(const PortContext& port, std::int32_t sdkId) {
    const SdkParameter* record = port.record(sdkId);
    return record == nullptr || record->form == ValueForm::Unset ? nullptr : record;
}

// Copies the construction value of parameter `sdkId` into `field`; leaves the
// field as initialised when there is no stated record.
template <typename Field>
void initialFromRecord(const PortContext& port, std::int32_t sdkId, Field& field) {
    const SdkParameter* record = statedRecord(port, sdkId);
    if (record == nullptr) return;
    if constexpr (std::is_floating_point_v<Field>) {
        field = record->initial.real;
    } else {
        field = static_cast<Field>(record->initial.integer);
    }
}

// A constant of the applet, as a getter answers it: the value its parameter
// record states (-2031 when there is no stated record).
inline std::int32_t recordConstant(const PortContext& port, std::int32_t sdkId) {
    const SdkParameter* record = statedRecord(port, sdkId);
    if (record == nullptr) throw px5::error::kSdkUnavailable;
    return static_cast<std::int32_t>(record->initial.integer);
}
template <std::int32_t Id>
void getRecordConstant(PortContext& port, std::int32_t& value) {
    value = recordConstant(port, Id);
}

}  // namespace px5::applet
