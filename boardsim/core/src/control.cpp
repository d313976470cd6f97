// The control API of the simulated board (px5sim/sim.h).
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "px5sim/entries.h"
#include "state.h"

// Implements the control API of px5sim/sim.h over the one process-wide detail::State. Each public
// member takes State's mutex through lock(), reads or changes the journal, fault rules, per-board
// designs and register files, the HAP patch or the log state, and hands back copies. Members that
// reach applet callbacks (reset, LogControl::setLevel, dispatcherGone) gather the callbacks under
// the lock and run them after releasing it. px5sim_hidden_entries holds one flag per grablib5
// entry, indexed in sdkEntryNames() order.
volatile unsigned char px5sim_hidden_entries[px5sim::entry::kGrablib5EntryCount] = {};

namespace px5sim {

using detail::State;

namespace detail {

State& State::get() {
    static State state;
    return state;
}

JournalEntry& State::record(const char* api, const char* call) {
    // Every entry point holds the mutex while it uses its entry: one scratch
    // entry serves them all. Fault rules and anomalies read the call's name
    // from currentCall.
    currentCall = call;
    // With journaling off, the scratch entry is cleared field by field instead of being replaced,
    // so its strings and vector keep their storage between calls; seq 0 marks an entry that is not
    // in the journal.
    if (!journaling) {
        scratch.seq = 0;
        scratch.handle = 0;
        scratch.board = 0;
        scratch.id = 0;
        scratch.dma = 0;
        scratch.type = 0;
        scratch.name.clear();
        scratch.value.clear();
        scratch.data.clear();
        scratch.result = 0;
        return scratch;
    }
    // A journaled entry's seq comes from the pre-increment, so the first journaled call gets 1;
    // api and call are written here while the caller fills the remaining fields.
    JournalEntry& e = keep(journal, journalDropped);
    e.seq = ++seq;
    e.api = api;
    e.call = call;
    return e;
}

// Rules are tried in the order failCall added them and the first full match wins; a rule with
// timesLeft 0 stays in the list but never matches again.
const FaultRule* State::matchFault(std::string_view function, const Design* design, int32_t id,
                                   uint32_t dma) {
    for (FaultState& f : faults) {
        const FaultRule& r = f.rule;
        if (r.function != function || f.timesLeft == 0) continue;
        if (r.id && *r.id != id) continue;
        if (r.dma && *r.dma != dma) continue;
        // A name filter needs a loaded design and that the named parameter's id equals `id`, so it
        // never matches calls made without a design.
        if (!r.name.empty()) {
            if (!design) continue;
            auto it = design->byName.find(r.name);
            if (it == design->byName.end() || design->image->params[it->second].id != id) continue;
        }
        // Skips count only calls that pass every filter. For example, skip=2 and times=1 lets two
        // matching calls through, fails the third, and lets later ones through.
        if (f.skipLeft > 0) {
            --f.skipLeft;
            continue;
        }
        if (f.timesLeft != FaultRule::kAlways) --f.timesLeft;
        return &r;
    }
    return nullptr;
}

// An unset or empty variable gives 4; otherwise strtol's decimal value is held to 1..kMostBoards,
// so "abc" gives 1, "100" gives 64 and "-3" gives 1.
uint32_t configuredBoardCount() {
    const char* text = std::getenv("PX5SIM_BOARDS");
    if (!text || !*text) return 4;
    long n = std::strtol(text, nullptr, 10);
    constexpr long kMost = Sim::kMostBoards;
    return n < 1 ? 1 : n > kMost ? Sim::kMostBoards : static_cast<uint32_t>(n);
}

// Unlike the board count, the level is not clamped; text that strtoul cannot read, such as "abc",
// gives 0.
uint32_t initialLogLevel() {
    const char* text = std::getenv("PX5SIM_LOG_LEVEL");
    if (!text || !*text) return 4;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

std::string quoted(std::string_view text) {
    return hap::quote(text);
}

// Builds a board's design from the image: the values start as each parameter's initial value, and
// byName and byId map to the parameter's index. grablib5's own values are seeded per DMA. 3050
// holds the DMA count, 3060 the camera count, and 3080 and 3090 the DMA's own index, so an image
// with dmas 2 yields 18 sdk entries.
std::shared_ptr<Design> makeDesign(const ImagePtr& image) {
    auto d = std::make_shared<Design>();
    d->image = image;
    d->values.reserve(image->params.size());
    for (size_t i = 0; i < image->params.size(); ++i) {
        const hap::Param& p = image->params[i];
        d->values.push_back(p.initial);
        d->byName.emplace(p.name, i);
        d->byId.emplace(p.id, i);
    }
    d->acquisition.resize(image->dmas);
    for (uint32_t dma = 0; dma < image->dmas; ++dma) {
        d->sdk[{600, dma}] = 1000000;
        d->sdk[{601, dma}] = 1000;
        d->sdk[{2050, dma}] = 1;
        d->sdk[{3050, dma}] = image->dmas;
        d->sdk[{3060, dma}] = image->cams;
        d->sdk[{3080, dma}] = dma;
        d->sdk[{3090, dma}] = dma;
        d->sdk[{5210, dma}] = 0;
        d->sdk[{24092, dma}] = 0;
    }
    return d;
}

// Register values start at each register's initial value and are keyed by register id.
std::shared_ptr<RegisterFile> makeRegisters(const ImagePtr& image) {
    auto file = std::make_shared<RegisterFile>();
    file->image = image;
    for (const hap::Register& r : image->registers)
        file->values[r.id] = r.initial;
    return file;
}

}  // namespace detail

namespace {

// The mutex is taken by each public member for its whole scope. texts() therefore calls lines()
// without locking, since a std::mutex cannot be locked twice by one thread.
std::unique_lock<std::mutex> lock() {
    return std::unique_lock(State::get().mutex);
}

// A level callback copied together with its arguments, so that it can run after the lock is
// released.
struct LevelCall {
    LvLevelChangedCallback callback;
    uint32_t id, level;
};

void runLevelCalls(const std::vector<LevelCall>& calls) {
    for (const LevelCall& c : calls)
        c.callback(c.id, c.level);
}

// Under the lock: the clients' level callbacks for one logger.
void collectLevelCalls(const detail::LogState& log, uint32_t id, uint32_t level,
                       std::vector<LevelCall>& calls) {
    for (const detail::LogClient& c : log.clients) {
        if (c.levelChanged) calls.push_back({c.levelChanged, id, level});
    }
}

// The caller must hold the lock. Throws std::out_of_range when the board has no entry or holds
// only a register file.
detail::Design& designOf(uint32_t board) {
    auto& boards = State::get().boards;
    auto it = boards.find(board);
    if (it == boards.end() || !it->second.design)
        throw std::out_of_range("no design on board " + std::to_string(board));
    return *it->second.design;
}

size_t paramIndex(const detail::Design& d, std::string_view name) {
    auto it = d.byName.find(std::string(name));
    if (it == d.byName.end())
        throw std::out_of_range("design has no parameter '" + std::string(name) + "'");
    return it->second;
}

detail::RegisterFile& registersOf(uint32_t board) {
    auto& boards = State::get().boards;
    auto it = boards.find(board);
    if (it == boards.end() || !it->second.registers)
        throw std::out_of_range("no register file on board " + std::to_string(board));
    return *it->second.registers;
}

}  // namespace

// A name takes the place of the id, and zero board, dma and type fields are left out. For example,
// seq 7, board 1, name Gain, type 3, value 5 and result 0 give "7 Fg_setParameterWithType board=1
// Gain type=3 value=5 -> 0".
std::string JournalEntry::text() const {
    std::string out = std::to_string(seq) + ' ' + call;
    if (board) out += " board=" + std::to_string(board);
    if (!name.empty()) {
        out += ' ' + name;
    } else if (id) {
        out += " id=" + std::to_string(id);
    }
    if (dma) out += " dma=" + std::to_string(dma);
    if (type) out += " type=" + std::to_string(type);
    if (!value.empty()) out += " value=" + value;
    out += " -> " + std::to_string(result);
    return out;
}

Sim& Sim::get() {
    static Sim sim;
    return sim;
}

// Collects level callbacks under the lock and runs them after it, as the header promises.
// Journaling and log-recording switches, the record limit, the image cache's entries and its
// enabled flag, the log clients and the sequence counter are left as they are.
void Sim::reset() {
    std::vector<LevelCall> calls;
    {
        auto guard = lock();
        State& s = State::get();
        s.journal.clear();
        s.journalDropped = 0;
        s.imageCache.parses = 0;
        s.anomalies.clear();
        s.faults.clear();
        s.patch.clear();
        s.lookupAnswers.clear();
        s.failInitPending = false;
        s.failOpenPending = false;
        s.handlelessError = 0;
        s.lastOpenError.clear();
        for (auto& flag : px5sim_hidden_entries)
            flag = 0;
#ifdef _WIN32
        px5sim_notify_hidden_entries();
#endif
        // The anomaly is recorded after anomalies were cleared above, so it survives this reset
        // and the caller can see it.
        if (!s.inners.empty())
            s.anomaly("reset with " + std::to_string(s.inners.size()) + " live inner handle(s)");
        // Boards whose inner handle is still live keep their design and register file; all other
        // boards are erased.
        for (auto it = s.boards.begin(); it != s.boards.end();) {
            it = it->second.inner ? std::next(it) : s.boards.erase(it);
        }
        // Loggers with an override that differs from the initial level are told they are back at
        // that level; overrides on names that have no id yet cause no callback.
        uint32_t level = detail::initialLogLevel();
        for (const auto& [name, override] : s.log.levelOverrides) {
            auto id = s.log.ids.find(name);
            if (id != s.log.ids.end() && override != level)
                collectLevelCalls(s.log, id->second, level, calls);
        }
        s.log.levelOverrides.clear();
        s.log.lines.clear();
        s.log.dropped = 0;
        s.log.changeDuringRegister = false;
    }
    runLevelCalls(calls);
}

// The filter fields combine with AND, and an empty or unset field matches anything.
std::vector<JournalEntry> Sim::journal(const JournalFilter& f) const {
    auto guard = lock();
    std::vector<JournalEntry> out;
    for (const JournalEntry& e : State::get().journal) {
        if (!f.api.empty() && e.api != f.api) continue;
        if (!f.call.empty() && e.call != f.call) continue;
        if (f.board && e.board != *f.board) continue;
        if (f.id && e.id != *f.id) continue;
        out.push_back(e);
    }
    return out;
}

// Only ids above 100000 count as design ids, so writes to grablib5's own values such as 600 are
// left out; the result is empty while journaling is off.
std::vector<JournalEntry> Sim::designWrites(uint32_t board) const {
    auto guard = lock();
    std::vector<JournalEntry> out;
    for (const JournalEntry& e : State::get().journal) {
        if (e.call == "Fg_setParameterWithType" && e.board == board && e.id > 100000)
            out.push_back(e);
    }
    return out;
}

// Swapping empties the journal in one step; journalDropped is kept.
std::vector<JournalEntry> Sim::takeJournal() {
    auto guard = lock();
    std::deque<JournalEntry> taken;
    taken.swap(State::get().journal);
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
}

void Sim::setJournaling(bool on) {
    auto guard = lock();
    State::get().journaling = on;
}

bool Sim::journaling() const {
    auto guard = lock();
    return State::get().journaling;
}

void Sim::setLogRecording(bool on) {
    auto guard = lock();
    State::get().log.recording = on;
}

bool Sim::logRecording() const {
    auto guard = lock();
    return State::get().log.recording;
}

// The limit is held to at least kMinRecordLimit (5 becomes 16), and both records are trimmed to it
// at once.
void Sim::setRecordLimit(size_t entries) {
    auto guard = lock();
    State& s = State::get();
    s.recordLimit = std::max(entries, kMinRecordLimit);
    detail::trim(s.journal, s.recordLimit, s.journalDropped);
    detail::trim(s.log.lines, s.recordLimit, s.log.dropped);
}

size_t Sim::recordLimit() const {
    auto guard = lock();
    return State::get().recordLimit;
}

RecordCounts Sim::records() const {
    auto guard = lock();
    const State& s = State::get();
    return {s.journal.size(), s.journalDropped, s.log.lines.size(), s.log.dropped};
}

// Turning the cache off also empties it, so turning it on again starts with no cached images.
void Sim::setImageCache(bool on) {
    auto guard = lock();
    State::get().imageCache.enabled = on;
    if (!on) State::get().imageCache.entries.clear();
}

uint64_t Sim::imagesParsed() const {
    auto guard = lock();
    return State::get().imageCache.parses;
}

HapPatch& Sim::patchOpenedImages() {
    auto guard = lock();
    return State::get().patch;
}

// skip and times are copied into the counters, which count down, while the rule itself stays as
// written.
void Sim::failCall(FaultRule rule) {
    auto guard = lock();
    detail::FaultState f{rule, rule.skip, rule.times};
    State::get().faults.push_back(std::move(f));
}

void Sim::failInit(int32_t lastError) {
    auto guard = lock();
    State::get().failInitPending = true;
    State::get().failInitError = lastError;
}

void Sim::failOpen() {
    auto guard = lock();
    State::get().failOpenPending = true;
}

// A second answer for the same name replaces the first.
void Sim::answerLookup(std::string name, int32_t id) {
    auto guard = lock();
    State::get().lookupAnswers[std::move(name)] = id;
}

// Each entry of the grablib5 table expands to its name, so index i here is the index of the same
// entry in px5sim_hidden_entries.
const std::vector<std::string>& Sim::sdkEntryNames() {
    static const std::vector<std::string> names = {
#define PX5SIM_ENTRY_NAME(name) #name,
        PX5SIM_GRABLIB5_ENTRIES(PX5SIM_ENTRY_NAME)
#undef PX5SIM_ENTRY_NAME
    };
    return names;
}

// The name is looked up before locking because the list is a static constant; the lock is taken
// only for the flag write.
void Sim::hideSdkFunction(const std::string& name, bool hidden) {
    const auto& names = sdkEntryNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            auto guard = lock();
            px5sim_hidden_entries[i] = hidden ? 1 : 0;
#ifdef _WIN32
            px5sim_notify_hidden_entries();
#endif
            return;
        }
    }
    throw std::invalid_argument("grablib5 exports no '" + name + "'");
}

