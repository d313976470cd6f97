// What a dual base area applet learns from its design at start-up (the debug
// modules and output-format inputs of each camera path), the per-port
// simulator and Bayer start state, the trigger-output selections both ports
// share, and the generator operations that put each port's trigger generators
// into a defined state.
//
// The start-up step and the generator operations work through DesignHost, the
// few services of the applet instance they need, so that they can run against
// the instance or a test double alike.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "DualAreaCatalogue.h"
#include "TableRows.h"
#include "boardapi/types.h"

namespace px5::dual_area {

inline constexpr size_t kMaxDebugEntries = 16;
inline constexpr size_t kMaxOutputFormatInputs = 16;
// Texts read from the design, terminator included.
inline constexpr size_t kDesignTextSize = 128;

// Largest doubles below 5e8 and 500, and below 1.25e8 and 125 (RGB applet):
// the simulator's pixel rate (pixels per second) and the pixel-frequency
// maximum (MHz).
inline constexpr double kSimulatorPixelClock = 499999999.99999994;
inline constexpr double kSimulatorPixelFrequencyMax = 499.99999999999994;
inline constexpr double kRgbSimulatorPixelClock = 124999999.99999999;
inline constexpr double kRgbSimulatorPixelFrequencyMax = 124.99999999999999;

// What the metadata step does differently in each applet of the family.
using px5::applet::DesignMetadataProfile;
inline constexpr std::array<DesignMetadataProfile, kAllVariants.size()> kDesignMetadataProfiles{{
    {true, true, kSimulatorPixelClock, kSimulatorPixelFrequencyMax},          // Tavrin
    {true, false, kSimulatorPixelClock, kSimulatorPixelFrequencyMax},         // Selvar
    {false, false, kRgbSimulatorPixelClock, kRgbSimulatorPixelFrequencyMax},  // Dravos
}};
constexpr const DesignMetadataProfile& designMetadataProfile(DualAreaVariant variant) {
    return kDesignMetadataProfiles[static_cast<size_t>(variant)];
}

enum class DebugKind : int32_t { Inject = 0, InjectMonitor = 1 };

struct DebugEntry {
    DebugKind kind = DebugKind::Inject;
    char name[kDesignTextSize] = {};  // answered by FG_DEBUGSOURCENAME
    char path[kDesignTextSize] = {};  // path of the module's design parameters
};

struct OutputFormatInput {
    int32_t formatCode = 0;  // FG_FORMAT value this input delivers
    int32_t bitsPerComponent = 0;
    bool hasTrash = false;      // discards its data while not selected
    int32_t trashEnableId = 0;  // design-parameter id of that switch; 0 without one
};

// Per port. Every field has its start value from construction, so a start-up
// step that ends early leaves nothing undefined.
struct PortDesignState {
    int32_t debugEntryCount = 0;
    std::array<DebugEntry, kMaxDebugEntries> debugEntries{};
    int32_t outputFormatInputCount = 0;
    int32_t outputFormatMaxBits = 0;
    std::array<OutputFormatInput, kMaxOutputFormatInputs> outputFormatInputs{};
    int32_t simulatorEffectiveWidth = 1024;
    int32_t simulatorEffectiveLineGap = 0;
    int32_t simulatorEffectiveHeight = 1024;
    int32_t simulatorEffectiveFrameGap = 0;
    double simulatorPixelClock = kSimulatorPixelClock;
    double simulatorFrameRate = 10.0;
    int32_t appliedBayerPattern = 2;  // the Bayer applet only

    PortDesignState() = default;
    explicit PortDesignState(DualAreaVariant variant)
        : simulatorPixelClock(designMetadataProfile(variant).simulatorPixelClock) {}
};

// Signal selected for each trigger output, shared by both ports: GPO 0 .. 7,
// front GPO 0, front GPO 1, in the form that names the camera.
struct TriggerOutputSelects {
    static constexpr size_t kCount = 10;
    static constexpr std::array<int32_t, kCount> kStartValues = {
        60,  // GPO 0: CAM_A_NOT_PULSEGEN0
        61,  // GPO 1: CAM_A_NOT_PULSEGEN1
        5,   // GPO 2: VCC
        5,   // GPO 3: VCC
        6,   // GPO 4: NOT_PULSEGEN0
        7,   // GPO 5: NOT_PULSEGEN1
        5,   // GPO 6: VCC
        5,   // GPO 7: VCC
        60,  // front GPO 0: CAM_A_NOT_PULSEGEN0
        64,  // front GPO 1: CAM_B_NOT_PULSEGEN0
    };
    std::array<int32_t, kCount> values = kStartValues;

