// Everything that makes one applet what it is, as constant data: identity,
// port layout, design parameters, standard parameters, events, enumeration
// entries, design-metadata profile and the handler features it carries. One
// `constexpr AppletTables` per applet; the engine (AppletEngine) takes it by
// reference and keeps no copy.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ConfigurationKeys.h"
#include "StartupDefaults.h"
#include "catalogue/CatalogueRows.h"
#include "rows/TableRows.h"

namespace px5::applet {

struct Feature;
struct CameraProfile;
struct SignalSelectTable;

// One camera port: the design process that holds its camera path and the
// camera number of its block in the shared trigger process.
struct PortRow {
    std::int32_t cameraProcess;
    std::int32_t triggerCamera;
};

// A DMA channel and the port that serves it.
struct DmaRoute {
    std::int32_t dma;
    std::int32_t port;
};

struct PortLayoutRows {
    std::span<const PortRow> ports;    // port count = ports.size()
    std::int32_t triggerProcess;       // the shared trigger process
    std::span<const DmaRoute> dmaMap;  // DMA index -> port
};

struct AppletTables {
    const AppletIdentityRow& identity;
    PortLayoutRows layout;
    // Slot order: a design parameter's position is its slot (and the index
    // of its resolved id).
    std::span<const GwParameter> designParameters;
    // Index order: a standard parameter's position is its parameter index.
    std::span<const SdkParameter> standardParameters;
    std::span<const SdkEvent> events;
    // The applet's enumeration records, in record order (the Info lookup by
    // symbolic name and the catalogue's enumeration nodes read them).
    std::span<const EnumEntry> enumEntries;
    // Where each enumeration run lies in enumEntries, by run number (count 0:
    // the applet has no such run).
    std::span<const EnumSlice> enumRuns;
    // The parameter catalogue of every port (CatalogueRows.h).
    std::span<const CatalogueRow> catalogue;
    const DesignMetadataProfile& metadata;
    // The handler features the applet carries (rows of ids not in
    // standardParameters are left out).
    std::span<const Feature* const> features;
    // What Info answers without an instance: the symbolic enumeration names,
    // each once, in ascending byte order; the icon (a PNG image); the
    // version with the library's build date and time (NUL-terminated); the
    // constant answers.
    std::span<const SymbolValue> symbols;
    std::span<const unsigned char> icon;
    std::string_view infoStamp;
    std::span<const InfoConstant> infoConstants;
    // What the camera-side handlers do differently in this applet (null: the
    // reference applet's profile).
    const CameraProfile* camera = nullptr;
    // The keys of each port's section of a configuration file, in file
    // order (ConfigurationKeys.h); empty: the applet saves none.
    std::span<const ConfigKey> configurationKeys{};
    // The standard parameters start-up sets on every port, in order (StartupDefaults.h).
    std::span<const DefaultRow> defaults{};
    // How the line-scan signal routing translates signal identifiers into the
    // design's select codes (handlers/SignalTranslation.h); null: the applet
    // routes no such signals.
    const SignalSelectTable* signalSelects = nullptr;

    constexpr std::int32_t portCount() const {
        return static_cast<std::int32_t>(layout.ports.size());
    }
    // The standard parameter of `id`, or null.
    constexpr const SdkParameter* standardParameter(std::int32_t id) const {
        for (const SdkParameter& row : standardParameters) {
            if (row.id == id) return &row;
        }
        return nullptr;
    }
    constexpr const SdkParameter* standardParameter(std::string_view name) const {
        for (const SdkParameter& row : standardParameters) {
            if (row.name == name) return &row;
        }
        return nullptr;
    }
    // The slot of a design parameter; designParameters.size() when the
    // applet does not use it.
    constexpr std::size_t designSlot(std::string_view name) const {
        for (std::size_t slot = 0; slot < designParameters.size(); ++slot) {
            if (designParameters[slot].name == name) return slot;
        }
        return designParameters.size();
    }
};

}  // namespace px5::applet
