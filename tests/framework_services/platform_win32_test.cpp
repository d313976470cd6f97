// The platform layer's calls into Windows: module file name, thread ids, the
// loader and the system's error texts.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform.h"

namespace {

namespace platform = orva::templates::platform;

TEST(PlatformWin32, OwnModulePathIsThisProgram) {
    char buffer[MAX_PATH];
    // GetModuleFileNameA returns the length without the terminator, so that length bounds the
    // compared string.
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(platform::ownModulePath(), std::string(buffer, length));
}

TEST(PlatformWin32, LibraryFileNameAndThreadIds) {
    // On Windows the suffix is .dll, and thread ids match GetCurrentThreadId, distinct and
    // non-zero across threads.
    EXPECT_EQ(platform::libraryFileName("logvantir"), "logvantir.dll");
    const uint32_t mine = platform::currentThreadId();
    EXPECT_EQ(mine, static_cast<uint32_t>(::GetCurrentThreadId()));
    uint32_t other = 0;
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, mine);
}

TEST(PlatformWin32, DynamicLibraryLoadsLooksUpAndUnloads) {
    platform::DynamicLibrary library("kernel32.dll", true, true);
    ASSERT_TRUE(library.isLoaded());
    EXPECT_EQ(library.lastErrorCode(), 0);
    EXPECT_TRUE(library.lastErrorText().empty());
    EXPECT_NE(library.symbol("GetCurrentThreadId"), nullptr);
    EXPECT_EQ(library.symbol("NoSuchSymbolPx5"), nullptr);
    // Unloading twice returns 0 each time, as on Linux.
    EXPECT_EQ(library.unload(), 0);
    EXPECT_FALSE(library.isLoaded());
    EXPECT_EQ(library.unload(), 0);
}

TEST(PlatformWin32, FailedLoadKeepsTheSystemError) {
    // With these arguments the failed load is recorded at construction, and the stored text equals
    // systemErrorText for the stored code.
    platform::DynamicLibrary library("C:\\no\\such\\folder\\none.dll", false, true);
    EXPECT_FALSE(library.isLoaded());
    EXPECT_NE(library.lastErrorCode(), 0);
    EXPECT_EQ(library.lastErrorText(), platform::systemErrorText(library.lastErrorCode()));
    EXPECT_EQ(platform::loadLibrary("C:\\no\\such\\folder\\none.dll"), nullptr);
    EXPECT_EQ(platform::lookupSymbol(nullptr, "GetCurrentThreadId"), nullptr);
}

TEST(PlatformWin32, SystemErrorTextIsTheSystemsMessage) {
    EXPECT_NE(platform::systemErrorText(ERROR_FILE_NOT_FOUND), "");
    // Different codes give different messages, and an unknown code still gives non-empty text.
    EXPECT_NE(platform::systemErrorText(ERROR_FILE_NOT_FOUND),
              platform::systemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(platform::systemErrorText(987654).empty());
}

}  // namespace
