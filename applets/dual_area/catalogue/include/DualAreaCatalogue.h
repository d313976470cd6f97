// The parameter catalogue of the dual base area applets (Tavrin: Bayer, Selvar:
// gray, Dravos: RGB): one table of categories and typed descriptors shared by
// the three applets, with per-row presence masks and a short list of range
// differences, and the builder that turns it into one port's description tree.
//
// The table lists every category followed by its children in creation order
// and closed by an end row; a sub-category stands at its place among its
// parent's children. Enumeration rows name a run of the applet's enumeration
// entry table (EnumRun, DualAreaEnumEntries.h).
#pragma once

#include <cstdint>
#include <span>

#include "DualAreaEnumEntries.h"
#include "DualAreaVariant.h"
#include "FgGwWrapper.h"
#include "boardapi/types.h"

class ParameterInfoTree;

namespace px5::dual_area {

// A set of applets (one bit per DualAreaVariant).
using VariantMask = uint8_t;
inline constexpr VariantMask kInTavrin = 1u << static_cast<unsigned>(DualAreaVariant::Tavrin);
inline constexpr VariantMask kInSelvar = 1u << static_cast<unsigned>(DualAreaVariant::Selvar);
inline constexpr VariantMask kInDravos = 1u << static_cast<unsigned>(DualAreaVariant::Dravos);
inline constexpr VariantMask kAllApplets = kInTavrin | kInSelvar | kInDravos;

constexpr bool includes(VariantMask mask, DualAreaVariant variant) {
    return (mask & (1u << static_cast<unsigned>(variant))) != 0;
}

// Records [first, first + count) of the applet's entry table (enumEntries());
// count 0 when the table has no such run.
struct EnumRunSpan {
    size_t first;
    size_t count;
};
EnumRunSpan runSpan(DualAreaVariant variant, EnumRun run);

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
    EnumRun run;             // enumerations: entries on port 0 (unused otherwise)
    EnumRun runPort1;        // enumerations: entries on port 1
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
CatalogueRow rowFor(const CatalogueRow& row, DualAreaVariant variant);

struct CatalogueCounts {
    int32_t categories;
    int32_t descriptors;
};
CatalogueCounts catalogueCounts(DualAreaVariant variant);

// Fills `port` of `tree` with the applet's fixed catalogue and enters every
// descriptor in `index` under the port and its SDK id. Enumeration entries come
// from `entries`, records as the applet's entry table numbers them (runSpan());
// records past its end leave the entries they would fill unset. The optional
// register and design-parameter sections are added by DirectAccessSections.h.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    DualAreaVariant variant, int32_t port, std::span<const EnumEntry> entries);
// The same with the applet's own entry table.
void buildCatalogue(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                    DualAreaVariant variant, int32_t port);

// SDK id of the simulator pixel-frequency descriptor.
inline constexpr int32_t kSimulatorPixelFrequencyId = 30106;

}  // namespace px5::dual_area
