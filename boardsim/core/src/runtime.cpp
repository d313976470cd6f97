// The simulated hardware-applet runtime (HAP handles over the text image)
// and the simulated register library (per-board register files).
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "boardapi/cfgrun.h"
#include "px5sim/entries.h"
#include "state.h"

namespace px5sim::detail {

namespace {
// The hash is over the contents, not the address, so it can tell when the bytes at a cached
// address have changed.
size_t hashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}
}  // namespace

// An entry matches on the same address and size, and is then trusted only if the bytes still hash
// the same. If a plug-in rewrites its image in place, this returns null, and the caller parses the
// image again.
ImagePtr ImageCache::find(std::string_view bytes) const {
    for (const Entry& entry : entries) {
        if (entry.address == bytes.data() && entry.size == bytes.size())
            return entry.hash == hashOf(bytes) ? entry.image : nullptr;
    }
    return nullptr;
}

// Any old entry for the same address and size is replaced. When the cache holds kEntries entries,
// the oldest is evicted first, so the order is first in, first out.
void ImageCache::keep(std::string_view bytes, ImagePtr image) {
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.address == bytes.data() && entry.size == bytes.size();
    });
    if (entries.size() >= kEntries) entries.pop_front();
    entries.push_back({bytes.data(), bytes.size(), hashOf(bytes), std::move(image)});
}

}  // namespace px5sim::detail

namespace px5sim::entry {

using detail::HapHandleState;
using detail::journaled;
using detail::State;

namespace {

// Opens a handle on an image: parsed and checked once, then with the test
// patches applied (and checked again) if there are any; 0 on failure. An
// `embedded` image lies in a plug-in's memory: unpatched, it is kept in the
// image cache and found there again while its bytes stay the same.
uint32_t openText(State& s, JournalEntry& e, std::string_view text, bool embedded) {
    // An injected failure is one-shot: this open uses it up before the cache is consulted, and no
    // anomaly is raised.
    if (s.failOpenPending) {
        s.failOpenPending = false;
        s.lastOpenError = "injected open failure";
        if (journaled(e)) e.value += " (injected)";
        return 0;
    }
    // Patched images are never cached, because the stored image would no longer match the bytes it
    // is keyed by.
    bool cacheable = embedded && s.imageCache.enabled && s.patch.empty();
    detail::ImagePtr image = cacheable ? s.imageCache.find(text) : nullptr;
    if (!image) {
        auto parsed = std::make_shared<hap::Image>();
        // parses counts only real parses; a cache hit skips it, so tests can see whether the cache
        // was used.
        ++s.imageCache.parses;
        try {
            *parsed = hap::parse(text);
        } catch (const hap::ParseError& error) {
            // A parse error only sets lastOpenError. A patch that fails also raises an anomaly,
            // since the test setup is at fault there rather than the image.
            s.lastOpenError = error.what();
            return 0;
        }
        try {
            if (!s.patch.empty()) s.patch.apply(*parsed);
        } catch (const std::exception& error) {
            s.lastOpenError = std::string("patch: ") + error.what();
            s.anomaly("HAP patch cannot be applied: " + std::string(error.what()));
            return 0;
        }
        if (cacheable) s.imageCache.keep(text, parsed);
        image = std::move(parsed);
    }
    // Every successful open gets a fresh handle, even on a cache hit; handles opened on the same
    // bytes then share one image through the shared pointer.
    uint32_t handle = s.nextHap++;
    e.handle = handle;
    if (journaled(e)) e.name = image->design;
    e.result = handle;
    s.haps[handle].image = std::move(image);
    return handle;
}

// The handle is stored in the journal entry before the lookup, so calls on unknown handles are
// still logged with the handle that was asked for.
HapHandleState* findHap(State& s, uint32_t hap, JournalEntry& e) {
    e.handle = hap;
    auto it = s.haps.find(hap);
    return it == s.haps.end() ? nullptr : &it->second;
}

}  // namespace

uint32_t openMemory(const void* image, uint32_t size, int32_t mode) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_open_memory");
    if (journaled(e)) e.value = "size=" + std::to_string(size) + " mode=" + std::to_string(mode);
    // The mode is checked before the pointer, so a call with a wrong mode and a null image is
    // reported as an anomaly, not as an open error.
    if (mode != CFGRUN_MODE) {
        s.anomaly("cfgrun_open_memory with mode " + std::to_string(mode));
        return 0;
    }
    if (!image) {
        s.lastOpenError = "null image";
        return 0;
    }
    return openText(s, e, std::string_view(static_cast<const char*>(image), size), true);
}

