// The builder's private part, shared by its two source files.
#pragma once

#include "ParameterInfoBuilderXML.h"

struct ParameterInfoBuilderXML::Private {
    const ParameterInfoTree* tree;  // not owned
    const FgGwWrapper* wrapper;     // not owned; gives the model name
    int32_t port;
};
