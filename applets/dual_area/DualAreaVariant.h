// The members of the dual base area applet family: two Camera Link base cameras,
// area scan; Bayer (the reference), gray and RGB.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace px5::dual_area {

enum class DualAreaVariant : std::uint8_t { Tavrin, Selvar, Dravos };

inline constexpr std::array<DualAreaVariant, 3> kAllVariants{
    DualAreaVariant::Tavrin, DualAreaVariant::Selvar, DualAreaVariant::Dravos};

// The applet's fixed name: its design name, its HAP file stem and its type name.
constexpr std::string_view appletName(DualAreaVariant variant) {
    switch (variant) {
        case DualAreaVariant::Selvar:
            return "Selvar";
        case DualAreaVariant::Dravos:
            return "Dravos";
        case DualAreaVariant::Tavrin:
            break;
    }
    return "Tavrin";
}

}  // namespace px5::dual_area
