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
#include <vector>

#include "boardapi/types.h"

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

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One port's document kept between calls, with the part of the text each
// record gave and the record as it was then, so that after setters changed
// records in place (access, ranges) only those records' parts are rendered
// again. The text is always what a whole render of the tree gives now.
class KeptParameterInfoXML {
public:
    // Renders the whole document.
    void render(const ParameterInfoTree& tree, std::string_view modelName, int32_t port);
    // Brings the document up to the records as they are now, for a tree whose
    // structure (records, entries) is the one of the last render(): the parts
    // of records that changed are rendered again and the rest of the text is
    // kept; a change that reaches beyond a record's own part (a category, a
    // kind, a name, a text or an export flag) renders the whole document.
    // Texts and enumeration entries change only through the tree, which
    // counts that in its revision: they are not compared.
    void refresh(const ParameterInfoTree& tree, std::string_view modelName, int32_t port);
    const std::string& text() const { return document; }

    // A record met by the walk, in document order: a category, a parameter
    // rendered into [begin, end) of the text, or one left out (begin == end).
    struct Part {
        const ParameterInfoNode* node;
        size_t begin;
        size_t end;
        ParameterInfoNode seen;  // the record's bytes when its part was rendered
    };

private:
    std::string document;
    std::string scratch;  // the next text while parts are rendered again
    std::vector<Part> parts;
};
