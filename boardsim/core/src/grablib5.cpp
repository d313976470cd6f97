// The simulated SDK library's inner role: inner handles on a design, typed
// access to design and SDK-level parameters, description tree, acquisition.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "px5sim/entries.h"
#include "state.h"

namespace px5sim::entry {

using detail::Design;
using detail::Inner;
using detail::journaled;
using detail::State;
using hap::Type;

namespace {

constexpr int32_t kTypeU32 = PX5_TYPE_UINT, kTypeI32 = PX5_TYPE_INT, kTypeU64 = PX5_TYPE_UINT64,
                  kTypeI64 = PX5_TYPE_INT64, kTypeF64 = PX5_TYPE_DOUBLE,
                  kTypeText = PX5_TYPE_CHAR_PTR, kTypeTextAlloc = PX5_TYPE_CHAR_PTR_PTR,
                  kTypeRun = PX5_TYPE_ARRAY_RUN, kTypeElement = PX5_TYPE_ARRAY_ELEMENT;

const char* sdkName(int32_t id) {
    switch (id) {
        case PX5_FG_TIMEOUT:
            return "FG_TIMEOUT";
        case PX5_FG_APC_STOP_TIMEOUT:
            return "FG_APC_STOP_TIMEOUT";
        case PX5_FG_CAMSTATUS_EXTENDED:
            return "FG_CAMSTATUS_EXTENDED";
        case PX5_FG_NR_OF_DMAS:
            return "FG_NR_OF_DMAS";
        case PX5_FG_NR_OF_CAMS:
            return "FG_NR_OF_CAMS";
        case PX5_FG_DMA_PORT:
            return "FG_DMA_PORT";
        case PX5_FG_CAM_PORT:
            return "FG_CAM_PORT";
        case PX5_FG_TRANSFER_LEN:
            return "FG_TRANSFER_LEN";
        case PX5_FG_DMASTATUS:
            return "FG_DMASTATUS";
        default:
            return nullptr;
    }
}

// The handle's record, or null (journaled, and a contract breach).
Inner* live(State& s, Grablib5Handle* h, JournalEntry& e) {
    // The handle value is copied into the journal before the lookup, so a stale or null handle
    // still shows in its entry. Handles are the map keys themselves, not addresses of records. A
    // null handle and an unknown one both give StaleHandle; only the anomaly text tells them
    // apart. On success the entry also gets the handle's board number.
    e.handle = reinterpret_cast<uintptr_t>(h);
    auto it = s.inners.find(reinterpret_cast<uintptr_t>(h));
    if (it == s.inners.end()) {
        s.anomaly(std::string(s.currentCall) + " with " + (h ? "a stale" : "a null") +
                  " inner handle");
        e.result = err::StaleHandle;
        return nullptr;
    }
    e.board = it->second.board;
    return &it->second;
}

// Stores the code both as the handle's last error, which getLastErrorNumber reports, and as the
// journal result. It returns the code so that callers can write `return failed(...)`.
int32_t failed(Inner& in, JournalEntry& e, int32_t code) {
    in.lastError = code;
    e.result = code;
    return code;
}

// Answers a matching fault rule: journaled, nothing applied.
bool injected(State& s, Inner& in, JournalEntry& e, int32_t id, uint32_t dma, int32_t& result) {
    // The rule is matched on the current call name, this handle's design, the parameter id and the
    // DMA. The handle's last error takes the rule's own lastError if it has one, else its result.
    // A true return means the caller must return `result` at once and change no state.
    const FaultRule* r = s.matchFault(s.currentCall, in.design.get(), id, dma);
    if (!r) return false;
    in.lastError = r->lastError.value_or(r->result);
    e.result = result = r->result;
    // The injected marker is added after any value already recorded, with a space only when that
    // value is not empty.
    if (journaled(e)) e.value += e.value.empty() ? "(injected)" : " (injected)";
    return true;
}

// Renders a caller's input value for the journal only. A null pointer shows as "null", and an
// unknown type code shows as "?". A run with start 4 and count 2 shows as "[4+2]". An element with
// index 3 and value 7 shows as "[3]=7".
std::string textOf(int32_t type, const void* value) {
    if (!value) return "null";
    char buffer[64];
    switch (type) {
        case kTypeU32:
            return std::to_string(*static_cast<const uint32_t*>(value));
        case kTypeI32:
            return std::to_string(*static_cast<const int32_t*>(value));
        case kTypeU64:
            return std::to_string(*static_cast<const uint64_t*>(value));
        case kTypeI64:
            return std::to_string(*static_cast<const int64_t*>(value));
        case kTypeF64: {
            hap::Value v;
            v.real = *static_cast<const double*>(value);
            // Doubles go through hap::valueText so the journal uses the same 17-digit form as the
            // image writer.
            return hap::valueText(Type::F64, v);
        }
        case kTypeText:
            return detail::quoted(static_cast<const char*>(value));
        case kTypeRun: {
            auto* run = static_cast<const ParameterArrayAccess*>(value);
            std::snprintf(buffer, sizeof buffer, "[%" PRIu32 "+%" PRIu32 "]", run->start,
                          run->count);
            return buffer;
        }
        case kTypeElement: {
            auto* el = static_cast<const ParameterArrayElement*>(value);
            std::snprintf(buffer, sizeof buffer, "[%" PRIu32 "]=%" PRIu32, el->index, el->value);
            return buffer;
        }
        default:
            return "?";
    }
}

// Hands a text out as type 6 (into the caller's buffer) or 22 (allocated).
int32_t putText(Inner& in, const std::string& text, void* value, int32_t type) {
    // Any code other than the caller-buffer text code takes the allocating path. Each allocated
    // copy is recorded in `in.strings`. freeParameterStringWithType accepts only pointers found
    // there, and freeGrabber frees whatever is still in the set.
    if (type == kTypeText) {
        std::memcpy(value, text.c_str(), text.size() + 1);
        return 0;
    }
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    // A failed allocation is reported as OutOfRange, and nothing is written through `value`.
    if (!copy) return err::OutOfRange;
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *static_cast<char**>(value) = copy;
    in.strings.insert(copy);
    return 0;
}

// The value types a typed set of `p` takes.
bool setTypeAccepted(const hap::Param& p, int32_t type) {
    // The signedness of the type code is not checked. A 32-bit parameter takes either 32-bit code,
    // and a 64-bit parameter takes either 64-bit code. Array types fall to the default case and
    // take only the run or element structs.
    switch (p.type) {
        case Type::U32:
        case Type::I32:
            return type == kTypeU32 || type == kTypeI32;
        case Type::U64:
        case Type::I64:
            return type == kTypeU64 || type == kTypeI64;
        case Type::F64:
            return type == kTypeF64;
        case Type::Str:
            return type == kTypeText;
        default:
            return type == kTypeRun || type == kTypeElement;
    }
}

// SDK-level values live in `d.sdk`, keyed by (id, dma). An id counts as SDK-level when its DMA-0
// entry exists, whatever the requested DMA is.
bool isSdkId(const Design& d, int32_t id) {
    return d.sdk.count({id, 0}) != 0;
}

// The element type carried inside a run must be one of the two 32-bit integer codes, because runs
// are copied as uint32_t.
bool elementTypeOk(int32_t t) {
    return t == kTypeU32 || t == kTypeI32;
}

// For an I32Array the element is sign-extended, so it compares correctly against signed bounds.
// For example, 0xFFFFFFFF becomes -1 for an I32Array but stays 4294967295 for a U32Array.
hap::Value elementAsValue(const hap::Param& p, uint32_t element) {
    hap::Value v;
    v.bits = p.type == Type::I32Array
                 ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(element)))
                 : element;
    return v;
}

