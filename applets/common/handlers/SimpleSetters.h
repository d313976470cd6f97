// Setter forms that many parameters share, on top of the setter convention
// (SetterConvention.h):
//   - an enumeration whose value is written to the design as it is;
//   - a clear: FG_APPLY is its only value, and each accepted set pulses its
//     mode register once (writes 2), so the cache always answers FG_APPLY;
//   - a polarity the design takes inverted (FG_LOW writes 1, FG_HIGH 0);
//   - a count checked against its catalogue range as an unsigned number and
//     written as it is;
// and each as a handler row over a cached field.
#pragma once

#include <cstdint>

#include "port/Handler.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {

// Writing 2 to a design parameter whose name ends in "_Mode" gives one pulse.
inline constexpr std::uint32_t kModePulse = 2;

inline void setEnumerationAsIs(PortContext& port, std::int32_t sdkId, std::int32_t& cached,
                               const DesignKey& key, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, sdkId, value); }, cached, value,
        [&] { port.writeValue(key, static_cast<std::uint32_t>(value), PX5_TYPE_UINT); });
}

inline void setClear(PortContext& port, std::int32_t sdkId, std::int32_t& cached,
                     const DesignKey& key, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, sdkId, value); }, cached, value,
        [&] { port.writeValue(key, kModePulse, PX5_TYPE_UINT); });
}

inline void setInvertedPolarity(PortContext& port, std::int32_t sdkId, std::int32_t& cached,
                                const DesignKey& key, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, sdkId, value); }, cached, value,
        [&] { port.writeValue(key, std::uint32_t{value == 0 ? 1u : 0u}, PX5_TYPE_UINT); });
}

template <typename Count>
void setCount(PortContext& port, std::int32_t sdkId, Count& cached, const DesignKey& key,
              std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkIntegerRange(port, sdkId, value, Signedness::Unsigned); }, cached,
        static_cast<Count>(value),
        [&] { port.writeValue(key, static_cast<std::uint32_t>(value), PX5_TYPE_UINT); });
}

// The forms as the handler row of parameter `Id` whose cached field is
// `Field` and whose design parameter is `Key`; the getter answers the field:
//   enumerationRow<kUseDvalId, kKeys[kDvalMode], &CameraLinkValues::useDval>()
template <std::int32_t Id, const DesignKey& Key, auto Field>
void setEnumerationField(PortContext& port, std::int32_t value, bool throwOnError) {
    setEnumerationAsIs(port, Id, cachedField<Field>(port), Key, value, throwOnError);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
void setClearField(PortContext& port, std::int32_t value, bool throwOnError) {
    setClear(port, Id, cachedField<Field>(port), Key, value, throwOnError);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
void setInvertedPolarityField(PortContext& port, std::int32_t value, bool throwOnError) {
    setInvertedPolarity(port, Id, cachedField<Field>(port), Key, value, throwOnError);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
void setCountField(PortContext& port, std::int32_t value, bool throwOnError) {
    setCount(port, Id, cachedField<Field>(port), Key, value, throwOnError);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
consteval HandlerRow enumerationRow() {
    return handler<setEnumerationField<Id, Key, Field>, getCached<Field>>(Id);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
consteval HandlerRow clearRow() {
    return handler<setClearField<Id, Key, Field>, getCached<Field>>(Id);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
consteval HandlerRow invertedPolarityRow() {
    return handler<setInvertedPolarityField<Id, Key, Field>, getCached<Field>>(Id);
}
template <std::int32_t Id, const DesignKey& Key, auto Field>
consteval HandlerRow countRow() {
    return handler<setCountField<Id, Key, Field>, getCached<Field>>(Id);
}

}  // namespace px5::applet
