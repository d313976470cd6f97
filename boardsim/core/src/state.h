// The process-wide state of the simulated board, shared by the control API
// and the library entry points. Everything here is guarded by State::mutex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boardapi/logvantir.h"
#include "boardapi/types.h"
#include "px5sim/hap.h"
#include "px5sim/sim.h"

namespace px5sim::detail {

using ImagePtr = std::shared_ptr<const hap::Image>;

struct HapHandleState {
    ImagePtr image;
    uint32_t users = 0;  // live inner handles opened on it
    std::string nameBuffer;
    std::string eventName;
    HapEventDescriptor descriptor{};
};

// Hashes texts of any string type alike, so that a lookup by name makes no
// string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// The live design on one board: its values (index-aligned with the image's
// parameters) and grablib5's own per-DMA values.
struct Design {
    ImagePtr image;
    std::vector<hap::Value> values;
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> byName;
    std::unordered_map<int32_t, size_t> byId;
    std::map<std::pair<int32_t, uint32_t>, int64_t> sdk;  // (id, dma) -> value
    struct Acquisition {
        bool running = false;
        int32_t count = 0;  // <= 0: endless
        int32_t delivered = 0;
    };
    std::vector<Acquisition> acquisition;  // per DMA
};

struct RegisterFile {
    ImagePtr image;
    std::map<uint32_t, uint64_t> values;
};

struct Board {
    std::shared_ptr<Design> design;
    std::shared_ptr<RegisterFile> registers;
    uintptr_t inner = 0;  // the live inner handle, 0 if none
};

// Owns the nodes and texts of one description tree.
struct Tree {
    std::deque<ParameterInfoNode> nodes;
    std::deque<std::string> texts;
    std::deque<std::vector<ParameterInfoNode*>> children;
    std::deque<std::vector<char*>> textArrays;
    std::deque<std::vector<int32_t>> intArrays;
    ParameterInfoNode* root = nullptr;
};

struct Inner {
    uint32_t board = 0;
    uint32_t hap = 0;
    std::shared_ptr<Design> design;
    int32_t lastError = 0;
    std::set<char*> strings;
    std::unique_ptr<Tree> tree;
};

struct FaultState {
    FaultRule rule;
    uint32_t skipLeft = 0;
    uint32_t timesLeft = 0;
};

struct LogClient {
    void* client = nullptr;
    LvGoneCallback gone = nullptr;
    LvLevelChangedCallback levelChanged = nullptr;
};

struct LogState {
    std::map<std::string, uint32_t> ids;  // kept for the whole process
    std::map<std::string, uint32_t> levelOverrides;
    uint32_t nextId = 1;
    std::vector<LogClient> clients;
    bool recording = false;
    std::deque<LogLine> lines;
    uint64_t dropped = 0;
    uint64_t seq = 0;
    bool changeDuringRegister = false;
    uint32_t changeId = 0, changeLevel = 0;
};

// Drops the oldest entries of a bounded record (journal, log lines) beyond
// `limit` and counts them.
template <typename T>
void trim(std::deque<T>& record, size_t limit, uint64_t& dropped) {
    if (record.size() <= limit) return;
    size_t excess = record.size() - limit;
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(excess));
    dropped += excess;
}

// Parsed images of embedded HAP images opened before, by where they lie, their
// size and a hash of their bytes. Only unpatched images are kept.
struct ImageCache {
    struct Entry {
        const void* address = nullptr;
        size_t size = 0;
        size_t hash = 0;
        ImagePtr image;
    };
    static constexpr size_t kEntries = 16;
    bool enabled = true;
    std::deque<Entry> entries;  // newest last
    uint64_t parses = 0;        // images parsed since the last reset

    // The image parsed from the same bytes at the same place, or null.
    ImagePtr find(std::string_view bytes) const;
    // Keeps `image` for `bytes`, replacing what was kept for that place.
    void keep(std::string_view bytes, ImagePtr image);
};

struct State {
    std::mutex mutex;
    bool journaling = false;
    uint64_t seq = 0;
    std::deque<JournalEntry> journal;
    uint64_t journalDropped = 0;
    size_t recordLimit = Sim::kDefaultRecordLimit;
    std::vector<std::string> anomalies;
    ImageCache imageCache;

    uint32_t nextHap = 1;
    std::map<uint32_t, HapHandleState> haps;
    std::string lastOpenError;
    HapPatch patch;
    bool failOpenPending = false;

    uint32_t nextInner = 1;
    std::map<uintptr_t, Inner> inners;
    std::map<uint32_t, Board> boards;
    int32_t handlelessError = 0;
    bool failInitPending = false;
    int32_t failInitError = 0;
    std::vector<FaultState> faults;
    std::map<std::string, int32_t, std::less<>> lookupAnswers;

    LogState log;

    static State& get();
    void anomaly(std::string text) { anomalies.push_back(std::move(text)); }
    // A new journal entry, or while the journal is off a scratch entry that
    // holds only the call's numbers (journaled() is false for it); either way
    // the call's name in currentCall.
    JournalEntry& record(const char* api, const char* call);
    const char* currentCall = "";
    JournalEntry scratch;
    // Appends to a bounded record, making room first.
    template <typename T>
    T& keep(std::deque<T>& record, uint64_t& dropped) {
        trim(record, recordLimit - 1, dropped);
        return record.emplace_back();
    }
    // The first fault rule that matches; consumes one of its uses. Null: none.
    const FaultRule* matchFault(std::string_view function, const Design* design, int32_t id,
                                uint32_t dma);
};

// Whether `e` goes into the journal. The entry points build journal text
// (names, values, array elements) only for such an entry: while the journal
// is off a call does no journal work beyond noting its name and numbers.
inline bool journaled(const JournalEntry& e) {
    return e.seq != 0;
}

inline constexpr uintptr_t kInnerTag = 0x5EED0000u;

// Builds the description tree of a design (grablib5's layout of its nodes).
std::unique_ptr<Tree> buildTree(const hap::Image& image);
std::shared_ptr<Design> makeDesign(const ImagePtr& image);
std::shared_ptr<RegisterFile> makeRegisters(const ImagePtr& image);
uint32_t configuredBoardCount();
// The loggers' level before any is set: PX5SIM_LOG_LEVEL as strtoul reads it
// in decimal (0 when it starts with no number), 4 when unset.
uint32_t initialLogLevel();
std::string quoted(std::string_view text);
inline uint64_t widthMask(uint32_t width) {
    return width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
}

}  // namespace px5sim::detail