uint32_t openFile(const char* hapName, int32_t magic, int32_t mode) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_open_file");
    if (journaled(e)) {
        e.name = hapName ? hapName : "";
        e.value = "magic=" + std::to_string(magic) + " mode=" + std::to_string(mode);
    }
    if (magic != CFGRUN_FILE_MAGIC || mode != CFGRUN_MODE) {
        s.anomaly("cfgrun_open_file with magic " + std::to_string(magic) + " and mode " +
                  std::to_string(mode));
        return 0;
    }
    // The name must be non-empty and contain no '/'. Other bad names count as anomalies, while a
    // name that is merely not found only sets lastOpenError.
    if (!hapName || !*hapName || std::string_view(hapName).find('/') != std::string_view::npos) {
        s.anomaly("cfgrun_open_file with a name that is not a bare file name");
        return 0;
    }
    std::vector<std::string> candidates;
    // The directory from PX5SIM_HAP_DIR is tried first, then the bare name relative to the working
    // directory.
    if (const char* dir = std::getenv("PX5SIM_HAP_DIR"); dir && *dir)
        candidates.push_back(std::string(dir) + "/" + hapName);
    candidates.push_back(hapName);
    for (const std::string& path : candidates) {
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        if (journaled(e)) e.value += " path=" + path;
        // The first file that opens decides the result: if its parse fails, the other candidates
        // are not tried.
        return openText(s, e, text.str(), false);
    }
    s.lastOpenError = std::string("HAP file not found: ") + hapName;
    return 0;
}

// Always returns 0. An unknown handle, or one still in use by a live inner handle (users > 0), is
// left untouched and reported as an anomaly.
int32_t close(uint32_t hap) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_close");
    HapHandleState* h = findHap(s, hap, e);
    if (!h) {
        s.anomaly("cfgrun_close of an unknown or closed HAP handle " + std::to_string(hap));
    } else if (h->users > 0) {
        s.anomaly("cfgrun_close of HAP handle " + std::to_string(hap) +
                  " while a live inner handle uses it");
    } else {
        s.haps.erase(hap);
    }
    return 0;
}

int32_t registerCount(uint32_t hap) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_register_count");
    HapHandleState* h = findHap(s, hap, e);
    // An unknown handle yields 0 registers, the same as an image with none.
    return static_cast<int32_t>(e.result = h ? h->image->registers.size() : 0);
}

const char* registerName(uint32_t hap, int32_t number) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_register_name");
    e.id = number;
    HapHandleState* h = findHap(s, hap, e);
    // Register numbers start at 1, so number 1 reads registers[0]; 0, negative numbers, or numbers
    // past the count give null.
    if (!h || number < 1 || static_cast<size_t>(number) > h->image->registers.size())
        return nullptr;
    // The name is copied into the handle's own buffer; the returned pointer stays valid until the
    // next registerName call on the same handle, or until it is closed.
    h->nameBuffer = h->image->registers[number - 1].name;
    if (journaled(e)) e.name = h->nameBuffer;
    e.result = 1;
    return h->nameBuffer.c_str();
}

uint32_t registerId(uint32_t hap, const char* name) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_register_id");
    if (journaled(e)) e.name = name ? name : "";
    HapHandleState* h = findHap(s, hap, e);
    const hap::Register* r = h && name ? h->image->findRegister(std::string_view(name)) : nullptr;
    // Returns 0 when the handle or name is unknown, or when the name is null.
    return static_cast<uint32_t>(e.result = r ? r->id : 0);
}

