// One dual base area applet plug-in (Tavrin, Selvar or Dravos): built once per
// applet with PX5_DUAL_AREA_APPLET naming it; carries that applet's HAP image
// (header PX5_DUAL_AREA_HAP_HEADER).
#include <new>

#include "AppletInfo.h"
#include "AppletPlugin.h"
#include "DualAreaAppletTables.h"
#include "DualAreaWrapper.h"

#if !defined(PX5_DUAL_AREA_APPLET) || !defined(PX5_DUAL_AREA_HAP_HEADER)
#error "PX5_DUAL_AREA_APPLET names the applet, PX5_DUAL_AREA_HAP_HEADER its HAP image header"
#endif
#include PX5_DUAL_AREA_HAP_HEADER

namespace {

using px5::dual_area::DualAreaVariant;

constexpr DualAreaVariant kVariant = DualAreaVariant::PX5_DUAL_AREA_APPLET;
#define PX5_TABLES_NAME(applet) PX5_TABLES_PASTE(k, applet)
#define PX5_TABLES_PASTE(prefix, applet) prefix##applet
// The applet's table set (kTavrin, kSelvar or kDravos).
constexpr const px5::applet::AppletTables& kTables =
    px5::dual_area::PX5_TABLES_NAME(PX5_DUAL_AREA_APPLET);
namespace hap = px5::hap::PX5_DUAL_AREA_APPLET;

}  // namespace

const AppletIdentity& appletIdentity() noexcept {
    static const AppletIdentity applet{
        kTables.identity.fixedName.data(),
        kTables.identity.hapFileName.data(),
        kTables.identity.processCount,
        hap::image().data(),
        static_cast<uint32_t>(hap::image().size()),
    };
    return applet;
}

FgGwWrapperImpl* createAppletWrapper() {
    return new px5::dual_area::DualAreaWrapper(kVariant);
}

PX5_LINK_APPLET_EXPORTS();

PX5_EXPORT int32_t BOARDAPI_CALL Info(int32_t type, uint32_t index, int32_t argument,
                                      int32_t* value, const char** text) {
    return px5::applet::answerInfo(kTables, hap::image(), type, index, argument, value, text);
}
