// The 30 per-instance exports of every applet plug-in. Each one checks the SDK
// library's per-board record (a null record or a null first word gets the
// export's "no instance" answer and records nothing), then calls the
// instance's operation or, for acquisition, the SDK library on the inner
// handle. No exception crosses this boundary: an allocation failure answers
// -500 and any other failure -12, both recorded as the last error.
#include <cstring>
#include <new>

#include "AppletPlugin.h"
#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "SdkLibraryBinding.h"
#include "boardapi/plugin.h"

namespace {

using px5::error::kNoInstance;
using px5::error::kNoMemory;
using px5::error::kNotSettable;

// A null record and a record whose instance word is null both count as no instance; otherwise the
// untyped instance pointer is cast back to the wrapper without any check.
FgGwWrapper* instanceOf(const AppletBoardRecord* record) noexcept {
    return record != nullptr && record->instance != nullptr
               ? static_cast<FgGwWrapper*>(record->instance)
               : nullptr;
}

// Runs `call` on the instance behind `record`, or answers `noInstance`.
template <typename Result, typename Call>
Result onInstance(const AppletBoardRecord* record, Result noInstance, Result noMemory,
                  Result failure, Call&& call) noexcept {
    FgGwWrapper* wrapper = instanceOf(record);
    if (wrapper == nullptr) {
        return noInstance;
    }
    // std::bad_alloc is caught before the catch-all so that an allocation failure gets its own
    // code; each caught throw is recorded on the wrapper before the export answers.
    try {
        return call(*wrapper);
    } catch (const std::bad_alloc&) {
        wrapper->setLastError(kNoMemory);
        return noMemory;
    } catch (...) {
        wrapper->setLastError(kNotSettable);
        return failure;
    }
}

// This is the int32_t form: no instance answers kNoInstance, an allocation failure kNoMemory and
// any other throw kNotSettable, so the answer and the recorded last error are the same code.
template <typename Call>
int32_t onInstance(const AppletBoardRecord* record, Call&& call) noexcept {
    return onInstance<int32_t>(record, kNoInstance, kNoMemory, kNotSettable,
                               std::forward<Call>(call));
}

// The pointer form answers nullptr for every failure, so only the last error tells an allocation
// failure from another throw, and a missing instance records nothing.
template <typename Pointer, typename Call>
Pointer* pointerOnInstance(const AppletBoardRecord* record, Call&& call) noexcept {
    return onInstance<Pointer*>(record, nullptr, nullptr, nullptr, std::forward<Call>(call));
}

// Acquisition and applet id: handed to the SDK library on the inner handle.
// The last error is 0 on success, the library's own last error when it
// answers negative, -12 when the function or the inner handle is missing.
template <auto Entry, typename... Args>
int32_t passThrough(const AppletBoardRecord* record, Args... args) noexcept {
    // Entry is a pointer to a member of SdkFunctionTable, so .* reads the library function this
    // export stands for; the arguments reach it unchanged through the by-reference capture.
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        const auto entry = wrapper.getSdkFunctionTable().*Entry;
        Grablib5Handle* const inner = wrapper.getSdkHandle();
        if (entry == nullptr || inner == nullptr) {
            // A missing entry or inner handle is answered with what setLastError returns after
            // recording kNotSettable.
            return wrapper.setLastError(kNotSettable);
        }
        const int32_t result = entry(inner, args...);
        // Any non-negative answer, such as a picture number, records kOk; a negative one copies
        // the library's own last error so that Fg_getLastErrorNumber reports its reason.
        wrapper.setLastError(result < 0 ? wrapper.getLastSdkError() : px5::error::kOk);
        return result;
    });
}

// Shading: not supported; the outcome is recorded as the last error.
template <typename Call>
int32_t shading(const AppletBoardRecord* record, Call&& call) noexcept {
    // The shading operation's result is recorded as the last error, and setLastError's return is
    // the export's answer.
    return onInstance(record,
                      [&](FgGwWrapper& wrapper) { return wrapper.setLastError(call(wrapper)); });
}

}  // namespace

extern "C" const char px5InstanceExportsLinked = 0;

PX5_EXPORT int32_t BOARDAPI_CALL Fg_setParameterWithType(AppletBoardRecord* record, int32_t id,
                                                         const void* value, uint32_t dma,
                                                         int32_t type) {
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        return wrapper.setParameterWithType(id, value, dma, type);
    });
}

namespace {

// The typed get in a 64-bit type: the answer is whole even where the instance
// writes its low word only. An array entry's 8 bytes are the caller's record
// (its index in the high word) and stay as they are.
[[gnu::noinline]] int32_t getWide(FgGwWrapper& wrapper, int32_t id, void* value, uint32_t dma,
                                  int32_t type) noexcept {
    // Only a plain value is cleared: all 8 bytes go to zero first, so an instance that writes 5
    // into the low word leaves exactly 5, not 5 plus whatever the high word held.
    if (!wrapper.isArrayParameter(id)) {
        std::memset(value, 0, sizeof(uint64_t));
    }
    return wrapper.getParameterWithType(id, value, dma, type);
}

}  // namespace

