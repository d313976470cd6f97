/*
 * Runs the px5ctl commands against one applet held in a Session. A static table maps each command
 * word to its handler, its argument synopsis, its help text and the key= options it accepts.
 * runLine splits one text line into words and hands them to runWords. runWords echoes the words,
 * rejects misplaced or unknown options, calls the handler, then reports the -v effects, the
 * simulator's anomalies and any failed write to standard output. Handlers check their argument
 * count and whether an instance is running, then answer as text lines through out(s) or as one
 * JSON document through answer. Statuses are combined with std::max, so the highest status of a
 * run is kept.
 */
#include "px5ctl.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "ConfigFileReasons.h"
#include "Descriptions.h"
#include "Ports.h"
#include "ProgramOptions.h"
#include "Report.h"
#include "StandardOutput.h"
#include "TextFile.h"
#include "ValueChecks.h"
#include "px5sim/errors.h"
#include "px5sim/sim.h"

namespace px5ctl {

using px5sim::Sim;
namespace fs = std::filesystem;

// words[0] is the command's own name, so the bounds are shifted by one. For example, list accepts
// 0 to 2 arguments, which is 1 to 3 words.
bool argumentCount(const Line& line, size_t least, size_t most) {
    return line.words.size() >= least + 1 && line.words.size() <= most + 1;
}

// Returns nothing while an instance exists and is started. Otherwise it returns the message that
// callers pass to fail.
std::optional<std::string> needInstanceError(Session& s) {
    if (s.instance && s.instance->started()) return std::nullopt;
    return std::string("no running instance (start it again with 'start')");
}

// The range check is delegated to checkInteger. When the word fails, the error is reported through
// valueError as "what: reason", and the empty optional is still returned so the caller can stop.
std::optional<__int128> numberIn(Session& s, const Line& line, const std::string& what,
                                 const std::string& word, __int128 min, __int128 max) {
    Checked checked = checkInteger(word, min, max);
    if (!checked.value) valueError(s, line, what + ": " + checked.error);
    return checked.value;
}

namespace {

// Each item must already be JSON text, because it is joined verbatim with commas. No items give
// "[]".
std::string jsonArray(const std::vector<std::string>& items) {
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i)
        json += (i ? "," : "") + items[i];
    return json + "]";
}

// Walks a port's tree: categories whose label is `filter` (all when empty)
// and what they hold, by text line or as JSON objects.
struct ParamsWalk {
    // The walk writes text through this session and reads its json flag to choose between printing
    // and collecting.
    Session& s;
    std::string filter;
    // In JSON mode this collects the descriptors' objects, which cmdParams wraps into one array
    // afterwards.
    std::vector<std::string> json;
    // Set once any category passes the filter, so that cmdParams can fail on a cat= that names
    // nothing.
    bool matched = false;