// An absent bound does not restrict the value. Doubles compare by `real`, signed types by `bits`
// read as int64, and all others by unsigned `bits`.
bool inRange(const hap::Param& p, const hap::Value& v) {
    auto cmp = [&](const hap::Value& a, const hap::Value& b) {
        if (p.type == Type::F64) return a.real < b.real ? -1 : a.real > b.real;
        if (p.isSigned()) {
            auto x = static_cast<int64_t>(a.bits), y = static_cast<int64_t>(b.bits);
            return x < y ? -1 : x > y;
        }
        return a.bits < b.bits ? -1 : a.bits > b.bits;
    };
    if (p.min.present && cmp(v, p.min.value) < 0) return false;
    if (p.max.present && cmp(v, p.max.value) > 0) return false;
    return true;
}

bool runInBounds(const ParameterArrayAccess& run, uint32_t length) {
    // The sum is taken in 64 bits so it cannot wrap. For example, start 0xFFFFFFFF with count 2
    // gives 4294967297, which fails; in 32 bits it would wrap to 1 and pass.
    return uint64_t{run.start} + run.count <= length;
}

// Steps 6 to 8 of a typed set on a design parameter; 0 when stored.
int32_t storeValue(const hap::Param& p, hap::Value& slot, const void* value, int32_t type,
                   JournalEntry& e) {
    // The type check runs before the access check, and the access check before the range check.
    // The slot is only overwritten after every check passes, so a failed set leaves the stored
    // value unchanged.
    if (!setTypeAccepted(p, type)) return err::BadType;
    hap::Value v;
    switch (p.type) {
        case Type::U32:
        case Type::I32: {
            if (!p.writable()) return err::NoAccess;
            // Both 32-bit codes are read as raw uint32_t. For an I32 parameter the raw value is
            // sign-extended, so 0xFFFFFFFF is stored as the bits of -1.
            uint32_t raw = *static_cast<const uint32_t*>(value);
            v.bits = p.type == Type::I32
                         ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(raw)))
                         : raw;
            break;
        }
        case Type::U64:
        case Type::I64:
            if (!p.writable()) return err::NoAccess;
            v.bits = *static_cast<const uint64_t*>(value);
            break;
        case Type::F64:
            if (!p.writable()) return err::NoAccess;
            v.real = *static_cast<const double*>(value);
            break;
        case Type::Str: {
            if (!p.writable()) return err::NoAccess;
            auto* text = static_cast<const char*>(value);
            // The scan stops after maxLen + 1 bytes. A length above maxLen therefore means the
            // text is too long, without reading further into the caller's memory.
            size_t n = strnlen(text, size_t{p.maxLen} + 1);
            if (n > p.maxLen) return err::OutOfRange;
            slot.text.assign(text, n);
            return 0;
        }
        case Type::U32Array:
        case Type::I32Array: {
            if (type == kTypeRun) {
                auto* run = static_cast<const ParameterArrayAccess*>(value);
                if (!elementTypeOk(run->elementType)) return err::BadType;
                if (!p.writable()) return err::NoAccess;
                if (!runInBounds(*run, p.length)) return err::IndexOutOfBounds;
                // A null values pointer is allowed only for an empty run.
                if (run->count > 0 && !run->values) return err::NullValue;
                auto* values = static_cast<const uint32_t*>(run->values);
                // Every element is range-checked before any is copied, so one bad element leaves
                // the whole array untouched.
                for (uint32_t i = 0; i < run->count; ++i) {
                    if (!inRange(p, elementAsValue(p, values[i]))) return err::OutOfRange;
                }
                if (journaled(e)) e.data.assign(values, values + run->count);
                std::copy(values, values + run->count, slot.elements.begin() + run->start);
                return 0;
            }
            // Any array set that is not a run must be an element, because setTypeAccepted has
            // already limited arrays to these two codes.
            auto* el = static_cast<const ParameterArrayElement*>(value);
            if (!p.writable()) return err::NoAccess;
            if (el->index >= p.length) return err::IndexOutOfBounds;
            if (!inRange(p, elementAsValue(p, el->value))) return err::OutOfRange;
            slot.elements[el->index] = el->value;
            if (journaled(e)) e.data = {el->value};
            return 0;
        }
    }
    // Only scalar numbers reach this point. Texts and arrays return from their own cases, and
    // texts have no range.
    if (!inRange(p, v)) return err::OutOfRange;
    slot = std::move(v);
    return 0;
}

