// The builder's document for a wrapper's port, named after the wrapper's
// applet. Kept apart from the rendering so that the rendering links without a
// wrapper.
#include "FgGwWrapper.h"
#include "ParameterInfoBuilderXMLPrivate.h"
#include "ParameterInfoTree.h"

std::string ParameterInfoBuilderXML::build() const {
    if (d->tree == nullptr) return {};
    const char* model = d->wrapper != nullptr ? d->wrapper->getTypeName() : nullptr;
    return render(*d->tree, model != nullptr ? model : "", d->port);
}
