// The plug-in side of an applet that is a table set: the identity the
// framework starts it with and its Info export come from the table set and
// the embedded HAP image; the plug-in names the instance it creates.
//
//     PX5_TABLE_APPLET_PLUGIN(kTables, hap::image(), new AppletEngine(kTables));
//
// One applet per library: the identity is made once, on first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "AppletPlugin.h"
#include "info/AppletInfo.h"
#include "tables/AppletTables.h"

namespace px5::applet {

inline const AppletIdentity& tableAppletIdentity(const AppletTables& tables,
                                                 std::span<const std::byte> image) noexcept {
    static const AppletIdentity applet{
        tables.identity.fixedName.data(),    tables.identity.hapFileName.data(),
        tables.identity.processCount,        image.data(),
        static_cast<uint32_t>(image.size()),
    };
    return applet;
}

}  // namespace px5::applet

#define PX5_TABLE_APPLET_PLUGIN(tables, image, newWrapper)                                 \
    const AppletIdentity& appletIdentity() noexcept {                                      \
        return px5::applet::tableAppletIdentity(tables, image);                            \
    }                                                                                      \
    FgGwWrapperImpl* createAppletWrapper() {                                               \
        return newWrapper;                                                                 \
    }                                                                                      \
    PX5_LINK_APPLET_EXPORTS();                                                             \
    PX5_EXPORT int32_t BOARDAPI_CALL Info(int32_t type, uint32_t index, int32_t argument,  \
                                          int32_t* value, const char** text) {             \
        return px5::applet::answerInfo(tables, image, type, index, argument, value, text); \
    }                                                                                      \
    static_assert(true, "a plug-in's table applet exports")

// The table set named k<Applet> of a plug-in built once per applet.
#define PX5_APPLET_TABLES(applet) PX5_APPLET_TABLES_PASTE(k, applet)
#define PX5_APPLET_TABLES_PASTE(prefix, applet) prefix##applet
