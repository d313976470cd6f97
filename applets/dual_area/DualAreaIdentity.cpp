#include "DualAreaIdentity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace px5::dual_area {
namespace {

// ---- Icons: small PNG images built at compile time to the size each applet carries.

constexpr std::uint32_t crc32(const unsigned char* data, std::size_t size,
                              std::uint32_t crc = 0xFFFFFFFFU) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return crc;
}

template <std::size_t Size>
class PngWriter {
public:
    constexpr void byte(unsigned value) { bytes_[pos_++] = static_cast<unsigned char>(value); }
    constexpr void be32(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            byte((value >> shift) & 0xFFU);
    }
    constexpr void text(std::string_view s) {
        for (char c : s)
            byte(static_cast<unsigned char>(c));
    }
    // Starts a chunk of `length` data bytes; endChunk() appends its CRC.
    constexpr void beginChunk(std::uint32_t length, std::string_view type) {
        be32(length);
        chunkStart_ = pos_;
        text(type);
    }
    constexpr void endChunk() { be32(~crc32(bytes_.data() + chunkStart_, pos_ - chunkStart_)); }
    constexpr std::size_t position() const { return pos_; }
    constexpr const std::array<unsigned char, Size>& bytes() const { return bytes_; }

private:
    std::array<unsigned char, Size> bytes_{};
    std::size_t pos_ = 0;
    std::size_t chunkStart_ = 0;
};

constexpr std::uint32_t kSide = 24;
constexpr std::uint32_t kRowBytes = 1 + 3 * kSide;      // filter byte + RGB pixels
constexpr std::uint32_t kRawBytes = kRowBytes * kSide;  // fits one stored deflate block
constexpr std::uint32_t kZlibBytes = 2 + 5 + kRawBytes + 4;
constexpr std::string_view kCommentKey = "Comment";
// Signature, IHDR, tEXt framing and keyword, IDAT, IEND.
constexpr std::size_t kFixedBytes = 8 + 25 + 12 + kCommentKey.size() + 1 + 12 + kZlibBytes + 12;

struct Rgb {
    unsigned r, g, b;
};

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
    static_assert(Size > kFixedBytes);
    PngWriter<Size> png;
    for (unsigned b : {0x89U, 0x50U, 0x4EU, 0x47U, 0x0DU, 0x0AU, 0x1AU, 0x0AU})
        png.byte(b);

    png.beginChunk(13, "IHDR");
    png.be32(kSide);
    png.be32(kSide);
    png.byte(8);  // bit depth
    png.byte(2);  // colour type RGB
    png.byte(0);
    png.byte(0);
    png.byte(0);
    png.endChunk();

    // A text chunk brings the file to the applet's icon size.
    const std::size_t padding = Size - kFixedBytes;
    png.beginChunk(static_cast<std::uint32_t>(kCommentKey.size() + 1 + padding), "tEXt");
    png.text(kCommentKey);
    png.byte(0);
    const std::string_view name = identity(variant).fixedName;
    for (std::size_t i = 0; i < padding; ++i)
        png.byte(static_cast<unsigned char>(name[i % name.size()]));
    png.endChunk();

    png.beginChunk(kZlibBytes, "IDAT");
    png.byte(0x78);  // zlib header: deflate, 32K window, no dictionary
    png.byte(0x01);
    png.byte(0x01);  // final stored block
    png.byte(kRawBytes & 0xFFU);
    png.byte(kRawBytes >> 8);
    png.byte(~kRawBytes & 0xFFU);
    png.byte((~kRawBytes >> 8) & 0xFFU);
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    auto raw = [&](unsigned value) {
        png.byte(value);
        a = (a + value) % 65521U;
        b = (b + a) % 65521U;
    };
    for (std::uint32_t y = 0; y < kSide; ++y) {
        raw(0);  // filter: none
        for (std::uint32_t x = 0; x < kSide; ++x) {
            const Rgb p = pixel(variant, x, y);
            raw(p.r);
            raw(p.g);
            raw(p.b);
        }
    }
    png.be32((b << 16) | a);
    png.endChunk();

    png.beginChunk(0, "IEND");
    png.endChunk();
    if (png.position() != Size) throw "icon size mismatch";
    return png.bytes();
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
