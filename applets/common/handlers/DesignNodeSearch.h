// Search of a parameter-description tree (the applet's own or the SDK
// library's description of the design) for a parameter by its id.
#pragma once

#include <cstdint>

#include "boardapi/types.h"

namespace px5::image_path {

// The first record that is not a category and carries `id`, in depth-first
// order from `node`: the record, the records below it, then its next
// siblings. A category is never the result. Null when there is none or for a
// null node.
const ParameterInfoNode* findParameterInfoNode(const ParameterInfoNode* node, int32_t id);

}  // namespace px5::image_path
