/*
 * Drives a fixed read-and-set session on a started applet instance and writes every answer to a
 * stream. runSession counts ports by asking for description trees until one is missing. For each
 * port it reads every parameter and sets each one to chosen values, then saves and loads a
 * configuration file and reads everything again. Session holds references to the instance, the
 * Calls printer and the stream. Each step ends by printing and draining the board calls it caused,
 * so every call is listed under the step that made it.
 */
#include "Session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace exportdump {
namespace {

using px5sim::host::AppletInstance;

// Arrays are read and written in runs of at most this many entries.
constexpr std::uint64_t kMaxElements = 1u << 20;
// Texts that change with every build are not compared.
constexpr const char* kBuildTimeName = "FG_APPLET_BUILD_TIME";

// Depth-first through categories: a category never matches itself, the first leaf with the id
// wins, and no match yields nullptr.
const ParameterInfoNode* findIn(const ParameterInfoNode* node, std::int32_t id) {
    if (node == nullptr) return nullptr;
    if (node->kind != PX5_KIND_CATEGORY) return node->sdkId == id ? node : nullptr;
    for (std::int32_t i = 0; i < node->u.category.childCount; ++i) {
        if (const ParameterInfoNode* found = findIn(node->u.category.children[i], id)) return found;
    }
    return nullptr;
}

// The description of `id` on `port` as the tree shows it now (handlers
// change ranges and access as values change).
const ParameterInfoNode* describe(AppletInstance& instance, std::int32_t port, std::int32_t id) {
    // Top-level nodes form a list linked by next, searched in turn.
    for (const ParameterInfoNode* node = instance.parameterInfo(port); node != nullptr;
         node = node->next) {
        if (const ParameterInfoNode* found = findIn(node, id)) return found;
    }
    return nullptr;
}

void collect(const ParameterInfoNode* node, std::vector<std::int32_t>& ids,
             std::set<std::int32_t>& seen) {
    if (node == nullptr) return;
    if (node->kind == PX5_KIND_CATEGORY) {
        for (std::int32_t i = 0; i < node->u.category.childCount; ++i)
            collect(node->u.category.children[i], ids, seen);
        return;
    }
    // An id met again under another category is skipped, so only its first place in tree order
    // counts.
    if (seen.insert(node->sdkId).second) ids.push_back(node->sdkId);
}

// The ids of a port's tree in tree order, each once.
std::vector<std::int32_t> treeIds(AppletInstance& instance, std::int32_t port) {
    std::vector<std::int32_t> ids;
    std::set<std::int32_t> seen;
    for (const ParameterInfoNode* node = instance.parameterInfo(port); node != nullptr;
         node = node->next) {
        collect(node, ids, seen);
    }
    return ids;
}

bool isArray(std::int32_t kind) {
    return kind == PX5_KIND_INTEGER_ARRAY || kind == PX5_KIND_INTEGER_ARRAY_2;
}

// The type code a parameter's value travels in.
std::int32_t typeOf(std::int32_t kind) {
    switch (kind) {
        case PX5_KIND_SIGNED_INTEGER:
        case PX5_KIND_ENUMERATION:
            return PX5_TYPE_UINT;
        case PX5_KIND_INTEGER64:
            return PX5_TYPE_INT64;
        case PX5_KIND_INTEGER64_MIRRORED:
            return PX5_TYPE_UINT64;
        case PX5_KIND_DOUBLE:
        case PX5_KIND_DOUBLE_ARRAY:  // read as one double (no applet offers one)
            return PX5_TYPE_DOUBLE;
        case PX5_KIND_STRING:
            return PX5_TYPE_CHAR_PTR;
        // Any other kind, PX5_KIND_INTEGER among them, travels as a signed 32-bit word.
        default:
            return isArray(kind) ? PX5_TYPE_ARRAY_RUN : PX5_TYPE_INT;
    }
}

// A value as it is handed to a typed set or get: a word, a double, a text or
// a run of entries.
struct Value {
    // One of the PX5_TYPE_ codes; it picks which of the other fields shown() and Session::set use.
    std::int32_t type = PX5_TYPE_INT;
    std::uint64_t word = 0;
    double real = 0.0;
    std::string text;
    std::vector<std::uint64_t> elements;  // 32-bit entries; an element's index