// LogControl holds no state of its own: every member works on State::log.
LogControl& Sim::log() {
    static LogControl control;
    return control;
}

std::vector<std::string> Sim::anomalies() const {
    auto guard = lock();
    return State::get().anomalies;
}

void Sim::clearAnomalies() {
    auto guard = lock();
    State::get().anomalies.clear();
}

void Sim::reportAnomaly(std::string text) {
    auto guard = lock();
    State::get().anomaly(std::move(text));
}

// Texts not given back are summed over all live inner handles.
LiveCounts Sim::live() const {
    auto guard = lock();
    const State& s = State::get();
    LiveCounts c;
    c.hapHandles = s.haps.size();
    c.innerHandles = s.inners.size();
    for (const auto& [tag, inner] : s.inners)
        c.strings += inner.strings.size();
    return c;
}

uint32_t Sim::initialLogLevel() const {
    return detail::initialLogLevel();
}

uint32_t Sim::boardCount() const {
    return detail::configuredBoardCount();
}

std::string Sim::lastOpenError() const {
    auto guard = lock();
    return State::get().lastOpenError;
}

// Returns a copy of the handle's image, so the caller cannot change the image the board holds.
std::optional<hap::Image> Sim::image(uint32_t hap) const {
    auto guard = lock();
    auto it = State::get().haps.find(hap);
    if (it == State::get().haps.end()) return std::nullopt;
    return *it->second.image;
}

