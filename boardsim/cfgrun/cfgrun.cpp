// cfgrun.so: the simulated hardware-applet runtime's exports.
#define CFGRUN_BUILDING
#include "boardapi/cfgrun.h"
#include "px5sim/entries.h"

namespace entry = px5sim::entry;

extern "C" {

// Every export here forwards to px5sim::entry through noThrow, so an exception (per entries.h,
// only std::bad_alloc) becomes the failure value. That value is 0 for a handle or id, -1 for a
// status or count, and null for a pointer.
uint32_t cfgrun_open_memory(const void* image, uint32_t size, int32_t mode) {
    return entry::noThrow<uint32_t>(0, [&] { return entry::openMemory(image, size, mode); });
}
uint32_t cfgrun_open_file(const char* hapName, int32_t magic, int32_t mode) {
    return entry::noThrow<uint32_t>(0, [&] { return entry::openFile(hapName, magic, mode); });
}
int32_t cfgrun_close(uint32_t hap) {
    return entry::noThrow<int32_t>(-1, [&] { return entry::close(hap); });
}
int32_t cfgrun_register_count(uint32_t hap) {
    return entry::noThrow<int32_t>(-1, [&] { return entry::registerCount(hap); });
}
// Null on failure. Otherwise the header's rule holds: the text lasts only until the next call.
const char* cfgrun_register_name(uint32_t hap, int32_t number) {
    return entry::noThrow<const char*>(nullptr, [&] { return entry::registerName(hap, number); });
}
uint32_t cfgrun_register_id(uint32_t hap, const char* name) {
    return entry::noThrow<uint32_t>(0, [&] { return entry::registerId(hap, name); });
}
int32_t cfgrun_register_width(uint32_t hap, uint32_t id) {
    return entry::noThrow<int32_t>(-1, [&] { return entry::registerWidth(hap, id); });
}
int32_t cfgrun_register_access(uint32_t hap, uint32_t id) {
    return entry::noThrow<int32_t>(-1, [&] { return entry::registerAccess(hap, id); });
}
// Null is also the header's answer for an index that the design has no event for.
const HapEventDescriptor* cfgrun_event_descriptor(uint32_t hap, int32_t index) {
    return entry::noThrow<const HapEventDescriptor*>(
        nullptr, [&] { return entry::eventDescriptor(hap, index); });
}
}
