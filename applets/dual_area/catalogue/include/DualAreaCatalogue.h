// The parameter catalogue of the dual base area applets (Tavrin: Bayer, Selvar:
// gray, Dravos: RGB): one table of categories and typed descriptors shared by
// the three applets, with per-row presence masks and a short list of range
// differences, and the builder that turns it into one port's description tree.
//
// The table lists every category followed by its children in creation order
// and closed by an end row; a sub-category stands at its place among its
// parent's children. Enumeration rows name a run of the applet's enumeration
// entry table (EnumRun); where each run lies in each applet's table is given by
// enumRunSpan().
#pragma once

#include <cstdint>
#include <span>

#include "FgGwWrapper.h"
#include "boardapi/types.h"

class ParameterInfoTree;

namespace px5::dual_area {

enum class Variant : uint8_t { Tavrin, Selvar, Dravos };

// A set of variants (one bit per Variant).
using VariantMask = uint8_t;
inline constexpr VariantMask kTavrin = 1u << static_cast<unsigned>(Variant::Tavrin);
inline constexpr VariantMask kSelvar = 1u << static_cast<unsigned>(Variant::Selvar);
inline constexpr VariantMask kDravos = 1u << static_cast<unsigned>(Variant::Dravos);
inline constexpr VariantMask kAllVariants = kTavrin | kSelvar | kDravos;

constexpr bool includes(VariantMask mask, Variant variant) {
    return (mask & (1u << static_cast<unsigned>(variant))) != 0;
}

// One record of an applet's enumeration entry table.
struct EnumEntry {
    const char* label;
    int32_t value;
    const char* symbolicName;
};

// The runs of consecutive records of an applet's enumeration entry table that
// the descriptors use, in the reference applet's table order.
enum class EnumRun : uint8_t {
    None,
    YesNo,
    OnOff,
    Apply,
    PoclState,
    BitAlignment,
    CameraLinkFormat,
    DebugWriteFlag,
    SimulatorPattern,
    TapGeometry,
    VantagePoint,
    OutputFormat,
    ImageSource,
    SpeedMode,
    SimulatorTriggerMode,
    LutType,
    LutImplementation,
    BayerInit,
    AreaTriggerMode,  // port A: without "Synchronized"
    TriggerState,
    TriggerInputSource,
    Polarity,
    SoftwareTriggerBusy,
    SignalSource,  // first copy, port A
    PulseGenerator,
    AreaTriggerModePortB,  // with "Synchronized"
    SignalSourcePortB,     // second copy, same content
    Count
};

// Records [first, first + count) of an applet's entry table; count 0 when the
// applet's table has no such run.
struct EnumRunSpan {
    uint16_t first;
    uint16_t count;
};

EnumRunSpan enumRunSpan(Variant variant, EnumRun run);
// Number of records of the applet's entry table.
uint16_t enumEntryTableSize(Variant variant);

enum class RowKind : uint8_t {
    Category,
    End,  // closes the innermost open category
    Integer,
    Enumeration,
    String,
    Double,
    IntegerArray,
    Integer64
};

// One row of the catalogue. Integer, integer-array and 64-bit rows keep their
// bounds in imin/imax/istep (32-bit rows as the 32-bit word's value, signed or
// unsigned); double rows in dmin/dmax/dstep.
struct CatalogueRow {
    RowKind kind;
    const char* label;
    const char* name;  // SDK name; null for categories
    int32_t id;
    int64_t imin, imax, istep;
    double dmin, dmax, dstep;
    const char* unit;
    int32_t access;
    int32_t flags;
    EnumRun run;             // enumerations: entries on port A
    EnumRun runPortB;        // enumerations: entries on port B
    uint32_t elementCount;   // integer arrays
    const char* fileFilter;  // strings
    VariantMask variants;    // applets that have this row
};

std::span<const CatalogueRow> catalogueRows();

// A range value that differs from the row's in some applets.
enum class RangeField : uint8_t { Min, Max, Step, ElementCount };
struct RangeDelta {
    VariantMask variants;
    int32_t id;
    RangeField field;
    double value;
};

std::span<const RangeDelta> rangeDeltas();

// The row with the variant's range differences applied.
CatalogueRow rowFor(const CatalogueRow& row, Variant variant);

struct CatalogueCounts {
    int32_t categories;
    int32_t descriptors;
};
CatalogueCounts catalogueCounts(Variant variant);

// Fills `port` of `tree` with the variant's fixed catalogue and enters every
// descriptor in `index` under the port and its SDK id. Enumeration entries come
// from `entries`, the applet's entry table; a run outside it leaves the
// entries it cannot reach unset. The optional register and design-parameter
// sections are added by DirectAccessSections.h.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    Variant variant, int32_t port, std::span<const EnumEntry> entries);

// SDK id of the simulator pixel-frequency descriptor.
inline constexpr int32_t kSimulatorPixelFrequencyId = 30106;

}  // namespace px5::dual_area
