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

// The name and meaning of each code an export can return: the one table that
// tools and messages use to tell a code by name. A code stands for every
// cause that returns it, so its name and meaning cover them all rather than
// name the most frequent one.
struct CodeName {
    int32_t code;
    const char* name;
    const char* meaning;
};

inline constexpr CodeName kCodeNames[] = {
    {kOk, "Ok", "success"},
    {kShadingUnavailable, "ShadingUnavailable", "the shading allocation yielded nothing"},
    {kNotSettable, "NotAvailable",
     "the parameter cannot be set, or an SDK function or the inner handle is missing"},
    {kSoftwareTriggerBusy, "SoftwareTriggerBusy",
     "a software trigger while the trigger queue is off and the trigger is busy"},
    {kHapNotOpened, "DesignNotOpened", "the HAP image is not opened, or there is no inner handle"},
    {kNoMemory, "NoMemory", "the buffer is too small or an allocation failed"},
    {kNoInstance, "NoInstance", "no applet instance behind the board record"},
    {kSdkUnavailable, "SdkOrDesignFailed",
     "the SDK library or a design parameter is not available, the design reports a value that "
     "is not defined, or the design does not support the code"},
    {kInvalidParameter, "InvalidParameter",
     "invalid parameter id, index, name, event, port or pointer"},
    {kInvalidPort, "NotDefined", "the port, camera type or mode is not defined"},
    {kConfigFileMissing, "FileNotOpened",
     "the configuration file is missing, no readable file or its path holds no \".mcf\", or the "
     "LUT file cannot be opened"},
    {kWrongStringType, "WrongTypeOrDownscale",
     "wrong string type, or a generator downscale that no longer fits the trigger period"},
    {kGeneratorDoesNotFit, "GeneratorDoesNotFit",
     "a pulse-form generator no longer fits the trigger period"},
    {kNotSupported, "NotSupported", "the operation is not supported"},
    {kSoftwareTriggerNotSoftwareMode, "SoftwareTriggerNotSoftwareMode",
     "a software trigger while the area trigger mode is not software"},
    {kSoftwareTriggerNotActive, "SoftwareTriggerNotActive",
     "a software trigger while the trigger is not active"},
    {kConfigContentInvalid, "ConfigContentInvalid", "the configuration file content is invalid"},
    {kFileNotWritable, "FileNotWritableOrLutInvalid",
     "the configuration or LUT file cannot be written, or the LUT file content is invalid"},
    {kValueNotAccepted, "ValueNotAccepted", "the value is not accepted"},
    {kNotMultipleOfFour, "NotMultipleOfFour", "the width or x offset is not a multiple of 4"},
};

// The row of `code`, or null for a code that is not the framework's own (one
// passed on from the SDK library or the register library).
constexpr const CodeName* findCodeName(int32_t code) {
    for (const CodeName& row : kCodeNames) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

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
