/*
 * Computes the processing lookup tables and keeps the latest ones for reuse. buildGammaLut derives
 * each entry on its own from the entry's index and the processing values. buildProcessingTable
 * sends shapes within the kept range through a process-wide ProcessingTables and builds any other
 * shape straight into the caller's vector. The kept tables are shared, immutable vectors guarded
 * by one mutex. A table is computed outside the lock, so two callers that miss the same key may
 * both compute it.
 */
#include "GammaLut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace px5::image_path {

void buildGammaLut(std::span<uint32_t> values, uint32_t inBits, uint32_t outBits, double gain,
                   double gamma, double offset, int32_t invert, InfinitePower infinitePower) {
    // The limits keep both shifts below 32; any width outside them leaves `values` untouched.
    if (inBits == 0 || inBits > 24 || outBits == 0 || outBits > 31) return;
    const uint32_t count = 1u << inBits;
    const uint32_t max = (1u << outBits) - 1u;
    const double maxValue = max;
    const double exponent = 1.0 / gamma;  // gamma 0: an infinite exponent
    const size_t filled = values.size() < count ? values.size() : count;
    for (size_t i = 0; i < filled; ++i) {
        // With inBits 8, offset 0 and gain 1: i = 128 gives base 128/255 ≈ 0.502, x = 128.5 and
        // entry 128; i = 255 gives x = 255.5, clamped to 255.
        const double base = (static_cast<double>(i) / (count - 1) + offset) * gain;
        uint32_t raw = 0;
        // Written as a negation so that a NaN base passes on to pow, whose NaN result then gives
        // 0.
        if (!(base < 0.0)) {
            const double power = std::pow(base, exponent);
            const double x = power * maxValue + 0.5;
            // A gamma of 0 makes the exponent infinite, so a base above 1 yields an infinite
            // power; with Maximum it falls through, x is infinite too and the entry clamps to max.
            if (std::isnan(power) || std::isnan(x) ||
                (std::isinf(power) && infinitePower == InfinitePower::Zero)) {
                values[i] = 0;
                continue;
            }
            raw = x >= maxValue ? max : static_cast<uint32_t>(x);
        }
        values[i] = invert == 1 ? max - raw : raw;
    }
}

namespace {

// The tables computed last, newest first, by shape and values (the doubles
// compared bit for bit).
class ProcessingTables {
public:
    std::shared_ptr<const std::vector<uint32_t>> tableOf(const LutShape& shape,
                                                         const ProcessingValues& values) {
        const Key key = keyOf(shape, values);
        {
            const std::lock_guard guard(mutex);
            for (std::size_t i = 0; i < kept.size(); ++i) {
                if (kept[i].table == nullptr || std::memcmp(&kept[i].key, &key, sizeof key) != 0) {
                    continue;
                }
                // Moves the hit to the front and shifts the entries before it back by one: a hit
                // at 3 turns A B C D E into D A B C E.
                std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                            kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return kept.front().table;
            }
        }
        auto table = std::make_shared<std::vector<uint32_t>>(shape.entries());
        buildGammaLut(*table, shape.inBits, shape.outBits, values.gain, values.gamma, values.offset,
                      values.invert, values.infinitePower);
        const std::lock_guard guard(mutex);
        // Shifts every entry back by one and brings the last, the least recently used, to the
        // front, where the new table overwrites it.
        std::rotate(kept.rbegin(), kept.rbegin() + 1, kept.rend());
        kept.front() = {key, table};
        return table;
    }

private:
    // Every byte set (no padding), so that keys compare as bytes.
    struct Key {
        // Offset, gain and gamma as raw bytes, so 0.0 and -0.0 make different keys.
        unsigned char values[3 * sizeof(double)];
        uint32_t inBits;
        uint32_t outBits;
        int32_t invert;
        int32_t infinitePower;
    };
    struct Entry {
        Key key{};
        std::shared_ptr<const std::vector<uint32_t>> table;
    };

    static Key keyOf(const LutShape& shape, const ProcessingValues& values) {
        Key key{};
        std::memcpy(key.values, &values.offset, sizeof(double));
        std::memcpy(key.values + sizeof(double), &values.gain, sizeof(double));
        std::memcpy(key.values + 2 * sizeof(double), &values.gamma, sizeof(double));
        key.inBits = shape.inBits;
        key.outBits = shape.outBits;
        key.invert = values.invert;
        key.infinitePower = static_cast<int32_t>(values.infinitePower);
        return key;
    }

    std::mutex mutex;
    std::array<Entry, 8> kept;
};

// Tables up to 16-bit entries are kept (the applets' have 8 to 12 bits).
constexpr uint32_t kLargestKeptInBits = 16;

}  // namespace

void buildProcessingTable(const LutShape& shape, const ProcessingValues& processing,
                          std::vector<uint32_t>& table) {
    if (shape.inBits == 0 || shape.inBits > kLargestKeptInBits || shape.outBits == 0 ||
        shape.outBits > 31) {
        // When the size already matches, an out-of-range shape that buildGammaLut refuses leaves
        // the previous contents.
        if (table.size() != shape.entries()) table.assign(shape.entries(), 0);
        buildGammaLut(table, shape.inBits, shape.outBits, processing.gain, processing.gamma,
                      processing.offset, processing.invert, processing.infinitePower);
        return;
    }
    static ProcessingTables tables;
    // A kept table has shape.entries() entries: it replaces every entry.
    const std::shared_ptr<const std::vector<uint32_t>> kept = tables.tableOf(shape, processing);
    // The shared pointer keeps the table alive while it is copied, even if another caller evicts
    // it meanwhile.
    table.assign(kept->begin(), kept->end());
}

}  // namespace px5::image_path
