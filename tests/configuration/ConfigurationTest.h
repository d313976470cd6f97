// Fixture of the configuration-file tests: one test per applet, named by its
// table set, started through its plug-in on the simulated board with the
// start-up defaults skipped (the values construction gives), and helpers that
// read a saved file's port sections and compare two instances' getters over
// the applet's keys.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "SingleAreaAppletTables.h"
#include "SingleLineAppletTables.h"
#include "configuration/ConfigurationCells.h"
#include "engine/AppletEngine.h"
#include "port/Handler.h"
#include "px5sim/testing.h"

namespace configuration_test {

using px5::applet::AppletTables;
using px5::applet::ConfigKey;
using px5::applet::ConfigValueKind;

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The lines of a file without their line breaks.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// "key=value;" lines of a port's section, in file order.
inline std::vector<std::string> sectionLines(const std::string& text, int32_t port) {
    const std::string section = std::string("[Port ") + static_cast<char>('A' + port) + "]";
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : lines(text)) {
        if (!line.empty() && line.front() == '[') {
            inside = line == section;
            continue;
        }
        if (inside && !line.empty()) out.push_back(line);
    }
    return out;
}
inline std::string keyOf(const std::string& line) {
    return line.substr(0, line.find('='));
}
// The value text of `key` in a port's section ("" when absent).
inline std::string valueIn(const std::string& text, int32_t port, const std::string& key) {
    for (const std::string& line : sectionLines(text, port)) {
        if (keyOf(line) == key) return line.substr(key.size() + 1, line.size() - key.size() - 2);
    }
    return "";
}
// The file with the line of `key` in `port`'s section removed (or the whole
// section from its line on, for an empty key).
inline std::string withoutLine(const std::string& text, int32_t port, const std::string& key) {
    const std::string section = std::string("[Port ") + static_cast<char>('A' + port) + "]";
    std::string out;
    bool inside = false;
    for (const std::string& line : lines(text)) {
        if (!line.empty() && line.front() == '[') inside = line == section;
        if (inside && (key.empty() || keyOf(line) == key)) continue;
        out += line + "\r\n";
    }
    return out;
}
// The file with the value of `key` in `port`'s section replaced.
inline std::string withValue(const std::string& text, int32_t port, const std::string& key,
                             const std::string& value) {
    const std::string section = std::string("[Port ") + static_cast<char>('A' + port) + "]";
    std::string out;
    bool inside = false;
    for (const std::string& line : lines(text)) {
        if (!line.empty() && line.front() == '[') inside = line == section;
        out += inside && keyOf(line) == key ? key + "=" + value + ";" : line;
        out += "\r\n";
    }
    return out;
}

// Everything a port shows: each described parameter's access and the value
// its typed get answers (or the get's error), and the port's XML. With the
// design parameters described ("Direct GW Access", ORVA_ENABLE_DGWA) it
// holds the design's values too.
struct PortState {
    std::map<std::string, int32_t> access;
    std::map<std::string, std::string> values;
    std::string xml;
    bool operator==(const PortState&) const = default;
};

inline std::string doubleText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

// The value of a described parameter as the typed get answers it.
inline std::string valueOf(px5sim::host::AppletInstance& a, const ParameterInfoNode& node,
                           uint32_t port) {
    int32_t rc = 0;
    std::string text;
    switch (node.kind) {
        case PX5_KIND_INTEGER:
        case PX5_KIND_SIGNED_INTEGER:
        case PX5_KIND_ENUMERATION:
            text = std::to_string(a.getInt(node.sdkId, port, PX5_TYPE_UINT, &rc));
            break;
        case PX5_KIND_INTEGER64:
        case PX5_KIND_INTEGER64_MIRRORED:
            text = std::to_string(a.getInt(node.sdkId, port, PX5_TYPE_UINT64, &rc));
            break;
        case PX5_KIND_DOUBLE:
            text = doubleText(a.getDouble(node.sdkId, port, &rc));
            break;
        case PX5_KIND_STRING: {
            std::vector<char> buffer(2048, '\0');
            rc = a.get(node.sdkId, buffer.data(), port, PX5_TYPE_CHAR_PTR);
            text = buffer.data();
            break;
        }
        case PX5_KIND_INTEGER_ARRAY:
        case PX5_KIND_INTEGER_ARRAY_2: {
            std::vector<uint32_t> entries(node.u.integerArray.elementCount);
            ParameterArrayAccess run{PX5_TYPE_UINT, 0, static_cast<uint32_t>(entries.size()),
                                     entries.data()};
            rc = a.get(node.sdkId, &run, port, PX5_TYPE_ARRAY_RUN);
            for (const uint32_t entry : entries)
                text += std::to_string(entry) + ",";
            break;
        }
        default:
            return "";
    }
    return rc == 0 ? text : "error " + std::to_string(rc);
}