    // shown is inherited: once a category matches the filter, every category and descriptor below
    // it is shown. Subcategories are visited even when not shown, so a matching label deeper down
    // is still found.
    void category(const ParameterInfoNode& c, const std::string& indent, const std::string& path,
                  bool shown) {
        const std::string label = c.label ? c.label : "";
        shown = shown || filter.empty() || filter == label;
        matched = matched || shown;
        if (shown && !s.json) out(s) << indent << "[" << toUtf8(label) << "]\n";
        // The path joins the labels with "/". A descriptor in category "Size" under top-level
        // "ROI" gets the path "ROI/Size", because top-level calls pass an empty path.
        const std::string inner = path.empty() ? label : path + "/" + label;
        for (int32_t i = 0; i < c.u.category.childCount; ++i) {
            const ParameterInfoNode* child = c.u.category.children[i];
            if (child->kind == PX5_KIND_CATEGORY)
                category(*child, indent + "  ", inner, shown);
            else if (shown)
                descriptor(*child, indent + "  ", inner);
        }
    }
    // In JSON mode the path goes into the descriptor's object. Text lines show the nesting only by
    // their indent.
    void descriptor(const ParameterInfoNode& n, const std::string& indent,
                    const std::string& path) {
        if (s.json)
            json.push_back(descriptorJson(n, path));
        else
            out(s) << indent << descriptorLine(n) << "\n";
    }
};

Status cmdInfo(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return wrongArguments(s, line, "takes no arguments");
    struct Field {
        std::string key;
        std::string value;
        bool text;
    };
    std::vector<Field> fields;
    // The library's name and file are known without an instance, so these two fields are always
    // present.
    fields.push_back({"applet", s.library->name(), true});
    fields.push_back({"file", s.library->path(), true});
    // What the applet says about itself without an instance.
    enum Answer { Text, Value, Result };
    // Each entry pairs an info query of the applet's library with the label it is shown under, and
    // says how the answer is read. Text and Value need a return code of 0. Result takes any
    // non-negative return code as the answer itself.
    static const struct {
        int32_t type;
        const char* label;
        Answer answer;
    } kInfo[] = {{0x1050, "name", Text},
                 {0x1060, "version", Text},
                 {0x1070, "build", Text},
                 {0x1010, "category", Text},
                 {0x1020, "tags", Text},
                 {0x1000, "description", Text},
                 {kInfoProcesses, "processes", Result},
                 {0x412, "HAP image bytes", Value}};
    for (const auto& q : kInfo) {
        int32_t value = 0;
        const char* text = nullptr;
        int32_t rc = s.library->info(q.type, 0, 0, &value, &text);
        // The test depends on the kind of answer: a Result entry is skipped only on a negative
        // code, and the other kinds on any nonzero code.
        if (q.answer == Result ? rc < 0 : rc != 0) continue;
        if (q.answer == Text) fields.push_back({q.label, text ? text : "", true});
        if (q.answer == Value) fields.push_back({q.label, std::to_string(value), false});
        if (q.answer == Result) fields.push_back({q.label, std::to_string(rc), false});
    }
    // Only with a running instance are the instance fields added.
    const auto missing = needInstanceError(s);
    if (!missing) {
        // The last error first: asking the applet id stores that call's own outcome.
        const int32_t lastError = s.instance->lastError();
        fields.push_back({"board", std::to_string(s.board), false});
        fields.push_back({"parameters", std::to_string(s.instance->parameterCount()), false});
        fields.push_back({"applet id", std::to_string(s.instance->appletId()), false});
        fields.push_back({"last error", std::to_string(lastError), false});
    }
    // Without an instance info answers what the applet says of itself, and fails.
    const Status status = missing ? fail(s, line, *missing) : kOk;
    // JSON keys take underscores for blanks, as in "HAP image bytes" becoming "HAP_image_bytes".
    // Text values are quoted, and numbers are written raw.
    if (s.json) {
        JsonObject json;
        for (const Field& f : fields) {
            std::string key = f.key;
            std::replace(key.begin(), key.end(), ' ', '_');
            json.raw(key, f.text ? jsonString(f.value) : f.value);
        }
        answer(s, json.str(), status);
    } else {
        for (const Field& f : fields)
            out(s) << "  " << f.key << ": " << toUtf8(f.value) << "\n";
    }
    return status;
}

// Lists parameters by index from first, up to count of them, clipped to the instance's parameter
// count.
Status cmdList(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 2)) return wrongArguments(s, line, "takes at most two numbers");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    // int64_t holds first plus count without overflow, since both are non-negative int32 values.
    // For example, "list 17 4" with 20 parameters gives indices 17 to 19, and a first beyond the
    // count lists nothing and still succeeds.
    const int64_t count = s.instance->parameterCount();
    int64_t first = 0;
    int64_t end = count;
    if (line.words.size() > 1) {
        auto n = number<int32_t>(s, line, "first", line.words[1], 0);
        if (!n) return kUsage;
        first = *n;
    }
    if (line.words.size() > 2) {
        auto n = number<int32_t>(s, line, "count", line.words[2], 0);
        if (!n) return kUsage;
        end = first + *n;
    }
    // A name the applet's registry gives no id (the DGWA_ entries) is
    // listed with the id its port's description gives, as params shows it.
    constexpr const char* kNoId = "no id: the applet gives none and no port describes the name";
    std::vector<std::string> json;
    for (int64_t i = first; i < std::min(end, count); ++i) {
        const auto index = static_cast<int32_t>(i);
        const std::string name = s.instance->parameterName(index);
        int32_t id = s.instance->parameterId(index);
        // A negative id from the instance means the applet gives none. The port descriptions are
        // then searched for the name.
        bool known = id >= 0;
        if (!known) {
            if (const ParameterInfoNode* node = describedOnAnyPort(s, name, 0)) {
                id = node->sdkId;
                known = true;
            }
        }
        if (s.json) {
            JsonObject item;
            item.number("index", i).text("name", name);
            if (known)
                item.number("id", id);
            else
                item.raw("id", "null").text("note", kNoId);
            json.push_back(item.str());
        } else {
            out(s) << "  " << i << " " << toUtf8(name) << " "
                   << (known ? std::to_string(id) : std::string("(") + kNoId + ")") << "\n";
        }
    }
    // In text mode each line has already been printed. JSON mode answers one array, which may be
    // empty.
    if (s.json) answer(s, jsonArray(json));
    return kOk;
}

