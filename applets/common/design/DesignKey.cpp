// Full design-parameter names of port-relative keys.
#include "DesignKey.h"

#include <charconv>

namespace px5::applet {
namespace {

// Calls `piece` with the pieces of the full name in order; stops at the first
// piece that answers false.
template <typename Piece>
bool forEachPiece(const DesignKey& key, const KeyPlace& place, Piece&& piece) {
    // Twelve characters hold any int32_t, "-2147483648" included. Every call to digits reuses this
    // one buffer, so its view is valid only until the next call; each piece is used before the
    // next digits call because || evaluates left to right.
    char number[12];
    auto digits = [&](std::int32_t value) {
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        return std::string_view(number, static_cast<std::size_t>(end - number));
    };
    // Every scope starts with "Device1_"; an empty out span already fails here, so designName
    // gives 0.
    if (!piece("Device1_")) return false;
    switch (key.scope) {
        case KeyScope::Camera:
            if (!piece("Process") || !piece(digits(place.cameraProcess)) || !piece("_"))
                return false;
            break;
        case KeyScope::TriggerCamera:
            // With trigger process 2 and trigger camera 0 this yields
            // "Device1_Process2_Trigger_TriggerCam0_" before the text.
            if (!piece("Process") || !piece(digits(place.triggerProcess)) ||
                !piece("_Trigger_TriggerCam") || !piece(digits(place.triggerCamera)) || !piece("_"))
                return false;
            break;
        case KeyScope::Trigger:
            if (!piece("Process") || !piece(digits(place.triggerProcess)) || !piece("_"))
                return false;
            break;
        // Board keys put their process number in the text, so every port gets the same name.
        case KeyScope::Board:
            break;
    }
    // '#' in the text: the trigger camera.
    std::string_view rest = key.text;
    // Each '#' becomes the trigger camera: with camera 0, "Cam#_ResetMissing_Mode" gives "Cam",
    // "0", "_ResetMissing_Mode".
    for (std::size_t hash = rest.find('#'); hash != std::string_view::npos; hash = rest.find('#')) {
        if (!piece(rest.substr(0, hash)) || !piece(digits(place.triggerCamera))) return false;
        rest.remove_prefix(hash + 1);
    }
    return piece(rest);
}

}  // namespace

std::size_t designName(const DesignKey& key, const KeyPlace& place, std::span<char> out) {
    std::size_t length = 0;
    const bool fits = forEachPiece(key, place, [&](std::string_view piece) {
        // The + 1 keeps room for the terminator.
        if (length + piece.size() + 1 > out.size()) return false;
        piece.copy(out.data() + length, piece.size());
        length += piece.size();
        return true;
    });
    // Pieces copied before the failure may stay in out, but no terminator is written.
    if (!fits) return 0;
    out[length] = '\0';
    return length;
}

bool namesKey(std::string_view name, const DesignKey& key, const KeyPlace& place) {
    return forEachPiece(key, place,
                        [&](std::string_view piece) {
                            if (!name.starts_with(piece)) return false;
                            name.remove_prefix(piece.size());
                            return true;
                        }) &&
           name.empty();
}

}  // namespace px5::applet
