// Handlers of the lookup tables, the processing table and the image selector:
// rows and design keys.
//
// A port keeps a copy of each table of its applet's channel set (red, green
// and blue in the colour applets, one gray table in the gray applets) and
// fills them from single entries or runs, from a LUT file (type 0, custom) or
// from the processing values (type 3). Every table change goes to the design;
// the table's size and largest value are those its description shows, so one
// implementation serves tables of 4096, 1024 or 256 entries. A gray applet
// also switches its table on and off (FG_LUT_ENABLE); its processing values
// are writable only while the table is on and built from them.
#include "LookupTables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "GammaLut.h"
#include "ImageSelectorRules.h"
#include "LutChannel.h"
#include "LutFileParser.h"
#include "ParameterArrayForms.h"
#include "RecordDefaults.h"
#include "TextRules.h"
#include "parameters/StandardIds.h"
#include "port/PortContext.h"
#include "port/SetterConvention.h"

namespace px5::applet {
namespace {

using namespace px5::image_path;

constexpr std::int32_t kLutTypeId = standardId("FG_LUT_TYPE");
constexpr std::int32_t kLutImplementationTypeId = standardId("FG_LUT_IMPLEMENTATION_TYPE");
constexpr std::int32_t kLutInBitsId = standardId("FG_LUT_IN_BITS");
constexpr std::int32_t kLutOutBitsId = standardId("FG_LUT_OUT_BITS");
constexpr std::int32_t kLutRedId = standardId("FG_LUT_VALUE_RED");
constexpr std::int32_t kLutGreenId = standardId("FG_LUT_VALUE_GREEN");
constexpr std::int32_t kLutBlueId = standardId("FG_LUT_VALUE_BLUE");
constexpr std::int32_t kLutGrayId = standardId("FG_LUT_VALUE");  // (gray applets)
constexpr std::int32_t kLutEnableId = standardId("FG_LUT_ENABLE");
constexpr std::int32_t kCustomFileId = standardId("FG_LUT_CUSTOM_FILE");
constexpr std::int32_t kSaveFileId = standardId("FG_LUT_SAVE_FILE");
constexpr std::int32_t kOffsetId = standardId("FG_PROCESSING_OFFSET");
constexpr std::int32_t kGainId = standardId("FG_PROCESSING_GAIN");
constexpr std::int32_t kGammaId = standardId("FG_PROCESSING_GAMMA");
constexpr std::int32_t kInvertId = standardId("FG_PROCESSING_INVERT");
constexpr std::int32_t kImageSelectPeriodId = standardId("FG_IMG_SELECT_PERIOD");
constexpr std::int32_t kImageSelectId = standardId("FG_IMG_SELECT");

constexpr std::int32_t kLutTypeCustom = 0;
constexpr std::int32_t kLutTypeProcessing = 3;

enum Key : std::size_t {
    kRedTable,
    kGreenTable,
    kBlueTable,
    kGrayTable,
    kEnableTable,
    kSelectPeriod,
    kSelectPhase,
};
constexpr DesignKey kKeys[] = {
    cameraKey("LookupTable_R_LUTcontent"),
    cameraKey("LookupTable_G_LUTcontent"),
    cameraKey("LookupTable_B_LUTcontent"),
    cameraKey("LookupTable_LookupTable_LUTcontent"),
    cameraKey("LookupTable_EnableLUT_Value"),
    cameraKey("ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"),
    cameraKey("ImageSelector_FG_IMG_SELECT_PHASE_Number"),
};

// One table of a channel set: its value parameter, its design table, its
// section and number in a LUT file, and what an infinite power of the
// processing table gives in it.
struct LutChannelRow {
    std::int32_t valueId;
    Key table;
    const char* fileSection;
    std::int32_t fileId;
    InfinitePower infinitePower;
};
constexpr LutChannelRow kColourChannels[] = {
    {kLutRedId, kRedTable, "[red]", 0, InfinitePower::Maximum},
    {kLutGreenId, kGreenTable, "[green]", 1, InfinitePower::Maximum},
    {kLutBlueId, kBlueTable, "[blue]", 2, InfinitePower::Maximum},
};
constexpr LutChannelRow kGrayChannel[] = {
    {kLutGrayId, kGrayTable, "[gray]", 3, InfinitePower::Zero},
};
static_assert(std::size(kColourChannels) <= kMaxLutChannels);

LookupTableValues& lut(PortContext& port) {
    return port.values().lookupTables;
}

bool hasParameter(const PortContext& port, std::int32_t id) {
    return port.record(id) != nullptr;
}

// The channels of the port's applet: the gray table where the applet has
// one, else the colour channels whose value parameter the applet has.
std::span<const LutChannelRow> channels(const PortContext& port) {
    if (hasParameter(port, kLutGrayId)) return kGrayChannel;
    std::size_t count = 0;
    while (count < std::size(kColourChannels) &&
           hasParameter(port, kColourChannels[count].valueId)) {
        ++count;
    }
    return std::span(kColourChannels, count);
}

// Whether the table is applied: always in an applet without a LUT switch.
bool lutApplied(PortContext& port) {
    return !hasParameter(port, kLutEnableId) || lut(port).enable == 1;
}

// The four processing descriptions are writable while the table is applied
// and built from them.
void setProcessingAccess(PortContext& port, std::int32_t type) {
    const bool writable = type == kLutTypeProcessing && lutApplied(port);
    for (const std::int32_t id : {kGainId, kGammaId, kOffsetId, kInvertId}) {
        setNodeAccess(port, id, writable ? kReadWrite : kReadOnly);
    }
}

// The table shape its description shows (entries and largest value of the
// value parameter), 12 bits in and out when the applet describes none.
LutShape shapeOf(const PortContext& port) {
    for (const std::int32_t id : {kLutRedId, kLutGrayId}) {
        const ParameterInfoNode* node = port.node(id);
        if (node == nullptr || node->kind != PX5_KIND_INTEGER_ARRAY) continue;
        const auto entries = static_cast<std::uint32_t>(node->u.integerArray.elementCount);
        const auto largest = static_cast<std::uint32_t>(node->u.integerArray.max);
        if (!std::has_single_bit(entries)) continue;
        return LutShape{static_cast<std::uint32_t>(std::countr_zero(entries)),
                        static_cast<std::uint32_t>(std::bit_width(largest))};
    }
    return kLut12Bit;
}

// The cached table of a channel, sized to the applet's table (all 0 until
// first filled).
std::span<std::uint32_t> tableOf(PortContext& port, std::size_t channel, const LutShape& shape) {
    std::vector<std::uint32_t>& table = lut(port).tables[channel];
    if (table.size() != shape.entries()) table.assign(shape.entries(), 0);
    return table;
}

void writeWholeTable(PortContext& port, const LutChannelRow& row, std::span<std::uint32_t> table) {
    ParameterArrayAccess run{kRunUnsigned32, 0, static_cast<std::uint32_t>(table.size()),
                             table.data()};
    port.write(kKeys[row.table], &run, PX5_TYPE_ARRAY_RUN);
}

// ---- Processing table

// Type 3: builds every table of the set from the processing values, then
// writes them in channel order (the first failing write ends the step).
void programProcessingLut(PortContext& port) {
    LookupTableValues& values = lut(port);
    if (values.type != kLutTypeProcessing) return;
    const LutShape shape = shapeOf(port);
    const std::span<const LutChannelRow> rows = channels(port);
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        const ProcessingValues processing{values.processingOffset, values.processingGain,
                                          values.processingGamma, values.processingInvert,
                                          rows[channel].infinitePower};
        buildProcessingTable(shape, processing, values.tables[channel]);
    }
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        writeWholeTable(port, rows[channel], tableOf(port, channel, shape));
    }
}