    // Integers are cast back to their own width, so word 0xFFFFFFFF shows as -1 for PX5_TYPE_INT
    // and 4294967295 for PX5_TYPE_UINT; %.17g keeps enough digits to round-trip a double.
    std::string shown() const {
        char buffer[64];
        switch (type) {
            case PX5_TYPE_INT:
                return std::to_string(static_cast<std::int32_t>(word));
            case PX5_TYPE_UINT:
                return std::to_string(static_cast<std::uint32_t>(word));
            case PX5_TYPE_INT64:
                return std::to_string(static_cast<std::int64_t>(word));
            case PX5_TYPE_UINT64:
                return std::to_string(word);
            case PX5_TYPE_DOUBLE:
                std::snprintf(buffer, sizeof buffer, "%.17g", real);
                return buffer;
            case PX5_TYPE_CHAR_PTR:
                return '"' + text + '"';
            // The index is in elements[0] and the value in word, e.g. [9]=255.
            case PX5_TYPE_ARRAY_ELEMENT:
                return "[" + std::to_string(elements.at(0)) + "]=" + std::to_string(word);
            // A run shows its count, the hash of its entries as 8-byte values, and at most its
            // first four, e.g. {5,6} as [2:<hash> 5 6].
            default: {
                std::string out = "[" + std::to_string(elements.size()) + ":" +
                                  std::to_string(fnv1a(elements.data(), elements.size() * 8));
                for (std::size_t i = 0; i < elements.size() && i < 4; ++i)
                    out += " " + std::to_string(elements[i]);
                return out + "]";
            }
        }
    }
};

class Session {
public:
    Session(AppletInstance& instance, const Calls& calls, std::ostream& out)
        : instance(instance), calls(calls), out(out) {}

    // Every form of read of every parameter of `port`.
    void readAll(std::int32_t port) {
        // Only ids are kept from the walk; each node is fetched again so its ranges and access are
        // current.
        for (std::int32_t id : treeIds(instance, port)) {
            const ParameterInfoNode* node = describe(instance, port, id);
            out << "read " << name(node) << " d" << port << '\n';
            read(port, *node, "  ");
            readAsText(port, *node);
            readInWrongType(port, *node);
        }
        // The board calls of all the port's reads are printed together after the loop.
        calls.print(out, "  ");
    }

    // Sets of every parameter of `port`, each followed by a read.
    void setAll(std::int32_t port) {
        for (std::int32_t id : treeIds(instance, port)) {
            const ParameterInfoNode* node = describe(instance, port, id);
            out << "set " << name(node) << " d" << port << '\n';
            // candidates reads the held value first, so each list reflects the sets already made
            // on earlier parameters.
            for (const Value& value : candidates(port, *node)) {
                set(port, id, value);
                // The node is fetched again after the set because the set may change ranges or
                // access; a parameter gone from the tree gets no read.
                if (const ParameterInfoNode* now = describe(instance, port, id)) {
                    read(port, *now, "    ");
                }
            }
        }
    }

    void saveAndLoad(const char* file) {
        // The return code, then the save's board calls, then the written file verbatim up to the
        // end marker; a file that cannot be opened prints as nothing.
        out << "save " << file << " -> " << instance.save(file) << '\n';
        calls.print(out, "  ");
        std::ifstream saved(file, std::ios::binary);
        out << std::string(std::istreambuf_iterator<char>(saved), {}) << "== end of file\n";
        out << "load " << file << " -> " << instance.load(file) << '\n';
        calls.print(out, "  ");
    }

private:
    static std::string name(const ParameterInfoNode* node) {
        return node != nullptr && node->name != nullptr ? node->name : "?";
    }

