// Camera Link camera-format codes: how wide one colour component is, whether a
// pixel carries three components, and the value the design's camera-mode
// parameter takes for the code (if any). One table serves every applet; each applet
// accepts only its own codes (its enumeration run).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace px5::camera {

struct CameraFormat {
    std::int32_t code = 0;
    std::uint32_t bitsPerComponent = 8;
    bool threeComponents = false;
    // The receiver's camera mode; none for a camera whose port has no mode
    // switch (the parallel RGB camera).
    std::optional<std::uint32_t> mode = 0;

    std::uint32_t bitsPerPixel() const {
        return threeComponents ? 3 * bitsPerComponent : bitsPerComponent;
    }
};

// Every code the applets know, in code order.
std::span<const CameraFormat> cameraFormats();

// The row of a code, or nothing for a code outside the table (the handlers answer
// -2031 then).
std::optional<CameraFormat> findCameraFormat(std::int32_t code);

}  // namespace px5::camera