// ---- DesignView / RegisterView ----

bool DesignView::exists() const {
    auto guard = lock();
    auto it = State::get().boards.find(board_);
    return it != State::get().boards.end() && it->second.design;
}

std::string DesignView::designName() const {
    auto guard = lock();
    return designOf(board_).image->design;
}

hap::Value DesignView::value(std::string_view name) const {
    auto guard = lock();
    const detail::Design& d = designOf(board_);
    return d.values[paramIndex(d, name)];
}

int64_t DesignView::integer(std::string_view name) const {
    return static_cast<int64_t>(value(name).bits);
}

double DesignView::real(std::string_view name) const {
    return value(name).real;
}
std::string DesignView::text(std::string_view name) const {
    return value(name).text;
}
std::vector<uint32_t> DesignView::array(std::string_view name) const {
    return value(name).elements;
}

// Only an array's length is checked, so a u32[4] preset with three elements throws. The type is
// not checked: setInteger on a str parameter stores bits with an empty text.
void DesignView::setValue(std::string_view name, const hap::Value& value) {
    auto guard = lock();
    detail::Design& d = designOf(board_);
    size_t i = paramIndex(d, name);
    const hap::Param& p = d.image->params[i];
    if (p.isArray() && value.elements.size() != p.length)
        throw std::invalid_argument("array preset of wrong length for " + p.name);
    d.values[i] = value;
}