template <double LookupTableValues::*Field, std::int32_t Id>
void setProcessingValue(PortContext& port, double value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkDoubleRange(port, Id, value); }, lut(port).*Field, value,
        [&] { programProcessingLut(port); });
}

void setProcessingInvert(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kInvertId, value); }, lut(port).processingInvert,
        value, [&] { programProcessingLut(port); });
}

// ---- LUT files

// Type 0: the custom file's tables replace the first entries of each table
// (as many as the file holds, at most the table's size) and every table goes
// to the design. A file whose values do not fit the table changes nothing.
void loadCustomLutFile(PortContext& port, const std::string& path) {
    if (lut(port).type != kLutTypeCustom || path.empty()) return;
    const std::span<const LutChannelRow> rows = channels(port);
    if (rows.empty()) throw px5::error::kNotSupported;
    if (!LutFileParser::checkFileExist(path.c_str())) throw px5::error::kConfigFileMissing;
    const LutShape shape = shapeOf(port);
    LutFileParser parser;
    std::array<LutTable, kMaxLutChannels> fromFile;
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        if (parser.readLut(path.c_str(), fromFile[channel], rows[channel].fileSection,
                           LutFileParser::kAnyCount) != 0 ||
            !lutFileValuesInRange(shape, fromFile[channel])) {
            throw px5::error::kFileNotWritable;
        }
    }
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        copyLutFileEntries(fromFile[channel], tableOf(port, channel, shape));
    }
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        writeWholeTable(port, rows[channel], tableOf(port, channel, shape));
    }
}

