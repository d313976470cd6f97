// The two optional sections that follow an applet's fixed catalogue in a
// port's description tree: "Direct Register Access" (one DRA_ descriptor per
// board register) and "Direct GW Access" (the exposed design parameters,
// mirrored from the SDK library's own description of the design, DGWA_).
// Both work on explicit inputs, so that they can be built and tested without
// the board: the register list, and the root of the design's description tree.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "FgGwWrapper.h"
#include "boardapi/types.h"

class ParameterInfoTree;

namespace px5::applet {

// SDK ids of the two sections: base + register id, base + design-parameter id.
inline constexpr int32_t kRegisterSdkIdBase = FgGwWrapper::kRegisterIdBase;
inline constexpr int32_t kDesignSdkIdBase = FgGwWrapper::kDesignIdBase;
// Register ids that fit below kDesignSdkIdBase after the base is added.
inline constexpr uint32_t kMaxRegisterId = kDesignSdkIdBase - kRegisterSdkIdBase - 1;

struct RegisterDescription {
    std::string name;
    uint32_t id;
    int32_t width;  // in bits, as the runtime reports it
    bool writable;
};

// The HAP runtime's register queries (cfgrun's signatures).
struct RegisterQueries {
    int32_t (*count)(uint32_t hap);
    const char* (*name)(uint32_t hap, int32_t number);
    uint32_t (*id)(uint32_t hap, const char* name);
    int32_t (*width)(uint32_t hap, uint32_t id);
    int32_t (*access)(uint32_t hap, uint32_t id);
};

// The registers numbered 1 .. count, in order. A register without a name and
// one whose id lies above kMaxRegisterId are left out (the SDK name registry
// gives them no DRA_ name either).
// The register queries of the linked HAP runtime (cfgrun).
RegisterQueries cfgrunRegisterQueries();

std::vector<RegisterDescription> readRegisterList(const RegisterQueries& queries, uint32_t hap);

// The largest value of a register of `width` bits, 2^width - 1: all 64 bits
// for a width of 64 or more, 0 for a width of 0 or less.
uint64_t registerMaximum(int32_t width);

// Adds the top-level category "Direct Register Access" to `port` with one
// descriptor per register, "<name> (<width>)" / "DRA_<name>", SDK id
// kRegisterSdkIdBase + id: a 32-bit integer for widths up to 32, else a 64-bit
// integer; access 7 when writable, else 1. Each is entered in `index`.
void buildRegisterSection(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                          int32_t port, std::span<const RegisterDescription> registers);

// The kinds of design records that can be exposed: 32-bit, signed and 64-bit
// integers, enumerations, strings and doubles (not arrays).
bool isMirroredKind(int32_t kind);

// DGWA_ name -> kDesignSdkIdBase + design-parameter id, in byte-wise name order.
using ExposedGwParameters = std::map<std::string, int32_t, std::less<>>;

// Calls `visit` for every non-category record that a category of the
// design's description tree holds, breadth-first from `root` (its first
// top-level node) along the whole top-level chain: a record on the chain does
// not hide the categories after it, and records at the top level outside
// every category are not visited. Each category is scanned once, however the
// records link (a tree whose children or top-level list lead back to a node
// already seen ends the walk there).
void forEachDesignRecord(const ParameterInfoNode* root,
                         const std::function<void(const ParameterInfoNode&)>& visit);

// Searches the design's description tree as forEachDesignRecord walks it for
// the first non-category record with SDK id `gwId`. When found and `chain` is
// given, it receives the source categories from the outermost down to the
// record's parent.
const ParameterInfoNode* findDesignNode(const ParameterInfoNode* root, int32_t gwId,
                                        std::vector<const ParameterInfoNode*>* chain = nullptr);

// Adds the top-level category "Direct GW Access" to `port` when `exposed` is
// not empty, and below it, for each exposed parameter in name order whose
// design record is an integer, enumeration, string, double or 64-bit integer,
// the record's categories (made once per port, each with the design
// category's label and SDK name) and a copy of the record named
// "DGWA_" + its SDK name with the exposed SDK id, entered in `index`. Without
// a design tree (`designRoot` null) the category stays empty.
void buildDesignParameterSection(ParameterInfoTree& tree, FgGwWrapper::ParameterNodeIndex& index,
                                 int32_t port, const ParameterInfoNode* designRoot,
                                 const ExposedGwParameters& exposed);

}  // namespace px5::applet
