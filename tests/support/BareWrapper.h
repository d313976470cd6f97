// A wrapper that adds nothing to the base part of an instance: every applet
// operation answers neutrally. Tests derive from it to fill in only what they
// exercise (configuration keys, a tree, the type name).
#pragma once

#include <string>
#include <utility>

#include "FgGwWrapper.h"

namespace px5::testing {

class BareWrapper : public FgGwWrapper {
public:
    // Every argument has a default, so `BareWrapper{}` is a one-process wrapper named "Bare"; only
    // `processCount` reaches `FgGwWrapper`.
    explicit BareWrapper(int32_t processCount = 1, std::string typeName = "Bare",
                         std::string vendorName = "Orvane GmbH", std::string version = "0.3")
        : FgGwWrapper(processCount),
          typeName(std::move(typeName)),
          vendorName(std::move(vendorName)),
          version(std::move(version)) {}

    // Always reports `false` and writes nothing, whatever the parser holds; a test that needs
    // configuration keys overrides this pair.
    bool readParameters(Fg_ConfigFileParser&) override { return false; }
    void writeParameters(Fg_ConfigFileParser&) override {}
    int32_t processChannelToDma(int32_t) override { return 0; }
    int32_t mapDmaToFormat(int32_t) override { return 0; }
    int32_t setDmaAlignment(int32_t, int32_t) override { return 0; }
    int32_t getDmaAlignment(int32_t) override { return 0; }
    void buildParameterTree() override {}
    // Each parameter call answers 0 for any id, buffer or type, and `getParameterName` answers
    // null.
    int32_t setParameterWithType(int32_t, const void*, uint32_t, int32_t) override { return 0; }
    int32_t getParameterWithType(int32_t, void*, uint32_t, int32_t) noexcept override { return 0; }
    int32_t freeParameterStringWithType(int32_t, char*, uint32_t, int32_t) override { return 0; }
    int32_t getParameterIdByName(const char*) override { return 0; }
    const char* getParameterName(int32_t) override { return nullptr; }
    int32_t getParameterId(int32_t) override { return 0; }
    int32_t getNrOfParameter() override { return 0; }
    // These return pointers into the public strings below, so assigning to one of them may leave a
    // pointer handed out earlier dangling.
    const char* getVendorName() const override { return vendorName.c_str(); }
    const char* getTypeName() const override { return typeName.c_str(); }
    const char* getVersion() const override { return version.c_str(); }
    int32_t getLoadAppletId() const override { return 0; }

    // Returns the base's node index by reference, so a test's edits change the index the wrapper
    // itself uses.
    FgGwWrapper::ParameterNodeIndex& nodeIndex() { return parameterNodeIndex; }

    std::string typeName;
    std::string vendorName;
    std::string version;
};

}  // namespace px5::testing