// The typed get throws nothing (the instance answers every failure as its
// code), so each road ends in a call the export hands its frame to.
PX5_EXPORT int32_t BOARDAPI_CALL Fg_getParameterWithType(AppletBoardRecord* record, int32_t id,
                                                         void* value, uint32_t dma, int32_t type) {
    FgGwWrapper* const wrapper = instanceOf(record);
    if (wrapper == nullptr) {
        return kNoInstance;
    }
    // Only 64-bit types with a non-null value take the widening road, so getWide never writes
    // through a null pointer.
    if (value != nullptr && (type == PX5_TYPE_INT64 || type == PX5_TYPE_UINT64)) {
        return getWide(*wrapper, id, value, dma, type);
    }
    return wrapper->getParameterWithType(id, value, dma, type);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_freeParameterStringWithType(AppletBoardRecord* record,
                                                                int32_t id, char* text,
                                                                uint32_t dma, int32_t type) {
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        // Only the char** type can be freed; any other type answers kWrongStringType without
        // recording it as the last error.
        if (type != PX5_TYPE_CHAR_PTR_PTR) {
            return px5::error::kWrongStringType;
        }
        return wrapper.freeParameterStringWithType(id, text, dma, type);
    });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getNrOfParameter(AppletBoardRecord* record) {
    return onInstance(record, [](FgGwWrapper& wrapper) { return wrapper.getNrOfParameter(); });
}

