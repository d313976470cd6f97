// Construction values of cached fields from the applet's standard-parameter
// records (SdkParameter::initial), so that an applet whose records state other
// start values gets them without a handler change.
#pragma once

#include <cstdint>
#include <type_traits>

#include "PortContext.h"

namespace px5::applet {

// Copies the construction value of parameter `sdkId` into `field`; leaves the
// field as initialised when the applet has no such record or the record
// states no value form.
template <typename Field>
void initialFromRecord(const PortContext& port, std::int32_t sdkId, Field& field) {
    const SdkParameter* record = port.tables().standardParameter(sdkId);
    if (record == nullptr || record->form == ValueForm::Unset) return;
    if constexpr (std::is_floating_point_v<Field>) {
        field = record->initial.real;
    } else {
        field = static_cast<Field>(record->initial.integer);
    }
}

}  // namespace px5::applet
