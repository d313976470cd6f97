// The Info export's answers, from the applet's table set.
#include "AppletInfo.h"

#include <algorithm>
#include <string_view>

#include "AppletPlugin.h"
#include "ErrorCodes.h"

namespace px5::applet {
namespace {

// Reports success even when text is null; value is never touched.
int32_t writeText(const char** text, std::string_view answer) {
    // Every text of the identity tables is a NUL-terminated literal.
    if (text != nullptr) *text = answer.data();
    return px5::error::kOk;
}

// For the icon and the HAP image: the size goes to value and the start address to text, each only
// if its pointer is given.
int32_t writeBlock(int32_t* value, const char** text, const void* data, size_t size) {
    if (value != nullptr) *value = static_cast<int32_t>(size);
    if (text != nullptr) *text = static_cast<const char*>(data);
    return px5::error::kOk;
}

int32_t writeValue(int32_t* value, uint32_t answer) {
    if (value != nullptr) *value = static_cast<int32_t>(answer);
    return px5::error::kOk;
}

// The result is the symbol's own value, not a code written to value: value is read as the address
// of the name's characters, and a null pointer or an unknown name gives kInvalidParameter.
int32_t enumerationValue(std::span<const SymbolValue> symbols, const int32_t* value) {
    if (value == nullptr) return px5::error::kInvalidParameter;
    // The entry table's names are sorted into constant data when the library
    // is built: there is nothing to fill on first use and nothing to guard.
    const SymbolValue* found = findSymbol(symbols, reinterpret_cast<const char*>(value));
    return found != nullptr ? found->value : px5::error::kInvalidParameter;
}

}  // namespace

// lower_bound needs symbols sorted ascending by the same comparison of names; the equality test
// then turns the first entry not less than symbol into a hit or nullptr. With duplicate names the
// first one is found.
const SymbolValue* findSymbol(std::span<const SymbolValue> symbols, std::string_view symbol) {
    const auto found = std::lower_bound(
        symbols.begin(), symbols.end(), symbol,
        [](const SymbolValue& entry, std::string_view name) { return entry.symbol < name; });
    return found != symbols.end() && found->symbol == symbol ? &*found : nullptr;
}

int32_t answerInfo(const AppletTables& tables, std::span<const std::byte> hapImage, int32_t type,
                   uint32_t index, int32_t argument, int32_t* value, const char** text) noexcept {
    const AppletIdentityRow& applet = tables.identity;
    // Valid ports run from 0 to portCount() - 1; the per-port types below check this.
    const bool port = index < static_cast<uint32_t>(tables.portCount());
    switch (type) {
        case 0x350:
            return applet.type0x350Answer;
        case 0x411: {
            return writeBlock(value, text, tables.icon.data(), tables.icon.size());
        }
        case 0x412:
            return writeBlock(value, text, hapImage.data(), hapImage.size());
        case 0x413:
            return writeText(text, applet.guid1);
        case 0x414:
            return writeText(text, applet.guid2);
        case 0x900:
            return writeValue(value, 0);
        case 0x1000:
            return writeText(text, applet.description);
        case 0x1010:
            return writeText(text, applet.category);
        case 0x1020:
            return writeText(text, applet.tags);
        case 0x1030:
            return writeValue(value, sharedBoardHandle(0));
        case 0x1040:
            return writeValue(value, sharedHapHandle(0));
        case 0x1050:
            return writeText(text, applet.fixedName);
        case 0x1060:
            return writeText(text, applet.infoVersion);
        case 0x1070:
            return writeText(text, tables.infoStamp);
        case 0x1100:
            return enumerationValue(tables.symbols, value);
        case 0x1210:
        case 0x1220:
        case 0x1250:
            return port ? 1 : px5::error::kInvalidParameter;
        case 0x1230:
        case 0x1240:
            // The port index itself is the answer, and only when argument is 0; index 1 of a
            // two-port applet gives 1.
            return port && argument == 0 ? static_cast<int32_t>(index)
                                         : px5::error::kInvalidParameter;
        case 0x1260:
            return port ? applet.perPortValue : px5::error::kInvalidParameter;
        default:
            break;
    }
    // Types with no case of their own fall back to the table's constants, first match winning; a
    // constant whose type has a case above is never reached.
    for (const InfoConstant& constant : tables.infoConstants) {
        if (constant.type == type) return constant.result;
    }
    return kInfoUnknownType;
}

}  // namespace px5::applet