// The other fields keep their defaults; a negative value is stored as its two's-complement
// pattern, so -1 becomes all ones.
void DesignView::setInteger(std::string_view name, int64_t v) {
    hap::Value value;
    value.bits = static_cast<uint64_t>(v);
    setValue(name, value);
}

void DesignView::setReal(std::string_view name, double v) {
    hap::Value value;
    value.real = v;
    setValue(name, value);
}

void DesignView::setText(std::string_view name, std::string v) {
    hap::Value value;
    value.text = std::move(v);
    setValue(name, value);
}

// Only the ids and DMAs seeded by makeDesign exist, so a DMA at or beyond the image's dmas throws.
int64_t DesignView::sdkValue(int32_t id, uint32_t dma) const {
    auto guard = lock();
    const detail::Design& d = designOf(board_);
    auto it = d.sdk.find({id, dma});
    if (it == d.sdk.end()) throw std::out_of_range("no SDK value " + std::to_string(id));
    return it->second;
}

void DesignView::setSdkValue(int32_t id, uint32_t dma, int64_t value) {
    auto guard = lock();
    detail::Design& d = designOf(board_);
    auto it = d.sdk.find({id, dma});
    if (it == d.sdk.end()) throw std::out_of_range("no SDK value " + std::to_string(id));
    it->second = value;
}

