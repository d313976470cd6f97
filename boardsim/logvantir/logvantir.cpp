// logvantir.so: the simulated logging dispatcher. Built a second time with
// PX5SIM_NO_DESCRIPTOR for an installation whose dispatcher lacks the table.
#include "px5sim/entries.h"

#ifdef _WIN32
#define PX5SIM_DISPATCHER_EXPORT extern "C" __declspec(dllexport)
#else
#define PX5SIM_DISPATCHER_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#ifndef PX5SIM_NO_DESCRIPTOR
namespace {

int32_t BOARDAPI_CALL registerClient(void* client, LvGoneCallback gone,
                                     LvLevelChangedCallback levelChanged,
                                     LvGetLogger* getLoggerCell, LvLog* logCell) noexcept {
    return px5sim::entry::noThrow<int32_t>(-1, [&] {
        return px5sim::entry::registerClient(client, gone, levelChanged, getLoggerCell, logCell);
    });
}

int32_t BOARDAPI_CALL unregisterClient(void* client) noexcept {
    return px5sim::entry::noThrow<int32_t>(-1,
                                           [&] { return px5sim::entry::unregisterClient(client); });
}

}  // namespace

PX5SIM_DISPATCHER_EXPORT const LoggingDispatcherDescriptor logging_dispatcher_descriptor = {
    &registerClient, &unregisterClient};
#else
// Something to export, so the library is a dispatcher in all but its table.
PX5SIM_DISPATCHER_EXPORT const int px5sim_dispatcher_without_table = 1;
#endif
