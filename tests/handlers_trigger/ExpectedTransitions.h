// The area trigger's transitions as the trigger documentation's tables state
// them, written once for the rule test and the journal test: each pair that
// writes something, with its design writes in order.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace px5::applet::expected {

// One expected write: the design parameter below the trigger block
// ("Device1_Process2_Trigger_" in the dual applets), with '#' for the trigger
// camera's digit, and the value; kRate stands for the period register that
// the rate setter writes.
struct ExpectedWrite {
    std::string key;
    long long value;
    bool operator==(const ExpectedWrite&) const = default;
};
inline constexpr long long kRate = -1;

// The short names of the documentation's tables: Run0/Run1 hold or release
// the pulse-form generators, Ext, Slave and Enable switch their selects,
// Reset pulses the missing-frame reset and the pulse-form clear, Gen0/Gen1
// stop or start the free-running generator; Queued and Free are the two
// recurring starts.
inline const std::map<std::string, std::vector<ExpectedWrite>>& expectedWordWrites() {
    static const std::vector<ExpectedWrite> reset{
        {"Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", 2},
        {"TriggerCam#_PulseFormGenerators_Clear_Mode", 2}};
    static const auto generatorStart = [](long long fromQueue) {
        return std::vector<ExpectedWrite>{
            {"TriggerCam#_Generators_ClearQueuePulse_Mode", 1},
            {"TriggerCam#_Generators_EnableQueue_Select", fromQueue},
            {"TriggerCam#_Generators_Generator_MinimumPeriod_Number", kRate},
            {"TriggerCam#_PulseFormGenerators_Enable_Select", 1},
            {"TriggerCam#_Generators_ClearQueuePulse_Mode", 0}};
    };
    static const auto join = [](std::vector<std::vector<ExpectedWrite>> parts) {
        std::vector<ExpectedWrite> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    static const std::vector<ExpectedWrite> run1{{"TriggerCam#_PulseFormGenerators_Clear_Mode", 0}};
    static const std::map<std::string, std::vector<ExpectedWrite>> words{
        {"Run0", {{"TriggerCam#_PulseFormGenerators_Clear_Mode", 1}}},
        {"Run1", run1},
        {"Ext0", {{"TriggerCam#_TriggerMode_SelectExternal_Select", 0}}},
        {"Ext1", {{"TriggerCam#_TriggerMode_SelectExternal_Select", 1}}},
        {"Slave0", {{"TriggerCam#_Synchronize_SlaveMode_Select", 0}}},
        {"Slave1", {{"TriggerCam#_Synchronize_SlaveMode_Select", 1}}},
        {"Enable0", {{"TriggerCam#_PulseFormGenerators_Enable_Select", 0}}},
        {"Enable1", {{"TriggerCam#_PulseFormGenerators_Enable_Select", 1}}},
        {"Reset", reset},
        {"Gen0", {{"TriggerCam#_Generators_ClearQueuePulse_Mode", 1}}},
        {"Gen1", generatorStart(0)},
        {"Queued", join({{{"TriggerCam#_Downscale_Clear_Mode", 2}},
                         generatorStart(1),
                         {{"TriggerCam#_Generators_ClearDownscale_Mode", 2}},
                         reset,
                         run1})},
        {"Free", join({reset, run1, generatorStart(0)})},
    };
    return words;
}

inline std::vector<ExpectedWrite> expectedWrites(const std::string& text) {
    std::vector<ExpectedWrite> writes;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto& part = expectedWordWrites().at(word);
        writes.insert(writes.end(), part.begin(), part.end());
    }
    return writes;
}

// "<from mode><from state><to mode><to state>": G E S Y (Synchronized) for
// the modes, A (active), a (async stop), s (sync stop) for the states.
struct ExpectedRow {
    const char* pair;
    const char* words;
};

// Every pair that writes something; every other pair writes nothing.
inline const std::vector<ExpectedRow> kExpectedRows{
    // State changes.
    {"GAGa", "Run0 Gen0"},
    {"GAGs", "Gen0"},
    {"GaGA", "Reset Run1 Gen1"},
    {"GsGA", "Reset Gen1"},
    {"GsGa", "Run0"},
    {"EAEa", "Run0 Ext0"},
    {"EAEs", "Ext0"},
    {"EaEA", "Queued Ext1"},
    {"EsEA", "Run0 Queued Ext1"},
    {"EsEa", "Run0"},
    {"SASa", "Run0"},
    {"SaSA", "Queued"},
    {"SsSA", "Run0 Queued"},
    {"SsSa", "Run0"},
    {"YAYa", "Run0 Enable0"},
    {"YAYs", "Enable0"},
    {"YaYA", "Reset Run1 Enable1"},
    {"YsYA", "Run0 Reset Run1 Enable1"},
    {"YsYa", "Run0"},
    // Mode changes while active.
    {"GAEA", "Run0 Queued Ext1"},
    {"GASA", "Run0 Queued"},
    {"GAYA", "Run0 Slave1 Reset Run1 Enable1"},
    {"EAGA", "Ext0 Run0 Free"},
    {"EASA", "Ext0 Run0 Queued"},
    {"EAYA", "Ext0 Run0 Slave1 Reset Run1 Enable1"},  // slave set on every entry
    {"SAGA", "Run0 Free"},
    {"SAEA", "Run0 Queued Ext1"},
    {"SAYA", "Run0 Slave1 Reset Run1 Enable1"},
    {"YAGA", "Run0 Slave0 Free"},
    {"YAEA", "Run0 Slave0 Queued Ext1"},
    {"YASA", "Run0 Slave0 Queued"},
    // Mode changes while stopped.
    {"EaGa", "Gen0"},
    {"EsGs", "Gen0"},
    {"SaGa", "Gen0"},
    {"SsGs", "Gen0"},
    {"GaYa", "Slave1 Enable0"},
    {"EaYa", "Slave1 Enable0"},
    {"SaYa", "Slave1 Enable0"},
    {"GsYs", "Run0 Slave1 Enable0"},
    {"EsYs", "Run0 Slave1 Enable0"},
    {"SsYs", "Run0 Slave1 Enable0"},
    {"YaGa", "Slave0"},  // slave cleared on every exit
    {"YaEa", "Slave0"},
    {"YaSa", "Slave0"},
    {"YsGs", "Slave0"},
    {"YsEs", "Slave0"},
    {"YsSs", "Slave0"},
};

// The expected writes of every (from, to) pair; pairs without writes absent.
inline std::map<std::string, std::vector<ExpectedWrite>> expectedTransitions() {
    std::map<std::string, std::vector<ExpectedWrite>> all;
    for (const ExpectedRow& row : kExpectedRows)
        all[row.pair] = expectedWrites(row.words);
    return all;
}

inline constexpr char kModeLetters[] = "GESY";
inline constexpr char kStateLetters[] = "Aas";
inline int modeValue(char letter) {
    switch (letter) {
        case 'G':
            return 1;
        case 'E':
            return 2;
        case 'S':
            return 4;
        default:
            return 3;
    }
}
inline int stateValue(char letter) {
    return letter == 'A' ? 0 : letter == 'a' ? 1 : 2;
}

}  // namespace px5::applet::expected
