// The port sections of a camera configuration file, for every applet from
// its key list (AppletTables::configurationKeys, ConfigurationKeys.h).
//
// Save: for each port its section line, then one line per key in list order,
// the value as the port's getter answers it. A getter that fails costs its
// line, except for a key the load reads back whose design read failed: the
// port's cached value is written in its place, so that the file still loads.
// A key whose parameter has no getter in the applet is left out.
//
// Load: first every port's keys are read; a key missing from its port's
// section ends the load with false before anything is stored or applied, so
// a load that fails changes nothing. Then, port after port, two passes over
// the port's keys. Pass 1 stores the file's values in the port's cached
// fields (a value no setter of the load is sure to check is compared with the
// parameter's range first, and a text must be one the file can carry,
// TextRules.h; a value refused there leaves the field as it was). Pass 2
// hands the applied keys to their setters, each key at its place or right
// after the key it follows; a value a setter refuses does not fail the load,
// and the field gets back the value it held before the load. Each refused
// value is logged at level 4 with its key, port, value and code. A double
// whose 12-digit text is that of its range's bound loads as the bound. An
// applet without keys reads nothing and answers false.
//
// Both run under the instance's parameter lock (the caller takes it).
#pragma once

#include "Fg_ConfigFileParser.h"

namespace px5::applet {

class AppletEngine;

// `text` is a buffer of FgGwWrapperImpl::kTextResultCapacity + 1 characters
// for the text getters.
void saveConfiguration(AppletEngine& engine, Fg_ConfigFileParser& parser, char* text);
bool loadConfiguration(AppletEngine& engine, const Fg_ConfigFileParser& parser);

}  // namespace px5::applet
