#include "DualAreaIdentity.h"

#include "AppletIcon.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace px5::dual_area {
namespace {

// ---- Icons: a picture per applet, made into a PNG of its size by the engine.

using px5::applet::Rgb;

constexpr Rgb pixel(DualAreaVariant variant, std::uint32_t x, std::uint32_t y) {
    switch (variant) {
        case DualAreaVariant::Selvar: {  // gray ramp
            const unsigned v = 40 + (x + y) * 4;
            return {v, v, v};
        }
        case DualAreaVariant::Dravos: {  // red, green and blue bands
            const unsigned band = y / 8;
            return {band == 0 ? 220U : 30U, band == 1 ? 200U : 30U, band == 2 ? 220U : 30U};
        }
        case DualAreaVariant::Tavrin:
            break;
    }
    // A Bayer mosaic in cells of 3 pixels: red/green over green/blue.
    const bool oddColumn = (x / 3) % 2 != 0;
    const bool oddRow = (y / 3) % 2 != 0;
    if (!oddRow && !oddColumn) return {210, 40, 40};
    if (oddRow && oddColumn) return {40, 60, 210};
    return {50, 190, 60};
}

template <std::size_t Size>
constexpr std::array<unsigned char, Size> makeIcon(DualAreaVariant variant) {
    return px5::applet::makeIcon<Size>(
        identity(variant).fixedName,
        [variant](std::uint32_t x, std::uint32_t y) { return pixel(variant, x, y); });
}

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

constexpr std::array<unsigned char, detail::kIdentities[0].iconSize> detail::kTavrinIcon =
    makeIcon<identity(DualAreaVariant::Tavrin).iconSize>(DualAreaVariant::Tavrin);
constexpr std::array<unsigned char, detail::kIdentities[1].iconSize> detail::kSelvarIcon =
    makeIcon<identity(DualAreaVariant::Selvar).iconSize>(DualAreaVariant::Selvar);
constexpr std::array<unsigned char, detail::kIdentities[2].iconSize> detail::kDravosIcon =
    makeIcon<identity(DualAreaVariant::Dravos).iconSize>(DualAreaVariant::Dravos);
constexpr std::array<char, detail::kStampSize + 1> detail::kBuildStamp =
    makeStamp(__DATE__, __TIME__);

std::span<const unsigned char> appletIcon(DualAreaVariant variant) noexcept {
    switch (variant) {
        case DualAreaVariant::Selvar:
            return detail::kSelvarIcon;
        case DualAreaVariant::Dravos:
            return detail::kDravosIcon;
        case DualAreaVariant::Tavrin:
            break;
    }
    return detail::kTavrinIcon;
}

std::string_view infoVersionWithBuildStamp(DualAreaVariant) noexcept {
    return {detail::kBuildStamp.data(), kStampSize};
}

}  // namespace px5::dual_area