bool RegisterView::exists() const {
    auto guard = lock();
    auto it = State::get().boards.find(board_);
    return it != State::get().boards.end() && it->second.registers;
}

// Reads the stored value map, whereas poke also needs the register in the image to learn its
// width.
uint64_t RegisterView::peek(uint32_t id) const {
    auto guard = lock();
    auto& file = registersOf(board_);
    auto it = file.values.find(id);
    if (it == file.values.end()) throw std::out_of_range("no register " + std::to_string(id));
    return it->second;
}

void RegisterView::poke(uint32_t id, uint64_t value) {
    auto guard = lock();
    auto& file = registersOf(board_);
    const hap::Register* r = file.image->findRegister(id);
    if (!r) throw std::out_of_range("no register " + std::to_string(id));
    // For example, a width-8 register poked with 0x1FF keeps 0xFF.
    file.values[id] = value & detail::widthMask(r->width);
}

// ---- HapPatch ----

HapPatch& HapPatch::remove(std::string name) {
    // Removes every parameter, event and register of that name and throws when there is none.
    // Events are then renumbered, so indices stay 0..n-1: removing event 1 of 0,1,2 makes the
    // former 2 into 1.
    return edit([name](hap::Image& image) {
        auto& ps = image.params;
        auto& es = image.events;
        auto& rs = image.registers;
        size_t before = ps.size() + es.size() + rs.size();
        std::erase_if(ps, [&](const hap::Param& p) { return p.name == name; });
        std::erase_if(es, [&](const hap::Event& e) { return e.name == name; });
        std::erase_if(rs, [&](const hap::Register& r) { return r.name == name; });
        if (before == ps.size() + es.size() + rs.size())
            throw std::out_of_range("patch: nothing named '" + name + "' to remove");
        for (size_t i = 0; i < es.size(); ++i)
            es[i].index = static_cast<uint32_t>(i);
    });
}

HapPatch& HapPatch::add(std::string line) {
    // The line is copied into the edit and parsed only when apply runs, so a bad line is reported
    // at the next cfgrun open rather than here.
    return edit([line](hap::Image& image) { hap::parseItem(image, line); });
}

HapPatch& HapPatch::setInitial(std::string name, std::string value) {
    // Parameters are searched before registers. A register's value is read as a u64 scalar and
    // ignores its width here; validate at the end of apply checks the result.
    return edit([name, value](hap::Image& image) {
        if (hap::Param* p = image.findParam(name)) {
            auto v = hap::parseValue(*p, value);
            if (!v) throw hap::ParseError(0, "patch: bad value '" + value + "' for " + name);
            p->initial = *v;
            return;
        }
        for (hap::Register& r : image.registers) {
            if (r.name == name) {
                auto v = hap::parseScalar(hap::Type::U64, value);
                if (!v) throw hap::ParseError(0, "patch: bad register value '" + value + "'");
                r.initial = v->bits;
                return;
            }
        }
        throw std::out_of_range("patch: no parameter or register '" + name + "'");
    });
}