// The port a command names with its argument `word` (null when it gives
// none) or with dma= (0 when it names none); nothing, with the error reported
// in `status`, when it is none of the applet's.
std::optional<int32_t> portArgument(Session& s, const Line& line, const std::string* word,
                                    Status& status) {
    const std::optional<uint32_t> port = namedPort(s, line, word, status);
    if (!port) return std::nullopt;
    return static_cast<int32_t>(*port);
}

// The port is resolved before the instance is checked, so a bad port argument is reported even
// when no instance is running.
Status cmdParams(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 1)) return wrongArguments(s, line, "takes one port number");
    Status status = kOk;
    const std::optional<int32_t> port =
        portArgument(s, line, line.words.size() > 1 ? &line.words[1] : nullptr, status);
    if (!port) return status;
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const ParameterInfoNode* top = s.instance->parameterInfo(*port);
    if (!top) return fail(s, line, "no description of port " + std::to_string(*port));
    // The cat= option becomes the filter. Without it the filter is empty and every category is
    // shown.
    ParamsWalk walk{s, line.option("cat").value_or(""), {}, false};
    // The top-level nodes form a list linked by next. A descriptor outside any category belongs to
    // no label, so it is shown only when no cat= is given.
    for (; top; top = top->next) {
        if (top->kind == PX5_KIND_CATEGORY)
            walk.category(*top, "  ", "", false);
        else if (walk.filter.empty())
            walk.descriptor(*top, "  ", "");
    }
    // A filter that matched no category fails, rather than printing an empty answer.
    if (!walk.filter.empty() && !walk.matched)
        return fail(s, line, "no category '" + walk.filter + "' on port " + std::to_string(*port));
    if (s.json) answer(s, jsonArray(walk.json));
    return kOk;
}

// Writes `text` to a new file beside `path` and moves it over `path` once
// whole: a write that fails (a full disk, a size limit) leaves no partial
// file and an earlier file as it was. A device or a pipe (/dev/stdout) has
// no earlier content to keep and is written as it is. The reason, when it
// fails.
std::optional<std::string> writeWholeFile(const std::string& path, const std::string& text) {
    // The error code is not checked. A failed status yields a file_status that is neither a
    // directory nor existing, so the replacement-file path is taken.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) return std::string("a folder");
    // errno is cleared so that the message below reports only a failure of these writes, not an
    // earlier leftover value.
    errno = 0;
    // An existing path that is neither a directory nor a regular file is written in place through
    // a plain stream.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        std::ofstream stream(path, std::ios::binary);
        stream << text;
        stream.close();
        if (stream) return std::nullopt;
    } else {
        // A regular or new path is written through ReplacementFile. Only a successful commit
        // counts as written.
        px5::text::ReplacementFile file;
        if (file.open(path.c_str())) {
            file.write(text);
            if (file.commit()) return std::nullopt;
        }
    }
    return std::string(errno != 0 ? std::strerror(errno) : "the file cannot be written");
}

