// Whole px5ctl invocations, as a user types them: arguments, environment and
// standard input, with the exit status (0 every command succeeded, 1 a
// command failed, 2 a usage error) and what standard output and standard
// error must and must not say. Each case runs in a fresh folder that holds
// the case's files. The standard output of a --json run is JSON documents,
// one per command.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JsonDocuments.h"
#include "ScriptLine.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    // Also the test's name, through the name generator of INSTANTIATE_TEST_SUITE_P. Each name must
    // therefore be unique and made of letters, digits and underscores only.
    const char* name;
    // Elements a case leaves out are null, so a case has twelve words at most. run passes them in
    // order as argv[1] onward, and the --json check looks at all twelve.
    std::array<const char*, 12> args;  // up to the first null
    // Compared with the child's exit code. A run that ends by a signal keeps Result's -1, which
    // matches no case.
    int status;
    const char* out = "";              // standard output must match (search)
    const char* err = "";              // standard error must match (search)
    // Searched in standard output and standard error joined together, and only when the pattern is
    // not empty.
    const char* absent = "";           // neither output may match
    // Written to stdin.txt before every run. An empty input gives px5ctl end of file at once.
    const char* input = "";            // standard input
    // Two slots: a case with one setting leaves the second null, as kRegisters does. The settings
    // are applied after ORVA_ENABLE_DRA and ORVA_ENABLE_DGWA are unset, so a case can turn either
    // one on again.
    std::array<const char*, 2> env{};  // "NAME=value" for the call
    // A path relative to the case's folder, since px5ctl runs there. It is checked after the call,
    // once the answers have been read.
    const char* noFile = nullptr;      // a file the call must not leave behind
    // Compared with the count that jsonDocuments reads from standard output. A value of 0 requires
    // an output that is empty or blanks only. Cases without --json never look at it.
    int documents = -1;                // --json: the JSON documents of standard output

    // Where the answers go and what the call leaves in the folder.
    const char* stdoutTo = nullptr;  // standard output into this path (/dev/full)
    // Set as both the soft and the hard RLIMIT_FSIZE in the child, so px5ctl cannot raise it. It
    // bounds every file the process writes, stdout.txt and stderr.txt included.
    long fileSizeLimit = 0;          // bytes a file may grow to; 0: none
    // Read after the call through readFile. A file that does not exist reads as empty text, and
    // fileHolds is then matched against that empty text.
    const char* file = nullptr;      // a file of the folder after the call,
    // A search, so it may match anywhere in the file. Anchored with '^' and '$', as "^list\n$" is,
    // it requires the file to hold exactly that text.
    const char* fileHolds = "";      // and what it must hold (search)

    // A configuration file that applet `savedBy` saves into the folder as
    // `saved` before the call, with the line of key edit[1] in section
    // edit[0] replaced by edit[2] (removed when it is empty).
    const char* savedBy = nullptr;
    // The name that the save writes and that the case's own command then reads, relative to the
    // folder.
    const char* saved = nullptr;
    // edit[0] is found as text anywhere in the saved file. edit[1] is then the first later line
    // that starts with the key and '='. edit[2] must be non-null whenever edit[0] is set, because
    // its first character is read.
    std::array<const char*, 3> edit{};
};

// Cases print as their names.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Whether `text` holds a match of the extended regular expression `pattern`
// ('.' also matches a line end, '^' and '$' only the text's ends).
bool found(const std::string& text, const char* pattern) {
    // REG_NOSUB asks regexec for a yes or no only. A pattern that does not compile records a test
    // failure and answers false, so the test fails whichever way the answer is used, for out, err,
    // absent or fileHolds alike.
    regex_t compiled;
    if (regcomp(&compiled, pattern, REG_EXTENDED | REG_NOSUB) != 0) {
        ADD_FAILURE() << "bad pattern " << pattern;
        return false;
    }
    // regexec reads the text as a C string, so a match is sought only up to the text's first zero
    // byte.
    const bool match = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    // The compiled pattern is freed only on this path. When regcomp fails, nothing was allocated
    // to free.
    regfree(&compiled);
    return match;
}

