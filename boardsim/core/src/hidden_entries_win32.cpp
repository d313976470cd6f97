// Windows: the link between the hidden-entry flags and grablib5.dll, which
// switches its export table whenever the flags change.
#include <atomic>

#include "px5sim/entries.h"

namespace {
std::atomic<void (*)()> hiddenEntriesListener{nullptr};
}  // namespace

extern "C" void px5sim_set_hidden_entries_listener(void (*listener)()) {
    hiddenEntriesListener.store(listener);
}

extern "C" void px5sim_notify_hidden_entries() {
    if (auto* listener = hiddenEntriesListener.load()) listener();
}