// Exports a port's description as XML, either to standard output or into a file.
Status cmdXml(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 2)) return wrongArguments(s, line, "takes a port and a file");
    // With dma= naming the port, a lone argument that is no number is the file.
    const std::vector<std::string>& words = line.words;
    // With dma= present and a single argument that does not parse as an integer, that argument is
    // the file. "xml out.xml dma=1" writes port 1's XML to out.xml, while "xml 1 out.xml" takes
    // the port from the first word.
    const bool fileOnly = words.size() == 2 && line.option("dma") && !parseInteger(words[1]);
    const std::string* portWord = words.size() > 1 && !fileOnly ? &words[1] : nullptr;
    const std::string* path = fileOnly ? &words[1] : words.size() > 2 ? &words[2] : nullptr;
    Status status = kOk;
    const std::optional<int32_t> port = portArgument(s, line, portWord, status);
    if (!port) return status;
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    int32_t rc = 0;
    // rc receives the export's outcome. The XML text is used only when rc is 0.
    std::string xml = s.instance->xml(*port, &rc);
    // A failed export leaves no file behind, not even an empty one.
    if (rc != 0) return failCode(s, line, rc);
    JsonObject json;
    json.number("port", *port);
    if (path) {
        if (auto error = writeWholeFile(*path, xml))
            return fail(s, line, "cannot write " + *path + ": " + *error);
        if (s.json)
            answer(s, json.text("file", *path).number("bytes", xml.size()).str());
        else
            out(s) << "  " << xml.size() << " bytes written to " << toUtf8(*path) << "\n";
        return kOk;
    }
    // Only the copy shown on standard output or in JSON is converted to UTF-8. The file keeps the
    // bytes as exported.
    xml = toUtf8(xml);
    if (s.json)
        answer(s, json.text("xml", xml).str());
    else
        out(s) << xml << (xml.empty() || xml.back() == '\n' ? "" : "\n");
    return kOk;
}

Status cmdSave(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return wrongArguments(s, line, "takes one file name");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::string& path = line.words[1];
    int32_t rc = s.instance->save(path);
    // A nonzero code is reported, and saveReasons then supplies explanations tied to the path.
    if (rc != 0) return explain(s, line, failCode(s, line, rc), saveReasons(path));
    if (s.json)
        answer(s, JsonObject().text("saved", path).str());
    else
        out(s) << "  saved " << toUtf8(path) << "\n";
    return kOk;
}

// Returns the sequence number of the newest log line, or 0 when the log is empty. Lines are later
// selected by sequence number, not by position.
uint64_t newestLogLine() {
    const auto lines = Sim::get().log().lines();
    return lines.empty() ? 0 : lines.back().seq;
}

// The log lines of level 4 (warnings) and above written after line `since`,
// without their "thread-id=...|" head.
std::vector<std::string> warningsSince(uint64_t since) {
    std::vector<std::string> warnings;
    for (const auto& line : Sim::get().log().lines()) {
        // Lines up to since and below level 4 are skipped.
        if (line.seq <= since || line.level < 4) continue;
        const size_t bar = line.text.find('|');
        // Everything up to the first '|' is dropped, so "thread-id=...|value out of range" yields
        // "value out of range". A line without '|' is kept whole.
        warnings.push_back(bar == std::string::npos ? line.text : line.text.substr(bar + 1));
    }
    return warnings;
}