inline PortState portState(px5sim::host::AppletInstance& a, uint32_t port) {
    PortState state;
    state.xml = a.xml(static_cast<int32_t>(port));
    std::set<const ParameterInfoNode*> seen;
    const std::function<void(const ParameterInfoNode*)> visit = [&](const ParameterInfoNode* node) {
        if (node == nullptr || !seen.insert(node).second) return;
        if (node->kind == PX5_KIND_CATEGORY) {
            for (int32_t i = 0; i < node->u.category.childCount; ++i)
                visit(node->u.category.children[i]);
        } else if (node->name != nullptr) {
            state.access[node->name] = node->access;
            state.values[node->name] = valueOf(a, *node, port);
        }
    };
    for (const ParameterInfoNode* top = a.parameterInfo(static_cast<int32_t>(port)); top != nullptr;
         top = top->next) {
        visit(top);
    }
    return state;
}

// Whether the applet has a getter for the parameter (a key without one is
// not written).
inline bool hasGetter(const AppletTables& tables, int32_t id) {
    for (const px5::applet::Feature* feature : tables.features) {
        for (const px5::applet::HandlerRow& row : feature->handlers) {
            if (row.id == id && row.get != nullptr) return true;
        }
    }
    return false;
}

class ConfigurationTest : public px5sim::testing::SimTest,
                          public ::testing::WithParamInterface<const AppletTables*> {
protected:
    const AppletTables& tables() const { return *GetParam(); }
    bool lineScan() const { return tables().standardParameter("FG_LINEPERIODE") != nullptr; }
    // A double and an input choice of the applet's trigger: the area
    // trigger's rate and source, the line period and line-trigger source.
    const char* triggerRate() const {
        return lineScan() ? "FG_LINEPERIODE" : "FG_TRIGGER_FRAMESPERSECOND";
    }
    const char* triggerSource() const {
        return lineScan() ? "FG_LINETRIGGERINSRC" : "FG_TRIGGERIN_SRC";
    }
    std::string applet() const { return std::string(tables().identity.fixedName); }
    std::span<const ConfigKey> keys() const { return tables().configurationKeys; }
    // The applet's ports, A first.
    std::vector<uint32_t> ports() const {
        std::vector<uint32_t> all;
        for (int32_t port = 0; port < tables().portCount(); ++port)
            all.push_back(static_cast<uint32_t>(port));
        return all;
    }
    px5sim::host::AppletInstance& start(uint32_t board = 1) {
        auto& instance = startApplet(applet(), board, 1);
        EXPECT_TRUE(instance.started()) << applet() << " start error " << instance.startError();
        return instance;
    }
    std::string path(const std::string& name) {
        return scratchPath(applet() + "_" + name + ".mcf");
    }
    // The keys a save writes, in order.
    std::vector<std::string> writtenKeys() const {
        std::vector<std::string> names;
        for (const ConfigKey& key : keys()) {
            if (hasGetter(tables(), key.id)) names.emplace_back(key.name);
        }
        return names;
    }
    // A key's value on a port as the typed get answers it, as text.
    static std::string answer(px5sim::host::AppletInstance& instance, const ConfigKey& key,
                              uint32_t port) {
        int32_t rc = 0;
        std::string text;
        switch (key.kind) {
            case ConfigValueKind::Double:
                text = std::to_string(instance.getDouble(key.id, port, &rc));
                break;
            case ConfigValueKind::Text:
                text = instance.getText(key.id, port, &rc);
                break;
            case ConfigValueKind::Integer64: {
                std::int64_t value = 0;
                rc = instance.get(key.id, &value, port, PX5_TYPE_UINT64);
                text = std::to_string(value);
                break;
            }
            default:
                text = std::to_string(instance.getInt(key.id, port, PX5_TYPE_UINT, &rc));
                break;
        }
        return rc == 0 ? text : "error " + std::to_string(rc);
    }
    // A second instance loads the file `source` saved as path("source")
    // (`saved`, its text): the same getters, and a save of the same bytes.
    void expectLoadsBackAndSavesTheSameBytes(px5sim::host::AppletInstance& source,
                                             const std::string& saved) {
        auto& target = start(2);
        ASSERT_EQ(target.load(path("source")), 0);
        EXPECT_EQ(target.lastError(), 0);
        expectSameGetters(source, target);
        ASSERT_EQ(target.save(path("again")), 0);
        EXPECT_EQ(readText(path("again")), saved);
    }
    // `text` without the keys written for information only, on every port.
    std::string withoutWriteOnlyKeys(std::string text) const {
        for (const ConfigKey& key : keys()) {
            if (key.loaded()) continue;
            for (const uint32_t port : ports())
                text = withoutLine(text, static_cast<int32_t>(port), std::string(key.name));
        }
        return text;
    }
    // Every key the load reads answers the same on both instances, every port.
    void expectSameGetters(px5sim::host::AppletInstance& a, px5sim::host::AppletInstance& b) {
        for (const ConfigKey& key : keys()) {
            if (!key.loaded() || !hasGetter(tables(), key.id)) continue;
            for (uint32_t port : ports()) {
                EXPECT_EQ(answer(a, key, port), answer(b, key, port))
                    << key.name << " port " << port;
            }
        }
    }

    // The key list and the standard-parameter records tell the same story: a
    // key is a saved parameter, read back exactly when its record says loaded.
    void expectKeysAgreeWithTheRecordsFlags() const {
        std::vector<std::string> saved;
        for (const px5::applet::SdkParameter& record : tables().standardParameters) {
            if ((record.flags & px5::applet::kSaved) != 0) saved.emplace_back(record.name);
        }
        std::vector<std::string> listed;
        for (const ConfigKey& key : keys()) {
            const px5::applet::SdkParameter& record = *tables().standardParameter(key.id);
            if (record.form == px5::applet::ValueForm::Unset) continue;  // no handlers yet
            listed.emplace_back(key.name);
            EXPECT_EQ(key.loaded(), (record.flags & px5::applet::kLoaded) != 0) << key.name;
        }
        EXPECT_EQ(listed, saved);
    }

    // Every key the load stores has the cached field its setter keeps.
    void expectEveryStoredKeyHasItsCachedField() const {
        struct TableEngine : px5::applet::AppletEngine {
            using AppletEngine::AppletEngine;
            void initProcessMetadata() override {}
        };
        TableEngine engine(tables());
        for (const ConfigKey& key : keys()) {
            if (!key.stored() || engine.handlerRow(key.id) == nullptr) continue;
            const px5::applet::CachedCell cell =
                px5::applet::cachedCell(engine.portContext(tables().portCount() - 1), key.name);
            EXPECT_FALSE(std::holds_alternative<std::monostate>(cell)) << key.name;
        }
    }
};

#define CONFIGURATION_APPLETS(suite)                                       \
    PX5_APPLET_TESTS(DualArea, suite, ::px5::dual_area::kDualAreaApplets); \
    PX5_APPLET_TESTS_OF(DualLine, suite, &::px5::dual_line::kMorvek, &::px5::dual_line::kQuenlo)
#define SINGLE_AREA_CONFIGURATION_APPLETS(suite) \
    PX5_APPLET_TESTS(SingleArea, suite, ::px5::single_area::kSingleAreaApplets)
#define SINGLE_LINE_CONFIGURATION_APPLETS(suite) \
    PX5_APPLET_TESTS(SingleLine, suite, ::px5::single_line::kSingleLineApplets)

}  // namespace configuration_test
