// hapgen's reading, expansion, validation and image writing on small sources.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "HapSource.h"

namespace {

namespace fs = std::filesystem;
using namespace px5::hapgen;

// The camera metadata and debug module every valid applet needs, for one camera.
constexpr const char* kCameraBlock = R"(
  formats 16 FG_COL24 FG_COL48
  cameras {
    R  Device1_Process0_Debug_Entries str = "1"
    R  Device1_Process0_Debug_Name0 str = "Sim"
    R  Device1_Process0_Debug_Type0 str = "Inject"
    R  Device1_Process0_Debug_Path0 str = "Sim"
    RW Device1_Process0_Sim_OperationMode
    RW Device1_Process0_Sim_DebugFile str
    RW Device1_Process0_Sim_Insert
    RW Device1_Process0_Sim_Inject_WritePixel u64
    RW Device1_Process0_Sim_Inject_WriteFlag
    R  Device1_Process0_Sim_Inject_ReadyForInjection = 1
  }
)";

// Each test gets its own temporary directory, named by process id and test name, so concurrent
// runs do not share files. TearDown deletes the directory and everything written into it.
class Hapgen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("hapgen_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Sources can include common/... paths relative to the test directory.
        fs::create_directories(dir_ / "common");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        // Binary mode writes bytes such as \xB5 unchanged. The temporary stream flushes and closes
        // at the end of this statement, before read opens the file.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::vector<FamilyApplet> read(const std::string& text) {
        write("family.hapsrc", text);
        // The test directory is the include root, so include paths resolve under it.
        return readFamily(dir_ / "family.hapsrc", dir_);
    }
    // The validation message of a one-applet family with `body` added to a valid
    // applet; empty when it is valid.
    std::string problems(const std::string& body,
                         const std::string& header = "applet A dmas 1 cams 1") {
        // Wraps body between the header plus kCameraBlock and "end", then reads and validates the
        // applet. A read error and a validation error both return the HapError message. Only the
        // first problem is reported, because the throw ends the loop.
        try {
            for (const FamilyApplet& applet :
                 read(header + "\n" + kCameraBlock + body + "\nend\n")) {
                validate(applet);
            }
        } catch (const HapError& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir_;
};

// Ids follow byte order, not declaration order. 'B' (0x42) sorts before 'a' (0x61) and 'b', so B
// gets 100001, a 100002 and b 100003.
TEST_F(Hapgen, IdsFollowByteOrderOfNames) {
    const auto family =
        read(std::string("applet A dmas 1 cams 1\n") +
             "W Device1_Process0_b\nW Device1_Process0_B\nW Device1_Process0_a\nend\n");
    const auto ids = assignIds(family[0].design);
    EXPECT_EQ(ids.at("Device1_Process0_B"), 100001U);
    EXPECT_EQ(ids.at("Device1_Process0_a"), 100002U);
    EXPECT_EQ(ids.at("Device1_Process0_b"), 100003U);
}

TEST_F(Hapgen, TwinsCamerasAndIncludesExpand) {
    write("common/extra.hapsrc", "register 7 Reg 8 rw 0\n");
    // The twin block emits a Process1 copy of each line, and the cameras block does the same for
    // its line. include appends the register from common/extra.hapsrc. This gives six parameters:
    // X, Y and Z, each followed by its Process1 copy.
    const auto family = read(R"(applet A dmas 2 cams 2
  twin Process0 Process1 {
    W Device1_Process0_X
    R Device1_Process0_Y f64 = 1.5 unit=V
  }
  cameras {
    R Device1_Process0_Z str = "${applet} \xB5s"
  }
  include common/extra.hapsrc
end
)");
    const Design& d = family[0].design;
    ASSERT_EQ(d.params.size(), 6U);
    EXPECT_EQ(d.params[0].name, "Device1_Process0_X");
    EXPECT_EQ(d.params[1].name, "Device1_Process1_X");
    EXPECT_EQ(d.params[3].name, "Device1_Process1_Y");
    EXPECT_EQ(d.params[3].initial, "1.5");
    EXPECT_EQ(d.params[5].name, "Device1_Process1_Z");
    // ${applet} becomes the applet name A, and the \xB5 byte passes through unchanged.
    EXPECT_EQ(d.params[5].initial, "A \xB5s");
    ASSERT_EQ(d.registers.size(), 1U);

    const std::string image = writeImage(d);
    // Sorted by name, Process1_Z is sixth and so gets 100006. The writer escapes the \xB5 byte as
    // \xB5 and writes R as ro. Process0_Y is second, with id 100002 and a quoted unit attribute.
    EXPECT_NE(image.find("param 100006 Device1_Process1_Z str ro \"A \\xB5s\"\n"),
              std::string::npos)
        << image;
    EXPECT_NE(image.find("param 100002 Device1_Process0_Y f64 ro 1.5 unit=\"V\"\n"),
              std::string::npos);
    // The register value 0 is written in hex as 0x0, and the register line is the last before end.
    EXPECT_NE(image.find("register 7 Reg 8 rw 0x0\nend\n"), std::string::npos);
    // The image starts with the format line, then the design, dmas and cams lines.
    EXPECT_EQ(image.rfind("PX5HAP 1\ndesign A\ndmas 2\ncams 2\n", 0), 0U);
}

TEST_F(Hapgen, VariantsRemoveAddReplace) {
    // B takes A's parameters, event and cams through base. remove, add and replace change only B's
    // copy, so A's L keeps 16 entries.
    const auto family = read(R"(applet A appletid 1 dmas 1 cams 1
  W Device1_Process0_X
  W Device1_Process0_L u32[16] max=15
  event Device1_Process0_E
end
applet B base A appletid 2
  remove Device1_Process0_X
  add RW Device1_Process0_Q = 3
  replace W Device1_Process0_L u32[4] max=3
end
)");
    ASSERT_EQ(family.size(), 2U);
    const Design& b = family[1].design;
    EXPECT_EQ(b.name, "B");
    EXPECT_EQ(b.appletId, 2U);
    EXPECT_EQ(b.cams, 1U);
    EXPECT_EQ(b.findParam("Device1_Process0_X"), nullptr);
    ASSERT_NE(b.findParam("Device1_Process0_Q"), nullptr);
    EXPECT_EQ(b.findParam("Device1_Process0_L")->arrayLength, 4U);
    EXPECT_EQ(b.events.size(), 1U);
    EXPECT_EQ(family[0].design.findParam("Device1_Process0_L")->arrayLength, 16U);
}

TEST_F(Hapgen, SourceErrorsNameTheirLine) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Builds nine nested twin blocks around one parameter; the reader must refuse this depth.
    std::string nested = "applet A\n";
    for (int depth = 0; depth < 9; ++depth)
        nested += "twin Process0 Process1 {\n";
    nested += "W Device1_Process0_X\n";
    for (int depth = 0; depth < 9; ++depth)
        nested += "}\n";
    nested += "end\n";
    const Case cases[] = {
        {"applet A\n  remove Device1_Process0_X\nend\n", "family.hapsrc:2: nothing to remove"},
        {"applet A\n  W Device1_Process0_X\n  W Device1_Process0_X\nend\n",
         "family.hapsrc:3: parameter declared twice"},
        {"applet A\n  W Device1_Process0_X u33\nend\n", "unknown type"},
        {"applet A\n  Q Device1_Process0_X\nend\n", "unknown command"},
        {"applet A\n  R Device1_Process0_X str = unquoted\nend\n", "must be quoted"},
        {"applet A\n  twin Process0 Process1 {\n  W Device1_Process0_X\nend\n",
         "block without '}'"},
        {"applet A\n  W Device1_Process0_X\n", "applet without 'end'"},
        {"applet B base A\nend\n", "unknown base applet"},
        {"applet A\n  include common/none.hapsrc\nend\n", "cannot be read"},
        // What would expand without bound: a source including itself, more camera
        // processes than a board has, deep blocks, a twin of an empty name.
        {"applet A\n  include family.hapsrc\n  include family.hapsrc\nend\n", "included by itself"},
        {"applet A dmas 64 cams 65\n  cameras {\n  W Device1_Process0_X\n  }\nend\n",
         "cams above 64"},
        {nested.c_str(), "blocks nested too deeply"},
        {"applet A\n  twin \"\" Process1 {\n  W Device1_Process0_X\n  }\nend\n",
         "twin needs two names"},
    };
    // Each source must make reading alone throw a HapError that contains the expected text. A
    // source that reads without error records a failure, and the loop moves on to the next case.
    for (const Case& c : cases) {
        try {
            read(c.source);
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const HapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.source << " -> " << e.what();
        }
    }
}