// status stays -1 when fork or waitpid fails, or when the child does not exit normally. out and
// err are read from the folder's files in every case.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as written, "\r\n" included. A file that does not open leaves
// nothing to copy, so the result is the empty string.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs px5ctl in `folder` with the case's arguments, environment and input.
Result run(const Case& c, const fs::path& folder) {
    // Each run goes through files in the folder: stdin.txt, stdout.txt and stderr.txt. The parent
    // therefore reads the whole output after the child has ended, and no output has to fit in a
    // pipe. O_TRUNC makes each run start them empty, except stdout.txt when stdoutTo sends
    // standard output elsewhere.
    std::ofstream(folder / "stdin.txt", std::ios::binary) << c.input;
    // The child sets up its descriptors, limits and environment, then replaces itself with px5ctl.
    // None of these changes reach the test process.
    const pid_t child = fork();
    if (child == 0) {
        // Exit codes 126 and 127 mark a failed set-up or a failed exec, apart from px5ctl's own 0,
        // 1 and 2. chdir makes the cases' relative paths, such as s.mcf or portA.xml, name files
        // in the folder.
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int in = open("stdin.txt", O_RDONLY);
        // stdoutTo is opened as given, so "/dev/full" makes every write to standard output fail
        // with ENOSPC. stdout.txt is then not written, and r.out reads whatever an earlier run in
        // this folder left there, or nothing.
        const int out =
            open(c.stdoutTo ? c.stdoutTo : "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        // After the three dup2 calls, descriptors 0, 1 and 2 are the case's files, and px5ctl
        // inherits them across execv.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (c.fileSizeLimit > 0) {
            // With the default disposition of SIGXFSZ, as a shell leaves it:
            // px5ctl itself turns a write beyond the limit into a failed one.
            const rlimit limit{static_cast<rlim_t>(c.fileSizeLimit),
                               static_cast<rlim_t>(c.fileSizeLimit)};
            // Ignored signals stay ignored across execv, so the default disposition is set
            // explicitly. px5ctl then starts with the same SIGXFSZ disposition whatever the test
            // process had.
            signal(SIGXFSZ, SIG_DFL);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        // Both names are removed so the test's own environment cannot expose registers or design
        // parameters. DesignParametersOnlyWhenExposed depends on neither being set unless a case
        // sets it.
        unsetenv("ORVA_ENABLE_DRA");
        unsetenv("ORVA_ENABLE_DGWA");
        // putenv keeps the pointer it is given, here a string literal of the case. The const_cast
        // only satisfies its signature. The settings reach px5ctl through environ when execv runs.
        for (const char* setting : c.env) {
            if (setting != nullptr) putenv(const_cast<char*>(setting));
        }
        // argv[0] is the program's path, PX5CTL_PROGRAM. It is followed by the case's words up to
        // the first null, then the null that execv needs at the end.
        std::vector<char*> argv{const_cast<char*>(PX5CTL_PROGRAM)};
        for (const char* a : c.args) {
            if (a == nullptr) break;
            argv.push_back(const_cast<char*>(a));
        }
        argv.push_back(nullptr);
        // execv returns only when it fails. The child then leaves with 127 through _exit, which
        // skips the exit handlers it copied from the test process.
        execv(PX5CTL_PROGRAM, argv.data());
        _exit(127);
    }
    Result result;
    int status = 0;
    // Only a normal exit gives a status. A failed fork (child below 0) skips waitpid and keeps -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    // The output files are read only after the child has ended, so they hold everything it wrote.
    result.out = readFile(folder / "stdout.txt");
    result.err = readFile(folder / "stderr.txt");
    return result;
}

// A LUT file's table of two entries, and a colour LUT file whose red table
// is `red` (the green and blue ones are of two entries).
constexpr const char* kTwoEntries = "id=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,0;\n1,1;\n";
// Builds three tables in the order [red], [green], [blue]. red is passed as its body, without its
// heading. colourLut(kTwoEntries) gives colour.lut, three tables of two entries each.
std::string colourLut(const std::string& red) {
    return "# Lut data file v1.1\n\n[red]\n" + red + "\n[green]\n" + kTwoEntries + "\n[blue]\n" +
           kTwoEntries;
}

// The files the cases of refused files find in their folder.
void writeRefusedFiles(const fs::path& folder) {
    // t.txt is a path without ".mcf", for LoadPathWithoutMcf.
    std::ofstream(folder / "t.txt") << "[Kamerasektion]\n";
    // The heading line of header.mcf ends in a blank after "[Kamerasektion]". No line therefore
    // ends in the heading, which is what LoadHeaderSectionNotAlone expects.
    std::ofstream(folder / "header.mcf") << "[Kamerasektion] \nHersteller='x';\nTyp='Tavrin';\n"
                                            "AktivePort=0;\n";
    std::ofstream(folder / "colour.lut") << colourLut(kTwoEntries);
    // gray.lut holds a [gray] table only, which Tavrin's colour tables refuse. colour.lut is the
    // reverse case for Selvar.
    std::ofstream(folder / "gray.lut") << "# Lut data file v1.1\n\n[gray]\n" << kTwoEntries;
    // count.lut declares nrOfElements=3 in its red table but lists only two entries.
    std::ofstream(folder / "count.lut")
        << colourLut("id=0;\nnrOfElements=3;\nformat=0;\nnumber=0;\n0,0;\n1,1;\n");
    // In range.lut, red entry 1 is 4096, one past the port's range 0..4095.
    std::ofstream(folder / "range.lut")
        << colourLut("id=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,0;\n1,4096;\n");
    std::ofstream(folder / "entry.lut")
        << colourLut("id=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,0;\n1;1;\n");
}

// The case's saved configuration file, edited.
void saveConfiguration(const Case& c, const fs::path& folder) {
    // The save is itself a px5ctl run in the same folder, with no environment settings of its own.
    // ASSERT_EQ returns only from this function, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    Case save{.name = "save", .args = {c.savedBy, "save", c.saved}, .status = 0};
    ASSERT_EQ(run(save, folder).status, 0);
    // Without an edit, the saved file is used exactly as written.
    if (!c.edit[0]) return;
    std::string text = readFile(folder / c.saved);
    const size_t section = text.find(c.edit[0]);
    // Each ASSERT_NE prints the text it looked for, so a missing section or key names itself in
    // the failure.
    ASSERT_NE(section, std::string::npos) << c.edit[0];
    // The key is sought as a line break, the key and '='. It therefore matches only at the start
    // of a line, and not inside a longer name. start is the index of that line break.
    const size_t start = text.find(std::string("\n") + c.edit[1] + "=", section);
    ASSERT_NE(start, std::string::npos) << c.edit[1];
    // end is the line break that closes the key's line. On a last line without one, end is npos
    // and the replace below runs to the end of the text.
    const size_t end = text.find('\n', start + 1);
    // Replacing end - start characters from start + 1 removes the old line together with its
    // closing '\n', and any '\r' before it. With start 40 and end 60, characters 41 to 60 are
    // removed. The new line gets "\r\n", and an empty edit[2] simply drops the line.
    text.replace(start + 1, end - start, *c.edit[2] ? std::string(c.edit[2]) + "\r\n" : "");
    // Written back in binary mode, matching how readFile read it.
    std::ofstream(folder / c.saved, std::ios::binary) << text;
}

// Each parameter gets a new temporary folder. SetUp fills it with the files that several cases
// name, and TearDown removes it with everything in it, so no case sees another case's files.
class Invocation : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern is a std::string passed through
        // data(). folder_ is set only after mkdtemp has succeeded.
        std::string pattern = (fs::temp_directory_path() / "px5ctl-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // What some cases find in their folder.
        std::ofstream(folder_ / "info") << "list\n";
        // empty.mcf has no bytes, for LoadEmptyFile.
        std::ofstream(folder_ / "empty.mcf");
        // The explicit length keeps all four bytes, which the pointer-only constructor would cut
        // at the zero byte. binary.mcf is for LoadBinaryFile.
        std::ofstream(folder_ / "binary.mcf", std::ios::binary)
            << std::string("\x7f\x00\x01\xff", 4);
        // Tavrin.mcf is the applet's name plus .mcf. ConfigurationFileIsNoScript passes it as a
        // command word and expects it to be an unknown command.
        std::ofstream(folder_ / "Tavrin.mcf") << "[Kamerasektion]\n";
        // session.px5 is for ScriptFile: a comment line, a set and a get. The comment produces no
        // echo, and 0x2345 reads back as 9029.
        std::ofstream(folder_ / "session.px5") << "# a session\n"
                                                  "set DRA_ScratchPad16 0x2345\n"
                                                  "get DRA_ScratchPad16\n";
        std::ofstream(folder_ / "broken.px5") << "get DRA_ScratchPad16\n"
                                                 "# a comment\n"
                                                 "set DRA_ScratchPad16 abc\n"
                                                 "get DRA_ScratchPad16\n";
        // Writes the files of the refused-file cases into the same folder.
        writeRefusedFiles(folder_);
    }
    // remove_all deletes the folder and everything px5ctl left in it.
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// Runs one test per case. The checks are EXPECT_, so a case reports every mismatch at once, each
// with the stream it concerns.
TEST_P(Invocation, ExitStatusAndMessages) {
    const Case& c = GetParam();
    // The save run also uses stdin.txt, stdout.txt and stderr.txt, and the case's own run then
    // rewrites them. ASSERT_NO_FATAL_FAILURE ends the test here if the save or the edit failed.
    if (c.savedBy) {
        ASSERT_NO_FATAL_FAILURE(saveConfiguration(c, folder_));
    }
    const Result r = run(c, folder_);
    const std::string both = r.out + r.err;
    // A wrong status prints both streams, since either may hold the reason.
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
    // Passes only where px5ctl::toUtf8 returns each stream unchanged.
    EXPECT_EQ(px5ctl::toUtf8(r.out), r.out);
    EXPECT_EQ(px5ctl::toUtf8(r.err), r.err);
    if (c.noFile) {
        // Checked relative to the folder after the run. For XmlBadPortLeavesNoFile and
        // OptionRefusedBeforeTheCommandActs, this shows the refusal left no file behind.
        EXPECT_FALSE(fs::exists(folder_ / c.noFile)) << c.noFile;
    }
    if (c.file) {
        // A file that is absent reads as empty and is matched as such. ScriptToFullDisk uses this
        // to show that the save ran after the failed get.
        const std::string held = readFile(folder_ / c.file);
        EXPECT_TRUE(found(held, c.fileHolds)) << c.file << ":\n" << held;
    }
    // A file written in part is not left behind, under any name.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        // Only the extension ".tmp" is refused, and only directly in the folder, not in any folder
        // below it. The three stream files never match.
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    // A --json run answers JSON documents only, one for each command.
    const auto& args = c.args;
    // --json may stand anywhere in args, after the command too. OptionAfterTheCommand, with its
    // documents 0, is therefore checked here as well. Null slots are skipped.
    if (std::find_if(args.begin(), args.end(), [](const char* a) {
            return a != nullptr && std::string_view(a) == "--json";
        }) != args.end()) {
        // A --json case that keeps documents at -1 ends the test at this point.
        ASSERT_GE(c.documents, 0) << "a --json case states its number of documents";
        // Empty output reads as zero documents without error. The cases with documents 0 rely on
        // this: a failed start, a refused option, or standard output sent to /dev/full so that
        // stdout.txt holds nothing.
        const px5ctl::test::JsonDocuments json = px5ctl::test::jsonDocuments(r.out);
        EXPECT_EQ(json.error, "") << r.out;
        EXPECT_EQ(json.count, static_cast<size_t>(c.documents)) << r.out;
    }
}

// Tests the reader itself. An empty text holds no documents, three documents of different kinds
// count as three, and each bad text yields an error.
TEST(JsonDocuments, ReadsDocumentsAndRefusesWhatIsNotJson) {
    using px5ctl::test::jsonDocuments;
    EXPECT_EQ(jsonDocuments("").count, 0u);
    const auto three = jsonDocuments("{\"a\":[1,-2.5e+3,true,null,\"\\u00b5\\n\"]}\n[]\n\"x\"\n");
    EXPECT_EQ(three.error, "");
    EXPECT_EQ(three.count, 3u);
    // How each bad text fails: a ',' before '}' fails at string(); "[1 2]" finds neither ',' nor
    // ']' after 1; "01" lacks a blank after its 0; "nan" fails word("null"); "1." has no digits
    // after '.'; a raw tab is a control byte; single quotes start no string; \x is no escape; "["
    // ends before a value; {"a"} lacks ':'; "value 4" starts with no value.
    for (const char* bad : {"{\"a\":1,}", "[1 2]", "01", "nan", "1.", "\"tab\there\"", "{'a':1}",
                            "\"\\x\"", "[", "{\"a\"}", "value 4"}) {
        EXPECT_NE(jsonDocuments(bad).error, "") << bad;
    }
}

// The README's main-job session and its answers.
constexpr const char* kMainJob =
    "get FG_WIDTH\nset FG_WIDTH 512\nget FG_WIDTH dma=1\nsave session.mcf\nload session.mcf\n"
    "get FG_WIDTH\n";
// '^' and '$' tie the pattern to the whole output, so exactly these lines and no others. Dots are
// escaped so they match only themselves. Setting port A leaves port B (dma=1) at 1024, and 512 is
// the value the saved file loads back.
constexpr const char* kMainJobAnswers =
    "^> get FG_WIDTH\n  value 1024\n> set FG_WIDTH 512\n> get FG_WIDTH dma=1\n  value 1024\n"
    "> save session\\.mcf\n  saved session\\.mcf\n> load session\\.mcf\n"
    "  loaded session\\.mcf\n> get FG_WIDTH\n  value 512\n$";
// The same session on an applet of one port.
constexpr const char* kOnePortMainJob =
    "set FG_WIDTH 512\nsave session.mcf\nload session.mcf\nget FG_WIDTH\n";
// The one-port session omits the dma=1 get, which a one-port applet answers with an error, as
// OnePortGet shows. It also leaves out the first get.
constexpr const char* kOnePortMainJobAnswers =
    "^> set FG_WIDTH 512\n> save session\\.mcf\n  saved session\\.mcf\n> load session\\.mcf\n"
    "  loaded session\\.mcf\n> get FG_WIDTH\n  value 512\n$";
// Lines of the start-up that only -v shows.
constexpr const char* kStartLines = "start flags|write Device1_";
// Used by SessionFromStandardInput: 0x2345 reads back as 9029, then save writes s.mcf into the
// case's folder.
constexpr const char* kSession = "set DRA_ScratchPad16 0x2345\nget DRA_ScratchPad16\nsave s.mcf\n";
// A std::array of two holding one setting. The second slot is null, and run skips it.
constexpr std::array<const char*, 2> kRegisters{"ORVA_ENABLE_DRA=1"};
constexpr std::array<const char*, 2> kDesignParameters{"ORVA_ENABLE_DGWA=1"};
// The name of a design parameter. px5ctl knows it only with ORVA_ENABLE_DGWA=1, as
// DesignParametersOnlyWhenExposed shows.
constexpr const char* kDvalMode = "DGWA_Device1_Process0_Camera_DvalMode";
// One of each command in a --json run: sixteen documents.
constexpr const char* kEveryCommand =
    "info\nlist 0 2\nparams 0 cat=ROI\ndescribe FG_WIDTH\nget FG_WIDTH\nset FG_WIDTH 512\n"
    "event FG_OVERFLOW_CAM0\nevent 0x100000000\nxml 1\nxml 0 portA.xml\nsave s.mcf\n"
    "load s.mcf\njournal\nhelp save\nfree\nstart\n";

// Each case becomes one test of Invocation, and each runs in its own folder. Patterns are extended
// regular expressions inside C++ literals, so a literal '.' is written \\. and a literal '(' is
// written \\(. In JSON patterns, an output's backslash-quote takes \\\\\" in source, which the
// regex reads as \\", a backslash and then a quote.
const Case kCases[] = {
    // Failures are failures: exit 1, the code by name and meaning, no usage line.
    {.name = "LoadMissingFile",
     .args = {"Tavrin", "load", "/nonexistent/x.mcf"},
     .status = 1,
     .err = "^px5ctl: load: error -2076 FileNotOpened \\(the configuration file is missing"},
    {.name = "SaveUnwritable",
     .args = {"Tavrin", "save", "/proc/x.mcf"},
     .status = 1,
     .err = "error -5001 FileNotWritableOrLutInvalid"},
    {.name = "SaveWithoutMcf",
     .args = {"Tavrin", "save", "config"},
     .status = 1,
     .err = "-5001 [^\n]*\npx5ctl: save: the applet takes a configuration file only by a path that "
            "contains \"\\.mcf\" .*; \"config\" does not\n$"},
    // A value the load does not apply as written is a warning, not a failure:
    // the design's debounce register, read back as 24 µs, is beyond the range.
    {.name = "LoadWarnsOfRefusedValues",
     .args = {"Tavrin", "set",
              "DGWA_Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", "1000", ";",
              "save", "s.mcf", ";", "load", "s.mcf"},
     .status = 0,
     .out = "> load s\\.mcf\n  loaded s\\.mcf\n$",
     .err = "^px5ctl: load: warning: configuration load: port A keeps its value of "
            "FG_TRIGGERIN_DEBOUNCE: the file's value \"24\" was refused \\(-6000\\)\n"
            "px5ctl: load: warning: configuration load: port B keeps its value of "
            "FG_TRIGGERIN_DEBOUNCE: the file's value \"24\" was refused \\(-6000\\)\n$",
     .env = kDesignParameters},
    {.name = "LoadEmptyFile",
     .args = {"Tavrin", "load", "empty.mcf"},
     .status = 1,
     .err = "error -5000 ConfigContentInvalid"},
    {.name = "LoadBinaryFile",
     .args = {"Tavrin", "load", "binary.mcf"},
     .status = 1,
     .err = "error -5000 ConfigContentInvalid"},
    {.name = "XmlUnwritable",
     .args = {"Tavrin", "xml", "0", "/proc/x"},
     .status = 1,
     .err = "xml: cannot write /proc/x"},
    // A device is written as it is: it has no earlier content to keep.
    {.name = "XmlIntoDevice",
     .args = {"Tavrin", "xml", "0", "/dev/null"},
     .status = 0,
     .out = "bytes written to /dev/null"},
    {.name = "XmlIntoFolder",
     .args = {"Tavrin", "xml", "0", "."},
     .status = 1,
     .err = "xml: cannot write \\.: a folder"},
    {.name = "XmlBadPortLeavesNoFile",
     .args = {"Tavrin", "xml", "2", "f"},
     .status = 1,
     .err = "^px5ctl: xml: Tavrin has two ports \\(0 and 1\\)\n$",
     .noFile = "f"},
    {.name = "GetUnknownName",
     .args = {"Tavrin", "get", "FG_NOPE"},
     .status = 1,
     .err = "-2070 InvalidParameter .*unknown parameter 'FG_NOPE'"},
    {.name = "DescribeUnknownName",
     .args = {"Tavrin", "describe", "FG_NOPE"},
     .status = 1,
     .out = "^$",
     .err = "^px5ctl: describe: error -2070 InvalidParameter .*unknown parameter 'FG_NOPE'\n$"},
    {.name = "UnknownEvent",
     .args = {"Tavrin", "event", "FG_NOPE"},
     .status = 1,
     .err = "-2070 InvalidParameter"},
    {.name = "BoardCodeByName",
     .args = {"--board", "9", "Tavrin"},
     .status = 1,
     .err = "^px5ctl: start: error -9122 NoSuchBoard \\(no such board; a code of the simulated "
            "board\\)\npx5ctl: start: there is no simulated board 9; there are boards 1 to 4 "
            "\\(PX5SIM_BOARDS sets how many\\)\n$"},
    // Numbers are checked before any call: exit 2 with the reason.
    {.name = "ListLetters",
     .args = {"Tavrin", "list", "abc"},
     .status = 2,
     .err = "list: first: 'abc' is not an integer"},
    {.name = "ParamsLetters",
     .args = {"Tavrin", "params", "abc"},
     .status = 2,
     .err = "params: port: 'abc' is not an integer"},
    {.name = "DmaLetters",
     .args = {"Tavrin", "get", "FG_WIDTH", "dma=abc"},
     .status = 2,
     .err = "dma: 'abc' is not an integer"},
    {.name = "FlagsLetters",
     .args = {"--flags", "abc", "Tavrin"},
     .status = 2,
     .err = "--flags: 'abc' is not an integer"},
    {.name = "SetLetters",
     .args = {"Tavrin", "set", "DRA_ScratchPad16", "abc"},
     .status = 2,
     .err = "'abc' is not an integer",
     .env = kRegisters},
    {.name = "SetBeyondRegister",
     .args = {"Tavrin", "set", "DRA_ScratchPad16", "0x12345"},
     .status = 2,
     .err = "'0x12345' is out of range 0\\.\\.65535",
     .absent = "usage:",
     .env = kRegisters},
    // A value is read and checked in the type its description gives: a signed
    // parameter's -1 is -1, an unsigned one takes all 32 bits.
    {.name = "SignedAnswerKeepsItsSign",
     .args = {"Morvek", "set", "FG_TRIGGEROUT_GPO_3_SOURCE", "FG_SIGNAL_CAM0_EXSYNC", ";", "get",
              "FG_DIGIO_OUTPUT"},
     .status = 0,
     .out = "value -1\n",
     .absent = "4294967295"},
    {.name = "UnsignedTakesAll32Bits",
     .args = {"Tavrin", "set", "DGWA_Device1_Process0_Camera_DvalMode", "4294967295", ";", "get",
              "DGWA_Device1_Process0_Camera_DvalMode"},
     .status = 0,
     .out = "value 4294967295\n",
     .env = kDesignParameters},
    {.name = "SetNegativeUnsigned",
     .args = {"Tavrin", "set", "DRA_LedControl", "-1"},
     .status = 2,
     .err = "'-1' is out of range 0\\.\\.255",
     .env = kRegisters},
    {.name = "SetUnknownType",
     .args = {"Tavrin", "set", "DRA_LedControl", "1", "type=u8"},
     .status = 2,
     .err = "type 'u8' is none of",
     .env = kRegisters},
    {.name = "ParamsBeyondInt",
     .args = {"Tavrin", "params", "99999999999"},
     .status = 2,
     .err = "'99999999999' is out of range 0\\.\\.2147483647"},
    {.name = "ListToTheEnd",
     .args = {"Tavrin", "list", "150", "2147483647"},
     .status = 0,
     .out = "  158 FG_TRIGGER_OUTPUT_EVENT_SELECT 300242\n$"},
    // A value type must fit the parameter's own: px5ctl refuses the others.
    {.name = "GetIntegerAsDouble",
     .args = {"Tavrin", "get", "FG_WIDTH", "type=f64"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: get: type=f64 does not fit FG_WIDTH, an unsigned 32-bit integer \\(types "
            "that fit: u32 i32 u64 i64\\)\nusage: get "},
    {.name = "SetIntegerAsDouble",
     .args = {"Tavrin", "set", "FG_WIDTH", "512", "type=f64"},
     .status = 2,
     .err = "type=f64 does not fit FG_WIDTH",
     .absent = "-6000"},
    {.name = "GetDoubleAsInteger",
     .args = {"Tavrin", "get", "FG_TRIGGERIN_DEBOUNCE", "type=u32"},
     .status = 2,
     .err = "a floating-point number \\(types that fit: f64\\)"},
    {.name = "GetInAWiderType",
     .args = {"Tavrin", "get", "FG_WIDTH", "type=u64"},
     .status = 0,
     .out = "^  value 1024\n$"},
    // Set names the expected form: the entries, the step.
    {.name = "EnumerationNameNotAnEntry",
     .args = {"Tavrin", "set", "FG_FORMAT", "FG_GRAY"},
     .status = 2,
     .err = "^px5ctl: set: 'FG_GRAY' is none of the entries "
            "FG_COL24=2\\|FG_COL30=5\\|FG_COL36=7\\|FG_COL48=6 \\(a name or its number\\)\n$"},
    {.name = "EnumerationNumberNotAnEntry",
     .args = {"Tavrin", "set", "FG_FORMAT", "3"},
     .status = 2,
     .err = "'3' is none of the entries FG_COL24=2"},
    {.name = "EnumerationByNameReadBackByName",
     .args = {"Tavrin", "set", "FG_FORMAT", "FG_COL48", ";", "get", "FG_FORMAT"},
     .status = 0,
     .out = "> get FG_FORMAT\n  value FG_COL48 \\(6\\)\n$"},
    {.name = "EnumerationReadBack",
     .args = {"Selvar", "get", "FG_FORMAT"},
     .status = 0,
     .out = "^  value FG_GRAY \\(3\\)\n$"},
    {.name = "IntegerOffTheStep",
     .args = {"Tavrin", "set", "FG_WIDTH", "513"},
     .status = 2,
     .err = "set: '513' is not on the step 4 from 8 \\(nearest 512 or 516\\)",
     .absent = "-7080|usage:"},
    {.name = "DoubleOffTheStep",
     .args = {"Tavrin", "set", "FG_TRIGGERIN_DEBOUNCE", "0.05"},
     .status = 2,
     .err =
         "set: '0\\.05' is not on the step 0\\.024 from 0\\.048 \\(nearest 0\\.048 or 0\\.072\\)"},
    {.name = "DoubleOnTheStep",
     .args = {"Tavrin", "set", "FG_TRIGGERIN_DEBOUNCE", "0.072", ";", "get",
              "FG_TRIGGERIN_DEBOUNCE"},
     .status = 0,
     .out = "\n  value 0\\.072\n$"},
    {.name = "DoubleOutOfRange",
     .args = {"Tavrin", "set", "FG_TRIGGERIN_DEBOUNCE", "2"},
     .status = 2,
     .err = "'2' is out of range 0\\.048\\.\\.1\\.512",
     .absent = "usage:"},
    // Doubles in the shortest form that reads back the same.
    {.name = "DoubleReadBackShortest",
     .args = {"Tavrin", "set", "FG_PROCESSING_OFFSET", "0.001", ";", "get", "FG_PROCESSING_OFFSET"},
     .status = 0,
     .out = "\n  value 0\\.001\n$"},
    {.name = "TinyStepAsItIs",
     .args = {"Tavrin", "params", "0", "cat=Processing"},
     .status = 0,
     .out = "FG_PROCESSING_OFFSET \\(300004\\) double -1\\.\\.1 step 2\\.220446049250313e-16 rw\n"},
    // Names of every id the applet answers: design parameters and registers.
    {.name = "DesignParameterByName",
     .args = {"Tavrin", "set", kDvalMode, "0", ";", "get", kDvalMode, ";", "describe", kDvalMode},
     .status = 0,
     .out = "> get DGWA_Device1_Process0_Camera_DvalMode\n  value 0\n> describe "
            "DGWA_Device1_Process0_Camera_DvalMode\n  \"-\"\n  "
            "DGWA_Device1_Process0_Camera_DvalMode \\(2[0-9]{6}\\) uint 0\\.\\.4294967295 step 1 "
            "rw\n$",
     .err = "^$",
     .env = kDesignParameters},
    {.name = "DesignDoubleByName",
     .args = {"Tavrin", "set", "DGWA_Device1_Process1_Bayer_White_BlueCoefficient", "0.001", ";",
              "get", "DGWA_Device1_Process1_Bayer_White_BlueCoefficient", "dma=1"},
     .status = 0,
     .out = "\n  value 0\\.001\n$",
     .env = kDesignParameters},
    {.name = "DesignParametersOnlyWhenExposed",
     .args = {"Tavrin", "get", kDvalMode},
     .status = 1,
     .err = "-2070 InvalidParameter .*unknown parameter 'DGWA_Device1_Process0_Camera_DvalMode'"},
    {.name = "DescribeRegister",
     .args = {"Tavrin", "describe", "DRA_ScratchPad16"},
     .status = 0,
     .out = "^  \"-\"\n  DRA_ScratchPad16 \\(1004100\\) uint 0\\.\\.65535 step 1 rw\n$",
     .env = kRegisters},
    {.name = "DescribeStandardParameter",
     .args = {"Tavrin", "describe", "FG_WIDTH", "dma=1"},
     .status = 0,
     .out = "^  \"[^\"\n]+\"\n  FG_WIDTH \\(100\\) uint 8\\.\\.[0-9]+ step 4 rw pixel\n$"},
    // Each command takes the key=value options its usage shows: xml and params
    // take their port from dma= as from their argument, and a command refuses
    // any other option rather than ignore it.
    {.name = "XmlPortFromDma",
     .args = {"Tavrin", "xml", "dma=1"},
     .status = 0,
     .out = "<EnumEntry Name=\"ATM_SYNCHRONIZED\">"},
    {.name = "XmlIntoFileOfPortFromDma",
     .args = {"--json", "Tavrin", "xml", "dma=1", "portB.xml"},
     .status = 0,
     .out = "^\\{\"command\":\"xml\",\"status\":0,\"port\":1,\"file\":\"portB\\.xml\",",
     .documents = 1},
    {.name = "ParamsPortFromDma",
     .args = {"Tavrin", "params", "dma=1", "cat=Trigger"},
     .status = 0,
     .out = "FG_AREATRIGGERMODE \\(300200\\) enum [^\n]*\\|ATM_SYNCHRONIZED=3 rw\n"},
    {.name = "PortAndDmaDisagree",
     .args = {"Tavrin", "xml", "0", "dma=1"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: xml: port 0 and dma=1 name different ports\nusage: xml \\[port\\] \\[file\\] "
            "\\[dma=N\\]\n$"},
    {.name = "OptionOfNoCommand",
     .args = {"Tavrin", "info", "dma=1"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: info: dma= is not an option of info \\(it takes none\\)\nusage: info\n$"},
    {.name = "OptionOfAnotherCommand",
     .args = {"Tavrin", "params", "0", "type=u32"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: params: type= is not an option of params \\(it takes dma= cat=\\)\n"},
    {.name = "OptionRefusedBeforeTheCommandActs",
     .args = {"Tavrin", "save", "s.mcf", "dma=1"},
     .status = 2,
     .out = "^$",
     .err = "save: dma= is not an option of save",
     .noFile = "s.mcf"},
    {.name = "OptionGivenTwice",
     .args = {"Tavrin", "get", "FG_WIDTH", "dma=0", "dma=1"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: get: dma= is given twice\n"},
    {.name = "EchoKeepsTheWordsInTheirOrder",
     .args = {"Tavrin", "-"},
     .status = 2,
     .out = "^> params 0 cat=Direct Register Access\n> set dma=1 FG_WIDTH 512\n> get FG_WIDTH "
            "dma=1\n  value 512\n$",
     .err = "^px5ctl: <stdin>:1: params: takes one port number\n",
     .input = "params 0 cat=Direct Register Access\nset dma=1 FG_WIDTH 512\nget FG_WIDTH dma=1\n"},
    // A port beyond the applet's ports: one answer for every command that names one.
    {.name = "OnePortXml",
     .args = {"Krestal", "xml", "1"},
     .status = 1,
     .out = "^$",
     .err = "^px5ctl: xml: Krestal has one port \\(0\\)\n$"},
    {.name = "OnePortParams",
     .args = {"Krestal", "params", "1"},
     .status = 1,
     .err = "^px5ctl: params: Krestal has one port \\(0\\)\n$"},
    {.name = "OnePortGet",
     .args = {"Krestal", "get", "FG_WIDTH", "dma=1"},
     .status = 1,
     .out = "^$",
     .err = "^px5ctl: get: Krestal has one port \\(0\\)\n$"},
    {.name = "OnePortSet",
     .args = {"Krestal", "set", "FG_WIDTH", "64", "dma=1"},
     .status = 1,
     .err = "^px5ctl: set: Krestal has one port \\(0\\)\n$"},
    {.name = "OnePortDescribeDesignParameter",
     .args = {"Krestal", "describe", "DGWA_Device1_Process0_Camera_DvalMode", "dma=1"},
     .status = 1,
     .err = "^px5ctl: describe: Krestal has one port \\(0\\)\n$",
     .env = kDesignParameters},
    {.name = "TwoPortsGet",
     .args = {"Tavrin", "get", "FG_WIDTH", "dma=2"},
     .status = 1,
     .err = "^px5ctl: get: Tavrin has two ports \\(0 and 1\\)\n$"},
    {.name = "TwoPortsParams",
     .args = {"Selvar", "params", "2"},
     .status = 1,
     .err = "^px5ctl: params: Selvar has two ports \\(0 and 1\\)\n$"},
    {.name = "JsonOnePort",
     .args = {"--json", "Krestal", "xml", "1"},
     .status = 1,
     .out = "^\\{\"command\":\"xml\",\"status\":1,\"error\":\"Krestal has one port \\(0\\)\"\\}\n$",
     .documents = 1},
    // list shows the id the port's description gives where the applet's
    // registry of names gives none (the DGWA_ entries), as params does.
    {.name = "ListDescribedIds",
     .args = {"Tavrin", "list", "158", "2"},
     .status = 0,
     .out = "^  158 FG_TRIGGER_OUTPUT_EVENT_SELECT 300242\n"
            "  159 DGWA_Device1_Process0_AppletProperties_AppletUid 2100001\n$",
     .env = kDesignParameters},
    {.name = "JsonListDescribedIds",
     .args = {"--json", "Tavrin", "list", "159", "1"},
     .status = 0,
     .out = "^\\[\\{\"index\":159,\"name\":\"DGWA_Device1_Process0_AppletProperties_AppletUid\","
            "\"id\":2100001\\}\\]\n$",
     .env = kDesignParameters,
     .documents = 1},
    // The test applet lists a design parameter that no port describes.
    {.name = "ListNameWithoutId",
     .args = {"InstanceTest", "list", "3", "1"},
     .status = 0,
     .out = "^  3 DGWA_Device1_Process0_Width \\(no id: [^)0-9]+\\)\n$"},
    {.name = "JsonListNameWithoutId",
     .args = {"--json", "InstanceTest", "list", "3", "1"},
     .status = 0,
     .out = "^\\[\\{\"index\":3,\"name\":\"DGWA_Device1_Process0_Width\",\"id\":null,"
            "\"note\":\"no id: [^\"0-9]+\"\\}\\]\n$",
     .documents = 1},
    // An array is read and written an entry at a time, the entry named by
    // index= and checked against the array's entries and their range.
    {.name = "ArrayEntryWrittenAndReadBack",
     .args = {"Tavrin", "-"},
     .status = 0,
     .out = "> get FG_LUT_VALUE_RED index=7\n  value 4095\n> get FG_LUT_VALUE_RED index=8\n"
            "  value 8\n> get FG_LUT_VALUE_RED index=7 dma=1\n  value 7\n$",
     .err = "^$",
     .input = "set FG_LUT_VALUE_RED 4095 index=7\nget FG_LUT_VALUE_RED index=7\n"
              "get FG_LUT_VALUE_RED index=8\nget FG_LUT_VALUE_RED index=7 dma=1\n"},
    {.name = "GrayArrayEntryWrittenAndReadBack",
     .args = {"Selvar", "set", "FG_LUT_VALUE", "65535", "index=4095", ";", "get", "FG_LUT_VALUE",
              "index=4095"},
     .status = 0,
     .out = "> get FG_LUT_VALUE index=4095\n  value 65535\n$"},
    {.name = "JsonArrayEntry",
     .args = {"--json", "Tavrin", "set", "FG_LUT_VALUE_GREEN", "4095", "index=7", ";", "get",
              "FG_LUT_VALUE_GREEN", "index=7"},
     .status = 0,
     .out = "^\\{\"command\":\"set\",\"status\":0,\"name\":\"FG_LUT_VALUE_GREEN\",\"id\":300010,"
            "\"dma\":0,\"index\":7,\"result\":0\\}\n"
            "\\{\"command\":\"get\",\"status\":0,\"name\":\"FG_LUT_VALUE_GREEN\",\"id\":300010,"
            "\"dma\":0,\"index\":7,\"value\":4095\\}\n$",
     .documents = 2},
    {.name = "ArrayGetNeedsIndex",
     .args = {"Tavrin", "get", "FG_LUT_VALUE_RED"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: get: FG_LUT_VALUE_RED is an array of 4096 entries: name one with index=N "
            "\\(0\\.\\.4095\\)\nusage: get ",
     .absent = "-2070"},
    {.name = "ArraySetNeedsIndex",
     .args = {"Tavrin", "set", "FG_LUT_VALUE_RED", "5"},
     .status = 2,
     .err = "^px5ctl: set: FG_LUT_VALUE_RED is an array of 4096 entries: name one with index=N",
     .absent = "-2070"},
    {.name = "ArrayEntryBeyondItsRange",
     .args = {"Tavrin", "set", "FG_LUT_VALUE_RED", "4096", "index=7"},
     .status = 2,
     .err = "^px5ctl: set: '4096' is out of range 0\\.\\.4095\n$",
     .absent = "-6000"},
    {.name = "ArrayIndexBeyondItsEntries",
     .args = {"Krestal", "get", "FG_LUT_VALUE_BLUE", "index=1024"},
     .status = 2,
     .err = "^px5ctl: get: index: '1024' is out of range 0\\.\\.1023\n$"},
    {.name = "IndexOfNoArray",
     .args = {"Tavrin", "get", "FG_WIDTH", "index=3"},
     .status = 2,
     .out = "^$",
     .err =
         "^px5ctl: get: index= names an entry of an array, and port 0 does not describe FG_WIDTH "
         "as one\nusage: get "},
    // px5ctl's own options go before the command: before the applet or after it.
    {.name = "OptionBetweenAppletAndCommand",
     .args = {"Tavrin", "--json", "get", "FG_WIDTH"},
     .status = 0,
     .out = "^\\{\"command\":\"get\",\"status\":0,[^\n]*\"value\":1024\\}\n$",
     .documents = 1},
    {.name = "OptionAfterTheCommand",
     .args = {"Tavrin", "info", "--json"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: info: '--json' is an option of px5ctl: options go before the command "
            "\\(px5ctl --json Tavrin info\\)\nusage: info\n$",
     .documents = 0},
    {.name = "OptionWithValueAfterTheCommand",
     .args = {"Tavrin", "get", "FG_WIDTH", "--board", "2"},
     .status = 2,
     .err = "^px5ctl: get: '--board' is an option of px5ctl: options go before the command "
            "\\(px5ctl --board 2 Tavrin get FG_WIDTH\\)\n"},
    {.name = "OptionAsACommand",
     .args = {"Tavrin", "info", ";", "-v"},
     .status = 2,
     .err = "^px5ctl: -v: '-v' is an option of px5ctl: options go before the command "
            "\\(px5ctl -v Tavrin\\)\n$",
     .absent = "unknown command"},
    // Help, version, the installed applets, unknown names.
    {.name = "Help",
     .args = {"--help"},
     .status = 0,
     .out = "^usage: px5ctl .*Exit status: 0 every command succeeded"},
    {.name = "ShortHelp", .args = {"-h"}, .status = 0, .out = "^usage: px5ctl"},
    {.name = "HelpWord", .args = {"help"}, .status = 0, .out = "commands:\n  info"},
    {.name = "HelpOfCommand",
     .args = {"help", "set"},
     .status = 0,
     .out = "^  set <name\\|id> <value> \\[dma=N\\] \\[type=u32\\|i32\\|u64\\|i64\\|f64\\|text\\] "
            "\\[index=N\\]\n",
     .absent = "get <"},
    {.name = "HelpInSession",
     .args = {"Tavrin", "help", "save"},
     .status = 0,
     .out = "save <file\\.mcf>.*\"\\.mcf\""},
    {.name = "HelpOfUnknown", .args = {"help", "nope"}, .status = 2, .err = "no command 'nope'"},
    {.name = "Version",
     .args = {"--version"},
     .status = 0,
     .out = "^px5ctl [0-9]+\\.[0-9]+\\.[0-9]+\n$",
     .err = "^$"},
    {.name = "Applets",
     .args = {"--applets"},
     .status = 0,
     .out = "(^|\n)Selvar\nSimDemo \\(the simulated board's demo design, not an applet\\)\n"
            "Tavrin\n",
     .err = "^$",
     .absent = "InstanceTest"},
    {.name = "AppletsWithoutInstallation",
     .args = {"--applets"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: PX5SIM_ROOT=/nonexistent: there is no folder /nonexistent; the simulated "
            "board's installation holds bin/",
     .env = {"PX5SIM_ROOT=/nonexistent"}},
    {.name = "AppletsInAFolderWithoutThem",
     .args = {"--applets"},
     .status = 2,
     .err = "^px5ctl: PX5SIM_ROOT=\\.: there is no folder \\./Hardware Applets;",
     .env = {"PX5SIM_ROOT=."}},
    {.name = "RunWithoutInstallation",
     .args = {"Tavrin", "info"},
     .status = 2,
     .out = "^$",
     .err = "PX5SIM_ROOT=/nonexistent: there is no folder /nonexistent",
     .env = {"PX5SIM_ROOT=/nonexistent"}},
    {.name = "UnknownApplet",
     .args = {"Nope"},
     .status = 2,
     .err = "^px5ctl: no applet 'Nope' in .*Hardware Applets \\(px5ctl --applets",
     .absent = "Nope\\.so"},
    {.name = "UnknownCommand",
     .args = {"Tavrin", "nope"},
     .status = 2,
     .err = "unknown command 'nope'"},
    {.name = "UnknownOption",
     .args = {"--nope", "Tavrin"},
     .status = 2,
     .err = "unknown option '--nope'"},
    {.name = "DoubleDashEndsTheOptions",
     .args = {"--", "-v"},
     .status = 2,
     .err = "^px5ctl: no applet '-v' in "},
    {.name = "OptionsBeforeDoubleDash",
     .args = {"--board", "1", "--", "Tavrin", "get", "FG_WIDTH"},
     .status = 0,
     .out = "^  value 1024\n$"},
    {.name = "NoApplet", .args = {}, .status = 2, .err = "nothing to do"},
    {.name = "WrongArgumentCount",
     .args = {"Tavrin", "get"},
     .status = 2,
     .err = "usage: get <name\\|id>"},
    // Scripts only on request: a file named like a command is a command.
    {.name = "FileNamedInfo",
     .args = {"Tavrin", "info"},
     .status = 0,
     .out = "parameters: 159",
     .absent = "FG_TIMEOUT"},
    {.name = "ConfigurationFileIsNoScript",
     .args = {"Tavrin", "Tavrin.mcf"},
     .status = 2,
     .err = "unknown command 'Tavrin.mcf'"},
    {.name = "ScriptFile",
     .args = {"Tavrin", "-f", "session.px5"},
     .status = 0,
     .out = "> set DRA_ScratchPad16 0x2345\n> get DRA_ScratchPad16\n  value 9029\n$",
     .env = kRegisters},
    {.name = "ScriptErrorNamesItsLine",
     .args = {"Tavrin", "-f", "broken.px5"},
     .status = 2,
     .out = "  value 4660\n> set DRA_ScratchPad16 abc\n> get DRA_ScratchPad16\n  value 4660\n$",
     .err = "^px5ctl: broken\\.px5:3: set: 'abc' is not an integer",
     .env = kRegisters},
    {.name = "StandardInputErrorNamesItsLine",
     .args = {"Tavrin", "-"},
     .status = 1,
     .err = "^px5ctl: <stdin>:2: load: error -2076",
     .input = "get FG_WIDTH\nload nope.mcf\n"},
    {.name = "ScriptMissing",
     .args = {"Tavrin", "-f", "nope.px5"},
     .status = 1,
     .err = "cannot read the script nope.px5"},
    {.name = "ScriptAndCommand",
     .args = {"Tavrin", "-f", "session.px5", "info"},
     .status = 2,
     .err = "cannot be given together"},
    {.name = "SessionFromStandardInput",
     .args = {"Tavrin", "-"},
     .status = 0,
     .out = "  value 9029\n> save s\\.mcf\n  saved s\\.mcf",
     .err = "^$",
     .input = kSession,
     .env = kRegisters},
    {.name = "SessionWithSemicolons",
     .args = {"Tavrin", "set", "DRA_ScratchPad16", "7", ";", "get", "DRA_ScratchPad16"},
     .status = 0,
     .out = "value 7\n$",
     .env = kRegisters},
    // The standard parameters of both ports through the set and get switchboards.
    {.name = "StandardParameterSession",
     .args = {"Tavrin", "-"},
     .status = 0,
     .out = "value 1024\n> set FG_WIDTH 512\n> get FG_WIDTH\n  value 512\n> get FG_WIDTH dma=1\n  "
            "value 1024\n$",
     .err = "^$",
     .input = "get FG_WIDTH\nset FG_WIDTH 512\nget FG_WIDTH\nget FG_WIDTH dma=1\n"},
    // The README's main-job session, on every applet.
    {.name = "MainJobSessionOnTavrin",
     .args = {"Tavrin", "-"},
     .status = 0,
     .out = kMainJobAnswers,
     .err = "^$",
     .input = kMainJob},
    {.name = "MainJobSessionOnMorvek",
     .args = {"Morvek", "-"},
     .status = 0,
     .out = kMainJobAnswers,
     .err = "^$",
     .input = kMainJob},
    {.name = "MainJobSessionOnSelvar",
     .args = {"Selvar", "-"},
     .status = 0,
     .out = kMainJobAnswers,
     .err = "^$",
     .input = kMainJob},
    {.name = "MainJobSessionOnDravos",
     .args = {"Dravos", "-"},
     .status = 0,
     .out = kMainJobAnswers,
     .err = "^$",
     .input = kMainJob},
    {.name = "MainJobSessionOnQuenlo",
     .args = {"Quenlo", "-"},
     .status = 0,
     .out = kMainJobAnswers,
     .err = "^$",
     .input = kMainJob},
    {.name = "MainJobSessionOnKrestal",
     .args = {"Krestal", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnGanvey",
     .args = {"Ganvey", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnVosket",
     .args = {"Vosket", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnJermot",
     .args = {"Jermot", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnNuvart",
     .args = {"Nuvart", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnWendor",
     .args = {"Wendor", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnOstrel",
     .args = {"Ostrel", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnPelmar",
     .args = {"Pelmar", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnRilkan",
     .args = {"Rilkan", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "MainJobSessionOnHalvin",
     .args = {"Halvin", "-"},
     .status = 0,
     .out = kOnePortMainJobAnswers,
     .err = "^$",
     .input = kOnePortMainJob},
    {.name = "ReadOnlyParameterIsRefused",
     .args = {"Tavrin", "set", "FG_PIXELDEPTH", "8"},
     .status = 1,
     .err = "set: error -12 NotAvailable"},
    {.name = "UnterminatedQuote",
     .args = {"Tavrin", "-"},
     .status = 2,
     .out = "value 4660",
     .err = "^px5ctl: <stdin>:2: unterminated \" quote",
     .input = "get DRA_ScratchPad16\nset DRA_ScratchPad16 \"1\n",
     .env = kRegisters},
    {.name = "FailureDoesNotStopTheSession",
     .args = {"Tavrin", "-"},
     .status = 1,
     .out = "value 5\n$",
     .err = "load: error -2076",
     .input = "load nope.mcf\nset DRA_ScratchPad16 5\nget DRA_ScratchPad16\n",
     .env = kRegisters},
    // Quoting: a label with blanks, from the shell and in a script line.
    {.name = "QuotedCategory",
     .args = {"Tavrin", "params", "0", "cat=Direct Register Access"},
     .status = 0,
     .out = "^  \\[Direct Register Access\\]\n    DRA_BoardId",
     .absent = "\\[ROI\\]",
     .env = kRegisters},
    {.name = "QuotedCategoryInScript",
     .args = {"Tavrin", "-"},
     .status = 0,
     .out = "DRA_ScratchPad16 \\(1004100\\) uint 0\\.\\.65535",
     .input = "params 0 'cat=Direct Register Access'\n",
     .env = kRegisters},
    {.name = "OneArgumentLine",
     .args = {"Tavrin", "params 1 cat=ROI"},
     .status = 0,
     .out = "FG_WIDTH \\(100\\) uint [0-9]+\\.\\.[0-9]+ step"},
    {.name = "UnknownCategory",
     .args = {"Tavrin", "params", "0", "cat=Nope"},
     .status = 1,
     .err = "no category 'Nope' on port 0"},
    // Quiet unless -v, and -v's diagnostics on standard error only.
    {.name = "QuietStart",
     .args = {"Tavrin", "get", "DRA_ScratchPad16"},
     .status = 0,
     .out = "^  value 4660\n$",
     .absent = kStartLines,
     .env = kRegisters},
    {.name = "VerboseStart",
     .args = {"-v", "Tavrin", "get", "DRA_ScratchPad16"},
     .status = 0,
     .out = "^> get DRA_ScratchPad16\n  value 4660\n$",
     .err = "^px5ctl: Tavrin on simulated board 1 \\(.*\\)\n> start flags=0\n  write "
            "Device1_Process2_Trigger_TriggerCam0",
     .env = kRegisters},
    {.name = "VerboseJournal",
     .args = {"-v", "Tavrin", "journal"},
     .status = 0,
     .out = "Fg_InitHandle"},
    {.name = "JournalNeedsVerbose",
     .args = {"Tavrin", "journal"},
     .status = 1,
     .err = "journal: .*only with -v"},
    {.name = "DesignWritesWithVerbose",
     .args = {"-v", "SimDemo", "set", "Device1_Process0_Camera_Width", "4096"},
     .status = 0,
     .out = "^> set Device1_Process0_Camera_Width 4096\n$",
     .err = "\n  write Device1_Process0_Camera_Width = 4096 -> 0\n$"},
    {.name = "SimDemoGet",
     .args = {"SimDemo", "get", "Device1_Process0_Camera_Width"},
     .status = 0,
     .out = "^  value 1024\n$"},
    // Texts as UTF-8 (the unit micro-seconds is 0xB5 "s" in the applet).
    {.name = "UnitsAsUtf8",
     .args = {"Tavrin", "params", "0", "cat=External"},
     .status = 0,
     .out = "\xC2\xB5s"},
    {.name = "XmlIntoFile",
     .args = {"Selvar", "xml", "0", "portA.xml"},
     .status = 0,
     .out = "^  [0-9]+ bytes written to portA\\.xml\n$"},
    // JSON for scripts: one document for every command, a failure's too.
    {.name = "JsonList",
     .args = {"--json", "Tavrin", "list", "0", "2"},
     .status = 0,
     .out = "^\\[\\{\"index\":0,\"name\":\"FG_TIMEOUT\",\"id\":600\\},\\{\"index\":1,",
     .documents = 1},
    {.name = "JsonGet",
     .args = {"--json", "Tavrin", "get", "DRA_ScratchPad16"},
     .status = 0,
     .out = "^\\{\"command\":\"get\",\"status\":0,\"name\":\"DRA_ScratchPad16\",\"id\":1004100,"
            "\"dma\":0,\"value\":4660\\}\n$",
     .env = kRegisters,
     .documents = 1},
    {.name = "JsonEnumerationEntry",
     .args = {"--json", "Selvar", "get", "FG_FORMAT"},
     .status = 0,
     .out = "^\\{\"command\":\"get\",\"status\":0,\"name\":\"FG_FORMAT\",\"id\":[0-9]+,\"dma\":0,"
            "\"value\":3,\"entry\":\"FG_GRAY\"\\}\n$",
     .documents = 1},
    {.name = "JsonInfo",
     .args = {"--json", "Tavrin", "info"},
     .status = 0,
     .out = "^\\{\"command\":\"info\",\"status\":0,\"applet\":\"Tavrin\",.*\"processes\":2,.*"
            "\"parameters\":159,",
     .documents = 1},
    // The last error is the outcome of the command before info.
    {.name = "JsonInfoLastError",
     .args = {"--json", "Tavrin", "get", "FG_NOPE", ";", "info"},
     .status = 1,
     .out = "\"command\":\"info\",\"status\":0,[^\n]*\"last_error\":-2070\\}\n$",
     .documents = 2},
    {.name = "JsonInfoWithoutInstance",
     .args = {"--json", "Tavrin", "free", ";", "info"},
     .status = 1,
     .out = "\n\\{\"command\":\"info\",\"status\":1,\"error\":\"no running instance[^\"]*\","
            "\"applet\":\"Tavrin\",[^\n]*\"processes\":2,[^\n]*\\}\n$",
     .documents = 2},
    {.name = "JsonParams",
     .args = {"--json", "Tavrin", "params", "0", "cat=External"},
     .status = 0,
     .out =
         "^\\[\\{\"name\":\"FG_TRIGGERIN_DEBOUNCE\".*\"type\":\"double\".*\"unit\":\"\xC2\xB5s\"",
     .documents = 1},
    {.name = "JsonEnumeration",
     .args = {"--json", "Tavrin", "params", "1", "cat=Queue"},
     .status = 0,
     .out =
         "\"entries\":\\[\\{\"name\":\"FG_ON\",\"value\":1\\},\\{\"name\":\"FG_OFF\",\"value\":0\\}"
         "\\]",
     .documents = 1},
    {.name = "JsonDescribe",
     .args = {"--json", "Tavrin", "describe", "FG_WIDTH", "dma=1"},
     .status = 0,
     .out = "^\\{\"command\":\"describe\",\"status\":0,\"name\":\"FG_WIDTH\",\"id\":100,\"dma\":1,"
            "\"description\":\"[^\"]+\",\"parameter\":\\{\"name\":\"FG_WIDTH\",\"id\":100,"
            "\"category\":\"ROI\",.*\"step\":4,",
     .documents = 1},
    // describe names the categories that hold a parameter as params does.
    {.name = "JsonDescribeCategoryAsParams",
     .args = {"--json", "Tavrin", "params", "1", "cat=Queue", ";", "describe",
              "FG_TRIGGERQUEUE_MODE", "dma=1"},
     .status = 0,
     .out = "^\\[\\{\"name\":\"FG_TRIGGERQUEUE_MODE\",\"id\":300214,\"category\":\"Trigger/Queue\","
            "[^\n]*\n\\{\"command\":\"describe\",\"status\":0,[^\n]*\"parameter\":\\{\"name\":"
            "\"FG_TRIGGERQUEUE_MODE\",\"id\":300214,\"category\":\"Trigger/Queue\",",
     .documents = 2},
    {.name = "JsonEvents",
     .args = {"--json", "Tavrin", "event", "FG_OVERFLOW_CAM1", ";", "event", "0x100000000"},
     .status = 0,
     .out = "^\\{\"command\":\"event\",\"status\":0,\"event\":\"FG_OVERFLOW_CAM1\","
            "\"mask\":4294967296,\"hex\":\"0x100000000\"\\}\n"
            "\\{\"command\":\"event\",\"status\":0,\"event\":\"FG_OVERFLOW_CAM1\","
            "\"mask\":4294967296,\"hex\":\"0x100000000\"\\}\n$",
     .documents = 2},
    {.name = "JsonFilesAndTexts",
     .args = {"--json", "Tavrin", "save", "s.mcf", ";", "load", "s.mcf", ";", "xml", "0", ";",
              "free"},
     .status = 0,
     .out = "^\\{\"command\":\"save\",\"status\":0,\"saved\":\"s\\.mcf\"\\}\n"
            "\\{\"command\":\"load\",\"status\":0,\"loaded\":\"s\\.mcf\",\"warnings\":\\[\\]\\}\n"
            "\\{\"command\":\"xml\",\"status\":0,\"port\":0,\"xml\":\"<\\?xml [^\n]*\\}\n"
            "\\{\"command\":\"free\",\"status\":0\\}\n$",
     .documents = 4},
    {.name = "JsonEveryCommand",
     .args = {"-v", "--json", "Tavrin", "-"},
     .status = 0,
     .out =
         "^\\{\"command\":\"info\",\"status\":0,\"applet\":\"Tavrin\".*\n\\[\"1 cfgrun_[^\n]*\\]\n"
         "\\[\\{\"command\":\"save\","
         "[^\n]*\\}\\]\n\\{\"command\":\"free\",\"status\":0\\}\n"
         "\\{\"command\":\"start\",\"status\":0\\}\n$",
     .err = "^px5ctl: Tavrin on simulated board 1 .*  write Device1_Process0_",
     .input = kEveryCommand,
     .documents = 16},
    {.name = "JsonFailuresAnswerTheirErrors",
     .args = {"--json", "Tavrin", "-"},
     .status = 2,
     .out = "^\\{\"command\":\"get\",\"status\":1,\"error\":\"error -2070 InvalidParameter "
            "[^\"]*for unknown parameter 'FG_NOPE'\",\"code\":-2070,\"where\":\"<stdin>:1\"\\}\n"
            "\\{\"command\":\"nope\",\"status\":2,\"error\":\"unknown command 'nope'\","
            "\"where\":\"<stdin>:2\"\\}\n"
            "\\{\"command\":\"set\",\"status\":2,\"error\":\"'abc' is not an integer[^\n]*\\}\n"
            "\\{\"command\":\"\",\"status\":2,\"error\":\"unterminated \\\\\" quote\","
            "\"where\":\"<stdin>:4\"\\}\n"
            "\\{\"command\":\"get\",\"status\":0,\"name\":\"FG_WIDTH\",\"id\":100,\"dma\":0,"
            "\"value\":1024\\}\n$",
     .err = "<stdin>:3: set: 'abc' is not an integer",
     .input = "get FG_NOPE\nnope\nset FG_WIDTH abc\nset X \"1\nget FG_WIDTH\n",
     .documents = 5},
    {.name = "JsonVerboseKeepsDiagnosticsOut",
     .args = {"-v", "--json", "Tavrin", "set", "FG_WIDTH", "512", ";", "get", "FG_WIDTH"},
     .status = 0,
     .out = "^\\{\"command\":\"set\",\"status\":0,[^\n]*\"result\":0\\}\n"
            "\\{\"command\":\"get\",\"status\":0,[^\n]*\"value\":512\\}\n$",
     .err = "> start flags=0\n.*  write Device1_Process0_Buffer_0_DRAM_A_0_XLength = 512 -> 0\n",
     .documents = 2},
    {.name = "JsonFailedStartAnswersNothing",
     .args = {"--json", "--board", "9", "Tavrin", "get", "FG_WIDTH"},
     .status = 1,
     .out = "^$",
     .err = "start: error -9122 NoSuchBoard",
     .documents = 0},
    {.name = "JsonHelp",
     .args = {"--json", "help", "set"},
     .status = 0,
     .out = "^\\[\\{\"command\":\"set\",\"arguments\":\"<name\\|id> <value>",
     .documents = 1},
    {.name = "JsonHelpInSession",
     .args = {"--json", "Tavrin", "help"},
     .status = 0,
     .out = "^\\[\\{\"command\":\"info\",",
     .documents = 1},
    {.name = "JsonVersion",
     .args = {"--json", "--version"},
     .status = 0,
     .out = "^\\{\"command\":\"version\",\"status\":0,\"version\":\"[0-9.]+\"\\}\n$",
     .documents = 1},
    {.name = "JsonApplets",
     .args = {"--json", "--applets"},
     .status = 0,
     .out = "\\{\"name\":\"SimDemo\",\"demo\":true\\},\\{\"name\":\"Tavrin\",\"version\":\"[0-9.]+"
            "\"\\}",
     .documents = 1},
    // Settings of the simulated board it cannot use are named, once.
    {.name = "LogLevelNotANumber",
     .args = {"Tavrin", "-"},
     .status = 0,
     .err = "^px5ctl: warning: PX5SIM_LOG_LEVEL=x is no log level \\(a whole number from 0 to "
            "4294967295\\): the loggers start at level 0\n$",
     .input = "get FG_WIDTH\nstart\nget FG_WIDTH\n",
     .env = {"PX5SIM_LOG_LEVEL=x"}},
    {.name = "LogFileInAMissingFolder",
     .args = {"Tavrin", "get", "FG_WIDTH"},
     .status = 0,
     .err = "^px5ctl: warning: PX5SIM_LOG_FILE=nodir/px5\\.log cannot be opened \\(No such file or "
            "directory\\): no log file is written\n$",
     .env = {"PX5SIM_LOG_FILE=nodir/px5.log"}},
    {.name = "TooManyBoards",
     .args = {"Tavrin", "get", "FG_WIDTH"},
     .status = 0,
     .err = "^px5ctl: warning: PX5SIM_BOARDS=100 is no number of boards from 1 to 64: the "
            "simulated board has 64\n$",
     .env = {"PX5SIM_BOARDS=100"}},
    {.name = "DoubleBeyondItsType",
     .args = {"Tavrin", "set", "FG_TRIGGERIN_DEBOUNCE", "1e999"},
     .status = 2,
     .err = "^px5ctl: set: '1e999' is out of range of a 64-bit floating-point number\n$"},
    {.name = "UnknownKeyValueOfInfo",
     .args = {"Tavrin", "info", "foo=1"},
     .status = 2,
     .err = "^px5ctl: info: foo= is not an option of info \\(it takes none\\)\nusage: info\n$"},
    {.name = "AppletsTakeNoArguments",
     .args = {"--applets", "extra"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: --applets takes no arguments: 'extra' is one too many\n"},
    {.name = "HelpWordTakesOneCommand",
     .args = {"help", "set", "extra"},
     .status = 2,
     .out = "^$",
     .err = "^px5ctl: help takes one command name at most: 'extra' is one too many\n"},
    {.name = "SeparatorsAnywhere",
     .args = {"Tavrin", ";", ";", "get", "FG_WIDTH", ";", ";", "get", "FG_HEIGHT", ";"},
     .status = 0,
     .out = "^> get FG_WIDTH\n  value 1024\n> get FG_HEIGHT\n  value [0-9]+\n$",
     .err = "^$"},
    // The tour.
    {.name = "Demo",
     .args = {"demo"},
     .status = 0,
     .out = "name: Tavrin.*19 FG_ALTERNATIVE_BOARD_DETECTION 200381.*mask 0x100000000",
     .err = "^$",
     .absent = kStartLines},

    // ---- Answers that cannot be written: standard output on a full disk, a
    // file beyond the size a process may write. The command fails and says
    // so; a file is written whole or not at all.
    {.name = "XmlToFullDisk",
     .args = {"Tavrin", "xml", "0"},
     .status = 1,
     .err = "^px5ctl: xml: cannot write standard output: No space left on device\n$",
     .stdoutTo = "/dev/full"},
    {.name = "ParamsToFullDisk",
     .args = {"Tavrin", "params"},
     .status = 1,
     .err = "^px5ctl: params: cannot write standard output: No space left on device\n$",
     .stdoutTo = "/dev/full"},
    {.name = "ListToFullDisk",
     .args = {"Tavrin", "list"},
     .status = 1,
     .err = "^px5ctl: list: cannot write standard output: No space left on device\n$",
     .stdoutTo = "/dev/full"},
    {.name = "JsonGetToFullDisk",
     .args = {"--json", "Tavrin", "get", "FG_WIDTH"},
     .status = 1,
     .err = "^px5ctl: get: cannot write standard output: No space left on device\n$",
     .documents = 0,
     .stdoutTo = "/dev/full"},
    // A script: the first command that cannot write says so, once; the
    // others still run (the save is made).
    {.name = "ScriptToFullDisk",
     .args = {"Tavrin", "-"},
     .status = 1,
     .err = "^px5ctl: <stdin>:1: get: cannot write standard output: No space left on device\n$",
     .input = "get FG_WIDTH\nsave s.mcf\nget FG_HEIGHT\n",
     .stdoutTo = "/dev/full",
     .file = "s.mcf",
     .fileHolds = "FG_WIDTH=1024;"},
    {.name = "HelpToFullDisk",
     .args = {"--help"},
     .status = 1,
     .err = "^px5ctl: cannot write standard output: No space left on device\n$",
     .stdoutTo = "/dev/full"},
    {.name = "XmlIntoFileBeyondSizeLimit",
     .args = {"Tavrin", "xml", "0", "portA.xml"},
     .status = 1,
     .err = "^px5ctl: xml: cannot write portA\\.xml: File too large\n$",
     .noFile = "portA.xml",
     .fileSizeLimit = 20480},
    {.name = "XmlBeyondSizeLimitKeepsEarlierFile",
     .args = {"Tavrin", "xml", "0", "info"},
     .status = 1,
     .err = "cannot write info: File too large",
     .fileSizeLimit = 20480,
     .file = "info",
     .fileHolds = "^list\n$"},

    // ---- Refused files: after the applet's code, on a line of its own and as
    // the JSON answer's "reason", what px5ctl finds wrong in the file.
    {.name = "LoadConfigurationOfAnotherApplet",
     .args = {"Tavrin", "load", "selvar.mcf"},
     .status = 1,
     .err =
         "^px5ctl: load: error -5000 ConfigContentInvalid [^\n]*\npx5ctl: load: \"selvar\\.mcf\" "
         "is a configuration file of Selvar \\(\"Typ\" in its header\\), not of Tavrin\n$",
     .savedBy = "Selvar",
     .saved = "selvar.mcf"},
    {.name = "JsonLoadConfigurationOfAnotherApplet",
     .args = {"--json", "Tavrin", "load", "selvar.mcf"},
     .status = 1,
     .out = "^\\{\"command\":\"load\",\"status\":1,\"error\":\"error -5000 [^\"]*\",\"code\":-5000,"
            "\"reason\":\"\\\\\"selvar\\.mcf\\\\\" is a configuration file of Selvar "
            "\\(\\\\\"Typ\\\\\" "
            "in its header\\), not of Tavrin\"\\}\n$",
     .documents = 1,
     .savedBy = "Selvar",
     .saved = "selvar.mcf"},
    {.name = "LoadLacksKeyOfPortB",
     .args = {"Tavrin", "load", "t.mcf"},
     .status = 1,
     .err =
         "-5000 ConfigContentInvalid [^\n]*\npx5ctl: load: \"t\\.mcf\" lacks the key FG_HEIGHT of "
         "port B \\(in its section \\[Port B\\]\\)\n$",
     .savedBy = "Tavrin",
     .saved = "t.mcf",
     .edit = {"[Port B]", "FG_HEIGHT", ""}},
    {.name = "LoadKeyLineWithBlanks",
     .args = {"Tavrin", "load", "t.mcf"},
     .status = 1,
     .err =
         "-5000 ConfigContentInvalid [^\n]*\npx5ctl: load: \"t\\.mcf\" lacks the key FG_WIDTH of "
         "port A [^\n]*\npx5ctl: load: line [0-9]+ of \"t\\.mcf\" does not parse: \"FG_WIDTH = 512 "
         ";\" [^\n]*\n$",
     .savedBy = "Tavrin",
     .saved = "t.mcf",
     .edit = {"[Port A]", "FG_WIDTH", "FG_WIDTH = 512 ;"}},
    {.name = "LoadPathWithoutMcf",
     .args = {"Tavrin", "load", "t.txt"},
     .status = 1,
     .err = "^px5ctl: load: error -2076 FileNotOpened [^\n]*\npx5ctl: load: the applet takes a "
            "configuration file only by a path that contains \"\\.mcf\" \\(as \"x\\.mcf\" and "
            "\"x\\.mcf\\.txt\" do\\); \"t\\.txt\" does not\n$"},
    {.name = "LoadMissingFileNamed",
     .args = {"Tavrin", "load", "nope.mcf"},
     .status = 1,
     .err = "-2076 FileNotOpened [^\n]*\npx5ctl: load: there is no file \"nope\\.mcf\"\n$"},
    // LUT files, through the custom file or the type that reads it.
    {.name = "LutFileWrongEntryCount",
     .args = {"Tavrin", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE", "count.lut"},
     .status = 1,
     .err =
         "^px5ctl: set: error -5001 FileNotWritableOrLutInvalid [^\n]*\npx5ctl: set: the \\[red\\] "
         "table of \"count\\.lut\" declares 3 entries \\(nrOfElements\\) but holds 2; the port's "
         "table has 4096\n$"},
    {.name = "LutFileLineNoEntry",
     .args = {"Tavrin", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE", "entry.lut"},
     .status = 1,
     .err = "\npx5ctl: set: line 9 of \"entry\\.lut\" does not parse as entry 1 of its \\[red\\] "
            "table: \"1;1;\""},
    {.name = "LutFileWrongChannelForColour",
     .args = {"Tavrin", "set", "FG_LUT_CUSTOM_FILE", "gray.lut", ";", "set", "FG_LUT_TYPE", "0"},
     .status = 1,
     .err =
         "^px5ctl: set: error -5001 [^\n]*\npx5ctl: set: \"gray\\.lut\" holds no \\[red\\] table: "
         "the tables of Tavrin are \\[red\\], \\[green\\], \\[blue\\], the file's \\[gray\\]\n$"},
    {.name = "LutFileWrongChannelForGray",
     .args = {"Selvar", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE", "colour.lut"},
     .status = 1,
     .err = "\npx5ctl: set: \"colour\\.lut\" holds no \\[gray\\] table: the tables of Selvar are "
            "\\[gray\\], the file's \\[red\\], \\[green\\], \\[blue\\]\n$"},
    {.name = "LutFileValueOutOfRange",
     .args = {"Tavrin", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE", "range.lut"},
     .status = 1,
     .err = "\npx5ctl: set: entry 1 of the \\[red\\] table of \"range\\.lut\" is 4096, outside the "
            "port's range 0\\.\\.4095\n$"},
    {.name = "LutFileMissing",
     .args = {"Tavrin", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE", "nope.lut"},
     .status = 1,
     .err = "^px5ctl: set: error -2076 FileNotOpened [^\n]*\npx5ctl: set: there is no LUT file "
            "\"nope\\.lut\"\n$"},
    // A refused value of a load is quoted as the file holds it, with the
    // number the applet read from it where that differs.
    {.name = "LoadWarningQuotesTheFileText",
     .args = {"Tavrin", "load", "t.mcf"},
     .status = 0,
     .err = "^px5ctl: load: warning: configuration load: port A keeps its value of FG_WIDTH: the "
            "file's value \"abc\" \\(read as 0\\) was refused \\(-6000\\)\n$",
     .savedBy = "Tavrin",
     .saved = "t.mcf",
     .edit = {"[Port A]", "FG_WIDTH", "FG_WIDTH=abc;"}},
    // A header section line with more on it is not the applet's section.
    {.name = "LoadHeaderSectionNotAlone",
     .args = {"Tavrin", "load", "header.mcf"},
     .status = 1,
     .err = "\npx5ctl: load: \"header\\.mcf\" has no header section: no line ends in "
            "\"\\[Kamerasektion\\]\"\n$"},
    // A text the applet refuses for its length: the longest it takes.
    {.name = "LutSavePathTooLong",
     .args = {"Tavrin", "set", "FG_LUT_SAVE_FILE",
              "a123456789b123456789c123456789d123456789e123456789f123456789g123456789h123456789"
              "i123456789j123456789k123456789l123456789m123456789n123456789o123456789p123456789"
              "q123456789r123456789s123456789t123456789u123456789v123456789w123456789x1234"},
     .status = 1,
     .err = "^px5ctl: set: error -6000 ValueNotAccepted [^\n]*\npx5ctl: set: the value is 235 "
            "characters long; FG_LUT_SAVE_FILE takes at most 234, so that its line "
            "\"FG_LUT_SAVE_FILE='\\.\\.\\.';\" fits the 254 characters a line of a configuration "
            "file holds\n$"},
    {.name = "LutCustomPathTooLong",
     .args = {"Tavrin", "set", "FG_LUT_CUSTOM_FILE",
              "a123456789b123456789c123456789d123456789e123456789f123456789g123456789h123456789"
              "i123456789j123456789k123456789l123456789m123456789n123456789o123456789p123456789"
              "q123456789r123456789s123456789t123456789u123456789v123456789w123456789x12"},
     .status = 1,
     .err = "\npx5ctl: set: the value is 233 characters long; FG_LUT_CUSTOM_FILE takes at most "
            "232,"},
    {.name = "JsonSaveReason",
     .args = {"--json", "Tavrin", "save", "nodir/x.mcf"},
     .status = 1,
     .out = "\"code\":-5001,\"reason\":\"there is no folder \\\\\"nodir\\\\\" to hold "
            "\\\\\"nodir/x\\.mcf\\\\\"\"\\}\n$",
     .documents = 1},
    {.name = "JsonLutFileValueOutOfRange",
     .args = {"--json", "Tavrin", "set", "FG_LUT_TYPE", "0", ";", "set", "FG_LUT_CUSTOM_FILE",
              "range.lut"},
     .status = 1,
     .out =
         "\n\\{\"command\":\"set\",\"status\":1,\"error\":\"error -5001 [^\"]*\",\"code\":-5001,"
         "\"reason\":\"entry 1 of the \\[red\\] table of \\\\\"range\\.lut\\\\\" is 4096, outside "
         "the port's range 0\\.\\.4095\"\\}\n$",
     .documents = 2},
};

// ValuesIn takes kCases in order. The lambda names each test after its case, so names must be
// unique and contain only letters, digits and underscores; gtest checks this when it registers
// them.
INSTANTIATE_TEST_SUITE_P(Px5ctl, Invocation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
