// GoogleTest fixture for tests on the simulated board.
//
// SetUp preloads the board's libraries, turns the journal and the log record
// on, resets the simulated board and takes a snapshot of the environment;
// TearDown frees the instances the test started, asserts that no HAP handle,
// inner handle or type-22 text is left and that no contract breach was
// recorded, restores the environment and the board's switches (records off,
// default record limit, image cache on).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "px5sim/host.h"
#include "px5sim/sim.h"

namespace px5sim::testing {

class SimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Whether SetUp preloads grablib5 too; a program that must run without
    // it overrides this (and is linked so that nothing else can find it).
    virtual bool preloadSdk() const { return true; }

    Sim& sim() { return Sim::get(); }
    const host::Installation& installation() const { return installation_; }

    // Loads (once per test) the plug-in `name` of the build's installation and
    // starts an instance on `board`; the fixture frees it at the end at the latest.
    host::AppletInstance& startApplet(const std::string& name, uint32_t board = 1,
                                      uint32_t flags = 0);
    // Starts a plug-in from any file (a fresh copy, another installation).
    host::AppletInstance& startAppletFile(const std::string& path, uint32_t board = 1,
                                          uint32_t flags = 0);
    std::shared_ptr<host::AppletLibrary> library(const std::string& path);
    // A copy of the build's plug-in `name` in a temporary installation of the
    // test (removed at the end), as "<stem>.so" (default: the same name). A
    // copy is a new file, so it loads as an independent library: its own
    // statics, logging service and installation folder.
    std::string freshCopy(const std::string& name, const std::string& stem = "",
                          host::Dispatcher dispatcher = host::Dispatcher::Full);

    HapPatch& patchHap() { return sim().patchOpenedImages(); }
    std::vector<JournalEntry> designWrites(uint32_t board = 1) { return sim().designWrites(board); }
    // "name=value" of each design write of the board, in order.
    std::vector<std::string> designWriteTexts(uint32_t board = 1);
    std::vector<std::string> logLines(uint32_t minLevel = 0) { return sim().log().texts(minLevel); }
    // A path in the temporary folder unique to this process ("<name>" inside
    // a folder of the process, created on first use, removed at the end).
    std::string scratchPath(const std::string& name);
    // Sets an environment variable for this test only.
    void setEnv(const std::string& name, const std::string& value);
    void unsetEnv(const std::string& name);

private:
    host::Installation installation_ = host::Installation::fromEnvironment();
    std::vector<host::Installation> temporaries_;
    std::map<std::string, std::shared_ptr<host::AppletLibrary>> libraries_;
    std::vector<std::unique_ptr<host::AppletInstance>> instances_;
    std::map<std::string, std::string> environment_;
    std::string scratch_;
};

// The text of a small hand-written HAP image with one camera process.
std::string smallHap(const std::string& design = "TestDesign");

}  // namespace px5sim::testing