TEST_F(Hapgen, ValidationFindsBadDesigns) {
    // A valid body must yield an empty message. Each following case adds one bad line to the same
    // valid applet.
    EXPECT_EQ(problems("  W Device1_Process0_Fine u32[2]\n  event Device1_Process1_Ev\n"), "");
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"  W Device1_Process0_Sim_Insert\n", "declared twice"},
        {"  W Device1_Process5_X\n", "bad design-parameter name"},
        {"  W Device1_Process0_X = 3\n", "starts at 0"},
        {"  R Device1_Process0_X i32[3] = [1,2]\n", "array value has 2 entries"},
        {"  R Device1_Process0_X = 4294967296\n", "out of the type's range"},
        {"  R Device1_Process0_X = 7 max=5\n", "outside min..max"},
        {"  R Device1_Process0_X f64 = abc\n", "is not a f64 value"},
        // What the board's parser would refuse: hexadecimal or signed doubles,
        // arrays longer than it takes.
        {"  R Device1_Process0_X f64 = 0x1p3\n", "is not a f64 value"},
        {"  R Device1_Process0_X f64 = +1\n", "is not a f64 value"},
        {"  W Device1_Process0_X u32[1000001]\n", "bad array length"},
        {"  R Device1_Process0_X str = \"y\" max=3\n", "a text has no range"},
        {"  R Device1_Process0_X colour=red\n", "unknown attribute"},
        {"  R Device1_Process0_BoardStatus_AlternativeBoardDetection = 2\n", "must be 0 or 1"},
        {"  R Device1_Process0_Buffer_RamDataWidth = 12\n", "multiple of 8"},
        {"  event Device1_Process0_E\n  event Device1_Process0_E\n", "duplicate event"},
        {"  register 0 R 8 rw 0\n", "register id outside"},
        {"  register 5 R 8 rw 256\n", "does not fit the width"},
        {"  register 5 R 65 rw 0\n", "width outside"},
        {"  remove Device1_Process0_Sim_Insert\n", "lacks Device1_Process0_Sim_Insert"},
        {"  remove Device1_Process0_Debug_Type0\n", "lacks Device1_Process0_Debug_Type0"},
        {"  value Device1_Process0_Debug_Type0 \"Other\"\n", "Inject or InjectMonitor"},
        {"  formats 16 FG_GRAY8\n", "unknown output format FG_GRAY8"},
        {"  formats 6 FG_GRAY\n", "two digits"},
    };
    for (const Case& c : cases) {
        const std::string found = problems(c.body);
        EXPECT_NE(found.find(c.message), std::string::npos) << c.body << " -> " << found;
    }
    // A header with more cams than dmas is refused: dmas must be at least cams.
    EXPECT_NE(problems("", "applet A dmas 1 cams 2").find("dmas >= cams"), std::string::npos);
}

}  // namespace