Status cmdLoad(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return wrongArguments(s, line, "takes one file name");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::string& path = line.words[1];
    // The file's configuration is read before the load, and is passed to loadReasons only if the
    // load fails.
    const std::optional<AppletConfiguration> applet = configurationBeforeLoad(s, path);
    // The mark is taken immediately before the load, so only log lines the load itself writes are
    // reported as warnings.
    const uint64_t before = newestLogLine();
    int32_t rc = s.instance->load(path);
    // What the load did not apply as written, the applet says in its log.
    const std::vector<std::string> warnings = withFileTexts(warningsSince(before), path);
    // Warnings are printed even when the load then fails, ahead of the failure and its reasons.
    for (const std::string& warning : warnings)
        *s.err << prefix(s) << "load: warning: " << toUtf8(warning) << "\n";
    if (rc != 0) return explain(s, line, failCode(s, line, rc), loadReasons(path, rc, applet));
    if (s.json) {
        std::vector<std::string> texts;
        for (const std::string& warning : warnings)
            texts.push_back(jsonString(warning));
        answer(s,
               JsonObject().text("loaded", line.words[1]).raw("warnings", jsonArray(texts)).str());
    } else {
        out(s) << "  loaded " << toUtf8(line.words[1]) << "\n";
    }
    return kOk;
}

// Formats a value in lowercase hexadecimal with a 0x prefix; 256 gives "0x100".
std::string hexText(uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

// Translates in either direction between an event's name and its mask.
Status cmdEvent(Session& s, const Line& line) {
    if (!argumentCount(line, 1, 1)) return wrongArguments(s, line, "takes one event name or mask");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    const std::string& word = line.words[1];
    uint64_t mask = 0;
    std::string name;
    // A word that starts with a digit is taken as a mask, such as "0x100000000" in the demo
    // script. Any other word is an event name.
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
        auto number = px5ctl::number<uint64_t>(s, line, "mask", word);
        if (!number) return kUsage;
        mask = *number;
        name = s.instance->eventName(mask);
        // An empty name means the mask is unknown, and the instance's last error is reported
        // together with the mask as given.
        if (name.empty()) return failCode(s, line, s.instance->lastError(), " for mask " + word);
        if (!s.json) out(s) << "  name " << toUtf8(name) << "\n";
    } else {
        name = word;
        mask = s.instance->eventMask(word);
        // A mask of 0 means the name is unknown to the instance.
        if (mask == 0)
            return failCode(s, line, s.instance->lastError(), " for event '" + word + "'");
        if (!s.json) out(s) << "  mask " << hexText(mask) << "\n";
    }
    if (s.json)
        answer(
            s,
            JsonObject().text("event", name).number("mask", mask).text("hex", hexText(mask)).str());
    return kOk;
}

Status cmdFree(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return wrongArguments(s, line, "takes no arguments");
    if (auto missing = needInstanceError(s)) return fail(s, line, *missing);
    // After this the instance is no longer started, so later commands fail through
    // needInstanceError.
    int32_t rc = s.instance->free();
    return rc == 0 ? kOk : failCode(s, line, rc);
}

Status cmdStart(Session& s, const Line& line) {
    // Only the flags= option is accepted. A positional argument is a usage error.
    if (!argumentCount(line, 0, 0)) return wrongArguments(s, line, "takes only flags=N");
    uint32_t flags = 0;
    if (auto text = line.option("flags")) {
        auto n = number<uint32_t>(s, line, "flags", *text);
        if (!n) return kUsage;
        flags = *n;
    }
    // A running instance is freed before it is replaced, so that the old one does not stay live.
    if (s.instance && s.instance->started()) s.instance->free();
    s.instance = std::make_unique<px5sim::host::AppletInstance>(s.library, s.board, flags);
    if (s.instance->started()) return kOk;
    const int32_t code = s.instance->startError();
    const Status status = failCode(s, line, code);
    // Only NoSuchBoard gets an explanation added. It says which board numbers exist: with 4 boards
    // it reads "are boards 1 to 4", and with 1 board "is board 1 only".
    if (code != px5sim::err::NoSuchBoard) return status;
    const uint32_t boards = Sim::get().boardCount();
    return explain(s, line, status,
                   {"there is no simulated board " + std::to_string(s.board) + "; there " +
                    (boards == 1 ? std::string("is board 1 only")
                                 : "are boards 1 to " + std::to_string(boards)) +
                    " (PX5SIM_BOARDS sets how many)"});
}

