// The instance's own small platform calls: loading the board SDK library by
// bare file name (resolved at once, kept private to the caller) and finding
// the file of the library that contains a given address.
#pragma once

#include <string>

namespace px5::module {

// The module, or null when the library cannot be loaded.
void* open(const char* fileName) noexcept;
// The exported function of that name, or null.
void* symbol(void* module, const char* name) noexcept;
// Drops the caller's reference; a null module is ignored.
void close(void* module) noexcept;
// Full file name of the loaded library that holds `address`, or empty.
std::string fileNameOf(const void* address);

}  // namespace px5::module