// Steps 6 to 7 of a typed get of a design parameter; 0 when written.
int32_t loadValue(Inner& in, const hap::Param& p, const hap::Value& slot, void* value, int32_t type,
                  JournalEntry& e) {
    // Arrays are read only through a run or an element. No range check applies on a read; the
    // stored elements are copied out as they are.
    if (p.isArray()) {
        if (type == kTypeRun) {
            auto* run = static_cast<ParameterArrayAccess*>(value);
            if (!elementTypeOk(run->elementType)) return err::BadType;
            if (!p.readable()) return err::NoAccess;
            if (!runInBounds(*run, p.length)) return err::IndexOutOfBounds;
            if (run->count > 0 && !run->values) return err::NullValue;
            // The count may be zero, with a null values pointer, and nothing is copied then.
            std::copy_n(slot.elements.begin() + run->start, run->count,
                        static_cast<uint32_t*>(run->values));
            if (journaled(e)) {
                e.data.assign(slot.elements.begin() + run->start,
                              slot.elements.begin() + run->start + run->count);
            }
            return 0;
        }
        if (type == kTypeElement) {
            auto* el = static_cast<ParameterArrayElement*>(value);
            if (!p.readable()) return err::NoAccess;
            if (el->index >= p.length) return err::IndexOutOfBounds;
            el->value = slot.elements[el->index];
            if (journaled(e)) e.data = {el->value};
            return 0;
        }
        return err::BadType;
    }
    // The text codes accept any scalar parameter, including a text. The 32-bit codes accept only
    // 32-bit parameters. The 64-bit codes accept 32- or 64-bit parameters, and a double needs the
    // double code. A text parameter can be read only as text.
    bool isInt32 = p.type == Type::U32 || p.type == Type::I32;
    bool isInt64 = p.type == Type::U64 || p.type == Type::I64;
    bool accepted = type == kTypeText || type == kTypeTextAlloc ||
                    (isInt32 && (type == kTypeU32 || type == kTypeI32)) ||
                    ((isInt32 || isInt64) && (type == kTypeU64 || type == kTypeI64)) ||
                    (p.type == Type::F64 && type == kTypeF64);
    if (!accepted) return err::BadType;
    if (!p.readable()) return err::NoAccess;
    // The value as text, for a text type and for the journal only.
    const bool textType = type == kTypeText || type == kTypeTextAlloc;
    // The text is built only when a text type or the journal needs it.
    std::string text = textType || journaled(e) ? hap::valueText(p.type, slot) : std::string();
    if (journaled(e)) e.value = p.type == Type::Str ? detail::quoted(text) : text;
    switch (type) {
        case kTypeU32:
        case kTypeI32:
            *static_cast<uint32_t*>(value) = static_cast<uint32_t>(slot.bits);
            return 0;
        case kTypeU64:
        case kTypeI64:
            *static_cast<uint64_t*>(value) = slot.bits;
            return 0;
        case kTypeF64:
            *static_cast<double*>(value) = slot.real;
            return 0;
        default:
            return putText(in, text, value, type);
    }
}

