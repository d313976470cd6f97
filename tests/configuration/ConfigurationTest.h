// Fixture of the configuration-file tests: one test per dual applet (area
// and line scan), named by its table set, started through its plug-in on the
// simulated board with the start-up defaults skipped (the values construction gives), and
// helpers that read a saved file's port sections and compare two instances'
// getters over the applet's keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppletParam.h"
#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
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
    bool lineScan() const {
        return GetParam() == &px5::dual_line::kMorvek || GetParam() == &px5::dual_line::kQuenlo;
    }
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
                rc = instance.get(key.id, &value, port, PX5_TYPE_INT64);
                text = std::to_string(value);
                break;
            }
            default:
                text = std::to_string(instance.getInt(key.id, port, PX5_TYPE_UINT, &rc));
                break;
        }
        return rc == 0 ? text : "error " + std::to_string(rc);
    }
    // Every key the load reads answers the same on both instances, both ports.
    void expectSameGetters(px5sim::host::AppletInstance& a, px5sim::host::AppletInstance& b) {
        for (const ConfigKey& key : keys()) {
            if (!key.loaded() || !hasGetter(tables(), key.id)) continue;
            for (uint32_t port : {0u, 1u}) {
                EXPECT_EQ(answer(a, key, port), answer(b, key, port))
                    << key.name << " port " << port;
            }
        }
    }
};

#define CONFIGURATION_APPLETS(suite)                                       \
    PX5_APPLET_TESTS(DualArea, suite, ::px5::dual_area::kDualAreaApplets); \
    PX5_APPLET_TESTS_OF(DualLine, suite, &::px5::dual_line::kMorvek, &::px5::dual_line::kQuenlo)

}  // namespace configuration_test
