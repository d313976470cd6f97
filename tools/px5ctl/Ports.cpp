/*
 * Ports are counted from the applet's Info export, the port a command line names is resolved, and
 * description trees are searched for a name or id across ports. namedPort reads the positional
 * word first, then dma=, and checks the result against portCount before the applet is asked about
 * that port; when the count is unknown, that check is skipped. onAnyPort searches the given port
 * first, then walks ports upward from 0 until a description is found or a port has no tree.
 */
#include "Ports.h"

#include <limits>

#include "Commands.h"
#include "Descriptions.h"
#include "Report.h"

namespace px5ctl {

namespace {

// The ports searched for a description when the applet does not say how many it has.
constexpr int32_t kMostPorts = 8;

// "Krestal has one port (0)", "Tavrin has two ports (0 and 1)".
std::string portsText(const Session& s, int32_t count) {
    std::string text = s.library->name() + " has ";
    if (count == 1) return text + "one port (0)";
    if (count == 2) return text + "two ports (0 and 1)";
    // With a count of 3 this gives "3 ports (0 to 2)".
    return text + std::to_string(count) + " ports (0 to " + std::to_string(count - 1) + ")";
}

}  // namespace

std::optional<int32_t> portCount(const Session& s) {
    const int32_t count = s.library->info(kInfoProcesses);
    // A zero or negative answer counts as "not said", so namedPort then skips its range check and
    // onAnyPort bounds its walk by kMostPorts instead.
    if (count <= 0) return std::nullopt;
    return count;
}

std::optional<uint32_t> namedPort(Session& s, const Line& line, const std::string* word,
                                  Status& status) {
    // Every early nullopt below follows a usage report, so kUsage stands until the range failure
    // overrides it or the port is accepted.
    status = kUsage;
    std::optional<uint32_t> port;
    if (word) {
        // The positional port is capped at the int32_t maximum, the type the description queries
        // take a port in.
        port = number<uint32_t>(s, line, "port", *word, 0, std::numeric_limits<int32_t>::max());
        if (!port) return std::nullopt;
    }
    if (const std::optional<std::string> dma = line.option("dma")) {
        auto named = number<uint32_t>(s, line, "dma", *dma);
        if (!named) return std::nullopt;
        // Both forms may be given only when they agree: "3" with dma=3 passes, "3" with dma=4 is a
        // usage error.
        if (port && *port != *named) {
            usage(s, line, "port " + *word + " and dma=" + *dma + " name different ports");
            return std::nullopt;
        }
        port = named;
    }
    const std::optional<int32_t> count = portCount(s);
    // With two ports, port 2 fails as "… has two ports (0 and 1)", with fail's default status
    // rather than kUsage.
    if (port && count && *port >= static_cast<uint32_t>(*count)) {
        status = fail(s, line, portsText(s, *count));
        return std::nullopt;
    }
    status = kOk;
    // A command that names no port gets port 0.
    return port.value_or(0);
}

namespace {

// The first description `find` finds in a port's tree: on port `first`,
// else on any port of the applet.
template <typename Find>
const ParameterInfoNode* onAnyPort(Session& s, int32_t first, Find find) {
    const ParameterInfoNode* node = find(s.instance->parameterInfo(first));
    const int32_t count = portCount(s).value_or(kMostPorts);
    for (int32_t port = 0; !node && port < count; ++port) {
        const ParameterInfoNode* root = s.instance->parameterInfo(port);
        // A port that answers no tree ends the walk, so with an unknown count the search stops
        // before kMostPorts at the first missing port.
        if (!root) break;
        node = find(root);
    }
    return node;
}

}  // namespace

const ParameterInfoNode* describedOnAnyPort(Session& s, const std::string& name, int32_t first) {
    return onAnyPort(s, first,
                     [&](const ParameterInfoNode* root) { return findNodeByName(root, name); });
}

const ParameterInfoNode* describedOnAnyPort(Session& s, int32_t id, int32_t first) {
    return onAnyPort(s, first,
                     [&](const ParameterInfoNode* root) { return locateNode(root, id).node; });
}

}  // namespace px5ctl
