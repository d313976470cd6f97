// One dual line-scan applet plug-in (Morvek or Quenlo): built once per applet
// with PX5_DUAL_LINE_APPLET naming it; carries that applet's HAP image (header
// PX5_DUAL_LINE_HAP_HEADER). Its instance is the applet engine on the
// applet's table set.
#include "AppletEngine.h"
#include "DualLineAppletTables.h"
#include "TableAppletPlugin.h"

#if !defined(PX5_DUAL_LINE_APPLET) || !defined(PX5_DUAL_LINE_HAP_HEADER)
#error "PX5_DUAL_LINE_APPLET names the applet, PX5_DUAL_LINE_HAP_HEADER its HAP image header"
#endif
#include PX5_DUAL_LINE_HAP_HEADER

namespace {

// The applet's table set (kMorvek or kQuenlo).
constexpr const px5::applet::AppletTables& kTables =
    px5::dual_line::PX5_APPLET_TABLES(PX5_DUAL_LINE_APPLET);
namespace hap = px5::hap::PX5_DUAL_LINE_APPLET;

}  // namespace

PX5_TABLE_APPLET_PLUGIN(kTables, hap::image(), new px5::applet::AppletEngine(kTables));