Status cmdJournal(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 0)) return wrongArguments(s, line, "takes no arguments");
    // The board journals only when px5ctl runs with -v, so without it the journal would be empty
    // and the command fails instead.
    if (!s.verbose) return fail(s, line, "the board records its journal only with -v");
    std::vector<std::string> json;
    for (const auto& e : Sim::get().journal()) {
        if (s.json)
            json.push_back(jsonString(e.text()));
        else
            out(s) << "  " << toUtf8(e.text()) << "\n";
    }
    if (s.json) answer(s, jsonArray(json));
    return kOk;
}

Status cmdHelp(Session& s, const Line& line) {
    if (!argumentCount(line, 0, 1)) return wrongArguments(s, line, "takes one command name");
    const Command* only = nullptr;
    if (line.words.size() > 1) {
        only = findCommand(line.words[1]);
        if (!only) return usage(s, line, "no command '" + line.words[1] + "'");
    }
    printHelp(out(s), only, s.json);
    // In JSON mode printHelp has already written the whole document, so runWords must not add the
    // "{}" answer as well.
    s.answered = s.json;
    return kOk;
}

// What -v shows on standard error after each command: the design writes and
// the log lines. The newest sequence numbers of the journal and the log
// record (0 when empty). The records are bounded and drop their oldest
// entries, so a command's effects are found by sequence number, not by position.
struct RecordMarks {
    uint64_t journal = 0;
    uint64_t log = 0;
};

// Marks are taken only under -v. Otherwise both stay 0, and showEffects is not called.
RecordMarks recordMarks() {
    RecordMarks marks;
    const auto journal = Sim::get().journal();
    if (!journal.empty()) marks.journal = journal.back().seq;
    marks.log = newestLogLine();
    return marks;
}

// A journal value as px5ctl prints numbers (the journal writes doubles with 17 digits).
std::string valueText(const px5sim::JournalEntry& e) {
    // Only doubles are reformatted. Other types, and a double text that does not parse, are
    // returned as the journal wrote them.
    if (e.type != PX5_TYPE_DOUBLE) return e.value;
    const std::optional<double> value = parseReal(e.value);
    return value ? numberText(*value) : e.value;
}

// Prints under -v everything recorded after the marks. Journal entries are filtered by call and
// id, while every new log line is shown whatever its level.
void showEffects(Session& s, const RecordMarks& before) {
    for (const auto& e : Sim::get().journal()) {
        if (e.seq <= before.journal) continue;
        if (e.call == "Fg_setParameterWithType" && e.id > 100000)
            *s.err << "  write " << e.name << " = " << valueText(e) << " -> " << e.result << "\n";
    }
    for (const auto& line : Sim::get().log().lines()) {
        if (line.seq <= before.log) continue;
        *s.err << "  log " << line.level << " " << line.name << ": " << toUtf8(line.text) << "\n";
    }
}

// "dma= is not an option of info (it takes none)".
std::string notAnOption(const Command& command, const std::string& key) {
    std::string taken;
    for (const std::string_view k : command.options)
        taken += (taken.empty() ? "" : " ") + std::string(k) + "=";
    return key + "= is not an option of " + command.name +
           (taken.empty() ? " (it takes none)" : " (it takes " + taken + ")");
}

// Why the command does not take one of the line's options, if it does not:
// an option it does not know, or one given twice.
std::optional<std::string> refusedOption(const Command& command, const Line& line) {
    // Options are checked in the order given, and the first problem found is returned. For one
    // key, being unknown is reported before being given twice.
    const auto& options = line.options;
    for (auto option = options.begin(); option != options.end(); ++option) {
        const std::string& key = option->first;
        if (std::find(command.options.begin(), command.options.end(), key) == command.options.end())
            return notAnOption(command, key);
        // Only the options before the current one are searched, so the second occurrence of a key
        // is the one reported.
        if (std::find_if(options.begin(), option, [&](const auto& o) { return o.first == key; }) !=
            option)
            return key + "= is given twice";
    }
    return std::nullopt;
}