PX5_EXPORT const char* BOARDAPI_CALL Fg_getParameterName(AppletBoardRecord* record, int32_t index) {
    return pointerOnInstance<const char>(
        record, [&](FgGwWrapper& wrapper) { return wrapper.getParameterName(index); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getParameterId(AppletBoardRecord* record, int32_t index) {
    return onInstance(record, [&](FgGwWrapper& wrapper) { return wrapper.getParameterId(index); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getParameterIdByName(AppletBoardRecord* record,
                                                         const char* name) {
    return onInstance(record,
                      [&](FgGwWrapper& wrapper) { return wrapper.getParameterIdByName(name); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_saveConfig(AppletBoardRecord* record, const char* path) {
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        // The inner SDK handle is handed on without the null check that passThrough makes.
        return wrapper.saveConfig(wrapper.getSdkHandle(), path);
    });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_loadConfig(AppletBoardRecord* record, const char* path) {
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        return wrapper.loadConfig(wrapper.getSdkHandle(), path);
    });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getParameterInfoXML(AppletBoardRecord* record, int32_t port,
                                                        char* buffer, uint32_t* length) {
    return onInstance(record, [&](FgGwWrapper& wrapper) {
        if (length == nullptr) {
            // Both the size query and the copy need the length cell.
            return wrapper.setLastError(px5::error::kInvalidParameter);
        }
        // The record itself, not only its instance, goes to the wrapper.
        return wrapper.getParameterInfoXML(record, port, buffer, length);
    });
}

PX5_EXPORT uint64_t BOARDAPI_CALL Fg_getEventMask(AppletBoardRecord* record, const char* name) {
    // A missing instance and every caught throw all answer 0, so a 0 mask alone does not tell a
    // failure apart.
    return onInstance<uint64_t>(record, 0, 0, 0,
                                [&](FgGwWrapper& wrapper) { return wrapper.getEventMask(name); });
}

PX5_EXPORT const char* BOARDAPI_CALL Fg_getEventName(AppletBoardRecord* record, uint64_t mask) {
    return pointerOnInstance<const char>(
        record, [&](FgGwWrapper& wrapper) { return wrapper.getEventName(mask); });
}

PX5_EXPORT ShadingHandle BOARDAPI_CALL Fg_AllocShading(AppletBoardRecord* record, int32_t a,
                                                       int32_t b) {
    return pointerOnInstance<void>(record, [&](FgGwWrapper& wrapper) {
        // A null handle records kShadingUnavailable and any other handle records kOk; either way
        // the handle is the answer.
        ShadingHandle shading = wrapper.allocShading(a, b);
        wrapper.setLastError(shading == nullptr ? px5::error::kShadingUnavailable
                                                : px5::error::kOk);
        return shading;
    });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_FreeShading(AppletBoardRecord* record, ShadingHandle s) {
    return shading(record, [&](FgGwWrapper& wrapper) { return wrapper.freeShading(s); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_SetSubValueLine(AppletBoardRecord* record, ShadingHandle s,
                                                      int32_t a, int32_t b, float v) {
    return shading(record,
                   [&](FgGwWrapper& wrapper) { return wrapper.shadSetSubValueLine(s, a, b, v); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_SetMultValueLine(AppletBoardRecord* record, ShadingHandle s,
                                                       int32_t a, int32_t b, float v) {
    return shading(record,
                   [&](FgGwWrapper& wrapper) { return wrapper.shadSetMultValueLine(s, a, b, v); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_SetFixedPatternNoiseLine(AppletBoardRecord* record,
                                                               ShadingHandle s, int32_t a,
                                                               int32_t b, int32_t c) {
    return shading(record, [&](FgGwWrapper& wrapper) {
        return wrapper.shadSetFixedPatternNoiseLine(s, a, b, c);
    });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_GetMaxLine(AppletBoardRecord* record, ShadingHandle s) {
    return shading(record, [&](FgGwWrapper& wrapper) { return wrapper.shadGetMaxLine(s); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_GetAccess(AppletBoardRecord* record, ShadingHandle s) {
    return shading(record, [&](FgGwWrapper& wrapper) { return wrapper.shadGetAccess(s); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_FreeAccess(AppletBoardRecord* record, ShadingHandle s) {
    return shading(record, [&](FgGwWrapper& wrapper) { return wrapper.shadFreeAccess(s); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Shad_WriteActLine(AppletBoardRecord* record, ShadingHandle s,
                                                   int32_t a) {
    return shading(record, [&](FgGwWrapper& wrapper) { return wrapper.shadWriteActLine(s, a); });
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getAppletId(AppletBoardRecord* record, int32_t a) {
    // Each acquisition export names its SdkFunctionTable entry as the template argument and
    // forwards its int32_t arguments in order.
    return passThrough<&SdkFunctionTable::Fg_getAppletId>(record, a);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_AcquireEx(AppletBoardRecord* record, int32_t a, int32_t b,
                                              int32_t c, int32_t d) {
    return passThrough<&SdkFunctionTable::Fg_AcquireEx>(record, a, b, c, d);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_stopAcquireEx(AppletBoardRecord* record, int32_t a, int32_t b,
                                                  int32_t c) {
    return passThrough<&SdkFunctionTable::Fg_stopAcquireEx>(record, a, b, c);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getLastPicNumberEx(AppletBoardRecord* record, int32_t a,
                                                       int32_t b) {
    return passThrough<&SdkFunctionTable::Fg_getLastPicNumberEx>(record, a, b);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getLastPicNumberBlockingEx(AppletBoardRecord* record, int32_t a,
                                                               int32_t b, int32_t c, int32_t d) {
    return passThrough<&SdkFunctionTable::Fg_getLastPicNumberBlockingEx>(record, a, b, c, d);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getStatusEx(AppletBoardRecord* record, int32_t a, int32_t b,
                                                int32_t c, int32_t d) {
    return passThrough<&SdkFunctionTable::Fg_getStatusEx>(record, a, b, c, d);
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_FreeGrabber(AppletBoardRecord* record) {
    // The SDK grabber is freed first, while the wrapper still holds the inner handle, and only
    // then is the wrapper deleted.
    FgGwWrapper* wrapper = instanceOf(record);
    if (wrapper == nullptr) {
        return kNoInstance;
    }
    // With no library function or inner handle, nothing is freed on the SDK side and the answer is
    // kOk, yet the wrapper is still deleted.
    int32_t result = px5::error::kOk;
    const auto freeGrabber = wrapper->getSdkFunctionTable().Fg_FreeGrabber;
    if (freeGrabber != nullptr && wrapper->getSdkHandle() != nullptr) {
        result = freeGrabber(wrapper->getSdkHandle());
    }
    delete wrapper;
    // Clearing the instance word makes every later export on this record answer as having no
    // instance.
    record->instance = nullptr;
    return result;
}

PX5_EXPORT int32_t BOARDAPI_CALL Fg_getLastErrorNumber(AppletBoardRecord* record) {
    // Without an instance this answers kNoInstance, since there is no wrapper to read a last error
    // from.
    return onInstance(record, [](FgGwWrapper& wrapper) { return wrapper.getLastError(); });
}

PX5_EXPORT const ParameterInfoNode* BOARDAPI_CALL Fg_getParameterInfo(AppletBoardRecord* record,
                                                                      int32_t port) {
    return pointerOnInstance<const ParameterInfoNode>(
        record, [&](FgGwWrapper& wrapper) -> const ParameterInfoNode* {
            // Both checks answer nullptr without recording anything, so the wrapper is asked only
            // when the library offers the function and the inner handle exists.
            if (wrapper.getSdkFunctionTable().Fg_getParameterInfo == nullptr ||
                wrapper.getSdkHandle() == nullptr) {
                return nullptr;
            }
            return wrapper.getParameterInfo(port);
        });
}
