// The simulated logging dispatcher: logger ids and levels per name, the
// clients' callbacks, and a bounded record of the messages (when asked for).
#include <cstdio>
#include <cstdlib>

#include "px5sim/entries.h"
#include "state.h"

namespace px5sim::entry {

using detail::State;

namespace {

uint32_t levelFor(const detail::LogState& log, const std::string& name) {
    if (auto it = log.levelOverrides.find(name); it != log.levelOverrides.end()) return it->second;
    return detail::initialLogLevel();
}

void BOARDAPI_CALL getLogger(const char* name, uint32_t* id, uint32_t* level) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    auto& log = s.log;
    std::string key = name ? name : "";
    auto it = log.ids.find(key);
    if (it == log.ids.end()) it = log.ids.emplace(key, log.nextId++).first;
    if (id) *id = it->second;
    if (level) *level = levelFor(log, key);
}

void BOARDAPI_CALL logMessage(uint32_t id, uint32_t level, const char* text, int32_t a, int32_t b) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    auto& log = s.log;
    // The sequence number goes up for every message, even one that is neither written to the file
    // nor recorded, so the kept lines can show gaps.
    uint64_t seq = ++log.seq;
    // The variable is read again on each message, so setting or clearing PX5SIM_LOG_FILE takes
    // effect at once; with neither a file nor recording, the message is dropped after only bumping
    // the sequence.
    const char* path = std::getenv("PX5SIM_LOG_FILE");
    bool toFile = path && *path;
    if (!log.recording && !toFile) return;
    LogLine line{seq, id, "", level, text ? text : "", a, b};
    // The name is found by a linear search of the name-to-id map; an id that getLogger never
    // handed out leaves the name empty.
    for (const auto& [name, loggerId] : log.ids) {
        if (loggerId == id) {
            line.name = name;
            break;
        }
    }
    if (toFile) {
        // The file is opened in append mode and closed again for each message; if it cannot be
        // opened, the line is skipped silently and recording still goes on.
        if (std::FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%llu\t%u\t%s\t%s\n", static_cast<unsigned long long>(line.seq),
                         level, line.name.c_str(), line.text.c_str());
            std::fclose(file);
        }
    }
    // The line is moved into the slot that keep hands back for the lines and the dropped count, so
    // what happens when the record is full is up to keep.
    if (log.recording) s.keep(log.lines, log.dropped) = std::move(line);
}

}  // namespace

// The levelChanged callback is called only after the state mutex is released, so the client may
// call back into getLogger or logMessage from it without taking that lock again while holding it.
int32_t registerClient(void* client, LvGoneCallback gone, LvLevelChangedCallback levelChanged,
                       LvGetLogger* getLoggerCell, LvLog* logCell) {
    bool change = false;
    uint32_t id = 0, level = 0;
    {
        State& s = State::get();
        std::lock_guard guard(s.mutex);
        auto& log = s.log;
        log.clients.push_back({client, gone, levelChanged});
        if (getLoggerCell) *getLoggerCell = &getLogger;
        if (logCell) *logCell = &logMessage;
        // The pending change is cleared even when this client gave no levelChanged callback, so it
        // is delivered to at most one registering client.
        change = log.changeDuringRegister && levelChanged;
        log.changeDuringRegister = false;
        id = log.changeId;
        level = log.changeLevel;
    }
    if (change) levelChanged(id, level);
    return 0;
}

int32_t unregisterClient(void* client) {
    State& s = State::get();
    std::lock_guard guard(s.mutex);
    auto& clients = s.log.clients;
    auto before = clients.size();
    // Every registration with this client pointer is removed, so a client registered twice is
    // dropped completely by one call.
    std::erase_if(clients, [&](const detail::LogClient& c) { return c.client == client; });
    // If the size did not change, no entry matched; that counts as an anomaly and the call returns
    // -1 instead of 0.
    if (before == clients.size()) {
        s.anomaly("unregisterClient of a client that is not registered");
        return -1;
    }
    return 0;
}

}  // namespace px5sim::entry
