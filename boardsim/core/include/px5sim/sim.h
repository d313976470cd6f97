// Control of the simulated board: one process-wide state behind grablib5.so,
// cfgrun.so, orva_hw.so and logvantir.so. Tests and tools read what the
// applets did (journal, design values, registers, log lines) and steer what
// they will meet (HAP patches, injected failures, presets, hidden entries).
//
// Every member function is thread-safe. No lock of the simulated board is held
// while a callback into an applet runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "px5sim/errors.h"
#include "px5sim/hap.h"

namespace px5sim {

// One call into the simulated board's libraries.
struct JournalEntry {
    uint64_t seq = 0;
    std::string api;      // "grablib5", "cfgrun" or "orva_hw"
    std::string call;     // the function's export name
    uint64_t handle = 0;  // inner handle, HAP handle or 0
    uint32_t board = 0;
    int32_t id = 0;    // parameter id, register id, event index or register number
    std::string name;  // design-parameter, SDK-parameter, register or HAP name
    uint32_t dma = 0;
    int32_t type = 0;   // value type code of typed access
    std::string value;  // integers decimal, doubles %.17g, texts quoted, arrays "[start+count]"
    std::vector<uint64_t> data;  // array elements, or a register write's raw {low, high}
    int64_t result = 0;

    std::string text() const;  // one line for people
};

struct JournalFilter {
    std::string api = {};   // empty: any
    std::string call = {};  // empty: any
    std::optional<uint32_t> board = {};
    std::optional<int32_t> id = {};
};

// An injected failure of a grablib5 or orva_hw entry: matching calls are
// journaled and answered with `result`; nothing is applied.
struct FaultRule {
    static constexpr uint32_t kAlways = UINT32_MAX;
    std::string function = {};       // export name, e.g. "Fg_setParameterWithType"
    std::optional<int32_t> id = {};  // parameter or register id
    std::string name = {};           // or the design parameter's name
    std::optional<uint32_t> dma = {};
    uint32_t skip = 0;   // matching calls let through before the rule bites
    uint32_t times = 1;  // matching calls answered by the rule; kAlways: all
    int32_t result = -1;
    std::optional<int32_t> lastError = {};  // what Fg_getLastErrorNumber reports; default `result`
};

struct LiveCounts {
    size_t hapHandles = 0;    // open cfgrun handles
    size_t innerHandles = 0;  // live grablib5 inner handles
    size_t strings = 0;       // type-22 texts not given back
    bool zero() const { return hapHandles == 0 && innerHandles == 0 && strings == 0; }
    bool operator==(const LiveCounts&) const = default;
};

// What the journal and the log record hold and what they dropped since the
// last reset (the oldest entries go once a record is at its limit).
struct RecordCounts {
    size_t journal = 0;
    uint64_t journalDropped = 0;
    size_t logLines = 0;
    uint64_t logLinesDropped = 0;
    bool operator==(const RecordCounts&) const = default;
};

struct LogLine {
    uint64_t seq = 0;
    uint32_t id = 0;
    std::string name;  // the logger's name
    uint32_t level = 0;
    std::string text;
    int32_t a = 0, b = 0;  // the two trailing words
};

// The design loaded on one board (by its latest inner handle; it stays after
// the handle is released, until the next init on the board or a reset).
// Presets bypass access and range checks. Unknown names throw std::out_of_range.
class DesignView {
public:
    explicit DesignView(uint32_t board) : board_(board) {}
    bool exists() const;
    std::string designName() const;
    hap::Value value(std::string_view name) const;
    int64_t integer(std::string_view name) const;  // sign-extended for signed types
    double real(std::string_view name) const;
    std::string text(std::string_view name) const;
    std::vector<uint32_t> array(std::string_view name) const;
    void setValue(std::string_view name, const hap::Value& value);
    void setInteger(std::string_view name, int64_t value);
    void setReal(std::string_view name, double value);
    void setText(std::string_view name, std::string value);
    // grablib5's own per-DMA values (600, 601, 2050, 3050, 3060, 3080, 3090,
    // 5210, 24092).
    int64_t sdkValue(int32_t id, uint32_t dma) const;
    void setSdkValue(int32_t id, uint32_t dma, int64_t value);

private:
    uint32_t board_;
};

// The register file of one board (created from the HAP when an inner handle
// opens on the board; it outlives that handle). Unknown ids throw.
class RegisterView {
public:
    explicit RegisterView(uint32_t board) : board_(board) {}
    bool exists() const;
    uint64_t peek(uint32_t id) const;
    void poke(uint32_t id, uint64_t value);  // masked to the register's width

private:
    uint32_t board_;
};

// Edits applied, in order, to every image that cfgrun opens until reset().
class HapPatch {
public:
    HapPatch& remove(std::string name);  // a parameter, event or register of that name
    HapPatch& add(std::string line);     // a "param", "event" or "register" line
    HapPatch& setInitial(std::string name, std::string value);       // texts unquoted
    HapPatch& setAttribute(std::string name, std::string keyValue);  // e.g. "max=4095"
    HapPatch& setHeader(std::string key, std::string value);         // design, dmas, cams, appletid
    HapPatch& edit(std::function<void(hap::Image&)> change);
    void apply(hap::Image& image) const;  // throws hap::ParseError or std::out_of_range
    bool empty() const { return edits_.empty(); }
    void clear() { edits_.clear(); }

private:
    std::vector<std::function<void(hap::Image&)>> edits_;
};

class LogControl {
public:
    // Sets a logger's level; for a logger already handed out every client's
    // level callback runs (outside the board's lock).
    void setLevel(const std::string& name, uint32_t level);
    // Gives `name` this id (two names may share one); before its first use.
    void setId(const std::string& name, uint32_t id);
    // The next registerClient calls levelChanged(id, level) before it returns.
    void changeLevelDuringRegister(uint32_t id, uint32_t level);
    // Calls every client's gone callback and forgets the clients.
    void dispatcherGone();
    std::vector<LogLine> lines(uint32_t minLevel = 0) const;
    std::vector<std::string> texts(uint32_t minLevel = 0) const;
    // The recorded lines, removed from the record.
    std::vector<LogLine> takeLines();
    size_t clientCount() const;
    // The id the dispatcher gave `name`, or 0 before its first get-logger.
    uint32_t idOf(const std::string& name) const;
};

class Sim {
public:
    static Sim& get();

