/*
 * Drains the simulator's journal of board calls and its recorded log lines, printing each on one
 * line or only dropping them. print and discard both take the records out of the shared Sim, so
 * nothing recorded before a call shows up again. The query filter applies to the journal, never to
 * the log.
 */
#include "Calls.h"

#include <string>
#include <string_view>

#include "px5sim/sim.h"

namespace exportdump {
namespace {

// Calls that only answer: the journal of changes leaves them out.
bool isQuery(std::string_view call) {
    // Matched by exact text; any call not in this list counts as a change.
    static constexpr std::string_view kQueries[] = {
        "Fg_getParameterWithType", "Fg_getParameterIdByName",
        "Fg_getLastErrorNumber",   "Fg_freeParameterStringWithType",
        "Fg_getParameterInfo",     "Fg_getAppletId",
        "Fg_getStatusEx",          "Fg_getLastPicNumberEx",
        "cfgrun_register_count",   "cfgrun_register_name",
        "cfgrun_register_id",      "cfgrun_register_width",
        "cfgrun_register_access",  "cfgrun_event_descriptor",
        "orva_hw_read_register",
    };
    for (std::string_view query : kQueries) {
        if (call == query) return true;
    }
    return false;
}

// A log text with the logging thread's number masked (it differs from run to run).
std::string withoutThreadId(std::string text) {
    static constexpr std::string_view kTag = "thread-id=";
    // Searching on from past the tag skips the text just put in; a tag with no digits after it
    // still gets the mask inserted.
    for (std::size_t at = text.find(kTag); at != std::string::npos;
         at = text.find(kTag, at + kTag.size())) {
        const std::size_t digits = at + kTag.size();
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        text.replace(digits, end - digits, "<thread>");
    }
    return text;
}

}  // namespace

std::uint64_t fnv1a(const void* data, std::size_t size) {
    // The standard 64-bit FNV offset basis and prime: each byte is xored in, then the hash is
    // multiplied.
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

void Calls::print(std::ostream& out, const char* indent) const {
    px5sim::Sim& sim = px5sim::Sim::get();
    for (const px5sim::JournalEntry& e : sim.takeJournal()) {
        if (!allCalls && isQuery(e.call)) continue;
        out << indent << e.api << ' ' << e.call << " board=" << e.board << " handle=" << e.handle
            << " id=" << e.id << " name=" << e.name << " dma=" << e.dma << " type=" << e.type
            << " value=" << e.value << " data=";
        // Up to 8 entries print in full, each followed by a comma, e.g. 1,2,3,; longer arrays
        // print as count:hash of their raw bytes.
        if (e.data.size() <= 8) {
            for (std::uint64_t d : e.data)
                out << d << ',';
        } else {
            out << e.data.size() << ':' << fnv1a(e.data.data(), e.data.size() * sizeof e.data[0]);
        }
        out << " -> " << e.result << '\n';
    }
    // Log lines come after all journal entries, so their order relative to the calls is lost.
    for (const px5sim::LogLine& line : sim.log().takeLines())
        out << indent << "log " << line.level << ' ' << line.name << ": "
            << withoutThreadId(line.text) << '\n';
}

void Calls::discard() const {
    px5sim::Sim& sim = px5sim::Sim::get();
    sim.takeJournal();
    sim.log().takeLines();
}

}  // namespace exportdump
