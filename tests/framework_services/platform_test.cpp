/*
 * Tests the platform layer: locating the installation folder from a module path or from the
 * environment, building the library path within a 1023-character limit, and keeping the
 * process-wide result. On non-Windows builds it also checks the module path, library file name,
 * thread ids, dynamic loading and system error texts against the system's own calls. The
 * precise-sleep tests check how an interval becomes counter ticks or fallback milliseconds and
 * that a sleep lasts at least its interval. findInstallDirectory takes a lookup function and a
 * separator, so every case runs without touching the real environment.
 */
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform.h"

namespace {

namespace platform = orva::templates::platform;

struct InstallCase {
    const char* name;
    std::string modulePath;
    char separator;
    std::map<std::string, std::string> environment;
    std::optional<std::string> expected;
};

// Adapts the case's map to the lookup callable: a missing variable gives nullptr, otherwise a
// pointer into the map's string, valid while the case lives.
std::optional<std::string> find(const InstallCase& c) {
    return platform::findInstallDirectory(
        c.modulePath,
        [&](const char* variable) -> const char* {
            auto value = c.environment.find(variable);
            return value == c.environment.end() ? nullptr : value->second.c_str();
        },
        c.separator);
}

TEST(InstallDirectory, FolderWalkAndEnvironmentFallback) {
    // 1101 characters, beyond the 1023-character limit, used both for a module path too long for
    // the buffer and for an environment value that must be cut.
    const std::string longFolder = "/" + std::string(1100, 'a');
    // The walk matches whole folder names regardless of case, preferring the one nearest the file
    // ("/lib/tools/bin" gives "/lib/tools"); names only alike, such as xbin or bin.old, do not
    // match. Only when the walk finds nothing, or the path is too long, is ORVADIR5_32 read before
    // ORVADIR5, trailing separators trimmed except a lone one, and an empty value returned as it
    // is.
    const InstallCase cases[] = {
        {"bin folder", "/opt/board/bin/x.so", '/', {}, "/opt/board"},
        {"capital BIN", "/opt/board/BIN/x.so", '/', {}, "/opt/board"},
        {"dll", "/opt/board/Dll/x.so", '/', {}, "/opt/board"},
        {"lib64", "/opt/board/LIB64/x.so", '/', {}, "/opt/board"},
        {"applets folder above an unmatched one",
         "/opt/board/hardware applets/cards/x.so",
         '/',
         {},
         "/opt/board"},
        {"lowest match wins", "/lib/tools/bin/x.so", '/', {}, "/lib/tools"},
        {"runs of separators", "/opt/board//bin///x.so", '/', {}, "/opt/board"},
        {"names only alike", "/opt/xbin/bin.old/libs/x.so", '/', {}, std::nullopt},
        {"match at the root keeps the root", "/bin/x.so", '/', {}, "/"},
        {"windows separators", "C:\\Prog\\Board\\bin\\x.dll", '\\', {}, "C:\\Prog\\Board"},
        {"windows applets folder",
         "C:\\Prog\\Board\\Hardware Applets\\cards\\x.dll",
         '\\',
         {},
         "C:\\Prog\\Board"},
        {"windows runs", "C:\\Prog\\\\Board\\\\\\bin\\\\x.dll", '\\', {}, "C:\\Prog\\\\Board"},
        {"bare file name", "x.so", '/', {{"ORVADIR5", "/srv/b"}}, "/srv/b"},
        {"walk beats environment",
         "/opt/board/bin/x.so",
         '/',
         {{"ORVADIR5", "/srv/b"}},
         "/opt/board"},
        {"ORVADIR5 without trailing separators",
         "/apps/x.so",
         '/',
         {{"ORVADIR5", "/srv/b//"}},
         "/srv/b"},
        {"ORVADIR5_32 wins",
         "/apps/x.so",
         '/',
         {{"ORVADIR5", "/srv/b"}, {"ORVADIR5_32", "/srv/b32/"}},
         "/srv/b32"},
        {"windows environment",
         "D:\\apps\\x.dll",
         '\\',
         {{"ORVADIR5", "E:\\Board\\\\"}},
         "E:\\Board"},
        {"single separator stays", "/apps/x.so", '/', {{"ORVADIR5", "/"}}, "/"},
        {"empty value", "/apps/x.so", '/', {{"ORVADIR5", ""}}, ""},
        {"nothing", "/apps/x.so", '/', {}, std::nullopt},
        {"module path too long for the buffer",
         longFolder + "/bin/x.so",
         '/',
         {{"ORVADIR5", "/srv/b"}},
         "/srv/b"},
        {"long value is cut",
         "/apps/x.so",
         '/',
         {{"ORVADIR5", longFolder}},
         longFolder.substr(0, 1023)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c), c.expected) << c.name;
}

TEST(InstallDirectory, ComposedLibraryPathNeverExceedsTheBuffer) {
    // Worked example: 1006 'd' characters plus "/bin/" (5), "logvantir" (9) and ".so" (3) make
    // exactly 1023, while one more character gives 1024 and no path.
    EXPECT_EQ(platform::composeInstallationLibraryPath("/opt/board", "logvantir"),
              "/opt/board/bin/logvantir.so");
    EXPECT_EQ(platform::composeInstallationLibraryPath("C:\\Board", "logvantir", '\\', ".dll"),
              "C:\\Board\\bin\\logvantir.dll");
    // "/bin/" and ".so" add 8 characters; 1023 characters is the limit.
    const std::string fits(1023 - 8 - 9, 'd');
    const auto path = platform::composeInstallationLibraryPath(fits, "logvantir");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 1023u);
    EXPECT_FALSE(platform::composeInstallationLibraryPath(fits + "d", "logvantir").has_value());
    EXPECT_FALSE(
        platform::composeInstallationLibraryPath(std::string(1023, 'd'), "logvantir").has_value());
}