// Writes the port's tables to a LUT file (nothing for an empty path): a gray
// file of one table or a colour file of three.
void saveLutFile(PortContext& port, const std::string& path) {
    if (path.empty()) return;
    const std::span<const LutChannelRow> rows = channels(port);
    const bool gray = rows.size() == 1 && rows[0].valueId == kLutGrayId;
    if (!gray && rows.size() != std::size(kColourChannels)) throw px5::error::kNotSupported;
    const LutShape shape = shapeOf(port);
    std::array<LutTable, kMaxLutChannels> records;
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        records[channel] = lutFileRecord(rows[channel].fileId, tableOf(port, channel, shape));
    }
    LutFileParser parser;
    const int written = gray ? parser.writeGrayLut(path.c_str(), records[0])
                             : parser.writeRgbLut(path.c_str(), records[0], records[1], records[2]);
    if (parser.closeFile() != 0 || written != 0) throw px5::error::kFileNotWritable;
}

void setLutType(PortContext& port, std::int32_t value, bool throwOnError) {
    LookupTableValues& values = lut(port);
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kLutTypeId, value); }, values.type, value,
        [&] {
            if (value == kLutTypeCustom) {
                loadCustomLutFile(port, values.customFile);
            } else {
                programProcessingLut(port);
            }
            setNodeAccess(port, kCustomFileId, value == kLutTypeCustom ? kReadWrite : kReadOnly);
            setProcessingAccess(port, value);
        });
}

// FG_LUT_ENABLE: the processing descriptions follow (they stay as set when the
// switch cannot be written), then the design's switch; the table itself is
// not written again.
void setLutEnable(PortContext& port, std::int32_t value, bool throwOnError) {
    applySetting(
        throwOnError, [&] { checkEnumeration(port, kLutEnableId, value); }, lut(port).enable, value,
        [&] {
            setProcessingAccess(port, lut(port).type);
            port.writeValue(kKeys[kEnableTable], static_cast<std::uint32_t>(value), PX5_TYPE_UINT);
        });
}

void setCustomFile(PortContext& port, const char* path, bool throwOnError) {
    applyTextSetting<kCustomFileId>(
        throwOnError, lut(port).customFile, path,
        [&](const std::string& stored) { loadCustomLutFile(port, stored); });
}

void setSaveFile(PortContext& port, const char* path, bool throwOnError) {
    applyTextSetting<kSaveFileId>(throwOnError, lut(port).saveFile, path,
                                  [&](const std::string& stored) { saveLutFile(port, stored); });
}

void getImplementationType(PortContext&, std::int32_t& out) {
    out = 0;  // LUT_IMPLEMENTATION_FULL_LUT
}
void getInBits(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(shapeOf(port).inBits);
}
void getOutBits(PortContext& port, std::int32_t& out) {
    out = static_cast<std::int32_t>(shapeOf(port).outBits);
}

// ---- Entries: one (type code 0x1002) or a run (0x1000)

void setEntry(PortContext& port, std::size_t channel, const ParameterArrayElement* element) {
    const LutShape shape = shapeOf(port);
    if (const std::int32_t code = checkElementSet(shape, element)) throw code;
    std::uint32_t& entry = tableOf(port, channel, shape)[element->index];
    CachedValueGuard<std::uint32_t> kept(entry);
    entry = element->value;
    port.write(kKeys[channels(port)[channel].table], element, PX5_TYPE_ARRAY_ELEMENT);
    kept.commit();
}

void setRun(PortContext& port, std::size_t channel, const ParameterArrayAccess* run) {
    const LutShape shape = shapeOf(port);
    if (const std::int32_t code = checkRunSet(shape, run)) throw code;
    const std::span<std::uint32_t> table = tableOf(port, channel, shape);
    const std::span<std::uint32_t> entries = table.subspan(run->start, run->count);
    const std::vector<std::uint32_t> kept(entries.begin(), entries.end());
    copyRangeToArray(table, run);
    try {
        port.write(kKeys[channels(port)[channel].table], run, PX5_TYPE_ARRAY_RUN);
    } catch (...) {
        std::copy(kept.begin(), kept.end(), entries.begin());
        throw;
    }
}

template <std::size_t Channel>
void setLutValue(PortContext& port, const void* value, std::int32_t type, bool throwOnError) {
    underThrowRule(throwOnError, [&] {
        if (Channel >= channels(port).size()) throw px5::error::kInvalidParameter;
        if (type == PX5_TYPE_ARRAY_RUN) {
            setRun(port, Channel, static_cast<const ParameterArrayAccess*>(value));
        } else {
            setEntry(port, Channel, static_cast<const ParameterArrayElement*>(value));
        }
    });
}

