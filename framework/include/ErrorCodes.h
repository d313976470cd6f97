// Error codes of the applet interface. Codes that the SDK library or the
// register library return are passed on unchanged and are not listed here.
#pragma once

#include <cstdint>
#include <new>

namespace px5::error {

inline constexpr int32_t kOk = 0;
inline constexpr int32_t kShadingUnavailable = -1;  // shading allocation yielded nothing
inline constexpr int32_t kNotSettable = -12;  // cannot be set; SDK function or inner handle missing
inline constexpr int32_t kHapNotOpened =
    -100;                                   // HAP image not opened / no inner handle, no SDK code
inline constexpr int32_t kNoMemory = -500;  // buffer too small or allocation failed
inline constexpr int32_t kNoInstance = -2001;  // no applet instance behind the record
inline constexpr int32_t kSdkUnavailable =
    -2031;  // SDK library / design parameter / unsupported code
inline constexpr int32_t kInvalidParameter =
    -2070;                                      // invalid id, index, name, event, port or pointer
inline constexpr int32_t kInvalidPort = -2075;  // port, camera type or mode not defined
inline constexpr int32_t kConfigFileMissing =
    -2076;  // configuration file missing / LUT file not openable
inline constexpr int32_t kWrongStringType = -2078;  // wrong string type; generator downscale
inline constexpr int32_t kGeneratorDownscaleDoesNotFit = kWrongStringType;  // the same code
inline constexpr int32_t kGeneratorDoesNotFit = -2079;  // pulse-form generator no longer fits
inline constexpr int32_t kNotSupported = -2130;         // operation not supported
inline constexpr int32_t kSoftwareTriggerNotSoftwareMode = -2140;  // area trigger mode not software
inline constexpr int32_t kSoftwareTriggerNotActive = -2141;        // trigger state not active
inline constexpr int32_t kSoftwareTriggerBusy = -60;     // queue off, previous pulse not yet issued
inline constexpr int32_t kConfigContentInvalid = -5000;  // configuration file content invalid
inline constexpr int32_t kFileNotWritable = -5001;  // file cannot be written, LUT content invalid
inline constexpr int32_t kValueNotAccepted = -6000;
inline constexpr int32_t kNotMultipleOfFour = -7080;

// Results that stay inside the framework's file parsers.
inline constexpr int32_t kConfigKeyMissing = -8000;
inline constexpr int32_t kFileKeyMissing = -1;

// Called inside a catch block: the result code of the exception being
// handled. Handlers throw their error codes as ints; an allocation failure
// becomes -500 and anything else -12, so nothing escapes as an exception.
inline int32_t codeOfCurrentException() noexcept {
    try {
        throw;
    } catch (int code) {
        return code;
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (...) {
        return kNotSettable;
    }
}

}  // namespace px5::error
