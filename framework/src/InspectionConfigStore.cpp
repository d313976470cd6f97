/*
 * Keeps configuration entries as a map from full key to value, filled from key=value text and read
 * or changed one key at a time, with each public call holding the recursive mutex. With sections
 * enabled, a full key is the section name, "::" and the key; without sections it is the key alone.
 * Keys pass through foldCase both when stored and when looked up, so stores and lookups agree only
 * under the same options.
 */
#include "InspectionConfigStore.h"

#include "TextFile.h"

using orva::templates::platform::RecursiveMutexGuard;

namespace {

constexpr std::string_view kSectionSeparator = "::";

}  // namespace

InspectionConfigStore::InspectionConfigStore(bool sectionsEnabled, bool caseSensitive)
    : sectionsEnabled_(sectionsEnabled), caseSensitive_(caseSensitive) {}

InspectionConfigStore::~InspectionConfigStore() = default;

// Stored keys stay as they are; only later loads, sets and lookups use the new options.
void InspectionConfigStore::setOptions(bool sectionsEnabled, bool caseSensitive) {
    RecursiveMutexGuard guard(mutex_);
    sectionsEnabled_ = sectionsEnabled;
    caseSensitive_ = caseSensitive;
}

std::string InspectionConfigStore::foldCase(std::string_view text) const {
    return caseSensitive_ ? std::string(text) : upperCaseCopy(text);
}

bool InspectionConfigStore::load(const std::string& path, bool merge, bool overwrite) {
    RecursiveMutexGuard guard(mutex_);
    // Read whole before anything changes: a path that opens but cannot be
    // read (a folder, a read error) fails the load and keeps the store.
    std::string text;
    if (!px5::text::readWholeFile(path.c_str(), text)) return false;
    if (!merge) entries_.clear();

    std::string section;
    std::string line;
    for (std::string_view rest(text); !rest.empty();) {
        const std::size_t lineEnd = rest.find('\n');
        line.assign(rest.substr(0, lineEnd));
        rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        // Everything from '#' on is dropped, also inside a value, so a=b#c stores b.
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        trimWhitespace(line);
        if (line.empty()) continue;
        if (sectionsEnabled_) {
            if (line.front() == '[') {
                // "[]" and one-character bracket lines are skipped, and a line such as [Cam] sets
                // the section to its trimmed, folded name.
                if (line.size() <= 2) continue;
                if (line.back() == ']') {
                    section =
                        foldCase(trimmedCopy(std::string_view(line).substr(1, line.size() - 2)));
                    continue;
                }
                // A bracket line without its closing bracket is a key line.
            }
            // With sections enabled, key lines before the first section are ignored.
            if (section.empty()) continue;
        }
        // Only the first '=' splits the line, so a = b=c stores key a with value b=c.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view text(line);
        std::string fullKey = trimmedCopy(text.substr(0, equals));
        if (sectionsEnabled_) fullKey.insert(0, std::string(section).append(kSectionSeparator));
        fullKey = foldCase(fullKey);
        // A key met again, within one file or from an earlier load, keeps its first value unless
        // overwrite is set.
        const auto entry = entries_.find(fullKey);
        if (entry == entries_.end()) {
            entries_.emplace(std::move(fullKey), trimmedCopy(text.substr(equals + 1)));
        } else if (overwrite) {
            entry->second = trimmedCopy(text.substr(equals + 1));
        }
    }
    return true;
}

bool InspectionConfigStore::set(std::string_view fullKey, std::string_view value) {
    RecursiveMutexGuard guard(mutex_);
    if (fullKey.empty()) return false;
    if (sectionsEnabled_) {
        // With sections on, "cam::gain" passes, while "::gain", "cam::" and "gain" are refused;
        // the value is stored untrimmed.
        const std::size_t separator = fullKey.find(kSectionSeparator);
        if (separator == std::string_view::npos || separator == 0 ||
            separator + kSectionSeparator.size() == fullKey.size()) {
            return false;
        }
    }
    entries_.insert_or_assign(foldCase(fullKey), std::string(value));
    return true;
}

std::string InspectionConfigStore::get(std::string_view fullKey, bool* found) const {
    RecursiveMutexGuard guard(mutex_);
    const auto entry = entries_.find(foldCase(fullKey));
    const bool held = entry != entries_.end();
    if (found != nullptr) *found = held;
    return held ? entry->second : std::string();
}

std::set<std::string> InspectionConfigStore::keysOfSection(std::string_view section) const {
    RecursiveMutexGuard guard(mutex_);
    std::set<std::string> keys;
    if (!sectionsEnabled_) return keys;
    std::string prefix = foldCase(section);
    const std::size_t nameLength = prefix.size();
    prefix.append(kSectionSeparator);
    // Full keys of the section all begin with "<section>::"; the section is
    // the text before the first "::", so a longer match is another section.
    for (auto entry = entries_.lower_bound(prefix);
         entry != entries_.end() && entry->first.starts_with(prefix); ++entry) {
        // Example: for section x::y the prefix is x::y::, but the key x::y::k has its first "::"
        // at 1, not 4, so it belongs to section x and is left out.
        if (entry->first.find(kSectionSeparator) == nameLength) {
            keys.insert(entry->first.substr(prefix.size()));
        }
    }
    return keys;
}
