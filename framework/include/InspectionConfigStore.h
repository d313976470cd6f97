// A small thread-safe store of text settings read from an INI-style file
// ("inspect.conf" beside the applet library). Entries pair a full key with a
// value; with sections enabled a full key is the section name, "::" and the
// key name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "TextUtilities.h"
#include "platform.h"

class InspectionConfigStore {
public:
    InspectionConfigStore(bool sectionsEnabled, bool caseSensitive);
    InspectionConfigStore(const InspectionConfigStore&) = delete;
    InspectionConfigStore& operator=(const InspectionConfigStore&) = delete;
    ~InspectionConfigStore();

    // Replaces both options; stored entries are not re-keyed.
    void setOptions(bool sectionsEnabled, bool caseSensitive);

    // Reads `path`: '#' starts a comment, "[name]" opens a section, other
    // lines are key '=' value split at the first '='. Without `merge` the
    // store is emptied first; without `overwrite` a key already held keeps its
    // value. False (store unchanged) when the file cannot be opened or read.
    bool load(const std::string& path, bool merge, bool overwrite);

    // Stores the pair; false for an empty key or, with sections enabled, a key
    // whose first "::" is missing, at its start or at its end.
    bool set(std::string_view fullKey, std::string_view value);

    // The value of `fullKey`, or the empty text when it is not held; `found`
    // (optional) tells which.
    std::string get(std::string_view fullKey, bool* found = nullptr) const;

    // The key names of all entries of `section` (exact section match); empty
    // when sections are disabled.
    std::set<std::string> keysOfSection(std::string_view section) const;

private:
    std::string foldCase(std::string_view text) const;

    std::map<std::string, std::string> entries_;
    bool sectionsEnabled_;
    bool caseSensitive_;
    mutable orva::templates::platform::RecursiveMutex mutex_;
};