// Typed access to grablib5's own per-DMA values; `in` is set for a write.
int32_t sdkAccess(Inner& inner, JournalEntry& e, int32_t id, void* out, const void* in,
                  uint32_t dma, int32_t type) {
    // The checks run in order: DMA, pointers, then type. Only after all three does `operator[]`
    // create a zero slot for an (id, dma) pair not yet stored.
    Design& d = *inner.design;
    if (dma >= d.image->dmas) return failed(inner, e, err::BadDma);
    if (!out && !in) return failed(inner, e, err::NullValue);  // one of them is always null
    bool textType = type == kTypeText || type == kTypeTextAlloc;
    if (type != kTypeU32 && type != kTypeI32 && !textType) return failed(inner, e, err::BadType);
    int64_t& slot = d.sdk[{id, dma}];
    if (in) {
        // Of the SDK-level ids, only FG_TIMEOUT can be written, and only through a 32-bit integer
        // code. Every other write fails with NoAccess.
        if (id != PX5_FG_TIMEOUT || textType) return failed(inner, e, err::NoAccess);
        // The uint32_t value is zero-extended into the 64-bit slot, so 0xFFFFFFFF is stored as
        // 4294967295.
        slot = *static_cast<const uint32_t*>(in);
        return static_cast<int32_t>(e.result = 0);
    }
    if (journaled(e)) e.value = std::to_string(slot);
    int32_t rc = 0;
    if (textType) {
        rc = putText(inner, std::to_string(slot), out, type);
    } else {
        *static_cast<uint32_t*>(out) = static_cast<uint32_t>(slot);
    }
    return rc ? failed(inner, e, rc) : static_cast<int32_t>(e.result = 0);
}

}  // namespace

