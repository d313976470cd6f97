// The binding's own small platform calls for the board SDK library: loaded by
// bare file name through the system's ordinary search, resolved at once and
// kept private to the caller.
#pragma once

namespace px5::module {

// The module, or null when the library cannot be loaded.
void* open(const char* fileName) noexcept;
// The exported function of that name, or null.
void* symbol(void* module, const char* name) noexcept;
// Drops the caller's reference; a null module is ignored.
void close(void* module) noexcept;

}  // namespace px5::module
