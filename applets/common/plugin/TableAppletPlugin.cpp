// One table applet plug-in, built once per applet (px5_add_table_applet_plugin
// in this folder's CMakeLists.txt): PX5_APPLET names the applet, its table set
// is PX5_APPLET_NAMESPACE::k<applet> declared in PX5_APPLET_TABLES_HEADER, and
// PX5_APPLET_HAP_HEADER carries its HAP image. Its instance is the applet
// engine on the applet's table set.
#include "TableAppletPlugin.h"
#include "engine/AppletEngine.h"

#if !defined(PX5_APPLET) || !defined(PX5_APPLET_NAMESPACE) || \
    !defined(PX5_APPLET_TABLES_HEADER) || !defined(PX5_APPLET_HAP_HEADER)
#error \
    "PX5_APPLET, PX5_APPLET_NAMESPACE, PX5_APPLET_TABLES_HEADER and PX5_APPLET_HAP_HEADER name the applet"
#endif
#include PX5_APPLET_TABLES_HEADER
#include PX5_APPLET_HAP_HEADER

namespace {

constexpr const px5::applet::AppletTables& kTables =
    PX5_APPLET_NAMESPACE::PX5_APPLET_TABLES(PX5_APPLET);
namespace hap = px5::hap::PX5_APPLET;

}  // namespace

PX5_TABLE_APPLET_PLUGIN(kTables, hap::image(), new px5::applet::AppletEngine(kTables));
