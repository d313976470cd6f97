// One dual line-scan applet plug-in (Morvek or Quenlo): built once per applet
// with PX5_DUAL_LINE_APPLET naming it; carries that applet's HAP image (header
// PX5_DUAL_LINE_HAP_HEADER).
#include "AppletInfo.h"
#include "AppletPlugin.h"
#include "DualLineAppletTables.h"
#include "DualLineWrapper.h"

#if !defined(PX5_DUAL_LINE_APPLET) || !defined(PX5_DUAL_LINE_HAP_HEADER)
#error "PX5_DUAL_LINE_APPLET names the applet, PX5_DUAL_LINE_HAP_HEADER its HAP image header"
#endif
#include PX5_DUAL_LINE_HAP_HEADER

namespace {

#define PX5_TABLES_NAME(applet) PX5_TABLES_PASTE(k, applet)
#define PX5_TABLES_PASTE(prefix, applet) prefix##applet
// The applet's table set (kMorvek or kQuenlo).
constexpr const px5::applet::AppletTables& kTables =
    px5::dual_line::PX5_TABLES_NAME(PX5_DUAL_LINE_APPLET);
namespace hap = px5::hap::PX5_DUAL_LINE_APPLET;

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
    return new px5::dual_line::DualLineWrapper(kTables);
}

PX5_LINK_APPLET_EXPORTS();

PX5_EXPORT int32_t BOARDAPI_CALL Info(int32_t type, uint32_t index, int32_t argument,
                                      int32_t* value, const char** text) {
    return px5::applet::answerInfo(kTables, hap::image(), type, index, argument, value, text);
}
