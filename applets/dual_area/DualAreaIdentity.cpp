#include "DualAreaIdentity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace px5::dual_area {
namespace {

// ---- Build stamp: the compile date and time of this library.

constexpr int monthNumber(std::string_view month) {
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    return static_cast<int>(kMonths.find(month) / 3) + 1;
}

using detail::kStampSize;

constexpr std::array<char, kStampSize + 1> makeStamp(std::string_view date, std::string_view time) {
    // date "Mmm dd yyyy" (day padded with a blank), time "hh:mm:ss"
    std::array<char, kStampSize + 1> out{};
    std::size_t n = 0;
    for (char c : detail::kInfoVersion)
        out[n++] = c;
    out[n++] = '.';
    for (std::size_t i = 7; i < 11; ++i)
        out[n++] = date[i];
    const int month = monthNumber(date.substr(0, 3));
    out[n++] = static_cast<char>('0' + month / 10);
    out[n++] = static_cast<char>('0' + month % 10);
    out[n++] = date[4] == ' ' ? '0' : date[4];
    out[n++] = date[5];
    out[n++] = '.';
    for (std::size_t i : {0U, 1U, 3U, 4U, 6U, 7U})
        out[n++] = time[i];
    out[n] = '\0';
    return out;
}

}  // namespace

constexpr std::array<char, detail::kStampSize + 1> detail::kBuildStamp =
    makeStamp(__DATE__, __TIME__);

}  // namespace px5::dual_area
