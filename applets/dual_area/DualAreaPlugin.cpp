// One dual base area applet plug-in (Tavrin, Selvar or Dravos): built once per
// applet with PX5_DUAL_AREA_APPLET naming it; carries that applet's HAP image
// (header PX5_DUAL_AREA_HAP_HEADER). Its instance is the applet engine on the
// applet's table set.
#include "AppletEngine.h"
#include "DualAreaAppletTables.h"
#include "TableAppletPlugin.h"

#if !defined(PX5_DUAL_AREA_APPLET) || !defined(PX5_DUAL_AREA_HAP_HEADER)
#error "PX5_DUAL_AREA_APPLET names the applet, PX5_DUAL_AREA_HAP_HEADER its HAP image header"
#endif
#include PX5_DUAL_AREA_HAP_HEADER

namespace {

// The applet's table set (kTavrin, kSelvar or kDravos).
constexpr const px5::applet::AppletTables& kTables =
    px5::dual_area::PX5_APPLET_TABLES(PX5_DUAL_AREA_APPLET);
namespace hap = px5::hap::PX5_DUAL_AREA_APPLET;

}  // namespace

PX5_TABLE_APPLET_PLUGIN(kTables, hap::image(), new px5::applet::AppletEngine(kTables));
