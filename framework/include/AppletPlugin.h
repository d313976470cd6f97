// The link between the framework's exports and one applet plug-in.
//
// The framework defines `Std_entry` and the 30 per-instance exports once; every
// plug-in library links the framework and defines the two functions below (and
// its own `Info` export). `Std_entry` asks `appletIdentity()` for the applet's
// constants and `createAppletWrapper()` for a new, empty instance.
//
// A plug-in writes, in one of its source files:
//
//     const AppletIdentity& appletIdentity() noexcept {
//         static const AppletIdentity identity{...};
//         return identity;
//     }
//     FgGwWrapperImpl* createAppletWrapper() { return new MyAppletWrapper(); }
//     PX5_LINK_APPLET_EXPORTS();
//     PX5_EXPORT int32_t BOARDAPI_CALL Info(...) { ... }
//
// PX5_LINK_APPLET_EXPORTS pulls the framework's exports out of the static
// framework library into the plug-in (nothing else in the plug-in refers to
// them).
#pragma once

#include <cstdint>

#include "boardapi/types.h"

// Marks a function as one of the plug-in's exported C functions.
#if defined(_WIN32)
#define PX5_EXPORT extern "C" __declspec(dllexport)
#else
#define PX5_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Anchors defined next to Std_entry and next to the per-instance exports.
extern "C" const char px5StdEntryLinked;
extern "C" const char px5InstanceExportsLinked;

#if defined(_MSC_VER)
#if defined(_M_IX86)
#define PX5_LINK_APPLET_EXPORTS()                            \
    __pragma(comment(linker, "/include:_px5StdEntryLinked")) \
        __pragma(comment(linker, "/include:_px5InstanceExportsLinked")) static_assert(true)
#else
#define PX5_LINK_APPLET_EXPORTS()                           \
    __pragma(comment(linker, "/include:px5StdEntryLinked")) \
        __pragma(comment(linker, "/include:px5InstanceExportsLinked")) static_assert(true)
#endif
#else
#define PX5_LINK_APPLET_EXPORTS()                                                                \
    [[maybe_unused]] __attribute__((used)) static const char* const px5AppletExportAnchors[] = { \
        &px5StdEntryLinked, &px5InstanceExportsLinked}
#endif

class FgGwWrapperImpl;

// The constants of one applet, fixed at build time.
struct AppletIdentity {
    const char* name;       // fixed name, e.g. "Tavrin" (also the wrapper's type name)
    const char* hapName;    // name + ".hap": the HAP file name and the name given to the SDK
    int32_t processCount;   // camera processes: 2 in the dual applets, 1 in the single ones
    const void* hapImage;   // the embedded HAP image handed whole to the HAP runtime
    uint32_t hapImageSize;  // its size in bytes
};

// Defined by each plug-in: its constants. Must not throw.
const AppletIdentity& appletIdentity() noexcept;

// Defined by each plug-in: a new instance built with
// `appletIdentity().processCount` ports. May throw std::bad_alloc.
FgGwWrapperImpl* createAppletWrapper();

// Process-wide cells with the board handle and the HAP handle of the instance
// whose inner handle was obtained last (read by `Info`). A nonzero value is
// stored and returned; 0 returns the stored value unchanged.
uint32_t sharedBoardHandle(uint32_t value);
uint32_t sharedHapHandle(uint32_t value);