    // The value now held, in the parameter's own type (rc through `rc`).
    Value get(std::int32_t port, const ParameterInfoNode& node, std::int32_t& rc) {
        Value value;
        value.type = typeOf(node.kind);
        const auto dma = static_cast<std::uint32_t>(port);
        switch (value.type) {
            case PX5_TYPE_DOUBLE:
                rc = instance.get(node.sdkId, &value.real, dma, value.type);
                break;
            case PX5_TYPE_CHAR_PTR: {
                // The last byte is forced to NUL after the get, so the text always ends even if
                // the answer filled the whole buffer.
                std::vector<char> buffer(4096, '\0');
                rc = instance.get(node.sdkId, buffer.data(), dma, value.type);
                buffer.back() = '\0';
                value.text = buffer.data();
                if (node.name != nullptr && std::strcmp(node.name, kBuildTimeName) == 0)
                    value.text = "<build time>";
                break;
            }
            case PX5_TYPE_ARRAY_RUN: {
                // Reads are capped at kMaxElements (1048576) entries. The words are widened into
                // elements whatever rc says, so elements always holds the capped count.
                const std::uint64_t count =
                    std::min<std::uint64_t>(node.u.integerArray.elementCount, kMaxElements);
                std::vector<std::uint32_t> words(count);
                ParameterArrayAccess run{PX5_TYPE_INT, 0, static_cast<std::uint32_t>(count),
                                         words.data()};
                rc = instance.get(node.sdkId, &run, dma, value.type);
                value.elements.assign(words.begin(), words.end());
                break;
            }
            default:
                rc = instance.get(node.sdkId, &value.word, dma, value.type);
                // Only the low 32 bits carry a 32-bit type's value, so the rest of the word is
                // cleared before it is shown.
                if (value.type == PX5_TYPE_INT || value.type == PX5_TYPE_UINT)
                    value.word &= 0xFFFFFFFFu;
                break;
        }
        return value;
    }

    void read(std::int32_t port, const ParameterInfoNode& node, const char* indent) {
        std::int32_t rc = 0;
        const Value value = get(port, node, rc);
        out << indent << "get -> " << rc;
        // The value is printed only on success; access and range come from the node passed in,
        // which the caller fetched just before.
        if (rc == 0) out << ' ' << value.shown();
        out << " access=" << node.access;
        if (node.kind == PX5_KIND_INTEGER || node.kind == PX5_KIND_SIGNED_INTEGER)
            out << " range=" << node.u.integer.min << ".." << node.u.integer.max;
        if (node.kind == PX5_KIND_DOUBLE)
            out << " range=" << shownReal(node.u.real.min) << ".." << shownReal(node.u.real.max);
        out << '\n';
    }

    // The read as text into a buffer and, for a text, allocated (given back).
    void readAsText(std::int32_t port, const ParameterInfoNode& node) {
        // Every kind other than an array, numbers included, is also asked for as text.
        if (isArray(node.kind)) return;
        const auto dma = static_cast<std::uint32_t>(port);
        const bool buildTime = node.name != nullptr && std::strcmp(node.name, kBuildTimeName) == 0;
        std::vector<char> buffer(4096, '\0');
        std::int32_t rc = instance.get(node.sdkId, buffer.data(), dma, PX5_TYPE_CHAR_PTR);
        buffer.back() = '\0';
        out << "  text -> " << rc;
        if (rc == 0) out << " \"" << (buildTime ? "<build time>" : buffer.data()) << '"';
        if (node.kind != PX5_KIND_STRING) {
            out << '\n';
            return;
        }
        char* text = nullptr;
        // The instance allocates this text itself. It is handed back through freeString, and that
        // call's code is printed, only after a successful get with a non-null pointer.
        rc = instance.get(node.sdkId, &text, dma, PX5_TYPE_CHAR_PTR_PTR);
        out << " allocated -> " << rc;
        if (rc == 0 && text != nullptr) {
            out << " \"" << (buildTime ? "<build time>" : text) << '"';
            out << " given back -> " << instance.freeString(node.sdkId, text, dma);
        }
        out << '\n';
    }

    // A read in a type that cannot carry the value (the refusal's code).
    void readInWrongType(std::int32_t port, const ParameterInfoNode& node) {
        // Double-typed parameters are read as PX5_TYPE_UINT, all others as PX5_TYPE_DOUBLE.
        const std::int32_t type =
            typeOf(node.kind) == PX5_TYPE_DOUBLE ? PX5_TYPE_UINT : PX5_TYPE_DOUBLE;
        // 64 zeroed, 8-aligned bytes leave room for whatever answer comes back if the read is not
        // refused.
        alignas(8) unsigned char buffer[64] = {};
        out << "  wrong type " << type << " -> "
            << instance.get(node.sdkId, buffer, static_cast<std::uint32_t>(port), type) << '\n';
    }