    // Clears journal, faults, patches, lookup answers, hidden entries, log
    // lines, level overrides and anomalies, and boards without a live inner
    // handle. Live inner handles survive and are reported as an anomaly.
    void reset();

    // The journal of board calls and the log record are off for a process
    // until asked for (SimTest turns both on): a long run then measures the
    // applet, not the simulated board. When on, each keeps its newest
    // recordLimit() entries and counts what it dropped.
    std::vector<JournalEntry> journal(const JournalFilter& filter = {}) const;
    // Typed sets on design ids of `board` in order, failed ones included.
    std::vector<JournalEntry> designWrites(uint32_t board) const;
    // The journal's entries, removed from it (a long run reads its journal
    // step by step without copying what it read before).
    std::vector<JournalEntry> takeJournal();
    void setJournaling(bool on);
    bool journaling() const;
    void setLogRecording(bool on);  // the lines of LogControl::lines()
    bool logRecording() const;
    static constexpr size_t kDefaultRecordLimit = 100000;
    static constexpr size_t kMinRecordLimit = 16;
    // The most entries each record keeps (at least kMinRecordLimit).
    void setRecordLimit(size_t entries);
    size_t recordLimit() const;
    RecordCounts records() const;

    // Opening the same unchanged embedded image again reuses its parsed and
    // checked form (keyed by the image's address, size and a hash of its
    // bytes); an open with patches to apply always parses. On by default;
    // off, every open parses and checks the image anew.
    void setImageCache(bool on);
    // HAP images cfgrun parsed since the last reset (not those found cached).
    uint64_t imagesParsed() const;

    DesignView design(uint32_t board) { return DesignView(board); }
    RegisterView registers(uint32_t board) { return RegisterView(board); }
    HapPatch& patchOpenedImages();

    void failCall(FaultRule rule);
    // The next Fg_InitHandle* yields null; Fg_getLastErrorNumber(null) then
    // reports lastError (0 allowed).
    void failInit(int32_t lastError);
    void failOpen();  // the next cfgrun open answers 0
    // Fg_getParameterIdByName(name) answers `id` (any value, also < 1).
    void answerLookup(std::string name, int32_t id);
    // While hidden, dlsym of the grablib5 entry `name` answers null.
    // Throws std::invalid_argument for a name grablib5 does not export.
    void hideSdkFunction(const std::string& name, bool hidden = true);

    LogControl& log();

    std::vector<std::string> anomalies() const;
    void clearAnomalies();
    // Adds a contract breach seen outside the board's libraries (the host).
    void reportAnomaly(std::string text);
    LiveCounts live() const;

    static constexpr uint32_t kMostBoards = 64;
    // PX5SIM_BOARDS as strtol reads it in decimal, held to 1..kMostBoards; 4 when unset.
    uint32_t boardCount() const;
    // PX5SIM_LOG_LEVEL as strtoul reads it in decimal; 4 when unset.
    uint32_t initialLogLevel() const;
    std::string lastOpenError() const;                    // why the last failed cfgrun open failed
    std::optional<hap::Image> image(uint32_t hap) const;  // an open HAP handle's image

    // The export names of the simulated grablib5, in table order.
    static const std::vector<std::string>& sdkEntryNames();

private:
    Sim() = default;
};

}  // namespace px5sim
