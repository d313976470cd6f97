// Whole px5ctl invocations, as a user types them: arguments, environment and
// standard input, with the exit status (0 every command succeeded, 1 a
// command failed, 2 a usage error) and what standard output and standard
// error must and must not say. Each case runs in a fresh folder that holds
// the case's files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptLine.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    std::array<const char*, 8> args;  // up to the first null
    int status;
    const char* out = "";          // standard output must match (search)
    const char* err = "";          // standard error must match (search)
    const char* absent = "";       // neither output may match
    const char* input = "";        // standard input
    bool registers = false;        // ORVA_ENABLE_DRA=1
    const char* noFile = nullptr;  // a file the call must not leave behind
};

// Cases print as their names.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Whether `text` holds a match of the extended regular expression `pattern`
// ('.' also matches a line end, '^' and '$' only the text's ends).
bool found(const std::string& text, const char* pattern) {
    regex_t compiled;
    if (regcomp(&compiled, pattern, REG_EXTENDED | REG_NOSUB) != 0) {
        ADD_FAILURE() << "bad pattern " << pattern;
        return false;
    }
    const bool match = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&compiled);
    return match;
}

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs px5ctl in `folder` with the case's arguments, environment and input.
Result run(const Case& c, const fs::path& folder) {
    std::ofstream(folder / "stdin.txt", std::ios::binary) << c.input;
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int in = open("stdin.txt", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (c.registers)
            setenv("ORVA_ENABLE_DRA", "1", 1);
        else
            unsetenv("ORVA_ENABLE_DRA");
        std::vector<char*> argv{const_cast<char*>(PX5CTL_PROGRAM)};
        for (const char* a : c.args) {
            if (a == nullptr) break;
            argv.push_back(const_cast<char*>(a));
        }
        argv.push_back(nullptr);
        execv(PX5CTL_PROGRAM, argv.data());
        _exit(127);
    }
    Result result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = readFile(folder / "stdout.txt");
    result.err = readFile(folder / "stderr.txt");
    return result;
}

class Invocation : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "px5ctl-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // What some cases find in their folder.
        std::ofstream(folder_ / "info") << "list\n";
        std::ofstream(folder_ / "empty.mcf");
        std::ofstream(folder_ / "binary.mcf", std::ios::binary)
            << std::string("\x7f\x00\x01\xff", 4);
        std::ofstream(folder_ / "Tavrin.mcf") << "[Kamerasektion]\n";
        std::ofstream(folder_ / "session.px5") << "# a session\n"
                                                  "set DRA_ScratchPad16 0x2345\n"
                                                  "get DRA_ScratchPad16\n";
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_P(Invocation, ExitStatusAndMessages) {
    const Case& c = GetParam();
    const Result r = run(c, folder_);
    const std::string both = r.out + r.err;
    EXPECT_EQ(r.status, c.status) << "stdout:\n" << r.out << "stderr:\n" << r.err;
    EXPECT_TRUE(found(r.out, c.out)) << "stdout:\n" << r.out;
    EXPECT_TRUE(found(r.err, c.err)) << "stderr:\n" << r.err;
    if (*c.absent) {
        EXPECT_FALSE(found(both, c.absent)) << both;
    }
    // Usage text only for usage errors; every output is UTF-8.
    if (c.status != 2) {
        EXPECT_EQ(r.err.find("usage:"), std::string::npos) << r.err;
    }
    EXPECT_EQ(px5ctl::toUtf8(r.out), r.out);
    EXPECT_EQ(px5ctl::toUtf8(r.err), r.err);
    if (c.noFile) {
        EXPECT_FALSE(fs::exists(folder_ / c.noFile)) << c.noFile;
    }
}

// Lines of the start-up that only -v shows.
constexpr const char* kStartLines = "start flags|write Device1_";
constexpr const char* kSession = "set DRA_ScratchPad16 0x2345\nget DRA_ScratchPad16\nsave s.mcf\n";

