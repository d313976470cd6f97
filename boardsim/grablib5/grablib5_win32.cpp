// grablib5.dll: hiding an entry on Windows. GetProcAddress finds a name by a
// binary search of the export name table; while an entry is hidden, its row
// in the table points to the entry's name followed by "\x01" instead, which
// no caller asks for and which sorts right after the name, so every other
// lookup still finds its entry. The core calls apply() after each change of
// the flags (px5sim_set_hidden_entries_listener).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "px5sim/entries.h"

namespace {

constexpr int kEntryCount = px5sim::entry::kGrablib5EntryCount;
constexpr std::size_t kHiddenNameSize = 64;

const char* const kEntryNames[kEntryCount] = {
#define PX5SIM_ENTRY_NAME(name) #name,
    PX5SIM_GRABLIB5_ENTRIES(PX5SIM_ENTRY_NAME)
#undef PX5SIM_ENTRY_NAME
};

// One entry's row of the export name table and its two values.
struct NameRow {
    DWORD* row = nullptr;
    DWORD shown = 0;   // relative address of the entry's name
    DWORD hidden = 0;  // relative address of its hidden name
};

NameRow rows[kEntryCount];
char hiddenNames[kEntryCount][kHiddenNameSize];

void findRows(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& exports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (exports.VirtualAddress == 0) return;
    const auto* directory =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + exports.VirtualAddress);
    auto* names = reinterpret_cast<DWORD*>(base + directory->AddressOfNames);
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
        const char* name = reinterpret_cast<const char*>(base + names[i]);
        for (int k = 0; k < kEntryCount; ++k) {
            if (std::strcmp(name, kEntryNames[k]) != 0) continue;
            std::snprintf(hiddenNames[k], kHiddenNameSize, "%s\x01", name);
            rows[k] = {&names[i], names[i],
                       static_cast<DWORD>(reinterpret_cast<BYTE*>(hiddenNames[k]) - base)};
        }
    }
}

void writeRow(DWORD* row, DWORD value) {
    DWORD previous = 0;
    if (!::VirtualProtect(row, sizeof *row, PAGE_READWRITE, &previous)) return;
    *row = value;
    ::VirtualProtect(row, sizeof *row, previous, &previous);
}

// Makes the export table agree with the hidden-entry flags.
void apply() {
    for (int k = 0; k < kEntryCount; ++k) {
        if (rows[k].row == nullptr) continue;
        const DWORD wanted = px5sim_hidden_entries[k] ? rows[k].hidden : rows[k].shown;
        if (*rows[k].row != wanted) writeRow(rows[k].row, wanted);
    }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        findRows(instance);
        apply();
        px5sim_set_hidden_entries_listener(&apply);
    } else if (reason == DLL_PROCESS_DETACH) {
        px5sim_set_hidden_entries_listener(nullptr);
    }
    return TRUE;
}
