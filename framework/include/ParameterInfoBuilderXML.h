// GenICam GenApi (schema 1.0) register description of one port's parameters,
// rendered from the port's description tree: every exported parameter becomes
// a register of the port "DevicePort" at an address equal to its SDK id, with
// the feature presenting it (Integer, Float, Enumeration) or the string
// register itself, grouped into categories under the category "Root".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class FgGwWrapper;
class ParameterInfoTree;

// Escapes the five XML special characters and transcodes the 8-bit
// (Windows-1252) text to UTF-8, as the document declares; control characters
// that XML 1.0 cannot carry (below 0x20 but tab, LF and CR) are dropped.
std::string xmlEscape(std::string_view text);

// Keeps the ASCII letters anywhere, and digits and underscores at every
// position but the first of the input; drops everything else.
std::string toXmlName(std::string_view text);

class ParameterInfoBuilderXML {
public:
    // Neither the tree nor the wrapper is owned; the wrapper gives the model
    // name (getTypeName).
    ParameterInfoBuilderXML(const ParameterInfoTree* tree, const FgGwWrapper* wrapper,
                            int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // The document; std::bad_alloc when memory runs out.
    std::string build() const;

    // The document for a tree, a model name and a port.
    static std::string render(const ParameterInfoTree& tree, std::string_view modelName,
                              int32_t port);
    // The same into `out` (replacing what it held, keeping its room).
    static void renderInto(std::string& out, const ParameterInfoTree& tree,
                           std::string_view modelName, int32_t port);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