// What follows a command's name in its usage: its words and options.
std::string argumentsOf(const Command& command) {
    // Each option is shown in brackets with a placeholder. params gives "[port] [dma=N]
    // [cat=Label]", and start gives "[flags=N]".
    std::string text = command.arguments;
    for (const std::string_view key : command.options) {
        std::string value = "N";
        if (key == "cat") value = "Label";
        if (key == "type") {
            // type= lists the value type names joined by '|' in place of blanks.
            value = kValueTypeNames;
            std::replace(value.begin(), value.end(), ' ', '|');
        }
        text += (text.empty() ? "[" : " [") + std::string(key) + "=" + value + "]";
    }
    return text;
}

}  // namespace

// Reports an argument-count error. Where a word has the form key=value with an identifier key,
// that word is reported as an option the command does not take instead.
Status wrongArguments(Session& s, const Line& line, const std::string& what) {
    const Command* command = findCommand(line.words[0]);
    // The scan runs from the last word back and stops before words[0], the command name. The last
    // such word found is the one named. When the command is unknown, the scan is skipped.
    for (auto word = line.words.rbegin(); command && word + 1 != line.words.rend(); ++word) {
        const size_t equals = word->find('=');
        const std::string key = word->substr(0, equals);
        const bool named = equals != std::string::npos && !key.empty() &&
                           !std::isdigit(static_cast<unsigned char>(key[0])) &&
                           std::all_of(key.begin(), key.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                           });
        if (named) return usage(s, line, notAnOption(*command, key));
    }
    return usage(s, line, what);
}

// Built once on first use. findCommand and printHelp hand out and compare pointers into this
// table, which stay valid for the whole run.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "",
         "the applet's file and identity; with an instance its parameter count, "
         "applet id and last error",
         cmdInfo},
        {"list", "[first] [count]", "the parameters by index: index, name, id", cmdList},
        {"params",
         "[port]",
         "the port's parameter descriptions by category (the port as a number or as dma=N): "
         "name, id, range or entries, access, unit; cat= keeps one category (quote a label "
         "with blanks: \"cat=Direct Register Access\")",
         cmdParams,
         {"dma", "cat"}},
        {"describe",
         "<name|id>",
         "a parameter's description text and, where the port describes it, its range, access "
         "and unit",
         cmdDescribe,
         {"dma"}},
        {"get",
         "<name|id>",
         "reads a parameter (an enumeration's value with its entry's name); the type comes from "
         "the applet's description unless type= names one that fits the parameter; an array "
         "is read an entry at a time, the entry named by index=",
         cmdGet,
         {"dma", "type", "index"}},
        {"set",
         "<name|id> <value>",
         "writes a parameter; the value (decimal, 0x hexadecimal, '-' where the type allows, or an "
         "enumeration entry's name or listed number, a negative one too) is checked against the "
         "type, the described range and step and the entries first; an array is written an "
         "entry at a time, the entry named by index=",
         cmdSet,
         {"dma", "type", "index"}},
        {"xml",
         "[port] [file]",
         "the port's parameter description as GenICam XML (the port as a number or as dma=N), "
         "on standard output or into a file",
         cmdXml,
         {"dma"}},
        {"save", "<file.mcf>",
         "saves the configuration; the applet writes only to a path that contains \".mcf\"",
         cmdSave},
        {"load", "<file.mcf>",
         "loads a configuration file (a path that contains \".mcf\"); what the applet did not "
         "apply as written is shown as warnings on standard error, and a refused file with what "
         "px5ctl finds wrong in it",
         cmdLoad},
        {"event", "<name|mask>", "an event's mask, or the name of a mask", cmdEvent},
        {"start", "", "starts the instance again (frees a running one)", cmdStart, {"flags"}},
        {"free", "", "frees the instance", cmdFree},
        {"journal", "", "every call into the simulated board so far (needs -v)", cmdJournal},
        {"help", "[command]", "the commands, or one command", cmdHelp},
    };
    return table;
}

