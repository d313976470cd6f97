// The set and get switchboards and the start-up defaults of the single
// area-scan applets through their plug-ins: the one port's DMA index, the
// read-only, unknown and other members' ids with their lines, the lookup
// tables' single entries and ranges, the string release, and the defaults in
// order, each taken by its setter.
#include <algorithm>
#include <cstring>
#include <map>

#include "DispatchTest.h"
#include "ExpectedDefaults.h"
#include "SingleAreaAppletTables.h"

namespace dispatch_test {
namespace {

using px5::single_area::kGanvey;
using px5::single_area::kJermot;
using px5::single_area::kKrestal;
using px5::single_area::kNuvart;
using px5::single_area::kVosket;
using px5::single_area::kWendor;

constexpr std::int32_t kNotSettable = -12, kInvalid = -2070, kNotAccepted = -6000;

class SingleAreaDispatch : public DispatchTest {
protected:
    bool is(const AppletTables& tables) const { return GetParam() == &tables; }
    bool gray() const { return is(kJermot) || is(kWendor); }
    bool full() const { return is(kKrestal) || is(kNuvart) || is(kWendor); }
    std::uint32_t lutSize() const { return full() ? 1024 : 4096; }
    std::int32_t lutId() const { return gray() ? 300001 : 300010; }  // gray, or green
};

TEST_P(SingleAreaDispatch, RefusedIdsAnswerTheirCodeAndLine) {
    auto& a = start(1);
    const auto line = [](const char* kind, const std::string& what) {
        return "trying to set " + std::string(kind) + " SDK parameter '" + what + "' on process 0!";
    };
    struct Case {
        std::int32_t id;
        std::int32_t code;
        std::string warning;
    };
    const Case cases[] = {
        // The third chip's clock: read-only in the full members, unknown in the others.
        {11016, full() ? kNotSettable : kInvalid,
         full() ? line("read-only", "FG_CAMERA_LINK_PIXEL_CLOCK_Z") : line("unknown", "11016")},
        {24114, kNotSettable, line("read-only", "FG_PARAM_DESCR")},
        {3050, kNotSettable, line("read-only", "FG_NR_OF_DMAS")},
        {4000, kNotSettable, line("read-only", "FG_PIXELDEPTH")},
        // A line-scan id, another family's and a number nobody has.
        {96, kInvalid, line("unknown", "96")},
        {8300, kInvalid, line("unknown", "8300")},
        {11013, kInvalid, line("unknown", "11013")},  // the base camera's one clock
        {123, kInvalid, line("unknown", "123")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::size_t from = warningCount();
        std::int32_t value = 0;
        EXPECT_EQ(a.set(c.id, &value, 0, PX5_TYPE_UINT), c.code);
        EXPECT_EQ(a.lastError(), c.code);
        EXPECT_EQ(warningsSince(from), std::vector<std::string>{c.warning});
    }
    // The sensor height only in the medium members.
    std::int32_t height = 1024;
    EXPECT_EQ(a.set(200221, &height, 0, PX5_TYPE_UINT), full() ? kInvalid : 0);
    // A lookup table of the other colour kind is unknown.
    const ParameterArrayElement entry{0, 0};
    EXPECT_EQ(a.set(gray() ? 300009 : 300001, &entry, 0, PX5_TYPE_UINT64), kInvalid);
}

// The one port is DMA 0: any other index is refused without a line and
// without touching the caller's buffer or the port.
TEST_P(SingleAreaDispatch, OnlyDmaZeroReachesThePort) {
    auto& a = start(1);
    const std::size_t from = warningCount();
    std::int32_t value = 512;
    for (const std::uint32_t dma : {1u, 2u, 0xFFFFFFFFu}) {
        EXPECT_EQ(a.set(100, &value, dma, PX5_TYPE_UINT), kInvalid);
        EXPECT_EQ(a.set(600, &value, dma, PX5_TYPE_UINT), kInvalid);
        EXPECT_EQ(a.get(100, &value, dma, PX5_TYPE_UINT), kInvalid);
        EXPECT_EQ(value, 512);
    }
    EXPECT_TRUE(warningsSince(from).empty());
    EXPECT_EQ(a.getInt(100), 1024);
    EXPECT_EQ(a.getInt(600), 1000000);
    // The number of processes is answered for any DMA index.
    std::int32_t count = 0;
    EXPECT_EQ(a.get(3070, &count, 3, PX5_TYPE_UINT), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(a.get(123, &value, 0, PX5_TYPE_UINT), kInvalid);
    EXPECT_EQ(warningsSince(from),
              std::vector<std::string>{"trying to get unknown SDK parameter '123' on process 0!"});
}

// A setter's refusal is the answer and the last error; a 64-bit type code
// for a 32-bit parameter carries its first four bytes.
TEST_P(SingleAreaDispatch, SetterAnswersAndTheParametersOwnForm) {
    auto& a = start(1);
    EXPECT_EQ(a.setInt(100, 4), kNotAccepted);
    EXPECT_EQ(a.lastError(), kNotAccepted);
    EXPECT_EQ(a.getInt(100), 1024);
    const std::uint64_t wide = 0x7777777700000200u;
    ASSERT_EQ(a.set(100, &wide, 0, PX5_TYPE_INT64), 0);
    EXPECT_EQ(a.lastError(), 0);
    EXPECT_EQ(a.getInt(100), 512);
}

// Single entries and ranges of the lookup table (the green one, or the gray
// one): the last index is taken, the next refused on set and on get; type
// 4096 carries a range. A single entry is an 8-byte {value, index} record.
TEST_P(SingleAreaDispatch, LookupTableEntriesAndRanges) {
    auto& a = start(1);
    const std::uint32_t size = lutSize();
    const std::int32_t id = lutId();
    ParameterArrayElement entry{7, size - 1};
    EXPECT_EQ(a.set(id, &entry, 0, PX5_TYPE_UINT64), 0);
    entry.value = 0;
    EXPECT_EQ(a.get(id, &entry, 0, PX5_TYPE_UINT64), 0);
    EXPECT_EQ(entry.value, 7u);
    entry.index = size;
    EXPECT_EQ(a.set(id, &entry, 0, PX5_TYPE_UINT64), kNotAccepted);
    EXPECT_EQ(a.get(id, &entry, 0, PX5_TYPE_UINT64), kInvalid);

    std::vector<std::uint32_t> values(24, 5);
    ParameterArrayAccess block{PX5_TYPE_UINT, size - 24, 24, values.data()};
    EXPECT_EQ(a.set(id, &block, 0, PX5_TYPE_ARRAY_RUN), 0);
    std::vector<std::uint32_t> back(24, 0);
    block = {PX5_TYPE_UINT, size - 24, 24, back.data()};
    EXPECT_EQ(a.get(id, &block, 0, PX5_TYPE_ARRAY_RUN), 0);
    EXPECT_EQ(back, values);
    block = {PX5_TYPE_UINT, size - 23, 24, back.data()};
    EXPECT_EQ(a.get(id, &block, 0, PX5_TYPE_ARRAY_RUN), kInvalid);
    EXPECT_EQ(a.set(id, &block, 0, PX5_TYPE_ARRAY_RUN), kNotAccepted);
}

// A text handed out with type 22 is released once: 0, then -2070 with the
// last error; the SDK library's own ids go to the library.
TEST_P(SingleAreaDispatch, AStringIsReleasedOnce) {
    auto& a = start(1);
    char* first = nullptr;
    char* second = nullptr;
    ASSERT_EQ(a.get(24108, &first, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    ASSERT_EQ(a.get(24108, &second, 0, PX5_TYPE_CHAR_PTR_PTR), 0);
    ASSERT_NE(first, second);
    EXPECT_EQ(std::string(first), applet() + ".hap");
    EXPECT_EQ(a.freeString(600, first, 0), 0);
    EXPECT_EQ(std::string(second), applet() + ".hap");
    EXPECT_EQ(a.freeString(600, first, 0), kInvalid);
    EXPECT_EQ(a.lastError(), kInvalid);
    EXPECT_EQ(a.freeString(24108, second, 1), kInvalid);  // no port behind DMA 1
    EXPECT_EQ(a.freeString(24108, second, 0), 0);
}

// The members' lists hold 74, 75, 74, 71, 73 and 70 defaults (start-up calls
// their setters in list order with these values, DefaultCalls); given to the
// typed set one by one in that order on an instance started without them,
// every one is taken.
TEST_P(SingleAreaDispatch, EveryDefaultIsTakenByItsSetter) {
    const AppletTables& tables = *GetParam();
    const std::map<const AppletTables*, std::size_t> counts = {{&kKrestal, 74}, {&kGanvey, 75},
                                                               {&kVosket, 74},  {&kJermot, 71},
                                                               {&kNuvart, 73},  {&kWendor, 70}};
    EXPECT_EQ(expectedDefaults(GetParam()).size(), counts.at(&tables));
    auto& a = start(1);
    for (const px5::applet::DefaultRow& row : tables.defaults) {
        const px5::applet::SdkParameter& record = *tables.standardParameter(row.name);
        std::int32_t rc = 0;
        switch (record.form) {
            case px5::applet::ValueForm::Double:
                rc = a.setDouble(record.id, record.initial.real);
                break;
            case px5::applet::ValueForm::Text:
                rc = a.setText(record.id, std::string(record.initial.text));
                break;
            default:
                rc = a.setInt(record.id, record.initial.integer);
                break;
        }
        EXPECT_EQ(rc, 0) << row.name;
    }
}

PX5_APPLET_TESTS(SingleArea, SingleAreaDispatch, ::px5::single_area::kSingleAreaApplets);

}  // namespace
}  // namespace dispatch_test