Grablib5Handle* initHandle(bool slaveAware, const char* hapName, uint32_t board, uint32_t hap,
                           uint32_t flags) {
    // The checks run in order: injected one-shot failure, HAP number, HAP name, board range, board
    // in use. Each failure sets the handleless error, which getLastErrorNumber reports when given
    // a null handle.
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e =
        s.record("grablib5", slaveAware ? "Fg_InitHandleSlaveAware" : "Fg_InitHandle");
    e.board = board;
    e.id = static_cast<int32_t>(hap);
    if (journaled(e)) {
        e.name = hapName ? hapName : "";
        if (slaveAware) e.value = "flags=" + std::to_string(flags);
    }
    auto fail = [&](int32_t code) -> Grablib5Handle* {
        s.handlelessError = code;
        e.result = code;
        return nullptr;
    };
    // An armed init failure fires once and then clears itself, before any other check.
    if (s.failInitPending) {
        s.failInitPending = false;
        if (journaled(e)) e.value += e.value.empty() ? "(injected)" : " (injected)";
        return fail(s.failInitError);
    }
    auto hapIt = s.haps.find(hap);
    if (hapIt == s.haps.end()) return fail(err::BadHap);
    const detail::ImagePtr& image = hapIt->second.image;
    // The name must be exactly the design name plus ".hap". For example, design "acq" requires
    // "acq.hap".
    if (!hapName || image->design + ".hap" != hapName) return fail(err::HapNameMismatch);
    // Board numbers are 1-based, up to the configured count.
    if (board < 1 || board > detail::configuredBoardCount()) return fail(err::NoSuchBoard);
    detail::Board& b = s.boards[board];
    if (b.inner) return fail(err::BoardInUse);
    // The handle is a tag made from a counter that only increases, not an address. The cast back
    // to a pointer is never dereferenced.
    uintptr_t tag = detail::kInnerTag + s.nextInner++;
    Inner& in = s.inners[tag];
    in.board = board;
    in.hap = hap;
    in.design = detail::makeDesign(image);
    // The HAP's user count is raised here and lowered again in freeGrabber.
    ++hapIt->second.users;
    b.design = in.design;
    // The board shares the handle's design object and gets fresh registers built from the image.
    b.registers = detail::makeRegisters(image);
    b.inner = tag;
    e.handle = tag;
    e.result = static_cast<int64_t>(tag);
    return reinterpret_cast<Grablib5Handle*>(tag);
}

int32_t getLastErrorNumber(Grablib5Handle* h) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_getLastErrorNumber");
    // A null handle reports the error of the last failed initHandle. Within this file, a handle's
    // lastError is written only by failed and injected.
    if (!h) return static_cast<int32_t>(e.result = s.handlelessError);
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    return static_cast<int32_t>(e.result = in->lastError);
}

