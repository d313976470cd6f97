// The applets the benchmarks on the simulated board measure: every family's
// table sets, one row set each. A new family adds its table sets here (and
// its table library to px5_bench_applets) and every benchmark follows.
#pragma once

#include <cstdint>
#include <vector>

#include "DualAreaAppletTables.h"
#include "DualLineAppletTables.h"
#include "SingleAreaAppletTables.h"
#include "SingleLineAppletTables.h"
#include "port/Handler.h"
#include "tables/AppletTables.h"

namespace px5bench {

// Whether a feature of the applet has a setter (`set`) or getter for `id`:
// rows that drive a parameter are made only for applets that serve it.
inline bool servesParameter(const px5::applet::AppletTables& tables, std::int32_t id, bool set) {
    if (tables.standardParameter(id) == nullptr) return false;
    for (const px5::applet::Feature* feature : tables.features) {
        for (const px5::applet::HandlerRow& row : feature->handlers) {
            if (row.id == id && (set ? row.set != nullptr : row.get != nullptr)) return true;
        }
    }
    return false;
}

inline std::vector<const px5::applet::AppletTables*> benchApplets() {
    std::vector<const px5::applet::AppletTables*> applets(px5::dual_area::kDualAreaApplets.begin(),
                                                          px5::dual_area::kDualAreaApplets.end());
    applets.push_back(&px5::dual_line::kMorvek);
    applets.push_back(&px5::dual_line::kQuenlo);
    for (const px5::applet::AppletTables* tables : px5::single_area::kSingleAreaApplets)
        applets.push_back(tables);
    for (const px5::applet::AppletTables* tables : px5::single_line::kSingleLineApplets)
        applets.push_back(tables);
    return applets;
}

}  // namespace px5bench