    void set(std::int32_t port, std::int32_t id, const Value& value) {
        const auto dma = static_cast<std::uint32_t>(port);
        std::int32_t rc = 0;
        switch (value.type) {
            case PX5_TYPE_DOUBLE:
                rc = instance.set(id, &value.real, dma, value.type);
                break;
            case PX5_TYPE_CHAR_PTR:
                rc = instance.set(id, value.text.c_str(), dma, value.type);
                break;
            case PX5_TYPE_ARRAY_RUN: {
                // Entries are narrowed back to 32-bit words for the run.
                std::vector<std::uint32_t> words(value.elements.begin(), value.elements.end());
                ParameterArrayAccess run{PX5_TYPE_INT, 0, static_cast<std::uint32_t>(words.size()),
                                         words.data()};
                rc = instance.set(id, &run, dma, value.type);
                break;
            }
            case PX5_TYPE_ARRAY_ELEMENT: {
                ParameterArrayElement element{static_cast<std::uint32_t>(value.word),
                                              static_cast<std::uint32_t>(value.elements.at(0))};
                rc = instance.set(id, &element, dma, value.type);
                break;
            }
            default:
                rc = instance.set(id, &value.word, dma, value.type);
                break;
        }
        // The value tried and its return code, then the board calls the set caused, one level
        // deeper.
        out << "  " << value.shown() << " -> " << rc << '\n';
        calls.print(out, "    ");
    }

    static std::string shownReal(double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        return buffer;
    }