int32_t getParameterIdByName(Grablib5Handle* h, const char* name) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_getParameterIdByName");
    if (journaled(e)) e.name = name ? name : "";
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, 0, 0, result)) return result;
    // A null name, or a name the design lacks, returns 0. In that case the journal result is not
    // set here.
    if (!name) return 0;
    const std::string_view key = name;
    // Answers configured in `s.lookupAnswers` take precedence over the design's own names.
    if (auto it = s.lookupAnswers.find(key); it != s.lookupAnswers.end()) {
        if (journaled(e)) e.value = "(answered)";
        return static_cast<int32_t>(e.result = it->second);
    }
    auto it = in->design->byName.find(key);
    if (it == in->design->byName.end()) return 0;
    e.id = in->design->image->params[it->second].id;
    return static_cast<int32_t>(e.result = e.id);
}

namespace {

// Typed set (from `in`) or get (into `out`) with the checks in order.
int32_t typedAccess(bool isSet, Grablib5Handle* h, int32_t id, void* out, const void* in,
                    uint32_t dma, int32_t type) {
    // The checks run in order: handle, injected fault, unknown id with SDK fallback, DMA, null
    // pointer. The store or load then applies its own type, access, bounds and range checks.
    const char* call = isSet ? "Fg_setParameterWithType" : "Fg_getParameterWithType";
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", call);
    e.id = id;
    e.dma = dma;
    e.type = type;
    Inner* inner = live(s, h, e);
    if (!inner) return err::StaleHandle;
    Design& d = *inner->design;
    auto it = d.byId.find(id);
    if (journaled(e)) {
        if (it != d.byId.end()) {
            e.name = d.image->params[it->second].name;
        } else if (const char* n = sdkName(id)) {
            e.name = n;
        }
        // A written value is read only in a type the parameter takes.
        if (isSet && in &&
            (it != d.byId.end() ? setTypeAccepted(d.image->params[it->second], type)
                                : type == kTypeU32 || type == kTypeI32))
            e.value = textOf(type, in);
    }
    int32_t result = 0;
    if (injected(s, *inner, e, id, dma, result)) return result;
    if (it == d.byId.end()) {
        // SDK-level ids are served only when the design has no parameter with that id. sdkAccess
        // then makes its own DMA, pointer and type checks.
        if (isSdkId(d, id)) return sdkAccess(*inner, e, id, out, in, dma, type);
        return failed(*inner, e, err::UnknownId);
    }
    if (dma >= d.image->dmas) return failed(*inner, e, err::BadDma);
    if (isSet ? !in : !out) return failed(*inner, e, err::NullValue);
    const hap::Param& p = d.image->params[it->second];
    // `d.values` is indexed in parallel with the image's params, so the same index selects both
    // the description and the live value.
    int32_t rc = isSet ? storeValue(p, d.values[it->second], in, type, e)
                       : loadValue(*inner, p, d.values[it->second], out, type, e);
    if (rc) return failed(*inner, e, rc);
    return static_cast<int32_t>(e.result = 0);
}

}  // namespace

int32_t setParameterWithType(Grablib5Handle* h, int32_t id, const void* value, uint32_t dma,
                             int32_t type) {
    // The null pointer in the unused direction tells typedAccess and sdkAccess which way the call
    // goes.
    return typedAccess(true, h, id, nullptr, value, dma, type);
}

int32_t getParameterWithType(Grablib5Handle* h, int32_t id, void* value, uint32_t dma,
                             int32_t type) {
    return typedAccess(false, h, id, value, nullptr, dma, type);
}

int32_t freeParameterStringWithType(Grablib5Handle* h, int32_t id, char* text, uint32_t dma,
                                    int32_t type) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_freeParameterStringWithType");
    e.id = id;
    e.dma = dma;
    e.type = type;
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, id, dma, result)) return result;
    // Only a pointer handed out for this handle by the allocating text path, and passed with the
    // allocating type code, is freed. Anything else gives NotOurString and nothing is freed. The
    // id and DMA are only journaled.
    auto it = in->strings.find(text);
    if (type != kTypeTextAlloc || it == in->strings.end()) return failed(*in, e, err::NotOurString);
    if (journaled(e)) e.value = detail::quoted(text);
    in->strings.erase(it);
    std::free(text);
    return static_cast<int32_t>(e.result = 0);
}