namespace {

// A query of one register by id; `answer` maps the register (or null) to the result.
template <typename Answer>
int32_t registerQuery(const char* call, uint32_t hap, uint32_t id, Answer answer) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", call);
    e.id = static_cast<int32_t>(id);
    HapHandleState* h = findHap(s, hap, e);
    const hap::Register* r = h ? h->image->findRegister(id) : nullptr;
    // The answer is stored in the journal entry first and then narrowed to int32_t for the caller.
    return static_cast<int32_t>(e.result = answer(r));
}

}  // namespace

int32_t registerWidth(uint32_t hap, uint32_t id) {
    return registerQuery("cfgrun_register_width", hap, id,
                         [](const hap::Register* r) { return r ? r->width : 0; });
}

int32_t registerAccess(uint32_t hap, uint32_t id) {
    return registerQuery("cfgrun_register_access", hap, id,
                         [](const hap::Register* r) { return r && r->writable ? 1 : 0; });
}

const HapEventDescriptor* eventDescriptor(uint32_t hap, int32_t index) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("cfgrun", "cfgrun_event_descriptor");
    e.id = index;
    HapHandleState* h = findHap(s, hap, e);
    // Event indexes start at 0, unlike register numbers, which start at 1.
    if (!h || index < 0 || static_cast<size_t>(index) >= h->image->events.size()) return nullptr;
    const hap::Event& event = h->image->events[index];
    h->eventName = event.name;
    // The descriptor and its name live in the handle, so each call overwrites the ones returned
    // for the same handle before.
    h->descriptor = {event.index, h->eventName.c_str(), event.process, event.kind};
    if (journaled(e)) e.name = event.name;
    e.result = 1;
    return &h->descriptor;
}

namespace {

// The register of a board for orva_hw, after the fault rules; 0 or an error.
int32_t boardRegister(State& s, JournalEntry& e, uint32_t board, uint32_t regId,
                      detail::RegisterFile*& file, const hap::Register*& reg) {
    e.board = board;
    e.id = static_cast<int32_t>(regId);
    // Fault rules are matched before the board is looked up, so an injected result comes back even
    // for an unknown board or register.
    if (const FaultRule* r = s.matchFault(s.currentCall, nullptr, e.id, 0)) {
        if (journaled(e)) e.value += " (injected)";
        return r->result;
    }
    auto it = s.boards.find(board);
    // A board that is missing, or that has no register file loaded, gives NoDesign.
    if (it == s.boards.end() || !it->second.registers) return err::NoDesign;
    file = it->second.registers.get();
    reg = file->image->findRegister(regId);
    if (!reg) return err::UnknownRegister;
    if (journaled(e)) e.name = reg->name;
    return 0;
}

}  // namespace

int32_t readRegister(uint32_t board, uint32_t regId, uint64_t* value) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("orva_hw", "orva_hw_read_register");
    detail::RegisterFile* file = nullptr;
    const hap::Register* reg = nullptr;
    int32_t rc = boardRegister(s, e, board, regId, file, reg);
    // The null output pointer is checked only after the board and register, so an unknown register
    // is reported ahead of NoDesign being masked by NullPointer.
    if (rc == 0 && !value) rc = err::NullPointer;
    if (rc == 0) {
        *value = file->values[regId];
        if (journaled(e)) e.value = std::to_string(*value);
    }
    return static_cast<int32_t>(e.result = rc);
}

int32_t writeRegister(uint32_t board, uint32_t regId, uint32_t low, uint32_t high) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("orva_hw", "orva_hw_write_register");
    if (journaled(e)) e.data = {low, high};
    detail::RegisterFile* file = nullptr;
    const hap::Register* reg = nullptr;
    int32_t rc = boardRegister(s, e, board, regId, file, reg);
    // A read-only register is refused without touching its stored value.
    if (rc == 0 && !reg->writable) rc = err::ReadOnlyRegister;
    if (rc == 0) {
        // The two halves are joined as high:low, for example high=1, low=2 gives 0x100000002. The
        // result is then masked by widthMask for the register's width, and the masked value is
        // what is stored and logged.
        uint64_t stored = ((uint64_t{high} << 32) | low) & detail::widthMask(reg->width);
        file->values[regId] = stored;
        if (journaled(e)) e.value = std::to_string(stored);
    }
    return static_cast<int32_t>(e.result = rc);
}

}  // namespace px5sim::entry
