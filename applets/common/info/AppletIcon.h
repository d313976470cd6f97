// Small PNG icons built at compile time to the exact size an applet carries:
// a 24 x 24 RGB image in one stored deflate block, brought to the size by a
// text chunk that repeats the applet's name.
//
//     constexpr auto kIcon = px5::applet::makeIcon<2865>("Morvek", [](std::uint32_t x,
//     std::uint32_t y) {
//         return px5::applet::Rgb{x * 8, y * 8, 128};
//     });
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace px5::applet {

namespace icon_detail {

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

}  // namespace icon_detail

struct Rgb {
    unsigned r, g, b;
};

// `pixel(x, y)` gives the colour of each pixel; `name` fills the text chunk.
template <std::size_t Size, typename Pixel>
constexpr std::array<unsigned char, Size> makeIcon(std::string_view name, Pixel pixel) {
    using namespace icon_detail;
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
            const Rgb p = pixel(x, y);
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

}  // namespace px5::applet