template <std::size_t Channel>
void getLutValue(PortContext& port, void* value, std::int32_t type) {
    if (Channel >= channels(port).size()) throw px5::error::kInvalidParameter;
    const LutShape shape = shapeOf(port);
    const std::span<const std::uint32_t> table = tableOf(port, Channel, shape);
    if (type == PX5_TYPE_ARRAY_RUN) {
        auto* run = static_cast<ParameterArrayAccess*>(value);
        if (const std::int32_t code = checkRunGet(shape, run)) throw code;
        copyRangeFromArray(table, run);
    } else {
        auto* element = static_cast<ParameterArrayElement*>(value);
        if (const std::int32_t code = checkElementGet(shape, element)) throw code;
        copyElementFromArray(table, element);
    }
}

// ---- Image selector

// Period and position: each checked against its own range, then the pair
// (the cache already holding the new value) against the design's rule.
template <std::uint32_t LookupTableValues::*Field, Key K, bool (*InRange)(std::uint32_t)>
void setImageSelector(PortContext& port, std::int32_t value, bool throwOnError) {
    LookupTableValues& values = lut(port);
    const auto word = static_cast<std::uint32_t>(value);
    applySetting(
        throwOnError,
        [&] {
            if (!InRange(word)) throw px5::error::kValueNotAccepted;
        },
        values.*Field, word,
        [&] {
            if (!imageSelectFits(values.imageSelectPeriod, values.imageSelect)) {
                throw px5::error::kValueNotAccepted;
            }
            port.writeValue(kKeys[K], word, PX5_TYPE_UINT);
        });
}

void initPort(PortContext& port) {
    LookupTableValues& values = lut(port);
    initialFromRecord(port, kLutEnableId, values.enable);
    initialFromRecord(port, kLutTypeId, values.type);
    initialFromRecord(port, kOffsetId, values.processingOffset);
    initialFromRecord(port, kGainId, values.processingGain);
    initialFromRecord(port, kGammaId, values.processingGamma);
    initialFromRecord(port, kInvertId, values.processingInvert);
    initialFromRecord(port, kImageSelectPeriodId, values.imageSelectPeriod);
    initialFromRecord(port, kImageSelectId, values.imageSelect);
}

constexpr HandlerRow kRows[] = {
    handler<setLutEnable, getCached<&LookupTableValues::enable>>(kLutEnableId),
    handler<setLutType, getCached<&LookupTableValues::type>>(kLutTypeId),
    handler<nullptr, getImplementationType>(kLutImplementationTypeId),
    handler<nullptr, getInBits>(kLutInBitsId),
    handler<nullptr, getOutBits>(kLutOutBitsId),
    handler<setLutValue<0>, getLutValue<0>>(kLutRedId),
    handler<setLutValue<1>, getLutValue<1>>(kLutGreenId),
    handler<setLutValue<2>, getLutValue<2>>(kLutBlueId),
    handler<setLutValue<0>, getLutValue<0>>(kLutGrayId),
    handler<setCustomFile, getCachedText<&LookupTableValues::customFile>>(kCustomFileId),
    handler<setSaveFile, getCachedText<&LookupTableValues::saveFile>>(kSaveFileId),
    handler<setProcessingValue<&LookupTableValues::processingOffset, kOffsetId>,
            getCached<&LookupTableValues::processingOffset>>(kOffsetId),
    handler<setProcessingValue<&LookupTableValues::processingGain, kGainId>,
            getCached<&LookupTableValues::processingGain>>(kGainId),
    handler<setProcessingValue<&LookupTableValues::processingGamma, kGammaId>,
            getCached<&LookupTableValues::processingGamma>>(kGammaId),
    handler<setProcessingInvert, getCached<&LookupTableValues::processingInvert>>(kInvertId),
    handler<setImageSelector<&LookupTableValues::imageSelectPeriod, kSelectPeriod,
                             imageSelectPeriodInRange>,
            getCached<&LookupTableValues::imageSelectPeriod>>(kImageSelectPeriodId),
    handler<
        setImageSelector<&LookupTableValues::imageSelect, kSelectPhase, imageSelectPositionInRange>,
        getCached<&LookupTableValues::imageSelect>>(kImageSelectId),
};

}  // namespace

constexpr Feature kLookupTablesFeature{"LookupTables", kRows, kKeys, initPort};

}  // namespace px5::applet
