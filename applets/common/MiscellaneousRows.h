// The "Miscellaneous" category every applet shows: the debug interface, the
// image timeout, the applet's identity, camera and DMA status and the system
// monitor. Written once for every family; `Run` is the family's enumeration
// run type, which names the runs YesNo, OnOff, PoclState and DebugWriteFlag.
// Ranges that follow a family's image size (the debug output position) are
// the area applets'; other families edit them by name.
#pragma once

#include <array>

#include "CatalogueRows.h"

namespace px5::applet {

// Builds the 44 rows at compile time: three nesting levels of categories, each closed by its own
// end() (Miscellaneous, Debug, then Input and Output), followed by the identity, status and
// system-monitor rows. The return type's 44 must equal the braced row count, so adding or removing
// a row means changing that number too. Besides the runs the header names, `Run` must also provide
// Apply, which the Debug Insert Image row uses. The debug output position rows allow 8 to 16384
// for X and 4 to 65535 for Y.
template <typename Run>
consteval std::array<CatalogueRow, 44> miscellaneousRows() {
    // clang-format off
    return {
    category("Miscellaneous"),
        category("Debug"),
            category("Input"),
                enumeration("Debug Input Mode", "FG_DEBUGINENABLE", 7, 1, Run::OnOff),
                text("Debug File", "FG_DEBUGFILE", "", 7, 1),
                enumeration("Debug Insert Image", "FG_DEBUGINSERT", 7, 1, Run::Apply),
                integer64("Debug Write Pixel", "FG_DEBUGWRITEPIXEL", 0, 0x01FFFFFFFFFFFFFF, 1, "", 7, 2),
                enumeration("Debug Write Flag", "FG_DEBUGWRITEFLAG", 7, 1, Run::DebugWriteFlag),
                enumeration("Debug Write Ready", "FG_DEBUGREADY", 1, 1, Run::YesNo),
            end(),
            category("Output"),
                enumeration("Debug Output Mode", "FG_DEBUGOUTENABLE", 7, 1, Run::OnOff),
                integer("Debug Output XPosition", "FG_DEBUGOUTXPOS", 8, 16384, 1, "pixel", 1, 1),
                integer("Debug Output YPosition", "FG_DEBUGOUTYPOS", 4, 65535, 1, "pixel", 1, 1),
                integer("Debug Output Pixel", "FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFF, 1, "pixel", 1, 2),
            end(),
            integer("Debug Source", "FG_DEBUGSOURCE", 0, 10, 1, "", 7, 2),
            text("Debug Source Name", "FG_DEBUGSOURCENAME", "", 1, 1),
            text("Debug Save Config", "FG_DEBUGSAVECONFIG", "*.mcf", 7, 1),
        end(),
        integer("Timeout", "FG_TIMEOUT", 2, 2147483646, 1, "seconds", 7, 1),
        integer("Applet version", "FG_APPLET_VERSION", 0, 0, 0, "", 1, 1),
        integer("Applet revision", "FG_APPLET_REVISION", 0, 0, 0, "", 1, 1),
        text("Applet Id", "FG_APPLET_ID", "", 1, 1),
        text("Build Time", "FG_APPLET_BUILD_TIME", "", 1, 1),
        text("HAP file", "FG_HAP_FILE", "*.hap", 1, 1),
        integer("DMA Status", "FG_DMASTATUS", 0, 0, 0, "", 1, 1),
        integer("Camera Status", "FG_CAMSTATUS", 0, 1, 1, "", 1, 1),
        integer("Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 0, 255, 1, "", 1, 1),
        real("FGPA Temperature", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 0, 1000, 0, "Celsius", 1, 1),
        real("FGPA Vcc Int", "FG_SYSTEMMONITOR_FPGA_VCC_INT", -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc Aux", "FG_SYSTEMMONITOR_FPGA_VCC_AUX", -1000, 1000, 0, "V", 1, 1),
        real("FGPA Vcc BRAM", "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", -1000, 1000, 0, "V", 1, 1),
        integer("Current Link Width", "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 0, 15, 0, "lanes", 1, 1),
        real("Current Link Speed", "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", 0, 1000, 0, "GB/s", 1, 1),
        enumeration("PCIe Link Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", 1, 1, Run::YesNo),
        enumeration("PCIe Link Partner Gen 2 Capable", "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", 1, 1, Run::YesNo),
        integer("PCIe Trained Payload Size", "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", 0, 15, 0, "byte", 1, 1),
        enumeration("Extension Connector Present", "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", 1, 1, Run::YesNo),
        enumeration("Alternative Board Detection", "FG_ALTERNATIVE_BOARD_DETECTION", 1, 1, Run::OnOff),
        enumeration("PoCL State Port A", "FG_SYSTEMMONITOR_POCL_STATE_PORT_A", 1, 1, Run::PoclState),
        enumeration("PoCL State Port B", "FG_SYSTEMMONITOR_POCL_STATE_PORT_B", 1, 1, Run::PoclState),
        integer64("FPGA DNA", "FG_SYSTEMMONITOR_FPGA_DNA", 0, 0x01FFFFFFFFFFFFFF, 0, "", 1, 1),
    end(),
    };
    // clang-format on
}

}  // namespace px5::applet