const Case kCases[] = {
    // Failures are failures: exit 1, the code by name and meaning, no usage line.
    {"LoadMissingFile",
     {"Tavrin", "load", "/nonexistent/x.mcf"},
     1,
     "",
     "^px5ctl: load: error -2076 ConfigFileMissing \\(the configuration file is missing"},
    {"SaveUnwritable", {"Tavrin", "save", "/proc/x.mcf"}, 1, "", "error -5001 FileNotWritable"},
    {"SaveWithoutMcf", {"Tavrin", "save", "config"}, 1, "", "-5001 .*name ends in \"\\.mcf\""},
    {"LoadEmptyFile", {"Tavrin", "load", "empty.mcf"}, 1, "", "error -5000 ConfigContentInvalid"},
    {"LoadBinaryFile", {"Tavrin", "load", "binary.mcf"}, 1, "", "error -5000 ConfigContentInvalid"},
    {"XmlUnwritable", {"Tavrin", "xml", "0", "/proc/x"}, 1, "", "xml: cannot write /proc/x"},
    {"XmlBadPortLeavesNoFile",
     {"Tavrin", "xml", "2", "f"},
     1,
     "",
     "error -2075 InvalidPort",
     "",
     "",
     false,
     "f"},
    {"GetUnknownName",
     {"Tavrin", "get", "FG_NOPE"},
     1,
     "",
     "-2070 InvalidParameter .*unknown parameter 'FG_NOPE'"},
    {"UnknownEvent", {"Tavrin", "event", "FG_NOPE"}, 1, "", "-2070 InvalidParameter"},
    {"BoardCodeByName",
     {"--board", "9", "Tavrin"},
     1,
     "",
     "^px5ctl: start: error -9122 NoSuchBoard \\(no such board; a code of the simulated "
     "board\\)\n$"},
    // Numbers are checked before any call: exit 2 with the reason.
    {"ListLetters", {"Tavrin", "list", "abc"}, 2, "", "list: first: 'abc' is not an integer"},
    {"ParamsLetters", {"Tavrin", "params", "abc"}, 2, "", "params: port: 'abc' is not an integer"},
    {"DmaLetters", {"Tavrin", "get", "FG_WIDTH", "dma=abc"}, 2, "", "dma: 'abc' is not an integer"},
    {"FlagsLetters", {"--flags", "abc", "Tavrin"}, 2, "", "--flags: 'abc' is not an integer"},
    {"SetLetters",
     {"Tavrin", "set", "DRA_ScratchPad16", "abc"},
     2,
     "",
     "'abc' is not an integer",
     "",
     "",
     true},
    {"SetBeyondRegister",
     {"Tavrin", "set", "DRA_ScratchPad16", "0x12345"},
     2,
     "",
     "'0x12345' is out of range 0\\.\\.65535",
     "",
     "",
     true},
    {"SetNegativeUnsigned",
     {"Tavrin", "set", "DRA_LedControl", "-1"},
     2,
     "",
     "'-1' is out of range 0\\.\\.255",
     "",
     "",
     true},
    {"SetUnknownType",
     {"Tavrin", "set", "DRA_LedControl", "1", "type=u8"},
     2,
     "",
     "type 'u8' is none of",
     "",
     "",
     true},
    {"ParamsBeyondInt",
     {"Tavrin", "params", "99999999999"},
     2,
     "",
     "'99999999999' is out of range 0\\.\\.2147483647"},
    {"ListToTheEnd",
     {"Tavrin", "list", "150", "2147483647"},
     0,
     "  158 FG_TRIGGER_OUTPUT_EVENT_SELECT 300242\n$"},
    // Help, the installed applets, unknown names.
    {"Help", {"--help"}, 0, "^usage: px5ctl .*Exit status: 0 every command succeeded"},
    {"ShortHelp", {"-h"}, 0, "^usage: px5ctl"},
    {"HelpWord", {"help"}, 0, "commands:\n  info"},
    {"HelpOfCommand", {"help", "set"}, 0, "^  set <name\\|id> <value>", "", "get <"},
    {"HelpInSession", {"Tavrin", "help", "save"}, 0, "save <file\\.mcf>.*\"\\.mcf\""},
    {"HelpOfUnknown", {"help", "nope"}, 2, "", "no command 'nope'"},
    {"Applets", {"--applets"}, 0, "(^|\n)Selvar\nSimDemo\nTavrin\n"},
    {"UnknownApplet",
     {"Nope"},
     2,
     "",
     "^px5ctl: no applet 'Nope' in .*Hardware Applets \\(px5ctl --applets",
     "Nope\\.so"},
    {"UnknownCommand", {"Tavrin", "nope"}, 2, "", "unknown command 'nope'"},
    {"UnknownOption", {"--nope", "Tavrin"}, 2, "", "unknown option '--nope'"},
    {"NoApplet", {}, 2, "", "nothing to do"},
    {"WrongArgumentCount", {"Tavrin", "get"}, 2, "", "usage: get <name\\|id>"},
    // Scripts only on request: a file named like a command is a command.
    {"FileNamedInfo", {"Tavrin", "info"}, 0, "parameters: 159", "", "FG_TIMEOUT"},
    {"ConfigurationFileIsNoScript",
     {"Tavrin", "Tavrin.mcf"},
     2,
     "",
     "unknown command 'Tavrin.mcf'"},
    {"ScriptFile",
     {"Tavrin", "-f", "session.px5"},
     0,
     "> set DRA_ScratchPad16 0x2345\n> get DRA_ScratchPad16\n  value 9029\n$",
     "",
     "",
     "",
     true},
    {"ScriptMissing", {"Tavrin", "-f", "nope.px5"}, 1, "", "cannot read the script nope.px5"},
    {"ScriptAndCommand",
     {"Tavrin", "-f", "session.px5", "info"},
     2,
     "",
     "cannot be given together"},
    {"SessionFromStandardInput",
     {"Tavrin", "-"},
     0,
     "  value 9029\n> save s\\.mcf\n  saved s\\.mcf",
     "^$",
     "",
     kSession,
     true},
    {"SessionWithSemicolons",
     {"Tavrin", "set", "DRA_ScratchPad16", "7", ";", "get", "DRA_ScratchPad16"},
     0,
     "value 7\n$",
     "",
     "",
     "",
     true},
    // The standard parameters of both ports through the set and get switchboards.
    {"StandardParameterSession",
     {"Tavrin", "-"},
     0,
     "value 1024\n> set FG_WIDTH 512\n> get FG_WIDTH\n  value 512\n> get FG_WIDTH dma=1\n  "
     "value 1024\n$",
     "^$",
     "",
     "get FG_WIDTH\nset FG_WIDTH 512\nget FG_WIDTH\nget FG_WIDTH dma=1\n"},
    {"ReadOnlyParameterIsRefused",
     {"Tavrin", "set", "FG_PIXELDEPTH", "8"},
     1,
     "",
     "set: error -12 NotSettable"},
    {"UnterminatedQuote",
     {"Tavrin", "-"},
     2,
     "value 4660",
     "unterminated \" quote",
     "",
     "get DRA_ScratchPad16\nset DRA_ScratchPad16 \"1\n",
     true},
    {"FailureDoesNotStopTheSession",
     {"Tavrin", "-"},
     1,
     "value 5\n$",
     "load: error -2076",
     "",
     "load nope.mcf\nset DRA_ScratchPad16 5\nget DRA_ScratchPad16\n",
     true},
    // Quoting: a label with blanks, from the shell and in a script line.
    {"QuotedCategory",
     {"Tavrin", "params", "0", "cat=Direct Register Access"},
     0,
     "^  \\[Direct Register Access\\]\n    DRA_BoardId",
     "",
     "\\[ROI\\]",
     "",
     true},
    {"QuotedCategoryInScript",
     {"Tavrin", "-"},
     0,
     "DRA_ScratchPad16 \\(1004100\\) uint 0\\.\\.65535",
     "",
     "",
     "params 0 'cat=Direct Register Access'\n",
     true},
    {"OneArgumentLine",
     {"Tavrin", "params 1 cat=ROI"},
     0,
     "FG_WIDTH \\(100\\) uint [0-9]+\\.\\.[0-9]+ step"},
    {"UnknownCategory",
     {"Tavrin", "params", "0", "cat=Nope"},
     1,
     "",
     "no category 'Nope' on port 0"},
    // Quiet unless -v: no start-up lines, no journal.
    {"QuietStart",
     {"Tavrin", "get", "DRA_ScratchPad16"},
     0,
     "^  value 4660\n$",
     "",
     kStartLines,
     "",
     true},
    {"VerboseStart",
     {"-v", "Tavrin", "get", "DRA_ScratchPad16"},
     0,
     "^px5ctl: Tavrin on simulated board 1 .*> start flags=0\n  write "
     "Device1_Process2_Trigger_TriggerCam0.*> get DRA_ScratchPad16\n  value 4660\n",
     "",
     "",
     "",
     true},
    {"VerboseJournal", {"-v", "Tavrin", "journal"}, 0, "Fg_InitHandle"},
    {"JournalNeedsVerbose", {"Tavrin", "journal"}, 1, "", "journal: .*only with -v"},
    {"DesignWritesWithVerbose",
     {"-v", "SimDemo", "set", "Device1_Process0_Camera_Width", "4096"},
     0,
     "write Device1_Process0_Camera_Width = 4096 -> 0"},
    {"SimDemoGet", {"SimDemo", "get", "Device1_Process0_Camera_Width"}, 0, "^  value 1024\n$"},
    // Texts as UTF-8 (the unit micro-seconds is 0xB5 "s" in the applet).
    {"UnitsAsUtf8", {"Tavrin", "params", "0", "cat=External"}, 0, "\xC2\xB5s"},
    {"XmlIntoFile",
     {"Selvar", "xml", "0", "portA.xml"},
     0,
     "^  [0-9]+ bytes written to portA\\.xml\n$"},
    // JSON for scripts.
    {"JsonList",
     {"--json", "Tavrin", "list", "0", "2"},
     0,
     "^\\[\\{\"index\":0,\"name\":\"FG_TIMEOUT\",\"id\":600\\},\\{\"index\":1,"},
    {"JsonGet",
     {"--json", "Tavrin", "get", "DRA_ScratchPad16"},
     0,
     "^\\{\"name\":\"DRA_ScratchPad16\",\"id\":1004100,\"dma\":0,\"value\":4660\\}\n$",
     "",
     "",
     "",
     true},
    {"JsonInfo",
     {"--json", "Tavrin", "info"},
     0,
     "^\\{\"applet\":\"Tavrin\",.*\"processes\":2,.*\"parameters\":159,"},
    {"JsonParams",
     {"--json", "Tavrin", "params", "0", "cat=External"},
     0,
     "^\\[\\{\"name\":\"FG_TRIGGERIN_DEBOUNCE\".*\"type\":\"double\".*\"unit\":\"\xC2\xB5s\""},
    {"JsonEnumeration",
     {"--json", "Tavrin", "params", "1", "cat=Queue"},
     0,
     "\"entries\":\\[\\{\"name\":\"FG_ON\",\"value\":1\\},\\{\"name\":\"FG_OFF\",\"value\":0\\}"
     "\\]"},
    // The tour.
    {"Demo",
     {"demo"},
     0,
     "name: Tavrin.*19 FG_ALTERNATIVE_BOARD_DETECTION 200381.*mask 0x100000000",
     "^$",
     kStartLines},
};

INSTANTIATE_TEST_SUITE_P(Px5ctl, Invocation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