const Command* findCommand(const std::string& name) {
    for (const Command& c : commands()) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

std::string synopsis(const Command& command) {
    const std::string arguments = argumentsOf(command);
    return command.name + (arguments.empty() ? "" : " " + arguments);
}

void printHelp(std::ostream& out, const Command* only, bool json) {
    std::vector<std::string> items;
    for (const Command& c : commands()) {
        // With only set, the table entry is matched by address, so only a pointer obtained from
        // findCommand selects it.
        if (only && only != &c) continue;
        if (json)
            items.push_back(JsonObject()
                                .text("command", c.name)
                                .text("arguments", argumentsOf(c))
                                .text("help", c.help)
                                .str());
        else
            out << "  " << synopsis(c) << "\n      " << c.help << "\n";
    }
    if (json) out << jsonArray(items) << "\n";
}

// Runs one command given as words, and returns its status combined with those of anomalies and of
// output failures.
Status runWords(Session& s, std::vector<std::string> words) {
    if (words.empty()) return kOk;
    s.beginCommand(words[0]);
    if (s.echo) {
        out(s) << ">";
        for (const std::string& w : words)
            out(s) << " " << toUtf8(w);
        out(s) << "\n";
    }
    // The check for misplaced options runs before toLine takes the words over.
    const std::optional<std::string> misplaced = misplacedOption(words, s.library->name());
    const Line line = toLine(std::move(words));
    const RecordMarks before = s.verbose ? recordMarks() : RecordMarks{};
    const Command* command = findCommand(line.words[0]);
    // The status stays kUsage for a misplaced option or an unknown command, since neither runs a
    // handler.
    Status status = kUsage;
    if (misplaced) {
        usage(s, line, *misplaced);
    } else if (command) {
        const std::optional<std::string> refused = refusedOption(*command, line);
        status = refused ? usage(s, line, *refused) : command->run(s, line);
    } else {
        s.error = "unknown command '" + line.words[0] + "'";
        *s.err << prefix(s) << toUtf8(s.error) << " (px5ctl --help lists them)\n";
    }
    if (s.verbose) showEffects(s, before);
    // Anomalies the simulator recorded during the command raise its status to at least kFailed.
    // The first one becomes the session's error when the command set none.
    for (const std::string& a : Sim::get().anomalies()) {
        *s.err << prefix(s) << "anomaly: " << a << "\n";
        if (s.error.empty()) s.error = "anomaly: " + a;
        status = std::max(status, kFailed);
    }
    // Clearing the anomalies keeps them from being charged again to the next command.
    Sim::get().clearAnomalies();
    // In JSON mode every command gives exactly one document. When a handler answered nothing, an
    // empty object carries the status.
    if (s.json && !s.answered) answer(s, "{}", status);
    // The answer is written out now: a write that failed fails the command.
    if (auto error = newWriteFailure(out(s)))
        status = std::max(status, fail(s, line, "cannot write standard output: " + *error));
    return status;
}

Status runLine(Session& s, const std::string& text, const std::string& where) {
    // where is set before splitting, so even a split error is reported with its script name and
    // line number.
    s.where = where;
    Words words = splitWords(text);
    // A line that cannot be split is not run. It counts as a usage error under an empty command
    // name, and in JSON mode it still gets its "{}" answer.
    if (!words.error.empty()) {
        s.beginCommand("");
        s.error = words.error;
        *s.err << prefix(s) << words.error << " in: " << toUtf8(text) << "\n";
        if (s.json) answer(s, "{}", kUsage);
        return kUsage;
    }
    return runWords(s, std::move(words.words));
}

}  // namespace px5ctl
