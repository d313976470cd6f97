// The access front end: typed get with its id ranges (exposed design
// parameters to the SDK library, raw registers to the register library, all
// else to the get switchboard), the string release, and the rows of the get
// switchboard that every applet shares.
#include <cstring>
#include <new>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "boardapi/cfgrun.h"
#include "boardapi/orva_hw.h"

namespace {

// Bytes of a register value for a value type: 4 for the 32-bit integer
// types, 8 for the 64-bit ones, 0 for every other type.
size_t registerValueBytes(int32_t type) {
    switch (type) {
        case PX5_TYPE_INT:
        case PX5_TYPE_UINT:
            return 4;
        case PX5_TYPE_INT64:
        case PX5_TYPE_UINT64:
            return 8;
        default:
            return 0;
    }
}

// The SDK-level parameters that the SDK library answers itself under their
// own ids (their type-22 texts are the library's to free).
bool isSdkLevelParameter(int32_t id) {
    switch (id) {
        case PX5_FG_APC_STOP_TIMEOUT:
        case PX5_FG_NR_OF_DMAS:
        case PX5_FG_NR_OF_CAMS:
        case PX5_FG_DMA_PORT:
        case PX5_FG_CAM_PORT:
        case PX5_FG_TRANSFER_LEN:
            return true;
        default:
            return false;
    }
}

}  // namespace

int32_t FgGwWrapperImpl::getParameterWithType(int32_t id, void* value, uint32_t dma,
                                              int32_t type) noexcept {
    return getParameterLocked(id, value, dma, type);
}

int32_t FgGwWrapperImpl::getParameterLocked(int32_t id, void* value, uint32_t dma,
                                            int32_t type) noexcept {
    return routeLocked(
        id, value,
        [&](int32_t designId) { return getSdkParameterWithType(designId, value, dma, type); },
        [&](uint32_t registerId) { return readRegister(registerId, value, type); },
        [&] { dispatchGetParameter(id, value, dma, type); });
}

int32_t FgGwWrapperImpl::getParameterInfoXML(AppletBoardRecord* record, int32_t port, char* buffer,
                                             uint32_t* length) {
    try {
        orva::templates::platform::CriticalSectionGuard guard(parameterLock);
        return FgGwWrapper::getParameterInfoXML(record, port, buffer, length);
    } catch (...) {
        return setLastError(px5::error::codeOfCurrentException());
    }
}

int32_t FgGwWrapperImpl::readRegister(uint32_t registerId, void* value, int32_t type) {
    // Never more bytes than the value type holds: a 32-bit type receives the
    // low word only. A 64-bit type receives the whole value of a register
    // wider than 32 bits and the low word of a narrower one.
    size_t bytes = registerValueBytes(type);
    if (bytes == 0) {
        return px5::error::kInvalidParameter;
    }
    uint64_t cell = 0;
    const int32_t result = orva_hw_read_register(getBoardHandle(), registerId, &cell);
    if (result != px5::error::kOk) {
        return result;
    }
    if (bytes == 8 && cfgrun_register_width(getHapHandle(), registerId) <= 32) {
        bytes = 4;
    }
    if (bytes == 4) {
        const auto low = static_cast<uint32_t>(cell);
        std::memcpy(value, &low, sizeof(low));
    } else {
        std::memcpy(value, &cell, sizeof(cell));
    }
    return px5::error::kOk;
}

void FgGwWrapperImpl::dispatchGetParameter(int32_t id, void* value, uint32_t dma, int32_t type) {
    if (id == PX5_FG_NR_OF_PROCESSES) {
        // Answered for any DMA index, in the integer form the type asks for.
        switch (registerValueBytes(type)) {
            case 4: {
                const int32_t count = processCount;
                std::memcpy(value, &count, sizeof(count));
                return;
            }
            case 8: {
                const int64_t count = processCount;
                std::memcpy(value, &count, sizeof(count));
                return;
            }
            default:
                throw px5::error::kWrongStringType;
        }
    }
    const int32_t port = portOfDma(dma);
    if (port < 0) {
        throw px5::error::kInvalidParameter;
    }
    if (isSdkLevelParameter(id)) {
        const int32_t result = getSdkParameterWithType(id, value, dma, type);
        if (result != px5::error::kOk) {
            throw result;
        }
        return;
    }
    if (id == kParameterDescriptionId) {
        answerDescription(port, value, type);
        return;
    }
    getPortParameter(port, id, value, dma, type);
}

void FgGwWrapperImpl::answerDescription(int32_t port, void* value, int32_t type) {
    if (type != PX5_TYPE_CHAR_PTR && type != PX5_TYPE_CHAR_PTR_PTR) {
        throw px5::error::kWrongStringType;
    }
    const std::string_view text =
        parameterDescription(port, static_cast<const char*>(value)).value_or("-");
    if (type == PX5_TYPE_CHAR_PTR_PTR) {
        handOutText(text, value);
        return;
    }
    char* buffer = static_cast<char*>(value);
    std::memmove(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

std::optional<std::string_view> FgGwWrapperImpl::parameterDescription(int32_t port,
                                                                      std::string_view name) const {
    const TextByName& descriptions = parameterDescriptionByName[static_cast<size_t>(port)];
    const auto found = descriptions.find(name);
    if (found == descriptions.end()) {
        return std::nullopt;
    }
    return found->second;
}

char* FgGwWrapperImpl::textResultBuffer() {
    if (!stringResultBuffer) {
        stringResultBuffer = std::make_unique<char[]>(kTextResultCapacity + 1);
    }
    return stringResultBuffer.get();
}

void FgGwWrapperImpl::handOutText(std::string_view text, void* value) {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    liveParameterStrings.insert(copy.get());
    char* handedOut = copy.release();
    std::memcpy(value, &handedOut, sizeof(handedOut));
}

int32_t FgGwWrapperImpl::freeParameterStringWithType(int32_t id, char* text, uint32_t dma,
                                                     int32_t type) {
    // A text that this instance handed out is freed here whatever id it comes
    // back with: the SDK library is never asked to free memory it did not
    // allocate. Only the SDK library's own texts are forwarded to it.
    try {
        if (id > kDesignIdBase) {
            if (releaseLiveString(text)) {
                return px5::error::kOk;
            }
            return setLastError(
                freeSdkParameterStringWithType(id - kDesignIdBase, text, dma, type));
        }
        if (portOfDma(dma) < 0) {
            return setLastError(px5::error::kInvalidParameter);
        }
        if (releaseLiveString(text)) {
            return px5::error::kOk;
        }
    } catch (...) {
        return setLastError(px5::error::kNotSettable);
    }
    if (isSdkLevelParameter(id)) {
        // FG_NR_OF_PROCESSES is the applet's own integer and never reaches
        // the library. A release the library refuses is recorded like every
        // failure inside the instance; a successful one leaves the last error.
        const int32_t result = freeSdkParameterStringWithType(id, text, dma, type);
        return result == px5::error::kOk ? result : setLastError(result);
    }
    return setLastError(px5::error::kInvalidParameter);
}

bool FgGwWrapperImpl::releaseLiveString(char* text) {
    orva::templates::platform::CriticalSectionGuard guard(parameterLock);
    const auto found = liveParameterStrings.find(text);
    if (found == liveParameterStrings.end()) {
        return false;
    }
    liveParameterStrings.erase(found);
    delete[] text;
    return true;
}
