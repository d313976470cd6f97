/*
 * Holds, as constant data built at compile time, every change of an area trigger's (mode, state)
 * pair that writes anything, the ordered steps of each change, the design writes of each step and
 * the SDK ids a transition makes writable. Shared sequences such as the queued start are spelled
 * once and joined with operator+. transitionSteps finds a row by linear search and stepWrites
 * indexes by the step's enum value; both return spans into the static tables, which stay valid for
 * the whole program.
 */
#include "TriggerTransitions.h"

#include <array>
#include <initializer_list>

namespace px5::applet {
namespace {

// A short list of constant data with room for N items.
template <typename T, std::size_t N>
struct ShortList {
    // Fixed storage of N slots; slots past count stay value-initialized and are never exposed.
    std::array<T, N> items{};
    // Number of leading slots in use; view() and operator+ read only these.
    std::size_t count = 0;

    constexpr ShortList() = default;
    // Copies the items in order; every list here is a constant, so a list longer than N is an
    // out-of-range write that stops compilation.
    constexpr ShortList(std::initializer_list<T> list) {
        for (const T& item : list)
            items[count++] = item;
    }
    // The span points into this object; for the namespace-scope tables that means the whole
    // program.
    constexpr std::span<const T> view() const { return {items.data(), count}; }
};

using Steps = ShortList<TriggerStep, 8>;
constexpr Steps seq(std::initializer_list<TriggerStep> list) {
    return Steps(list);
}

// Appends tail to a copy of head, and the sum must stay within 8. Example: External from SyncStop
// to Active is 1 + 5 + 1 = 7 steps: StopPulseForms, the five of kQueuedStart, then SelectExternal.
constexpr Steps operator+(Steps head, const Steps& tail) {
    for (std::size_t i = 0; i < tail.count; ++i)
        head.items[head.count++] = tail.items[i];
    return head;
}

// One transition: the pair before, the pair after and the steps run between them, in order.
struct Row {
    AreaTriggerMode fromMode;
    TriggerState fromState;
    AreaTriggerMode toMode;
    TriggerState toState;
    Steps steps;
};

using enum TriggerStep;
using Mode = AreaTriggerMode;
using State = TriggerState;
constexpr Mode kGen = Mode::Generator;
constexpr Mode kExt = Mode::External;
constexpr Mode kSw = Mode::Software;
constexpr Mode kSync = Mode::Synchronized;
constexpr State kActive = State::Active;
constexpr State kAsync = State::AsyncStop;
constexpr State kSyncStop = State::SyncStop;

// The generator fed from its queue, and running free.
constexpr Steps kQueuedStart = seq({ClearInputDownscale, StartGeneratorQueued,
                                    ClearGeneratorDownscale, ResetMissingFrame, RunPulseForms});
// The reset comes before the pulse forms are released, and the generator starts last.
constexpr Steps kFreeStart = seq({ResetMissingFrame, RunPulseForms, StartGenerator});
// Into Synchronized while active: the pulse-form generators restart as slaves.
constexpr Steps kSlaveStart = seq({SlaveOn, ResetMissingFrame, RunPulseForms, EnablePulseForms});

// A row whose mode stays the same while the state changes.
constexpr Row stateChange(Mode mode, State from, State to, Steps steps) {
    return {mode, from, mode, to, steps};
}
// A row whose state stays the same while the mode changes; no row changes both members.
constexpr Row modeChange(State state, Mode from, Mode to, Steps steps) {
    return {from, state, to, state, steps};
}

// clang-format off
constexpr std::array kRows{
    // State changes, mode unchanged.
    stateChange(kGen, kActive, kAsync, seq({StopPulseForms, StopGenerator})),
    stateChange(kGen, kActive, kSyncStop, seq({StopGenerator})),
    stateChange(kGen, kAsync, kActive, seq({ResetMissingFrame, RunPulseForms, StartGenerator})),
    stateChange(kGen, kSyncStop, kActive, seq({ResetMissingFrame, StartGenerator})),
    stateChange(kGen, kSyncStop, kAsync, seq({StopPulseForms})),

    stateChange(kExt, kActive, kAsync, seq({StopPulseForms, DeselectExternal})),
    stateChange(kExt, kActive, kSyncStop, seq({DeselectExternal})),
    stateChange(kExt, kAsync, kActive, kQueuedStart + seq({SelectExternal})),
    stateChange(kExt, kSyncStop, kActive, seq({StopPulseForms}) + kQueuedStart + seq({SelectExternal})),
    stateChange(kExt, kSyncStop, kAsync, seq({StopPulseForms})),

    stateChange(kSw, kActive, kAsync, seq({StopPulseForms})),
    stateChange(kSw, kAsync, kActive, kQueuedStart),
    stateChange(kSw, kSyncStop, kActive, seq({StopPulseForms}) + kQueuedStart),
    stateChange(kSw, kSyncStop, kAsync, seq({StopPulseForms})),

    stateChange(kSync, kActive, kAsync, seq({StopPulseForms, DisablePulseForms})),
    stateChange(kSync, kActive, kSyncStop, seq({DisablePulseForms})),
    stateChange(kSync, kAsync, kActive, seq({ResetMissingFrame, RunPulseForms, EnablePulseForms})),
    stateChange(kSync, kSyncStop, kActive,
                seq({StopPulseForms, ResetMissingFrame, RunPulseForms, EnablePulseForms})),
    stateChange(kSync, kSyncStop, kAsync, seq({StopPulseForms})),

    // Mode changes while active.
    modeChange(kActive, kGen, kExt, seq({StopPulseForms}) + kQueuedStart + seq({SelectExternal})),
    modeChange(kActive, kGen, kSw, seq({StopPulseForms}) + kQueuedStart),
    modeChange(kActive, kGen, kSync, seq({StopPulseForms}) + kSlaveStart),
    modeChange(kActive, kExt, kGen, seq({DeselectExternal, StopPulseForms}) + kFreeStart),
    modeChange(kActive, kExt, kSw, seq({DeselectExternal, StopPulseForms}) + kQueuedStart),
    modeChange(kActive, kExt, kSync, seq({DeselectExternal, StopPulseForms}) + kSlaveStart),
    modeChange(kActive, kSw, kGen, seq({StopPulseForms}) + kFreeStart),
    modeChange(kActive, kSw, kExt, seq({StopPulseForms}) + kQueuedStart + seq({SelectExternal})),
    modeChange(kActive, kSw, kSync, seq({StopPulseForms}) + kSlaveStart),
    modeChange(kActive, kSync, kGen, seq({StopPulseForms, SlaveOff}) + kFreeStart),
    modeChange(kActive, kSync, kExt, seq({StopPulseForms, SlaveOff}) + kQueuedStart + seq({SelectExternal})),
    modeChange(kActive, kSync, kSw, seq({StopPulseForms, SlaveOff}) + kQueuedStart),

    // Mode changes while stopped: the new mode's feed starts at the next
    // change to active; only the generator and the slave link follow at once.
    modeChange(kAsync, kExt, kGen, seq({StopGenerator})),
    modeChange(kSyncStop, kExt, kGen, seq({StopGenerator})),
    modeChange(kAsync, kSw, kGen, seq({StopGenerator})),
    modeChange(kSyncStop, kSw, kGen, seq({StopGenerator})),
    modeChange(kAsync, kGen, kSync, seq({SlaveOn, DisablePulseForms})),
    modeChange(kAsync, kExt, kSync, seq({SlaveOn, DisablePulseForms})),
    modeChange(kAsync, kSw, kSync, seq({SlaveOn, DisablePulseForms})),
    modeChange(kSyncStop, kGen, kSync, seq({StopPulseForms, SlaveOn, DisablePulseForms})),
    modeChange(kSyncStop, kExt, kSync, seq({StopPulseForms, SlaveOn, DisablePulseForms})),
    modeChange(kSyncStop, kSw, kSync, seq({StopPulseForms, SlaveOn, DisablePulseForms})),
    modeChange(kAsync, kSync, kGen, seq({SlaveOff})),
    modeChange(kAsync, kSync, kExt, seq({SlaveOff})),
    modeChange(kAsync, kSync, kSw, seq({SlaveOff})),
    modeChange(kSyncStop, kSync, kGen, seq({SlaveOff})),
    modeChange(kSyncStop, kSync, kExt, seq({SlaveOff})),
    modeChange(kSyncStop, kSync, kSw, seq({SlaveOff})),
};

using Writes = ShortList<TriggerWrite, 5>;
constexpr Writes writes(std::initializer_list<TriggerWrite> list) { return Writes(list); }

using enum TriggerKey;
// The queue clear is held at 1 while the feed is chosen (1 for the queue, 0 for running free), the
// rate setter runs again and the pulse forms get their feed; only the last write, 0, releases the
// clear. StopGenerator is the first write alone, so it leaves the clear held.
constexpr Writes generatorStart(uint32_t fromQueue) {
    return writes({{ClearQueuePulse, 1}, {EnableQueue, fromQueue}, {ReapplyRate, 0},
                   {PulseFormEnable, 1}, {ClearQueuePulse, 0}});
}

// Indexed by TriggerStep.
constexpr std::array kStepWrites{
    writes({kStopPulseFormsWrite}),                           // StopPulseForms
    writes({kRunPulseFormsWrite}),                            // RunPulseForms
    writes({{TriggerKey::ExternalSelect, 1}}),                // SelectExternal
    writes({{TriggerKey::ExternalSelect, 0}}),                // DeselectExternal
    writes({{SlaveMode, 1}}),                                 // SlaveOn
    writes({{SlaveMode, 0}}),                                 // SlaveOff
    writes({{PulseFormEnable, 1}}),                           // EnablePulseForms
    writes({{PulseFormEnable, 0}}),                           // DisablePulseForms
    writes({{MissingFrameReset, 2}, {PulseFormClear, 2}}),    // ResetMissingFrame
    generatorStart(0),                                        // StartGenerator
    writes({{ClearQueuePulse, 1}}),                           // StopGenerator
    generatorStart(1),                                        // StartGeneratorQueued
    writes({{InputDownscaleClear, 2}}),                       // ClearInputDownscale
    writes({{GeneratorDownscaleClear, 2}}),                   // ClearGeneratorDownscale
};
// kStepWrites is indexed by TriggerStep's numeric value, so its entries must follow the enum's
// order; this check catches a missing or extra entry, not a reordered one.
static_assert(kStepWrites.size() == static_cast<std::size_t>(ClearGeneratorDownscale) + 1);

// The size is fixed at 32: one id more fails to compile, one fewer leaves a trailing 0.
constexpr std::array<int32_t, 32> kTriggerParameterIds{
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204,
    8110,   8116,   kSendSoftwareTriggerId, 300205, 300206, 300213, 300214,
    300216, 300217, 300218, 300219, 300220, 300221, 300222, 300223,
    300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231,
    300249,
};
// clang-format on

// Each pair appears once.
consteval bool rowsAreUnique() {
    // Compares every row with every later one on all four members; this runs only during
    // compilation.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        for (std::size_t j = i + 1; j < kRows.size(); ++j) {
            const Row& a = kRows[i];
            const Row& b = kRows[j];
            if (a.fromMode == b.fromMode && a.fromState == b.fromState && a.toMode == b.toMode &&
                a.toState == b.toState) {
                return false;
            }
        }
    }
    return true;
}
// transitionSteps returns the first matching row, so without this check a second row for the same
// pair would be silently ignored.
static_assert(rowsAreUnique());

}  // namespace

// Returns the first row whose four members all match. Pairs without a row give an empty span:
// equal pairs, pairs that differ in both members, any change from AsyncStop to SyncStop, Software
// from Active to SyncStop, and mode changes while stopped that the table does not list.
std::span<const TriggerStep> transitionSteps(AreaTriggerMode fromMode, TriggerState fromState,
                                             AreaTriggerMode toMode, TriggerState toState) {
    for (const Row& row : kRows) {
        if (row.fromMode == fromMode && row.fromState == fromState && row.toMode == toMode &&
            row.toState == toState) {
            return row.steps.view();
        }
    }
    return {};
}

std::span<const TriggerWrite> stepWrites(TriggerStep step) {
    const auto index = static_cast<std::size_t>(step);
    // A value outside the declared steps, as an integer cast could produce, yields no writes
    // instead of reading past the table.
    if (index >= kStepWrites.size()) return {};
    return kStepWrites[index].view();
}

// The whole array of 32 ids, in table order.
std::span<const int32_t> triggerParameterIds() {
    return kTriggerParameterIds;
}

}  // namespace px5::applet