HapPatch& HapPatch::setAttribute(std::string name, std::string keyValue) {
    return edit([name, keyValue](hap::Image& image) {
        hap::Param* p = image.findParam(name);
        if (!p) throw std::out_of_range("patch: no parameter '" + name + "'");
        hap::setAttribute(*p, keyValue);
    });
}

HapPatch& HapPatch::setHeader(std::string key, std::string value) {
    return edit([key, value](hap::Image& image) {
        if (key == "design") {
            image.design = value;
            return;
        }
        // Numeric headers are read as i32 and cast, so "-1" for dmas becomes 4294967295; the
        // design name is taken raw.
        auto v = hap::parseScalar(hap::Type::I32, value);
        if (!v) throw hap::ParseError(0, "patch: bad header value '" + value + "'");
        auto n = static_cast<int32_t>(v->bits);
        if (key == "dmas") {
            image.dmas = static_cast<uint32_t>(n);
        } else if (key == "cams") {
            image.cams = static_cast<uint32_t>(n);
        } else if (key == "appletid") {
            image.appletId = n;
        } else {
            throw std::out_of_range("patch: unknown header key '" + key + "'");
        }
    });
}

HapPatch& HapPatch::edit(std::function<void(hap::Image&)> change) {
    edits_.push_back(std::move(change));
    return *this;
}

// Edits run in the order they were added, then the whole image is validated. An edit that throws
// leaves the edits before it applied to the image.
void HapPatch::apply(hap::Image& image) const {
    for (const auto& change : edits_)
        change(image);
    image.validate();
}

// ---- LogControl ----

void LogControl::setLevel(const std::string& name, uint32_t level) {
    // The override is kept even for a logger without an id; callbacks run only for one that
    // already has an id.
    std::vector<LevelCall> calls;
    {
        auto guard = lock();
        auto& log = State::get().log;
        log.levelOverrides[name] = level;
        auto id = log.ids.find(name);
        if (id != log.ids.end()) collectLevelCalls(log, id->second, level, calls);
    }
    runLevelCalls(calls);
}

void LogControl::setId(const std::string& name, uint32_t id) {
    auto guard = lock();
    auto& log = State::get().log;
    log.ids[name] = id;
    // nextId is kept above every id set here.
    if (id >= log.nextId) log.nextId = id + 1;
}

// Only flags are stored; the next registerClient reads them.
void LogControl::changeLevelDuringRegister(uint32_t id, uint32_t level) {
    auto guard = lock();
    auto& log = State::get().log;
    log.changeDuringRegister = true;
    log.changeId = id;
    log.changeLevel = level;
}

void LogControl::dispatcherGone() {
    // The clients are moved out under the lock, and each gone callback runs after it is released.
    std::vector<detail::LogClient> clients;
    {
        auto guard = lock();
        clients.swap(State::get().log.clients);
    }
    for (const auto& c : clients) {
        if (c.gone) c.gone();
    }
}

std::vector<LogLine> LogControl::lines(uint32_t minLevel) const {
    auto guard = lock();
    std::vector<LogLine> out;
    for (const LogLine& line : State::get().log.lines) {
        // Keeps lines at or above minLevel; the default 0 keeps all of them.
        if (line.level >= minLevel) out.push_back(line);
    }
    return out;
}

std::vector<std::string> LogControl::texts(uint32_t minLevel) const {
    std::vector<std::string> out;
    for (LogLine& line : lines(minLevel))
        out.push_back(std::move(line.text));
    return out;
}

std::vector<LogLine> LogControl::takeLines() {
    auto guard = lock();
    // The log's dropped count is kept.
    std::deque<LogLine> taken;
    taken.swap(State::get().log.lines);
    return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
}

size_t LogControl::clientCount() const {
    auto guard = lock();
    return State::get().log.clients.size();
}

uint32_t LogControl::idOf(const std::string& name) const {
    auto guard = lock();
    auto& ids = State::get().log.ids;
    auto it = ids.find(name);
    // 0 stands for a name without an id.
    return it == ids.end() ? 0 : it->second;
}

}  // namespace px5sim
