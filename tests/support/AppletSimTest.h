// Fixture of the applet tests on the simulated board, parametrised over the
// applets' table sets (`const AppletTables*`): one test per applet, named
// after the applet, started through its plug-in. Per-applet expectations
// come from the table set, or from a small table keyed by it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AppletParam.h"
#include "px5sim/testing.h"
#include "tables/AppletTables.h"

namespace px5::testing {

class AppletSimTest : public px5sim::testing::SimTest,
                      public ::testing::WithParamInterface<AppletParam> {
protected:
    const px5::applet::AppletTables& tables() const { return *GetParam(); }
    std::string applet() const { return appletName(tables()); }
    // Whether the test runs on the applet of `other`.
    bool is(const px5::applet::AppletTables& other) const { return GetParam() == &other; }
    px5sim::host::AppletInstance& start(uint32_t flags = 0) {
        auto& instance = startApplet(applet(), 1, flags);
        EXPECT_TRUE(instance.started()) << applet() << " start error " << instance.startError();
        return instance;
    }
    // The log lines of level 4 and above that contain `part`.
    std::vector<std::string> linesWith(const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& line : logLines(4)) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

// The description query of a running instance (SDK id 24114): the name in
// the buffer, the parameter's description text back in it.
inline std::string parameterDescription(px5sim::host::AppletInstance& instance,
                                        const std::string& name, uint32_t dma,
                                        int32_t* rc = nullptr) {
    constexpr int32_t kDescriptionQuery = 24114;
    char buffer[2048] = {};
    std::strncpy(buffer, name.c_str(), sizeof buffer - 1);
    const int32_t result = instance.get(kDescriptionQuery, buffer, dma, PX5_TYPE_CHAR_PTR);
    if (rc != nullptr) *rc = result;
    return buffer;
}

// The Info export of the applet's library, asked without an instance.
class AppletInfoTest : public AppletSimTest {
protected:
    const px5sim::host::AppletLibrary& lib() {
        if (!library_) library_ = library(installation().applet(applet()));
        return *library_;
    }
    std::string text(int32_t type) {
        const char* answer = nullptr;
        EXPECT_EQ(lib().info(type, 0, 0, nullptr, &answer), 0) << std::hex << type;
        return answer != nullptr ? answer : "(null)";
    }
    int32_t enumValue(const char* symbol) {
        return lib().info(0x1100, 0, 0, reinterpret_cast<int32_t*>(const_cast<char*>(symbol)));
    }

    // Info 0x411 (whatever the indices) and 0x412: the icon, a PNG image of
    // `iconSize` bytes, and the library's HAP image, byte for byte.
    void expectIconAndImage(int32_t iconSize, std::span<const std::byte> image) {
        int32_t size = 0;
        const char* bytes = nullptr;
        ASSERT_EQ(lib().info(0x411, 5, 7, &size, &bytes), 0);
        EXPECT_EQ(size, iconSize);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8), 0);
        ASSERT_EQ(lib().info(0x412, 0, 0, &size, &bytes), 0);
        ASSERT_EQ(size, static_cast<int32_t>(image.size()));
        EXPECT_EQ(std::memcmp(bytes, image.data(), image.size()), 0);
        EXPECT_EQ(lib().info(0x412, 0, 0, nullptr, nullptr), 0);
    }

    // The constants and per-port answers of an applet of one camera: `rgb`
    // answers 0x350, `perPort` 0x1260 of port 0, `areaScan` 0xB00.
    void expectOneCameraConstants(int32_t rgb, int32_t perPort, int32_t areaScan) {
        struct Case {
            int32_t type;
            uint32_t index;
            int32_t subIndex;
            int32_t answer;
        };
        const Case cases[] = {
            {0x350, 0, 0, rgb},      {0x410, 0, 0, 0},       {0x415, 0, 0, 1},
            {0x700, 3, 9, 1},        {0x750, 0, 0, 1},       {0x760, 0, 0, 1},
            {0x1200, 1, 1, 1},       {0x800, 0, 0, 0x20001}, {0x880, 0, 0, 30097},
            {0xB00, 0, 0, areaScan}, {0x870, 0, 0, 0},       {0x890, 0, 0, 0},
            {0xA00, 0, 0, 0},        {0xC00, 0, 0, 0},       {0xD00, 0, 0, 0},
            {0x1210, 0, 7, 1},       {0x1210, 1, 0, -2070},  {0x1220, 1, 0, -2070},
            {0x1250, 0, 0, 1},       {0x1230, 0, 0, 0},      {0x1230, 0, 1, -2070},
            {0x1240, 0, 2, -2070},   {0x1240, 0, 0, 0},      {0x1240, 1, 0, -2070},
            {0x1260, 0, 0, perPort}, {0x1260, 1, 0, -2070},  {0x1001, 0, 0, -2130},
            {0x1270, 0, 0, -2130},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(lib().info(c.type, c.index, c.subIndex, nullptr, nullptr), c.answer)
                << std::hex << c.type << " index " << c.index << " sub-index " << c.subIndex;
        }
        int32_t value = 7;
        EXPECT_EQ(lib().info(0x900, 0, 0, &value), 0);
        EXPECT_EQ(value, 0);
    }

    struct SymbolValue {
        const char* symbol;
        int32_t value;
    };
    // Eight threads ask a fresh copy of the applet's library, all at once, for
    // the value of a symbolic name (thread t asks answers[t % size]) 200 times
    // each; so its first enumeration question is really asked by several
    // threads together. The number of wrong answers.
    int wrongAnswersOfThreadsAskingAtOnce(std::span<const SymbolValue> answers) {
        auto copy = library(freshCopy(applet()));
        constexpr int kThreads = 8;
        std::atomic<int> ready{0};
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                ready.fetch_add(1);
                while (ready.load() < kThreads) {
                }
                const SymbolValue& asked = answers[static_cast<std::size_t>(t) % answers.size()];
                for (int i = 0; i < 200; ++i) {
                    if (copy->info(0x1100, 0, 0,
                                   reinterpret_cast<int32_t*>(const_cast<char*>(asked.symbol))) !=
                        asked.value) {
                        wrong.fetch_add(1);
                    }
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
        return wrong.load();
    }

private:
    std::shared_ptr<px5sim::host::AppletLibrary> library_;
};

// The HAP image a plug-in carries, among those the test program links.
struct NamedImage {
    std::string_view applet;
    std::span<const std::byte> (*image)() noexcept;
};
inline std::span<const std::byte> embeddedImage(const px5::applet::AppletTables& tables,
                                                std::span<const NamedImage> images) {
    for (const NamedImage& named : images) {
        if (named.applet == tables.identity.fixedName) return named.image();
    }
    throw std::invalid_argument("the test program links no HAP image of this applet");
}

}  // namespace px5::testing