    // What the session sets a parameter to, in order: range ends, values just
    // outside, a middle value; every enumeration entry, one that is none, and
    // the value held before; texts; an array ramp and its last entry. A
    // parameter the tree shows read-only gets its own value once.
    std::vector<Value> candidates(std::int32_t port, const ParameterInfoNode& node) {
        std::int32_t rc = 0;
        // The held value sets the word type used below; it is the only candidate for read-only
        // parameters and is set back last for enumerations and texts.
        const Value held = get(port, node, rc);
        std::vector<Value> values;
        const auto word = [&](std::uint64_t w) {
            Value v;
            v.type = held.type;
            v.word = w;
            values.push_back(v);
        };
        // Here bit value 2 of access clear means read-only.
        if ((node.access & 2) == 0) {
            values.push_back(held);
            return values;
        }
        switch (node.kind) {
            case PX5_KIND_INTEGER:
            case PX5_KIND_SIGNED_INTEGER: {
                const bool isSigned = node.kind == PX5_KIND_SIGNED_INTEGER;
                // Bounds are stored as 32-bit signed; an unsigned bound of 0xFFFFFFFF widens to
                // 4294967295 rather than -1.
                const auto widen = [&](std::int32_t w) {
                    return isSigned ? std::int64_t{w} : std::int64_t{static_cast<std::uint32_t>(w)};
                };
                const std::int64_t lo = widen(node.u.integer.min);
                const std::int64_t hi = widen(node.u.integer.max);
                const std::int64_t step = node.u.integer.inc > 0 ? node.u.integer.inc : 1;
                // The middle is rounded down to a step multiple above lo: lo=0, hi=100, inc=3
                // gives 100/2=50, 50/3=16, 16*3=48.
                const std::int64_t mid = lo + (hi - lo) / 2 / step * step;
                for (std::int64_t v : {lo, hi, hi + 1, lo - 1, lo + 1, mid})
                    word(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
                break;
            }
            case PX5_KIND_INTEGER64:
            case PX5_KIND_INTEGER64_MIRRORED: {
                const auto lo = static_cast<std::uint64_t>(node.u.integer64.min);
                const auto hi = static_cast<std::uint64_t>(node.u.integer64.max);
                // Unsigned arithmetic wraps, so signed bounds still work: lo=-10, hi=10 give
                // hi-lo=20, a middle of 0, and lo-1 as the bit pattern of -11.
                for (std::uint64_t v : {lo, hi, hi + 1, lo - 1, lo + (hi - lo) / 2})
                    word(v);
                break;
            }
            case PX5_KIND_ENUMERATION: {
                std::int32_t top = std::numeric_limits<std::int32_t>::min();
                for (std::int32_t i = 0; i < node.u.enumeration.entryCount; ++i) {
                    const std::int32_t v = node.u.enumeration.entryValues[i];
                    top = std::max(top, v);
                    word(static_cast<std::uint32_t>(v));
                }
                // One past the largest entry is not an entry: entries {0,1,4} give sets 0, 1, 4,
                // then 5, then the held value.
                word(static_cast<std::uint32_t>(top + 1));
                values.push_back(held);
                break;
            }
            case PX5_KIND_DOUBLE: {
                const double lo = node.u.real.min;
                const double hi = node.u.real.max;
                // For lo=0, hi=10 this tries 0, 10, 21 past hi, -1 below lo, NaN, and the middle
                // 5.
                for (double v : {lo, hi, hi + std::fabs(hi - lo) + 1.0, lo - 1.0,
                                 std::numeric_limits<double>::quiet_NaN(), lo + (hi - lo) / 2}) {
                    Value value;
                    value.type = PX5_TYPE_DOUBLE;
                    value.real = v;
                    values.push_back(value);
                }
                break;
            }
            case PX5_KIND_STRING:
                // The empty text and a file name this session never writes, then the held text
                // back.
                for (const char* text : {"", "px5-session-missing.txt"}) {
                    Value value;
                    value.type = PX5_TYPE_CHAR_PTR;
                    value.text = text;
                    values.push_back(value);
                }
                values.push_back(held);
                break;
            case PX5_KIND_INTEGER_ARRAY:
            case PX5_KIND_INTEGER_ARRAY_2: {
                const auto lo = static_cast<std::int64_t>(node.u.integerArray.min);
                const auto hi = static_cast<std::int64_t>(node.u.integerArray.max);
                Value ramp;
                ramp.type = PX5_TYPE_ARRAY_RUN;
                const std::size_t count = held.elements.size();
                // The ramp cycles through lo..hi: lo=0, hi=2 over 5 entries gives 0,1,2,0,1, with
                // count taken from the capped read into held.
                for (std::size_t i = 0; i < count; ++i) {
                    ramp.elements.push_back(static_cast<std::uint64_t>(
                        lo + static_cast<std::int64_t>(i) % (hi - lo + 1)));
                }
                values.push_back(ramp);
                // Then the last entry alone is set to hi; an empty array gets only the empty ramp.
                if (count > 0) {
                    Value last;
                    last.type = PX5_TYPE_ARRAY_ELEMENT;
                    last.word = static_cast<std::uint64_t>(hi);
                    last.elements = {count - 1};
                    values.push_back(last);
                }
                break;
            }
            default:
                values.push_back(held);
                break;
        }
        return values;
    }

    // References only: the instance, the Calls and the stream must outlive the Session.
    AppletInstance& instance;
    const Calls& calls;
    std::ostream& out;
};

}  // namespace

void runSession(AppletInstance& instance, const Calls& calls, std::ostream& out) {
    Session session(instance, calls, out);
    // Records from before the session, such as the start-up's, are dropped so they do not appear
    // under the first read.
    calls.discard();
    std::int32_t ports = 0;
    // Ports are counted up to the first one without a tree; if port 0 has none, only the save and
    // load run.
    while (instance.parameterInfo(ports) != nullptr)
        ++ports;
    for (std::int32_t port = 0; port < ports; ++port) {
        out << "== session: port " << port << " read\n";
        session.readAll(port);
        out << "== session: port " << port << " set\n";
        session.setAll(port);
    }
    out << "== session: save and load\n";
    session.saveAndLoad("session.mcf");
    // The second pass shows the values the load restored, and the second save shows the file that
    // state produces.
    for (std::int32_t port = 0; port < ports; ++port) {
        out << "== session: port " << port << " read after the load\n";
        session.readAll(port);
    }
    out << "== session: save again\n";
    session.saveAndLoad("session-again.mcf");
}

}  // namespace exportdump