const ParameterInfoNode* getParameterInfo(Grablib5Handle* h, int32_t port) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_getParameterInfo");
    e.id = port;
    Inner* in = live(s, h, e);
    if (!in) return nullptr;
    int32_t result = 0;
    if (injected(s, *in, e, port, 0, result)) return nullptr;
    // A null result covers a stale handle, an injected fault, and a port outside 0 to dmas - 1.
    if (port < 0 || static_cast<uint32_t>(port) >= in->design->image->dmas) return nullptr;
    // The tree is built once per handle and cached, so later calls return the same root.
    if (!in->tree) in->tree = detail::buildTree(*in->design->image);
    // A result of 1 marks success in the journal, since this call returns a pointer.
    e.result = 1;
    return in->tree->root;
}

int32_t saveConfig(Grablib5Handle* h, const char* path) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_saveConfig");
    if (journaled(e)) e.name = path ? path : "";
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, 0, 0, result)) return result;
    // A null path is treated like an unopenable file.
    std::FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file) return failed(*in, e, err::FileNotWritable);
    const Design& d = *in->design;
    std::string out = "# px5sim inner-handle configuration\ndesign=" + d.image->design + "\n";
    for (size_t i = 0; i < d.values.size(); ++i) {
        const hap::Param& p = d.image->params[i];
        // Write-only parameters and arrays are left out. Each readable scalar is written as
        // name=value in the image's value form, with texts quoted, for example "Width=1024".
        if (!p.readable() || p.isArray()) continue;
        out += p.name + '=' + hap::formatValue(p, d.values[i]) + '\n';
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose runs even when fwrite came up short, so the file is always closed. A failed flush on
    // close also counts as not writable.
    ok = std::fclose(file) == 0 && ok;
    return ok ? static_cast<int32_t>(e.result = 0) : failed(*in, e, err::FileNotWritable);
}

int32_t freeGrabber(Grablib5Handle* h) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_FreeGrabber");
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, 0, 0, result)) return result;
    // Texts the caller never gave back are freed here, each reported as an anomaly. The set itself
    // goes away with the record below.
    for (char* text : in->strings) {
        s.anomaly(std::string("type-22 text never given back: ") + detail::quoted(text));
        std::free(text);
    }
    if (auto hap = s.haps.find(in->hap); hap != s.haps.end()) --hap->second.users;
    s.boards[in->board].inner = 0;
    // After the erase the handle value is stale, and every later call with it fails in `live`.
    s.inners.erase(reinterpret_cast<uintptr_t>(h));
    return static_cast<int32_t>(e.result = 0);
}

int32_t getAppletId(Grablib5Handle* h, int32_t a) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", "Fg_getAppletId");
    // The argument is only journaled; the result is the design image's applet id.
    if (journaled(e)) e.value = std::to_string(a);
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, 0, 0, result)) return result;
    return static_cast<int32_t>(e.result = in->design->image->appletId);
}

namespace {

// Common start of the acquisition entries: journal, handle, fault, DMA.
// `args` gives the call's arguments as the journal shows them.
template <typename Args, typename Body>
int32_t acquisitionCall(const char* call, Grablib5Handle* h, int32_t dma, Args args, Body body) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", call);
    // The DMA is journaled as unsigned, so a negative DMA appears as a large number. The `dma < 0`
    // check below still rejects it before indexing.
    e.dma = static_cast<uint32_t>(dma);
    // The argument lambda is evaluated only when the entry is journaled, so unjournaled calls
    // build no strings.
    if (journaled(e)) e.value = args();
    Inner* in = live(s, h, e);
    if (!in) return err::StaleHandle;
    int32_t result = 0;
    if (injected(s, *in, e, 0, static_cast<uint32_t>(dma), result)) return result;
    Design& d = *in->design;
    if (dma < 0 || static_cast<uint32_t>(dma) >= d.image->dmas) return failed(*in, e, err::BadDma);
    result = body(d, d.acquisition[dma]);
    // A negative body result is a failure and becomes the handle's last error. A zero or positive
    // result is returned as it is.
    return result < 0 ? failed(*in, e, result) : static_cast<int32_t>(e.result = result);
}

}  // namespace