    int32_t& operator[](size_t output) { return values[output]; }
    int32_t operator[](size_t output) const { return values[output]; }
};

// Output-format value texts of the design and what they give; null when the
// text is not one of them.
struct OutputFormatCode {
    const char* text;
    int32_t formatCode;
    int32_t bitsPerComponent;
};
const OutputFormatCode* findOutputFormatCode(const char* text);

// The design parameters of a port's trigger block that the generator
// operations write.
enum class TriggerControl : uint8_t {
    PulseFormGeneratorsClearMode,     // ..._PulseFormGenerators_Clear_Mode
    GeneratorsClearQueuePulseMode,    // ..._Generators_ClearQueuePulse_Mode
    GeneratorsEnableQueueSelect,      // ..._Generators_EnableQueue_Select
    PulseFormGeneratorsEnableSelect,  // ..._PulseFormGenerators_Enable_Select
};
inline constexpr size_t kTriggerControlCount = 4;
inline constexpr size_t kTriggerPortCount = 2;

// The design-parameter names of the trigger controls, by port and control.
// NUL-terminated literals.
// clang-format off
inline constexpr std::array<std::array<std::string_view, kTriggerControlCount>, kTriggerPortCount>
    kTriggerControlNames{{
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
         "Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
         "Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select",
         "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select"},
        {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode",
         "Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode",
         "Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select",
         "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select"},
    }};
// clang-format on

// "Device1_Process2_Trigger_TriggerCam<port>_..." for port 0 or 1; null otherwise.
const char* triggerControlName(TriggerControl control, int32_t port);

// What the start-up step and the generator operations need of the instance.
class DesignHost {
public:
    virtual ~DesignHost() = default;
    // Design-parameter id of `name` from the SDK library; below 1 when the
    // design has no such parameter.
    virtual int32_t lookupGwParameterId(const char* name) = 0;
    // Reads the text of design parameter `id` for DMA index `dma` into
    // `buffer`, NUL-terminated. 0 on success; px5::error::kNoMemory when the
    // text does not fit the buffer; else the SDK library's error code.
    virtual int32_t readDesignText(int32_t id, uint32_t dma, std::span<char> buffer) = 0;
    // The resolved id of a trigger-control design parameter of `port`.
    virtual int32_t triggerControlId(TriggerControl control, int32_t port) = 0;
    // Writes a 32-bit value (type code 2) to design parameter `id` for DMA
    // index `dma`; 0 or the SDK library's error code.
    virtual int32_t writeDesignValue(int32_t id, uint32_t dma, uint32_t value) = 0;
    // The description node of SDK id `sdkId` on `port`, or null.
    virtual ParameterInfoNode* findNode(int32_t port, int32_t sdkId) = 0;
    // Sets the port's cached trigger rate again through its setter (the rate
    // written back to the generator period); throws an int error code.
    virtual void reapplyTriggerFrameRate(int32_t port) = 0;
};

// Generator operations of one port (0 or 1, also the DMA index). Each throws
// the SDK library's error code of a failed write as an int and stops there.
//   false holds the port's four pulse-form generators cleared, true releases them.
void setPulseFormGeneratorsRunning(DesignHost& host, int32_t port, bool run);
//   false holds the trigger-queue pulse cleared; true restarts the generator
//   running free: clear queue pulse 1, enable queue 0, the rate again,
//   pulse-form generators enabled 1, clear queue pulse 0.
void setTriggerGeneratorRunning(DesignHost& host, int32_t port, bool run);
//   As setTriggerGeneratorRunning(true), fed from the queue (enable queue 1).
void startTriggerGeneratorWithQueue(DesignHost& host, int32_t port);

// The start-up step after the catalogue: reads each port's debug modules and
// (but in the RGB applet) output-format inputs, gives the port its simulator
// and Bayer start state, lowers the pixel-frequency maximum and stops and
// releases its generators; then the shared output selections. Port 0, the
// selections and port 1 in this order; the first failure ends the whole step
// silently and leaves what was set so far. `ports` holds one state per port.
void initProcessMetadata(DesignHost& host, DualAreaVariant variant,
                         std::span<PortDesignState> ports,
                         TriggerOutputSelects& triggerOutputSelects);

}  // namespace px5::dual_area