TEST(InstallDirectory, ProcessWideResultIsKept) {
    // Repeated calls return the same pointer, so the folder is found once and kept for the
    // process.
    const char* first = platform::getInstallDirectory();
    // The test program lies in the build tree's bin folder.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::getInstallDirectory(), first);
}

// The calls into Linux itself (platform_win32_test.cpp has those into Windows).
#ifndef _WIN32
TEST(Platform, OwnModulePathIsThisProgram) {
    char buffer[4096];
    // readlink does not add a terminator, so the returned length alone bounds the string.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    ASSERT_GT(length, 0);
    EXPECT_EQ(platform::ownModulePath(), std::string(buffer, static_cast<std::size_t>(length)));
}

TEST(Platform, LibraryFileNameAndThreadIds) {
    EXPECT_EQ(platform::libraryFileName("logvantir"), "logvantir.so");
    const uint32_t mine = platform::currentThreadId();
    // The id must equal the kernel's gettid, and a second thread must get a different, non-zero
    // id.
    EXPECT_EQ(mine, static_cast<uint32_t>(::gettid()));
    uint32_t other = 0;
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, mine);
}

TEST(DynamicLibrary, LoadsLooksUpAndUnloads) {
    platform::DynamicLibrary library("libc.so.6", true, true);
    ASSERT_TRUE(library.isLoaded());
    EXPECT_EQ(library.lastErrorCode(), 0);
    EXPECT_TRUE(library.lastErrorText().empty());
    EXPECT_NE(library.symbol("strlen"), nullptr);
    EXPECT_EQ(library.symbol("no_such_symbol_px5"), nullptr);
    // Unloading twice returns 0 both times, and after unloading no symbol can be looked up.
    EXPECT_EQ(library.unload(), 0);
    EXPECT_FALSE(library.isLoaded());
    EXPECT_EQ(library.unload(), 0);
    EXPECT_EQ(library.symbol("strlen"), nullptr);
}

TEST(DynamicLibrary, FailedLoadKeepsTheError) {
    platform::DynamicLibrary library("/no/such/folder/none.so", false, false);
    EXPECT_FALSE(library.isLoaded());
    library.load();
    EXPECT_FALSE(library.isLoaded());
    EXPECT_NE(library.lastErrorCode(), 0);
    // The error text names the file that failed, and the free functions return nullptr for a null
    // handle or a missing library.
    EXPECT_NE(library.lastErrorText().find("none.so"), std::string::npos);
    EXPECT_EQ(platform::lookupSymbol(nullptr, "strlen"), nullptr);
    EXPECT_EQ(platform::loadLibrary("/no/such/folder/none.so"), nullptr);
}

TEST(Platform, SystemErrorText) {
    EXPECT_EQ(platform::systemErrorText(ENOENT), std::string(std::strerror(ENOENT)));
    // Known codes match strerror, and even an unknown code yields non-empty text.
    EXPECT_FALSE(platform::systemErrorText(987654).empty());
}

#endif

TEST(PreciseSleep, TicksAndFallbackRounding) {
    using platform::SleepInterval;
    // Nanoseconds are cut to whole microseconds before scaling: 999 ns gives 0 ticks, 1999 ns
    // gives 1 µs, which at 1e9 ticks per second is 1000 ticks; {2, 0} at 3579545 gives 2 × 3579545
    // = 7159090.
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{0, 999}, 1000000000), 0);
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{0, 80}, 3579545), 0);
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{0, 1999}, 1000000000), 1000);
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{1, 500000000}, 1000000000), 1500000000);
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{2, 0}, 3579545), 7159090);
    // Intervals beyond the counter's range saturate instead of overflowing.
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{INT64_MAX, 0}, 1000000000), INT64_MAX);
    EXPECT_EQ(
        platform::preciseSleepTicks(SleepInterval{INT64_MAX / 1000000000, 999999999}, 1000000000),
        INT64_MAX);
    EXPECT_EQ(platform::preciseSleepTicks(SleepInterval{INT64_MIN, 0}, 1000000000), INT64_MIN);
    // The fallback truncates to milliseconds: 1.5 s gives 1500, 80 ns gives 0, and 1999999 ns
    // gives 1.
    EXPECT_EQ(platform::preciseSleepFallbackMilliseconds(SleepInterval{1, 500000000}), 1500);
    EXPECT_EQ(platform::preciseSleepFallbackMilliseconds(SleepInterval{0, 80}), 0);
    EXPECT_EQ(platform::preciseSleepFallbackMilliseconds(SleepInterval{0, 1999999}), 1);
}

TEST(PreciseSleep, WaitsAtLeastTheInterval) {
    EXPECT_EQ(platform::preciseSleep({0, 80}), 0);
    const auto start = std::chrono::steady_clock::now();
    // A 2 ms interval, measured on the steady clock, must take at least 2 ms.
    EXPECT_EQ(platform::preciseSleep({0, 2000000}), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2));
}

}  // namespace