int32_t acquireEx(Grablib5Handle* h, int32_t dma, int32_t count, int32_t flags, int32_t mem) {
    return acquisitionCall(
        "Fg_AcquireEx", h, dma,
        [&] {
            return "count=" + std::to_string(count) + " flags=" + std::to_string(flags) +
                   " mem=" + std::to_string(mem);
        },
        [&](Design& d, Design::Acquisition& a) {
            // Starting an acquisition that is already running fails; it is not restarted.
            if (a.running) return int32_t{err::AcquisitionState};
            // The whole acquisition record is replaced, and FG_DMASTATUS for this DMA becomes 1.
            // getParameterWithType reports it through sdkAccess. The flags and mem arguments are
            // only journaled.
            a = {true, count, 0};
            d.sdk[{PX5_FG_DMASTATUS, static_cast<uint32_t>(dma)}] = 1;
            return int32_t{0};
        });
}

int32_t stopAcquireEx(Grablib5Handle* h, int32_t dma, int32_t mem, int32_t flags) {
    return acquisitionCall(
        "Fg_stopAcquireEx", h, dma,
        [&] { return "mem=" + std::to_string(mem) + " flags=" + std::to_string(flags); },
        [&](Design& d, Design::Acquisition& a) {
            // Stopping requires a running acquisition. The delivered count is kept, so
            // getLastPicNumberEx still reports it after the stop.
            if (!a.running) return int32_t{err::AcquisitionState};
            a.running = false;
            d.sdk[{PX5_FG_DMASTATUS, static_cast<uint32_t>(dma)}] = 0;
            return int32_t{0};
        });
}

int32_t getLastPicNumberEx(Grablib5Handle* h, int32_t dma, int32_t mem) {
    return acquisitionCall(
        "Fg_getLastPicNumberEx", h, dma, [&] { return "mem=" + std::to_string(mem); },
        [](Design&, Design::Acquisition& a) { return a.delivered; });
}

int32_t getLastPicNumberBlockingEx(Grablib5Handle* h, int32_t pic, int32_t dma, int32_t timeout,
                                   int32_t mem) {
    return acquisitionCall(
        "Fg_getLastPicNumberBlockingEx", h, dma,
        [&] {
            return "pic=" + std::to_string(pic) + " timeout=" + std::to_string(timeout) +
                   " mem=" + std::to_string(mem);
        },
        [&](Design&, Design::Acquisition& a) {
            // Nothing waits, and the timeout is only journaled. A picture already delivered
            // returns the delivered count, not `pic`.
            if (pic <= a.delivered) return a.delivered;
            // A running acquisition with no limit (count ≤ 0), or with `pic` within the count,
            // jumps straight to `pic`. For example, with count 10 and 3 delivered, pic 5 returns
            // 5. Pic 12 gives PictureNotReached.
            if (a.running && (a.count <= 0 || pic <= a.count)) return a.delivered = pic;
            return int32_t{err::PictureNotReached};
        });
}

int32_t getStatusEx(Grablib5Handle* h, int32_t what, int32_t data, int32_t dma, int32_t mem) {
    return acquisitionCall(
        "Fg_getStatusEx", h, dma,
        [&] {
            return "what=" + std::to_string(what) + " data=" + std::to_string(data) +
                   " mem=" + std::to_string(mem);
        },
        [&](Design&, Design::Acquisition& a) {
            // Code 0 reports the delivered count and code 1 the running flag as 0 or 1. Any other
            // code gives UnknownId. The data argument is only journaled.
            if (what == 0) return a.delivered;
            if (what == 1) return int32_t{a.running};
            return int32_t{err::UnknownId};
        });
}

int32_t notSimulated(const char* name) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    JournalEntry& e = s.record("grablib5", name);
    // No handle is involved; the call is journaled under the given name, recorded as an anomaly,
    // and fails with NotSimulated.
    s.anomaly(std::string("entry that is not simulated was called: ") + name);
    return static_cast<int32_t>(e.result = err::NotSimulated);
}

}  // namespace px5sim::entry
