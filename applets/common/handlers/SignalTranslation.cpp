// The lookups of the signal translation: one pass over one table each.
#include "SignalTranslation.h"

#include "ErrorCodes.h"

namespace px5::applet {
namespace {

// A legacy CC code and the mapping it stands for; camera 0's signals stand
// for the port's own camera's.
struct LegacyCcRow {
    std::int32_t code;
    std::int32_t signal;
    std::int32_t polarity;
};

// clang-format off
constexpr std::array<LegacyCcRow, 32> kLegacyCcRows{{
    {0, 2000, kPolarityHigh},  // CC_EXSYNC
    {6, 2000, kPolarityLow},   // CC_NOT_EXSYNC
    {1, 2001, kPolarityHigh},  // CC_PRESCALER (ExSync2)
    {7, 2001, kPolarityLow},   // CC_NOT_PRESCALER
    {2, 2002, kPolarityHigh},  // CC_STROBEPULSE (flash)
    {8, 2002, kPolarityLow},   // CC_NOT_STROBEPULSE
    {4, kSignalGnd, kPolarityHigh},  // CC_GND
    {5, kSignalVcc, kPolarityHigh},  // CC_VCC
    // CC_GPI_n and CC_NOT_GPI_n, then the front inputs: the input's own
    // identifier for the high level, one less for the low one.
    {1001, 1001, kPolarityHigh}, {1000, 1001, kPolarityLow},
    {1011, 1011, kPolarityHigh}, {1010, 1011, kPolarityLow},
    {1021, 1021, kPolarityHigh}, {1020, 1021, kPolarityLow},
    {1031, 1031, kPolarityHigh}, {1030, 1031, kPolarityLow},
    {1041, 1041, kPolarityHigh}, {1040, 1041, kPolarityLow},
    {1051, 1051, kPolarityHigh}, {1050, 1051, kPolarityLow},
    {1061, 1061, kPolarityHigh}, {1060, 1061, kPolarityLow},
    {1071, 1071, kPolarityHigh}, {1070, 1071, kPolarityLow},
    {1081, 1081, kPolarityHigh}, {1080, 1081, kPolarityLow},
    {1091, 1091, kPolarityHigh}, {1090, 1091, kPolarityLow},
    {1101, 1101, kPolarityHigh}, {1100, 1101, kPolarityLow},
    {1111, 1111, kPolarityHigh}, {1110, 1111, kPolarityLow},
}};
// clang-format on

constexpr bool isConstant(std::int32_t signal) {
    return signal == kSignalGnd || signal == kSignalVcc;
}

}  // namespace

SignalSelect selectSignal(const SignalSelectTable& table, std::int32_t signal,
                          std::int32_t polarity) {
    for (const SignalSelectRow& row : table.rows) {
        if (row.signal != signal) continue;
        switch (row.invert) {
            case SignalInvert::Never:
                return {row.select, 0};
            case SignalInvert::Always:
                return {row.select, 1};
            case SignalInvert::ByPolarity:
                break;
        }
        return {row.select, polarity == kPolarityLow ? 1 : 0};
    }
    throw px5::error::kSdkUnavailable;
}

std::optional<SignalPair> decodeCcSelect(std::int32_t code, std::int32_t camera) {
    if (code == kCcSelectOther) return std::nullopt;
    for (const LegacyCcRow& row : kLegacyCcRows) {
        if (row.code == code) return SignalPair{onCamera(row.signal, camera), row.polarity};
    }
    throw px5::error::kSdkUnavailable;
}

std::int32_t encodeCcSelect(const SignalPair& mapping, std::int32_t camera) {
    const std::int32_t polarity = isConstant(mapping.source) || mapping.polarity == kPolarityHigh
                                      ? kPolarityHigh
                                      : kPolarityLow;
    for (const LegacyCcRow& row : kLegacyCcRows) {
        if (onCamera(row.signal, camera) == mapping.source && row.polarity == polarity)
            return row.code;
    }
    return kCcSelectOther;
}

}  // namespace px5::applet
