// The keys a camera configuration file (".mcf") holds for each port, as
// constant rows: one ordered list per applet, written once per family and
// edited by name for the other members.
//
//   constexpr auto kBase = configKeyList(std::array{
//       key("FG_TIMEOUT"),
//       key("FG_DEBUGSOURCE").notLoaded(),
//       key("FG_DEBUGFILE").fromDesign(),
//       key("FG_CAMERASIMULATOR_HEIGHT").storedOnly(),
//   });
//   constexpr auto kGray = table::editedRows<88>(kBase,
//       table::removeRow("FG_BAYERINIT"),
//       table::insertBefore("FG_LUT_TYPE", key("FG_LUT_ENABLE", ConfigValueKind::Integer)));
//   constexpr auto kGrayKeys = resolvedKeys(kGray, kGrayStandardParameters);
//
// A row names its standard parameter; resolvedKeys finds the record, takes
// its id and, unless the row states one, its value kind from the record's
// value form, and stops the build when a name has no record, a kind
// disagrees with the record or an ordering names a key that is not there.
//
// What a row says beyond its record:
//  - source: the getter answers from the port's cache or reads the design
//    (a design read can fail; the save then writes the cached value of a key
//    the load reads back);
//  - load: stored in pass 1 (the file's value put into the port's cache
//    before any setter checks it, so that every setter of pass 2 sees the
//    whole new set; Configuration.h says what the load checks itself),
//    applied in pass 2 (handed to the parameter's setter), both, or neither
//    (saved for information only);
//  - applyAfter: pass 2 applies the key right after that other key instead
//    of at its own place (its setter depends on what the other one sets);
//  - when: pass 2 applies the key only while the port's value of another
//    integer key equals the given value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::applet {

enum class ConfigValueKind : std::uint8_t { FromRecord, Integer, Double, Text, Integer64 };
enum class ConfigSource : std::uint8_t { Cache, Design };

// Load passes (bits).
enum ConfigPass : std::uint8_t {
    kNotLoaded = 0,
    kStoredInPass1 = 1,
    kAppliedInPass2 = 2,
};

struct ConfigCondition {
    std::string_view name{};  // empty: no condition
    std::int32_t value = 0;
};

struct ConfigKey {
    std::string_view name;  // the standard parameter's SDK name, written as the key
    ConfigValueKind kind = ConfigValueKind::FromRecord;
    ConfigSource source = ConfigSource::Cache;
    std::uint8_t passes = kStoredInPass1 | kAppliedInPass2;
    std::string_view applyAfter{};
    ConfigCondition when{};
    std::int32_t id = 0;  // the record's SDK id (resolvedKeys)

    constexpr bool stored() const { return (passes & kStoredInPass1) != 0; }
    constexpr bool applied() const { return (passes & kAppliedInPass2) != 0; }
    constexpr bool loaded() const { return passes != kNotLoaded; }
    // A stored value no setter of the load is sure to check: the load
    // compares it with the parameter's range before it stores it.
    constexpr bool checkedWhenStored() const {
        return stored() && (!applied() || !when.name.empty());
    }

    constexpr ConfigKey fromDesign() const {
        return with([](ConfigKey& k) { k.source = ConfigSource::Design; });
    }
    constexpr ConfigKey notLoaded() const {
        return with([](ConfigKey& k) { k.passes = kNotLoaded; });
    }
    constexpr ConfigKey storedOnly() const {
        return with([](ConfigKey& k) { k.passes = kStoredInPass1; });
    }
    constexpr ConfigKey appliedOnly() const {
        return with([](ConfigKey& k) { k.passes = kAppliedInPass2; });
    }
    constexpr ConfigKey appliedAfter(std::string_view other) const {
        return with([other](ConfigKey& k) {
            k.passes |= kAppliedInPass2;
            k.applyAfter = other;
        });
    }
    constexpr ConfigKey onlyWhile(std::string_view other, std::int32_t value) const {
        return with([other, value](ConfigKey& k) { k.when = {other, value}; });
    }

private:
    template <typename Change>
    constexpr ConfigKey with(Change change) const {
        ConfigKey copy = *this;
        change(copy);
        return copy;
    }
};

consteval ConfigKey key(std::string_view name, ConfigValueKind kind = ConfigValueKind::FromRecord) {
    return ConfigKey{name, kind};
}

namespace config_detail {
// Reached only in constant evaluation: a call makes the expression
// non-constant and so turns a malformed key list into a compile error.
inline void keyError(const char*) {}

template <std::size_t N>
consteval std::size_t find(const std::array<ConfigKey, N>& keys, std::size_t count,
                           std::string_view name) {
    std::size_t found = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (keys[i].name != name) continue;
        if (found != count) keyError("a key is listed twice");
        found = i;
    }
    if (found == count) keyError("an edit or ordering names no key of the list");
    return found;
}
}  // namespace config_detail

// The list as written (an array of the rows, for the edits below).
template <std::size_t N>
consteval std::array<ConfigKey, N> configKeyList(const std::array<ConfigKey, N>& rows) {
    return rows;
}

// By-name edits of a family's list (TableEdits.h) find a key by its name.
constexpr std::string_view editKey(const ConfigKey& row) {
    return row.name;
}

// ---- Resolution against the applet's standard-parameter records

consteval ConfigValueKind kindOfForm(ValueForm form) {
    switch (form) {
        case ValueForm::Int32:
            return ConfigValueKind::Integer;
        case ValueForm::Double:
            return ConfigValueKind::Double;
        case ValueForm::Text:
            return ConfigValueKind::Text;
        case ValueForm::Int64:
            return ConfigValueKind::Integer64;
        default:
            return ConfigValueKind::FromRecord;
    }
}

template <std::size_t N, std::size_t P>
consteval std::array<ConfigKey, N> resolvedKeys(std::array<ConfigKey, N> keys,
                                                const std::array<SdkParameter, P>& records) {
    for (ConfigKey& row : keys) {
        // By index, not by pointer: a pointer compared with null is not a
        // constant expression in every build (sanitizer builds).
        std::size_t found = P;
        for (std::size_t i = 0; i < P; ++i) {
            if (records[i].name == row.name) found = i;
        }
        if (found == P) {
            config_detail::keyError("a key names no standard parameter of the applet");
            continue;
        }
        const SdkParameter& record = records[found];
        row.id = record.id;
        const ConfigValueKind recorded = kindOfForm(record.form);
        if (row.kind == ConfigValueKind::FromRecord) {
            if (recorded == ConfigValueKind::FromRecord)
                config_detail::keyError("the record states no value form the file can hold");
            row.kind = recorded;
        } else if (recorded != ConfigValueKind::FromRecord && recorded != row.kind) {
            config_detail::keyError("a key's kind disagrees with its record's value form");
        }
    }
    for (const ConfigKey& row : keys) {
        config_detail::find(keys, N, row.name);  // listed once
        // Following the keys it is applied after leads to a key applied at
        // its own place (no circle).
        std::size_t hops = 0;
        for (const ConfigKey* at = &row; !at->applyAfter.empty(); ++hops) {
            at = &keys[config_detail::find(keys, N, at->applyAfter)];
            if (!at->applied()) config_detail::keyError("a key is applied after one that is not");
            if (hops > N) {
                config_detail::keyError("keys are applied after each other in a circle");
                break;
            }
        }
        if (!row.when.name.empty() &&
            keys[config_detail::find(keys, N, row.when.name)].kind != ConfigValueKind::Integer)
            config_detail::keyError("a condition names a key that is not an integer");
        if (row.source == ConfigSource::Design && row.loaded() && !row.stored())
            config_detail::keyError("a design key the load reads must be stored");
    }
    return keys;
}

// The records with the file flags their keys give them: kSaved for every key
// of the list, kLoaded for a key the load reads back (a family that writes
// which parameters its files hold once, in its key list).
template <std::size_t P, std::size_t N>
consteval std::array<SdkParameter, P> withFileFlags(std::array<SdkParameter, P> records,
                                                    const std::array<ConfigKey, N>& keys) {
    for (SdkParameter& record : records) {
        for (const ConfigKey& row : keys) {
            if (row.name != record.name) continue;
            record.flags |= kSaved;
            if (row.loaded()) record.flags |= kLoaded;
        }
    }
    return records;
}

// The number of keys of a kind (for the lists' declared shapes).
template <std::size_t N>
constexpr std::size_t countOfKind(const std::array<ConfigKey, N>& keys, ConfigValueKind kind) {
    std::size_t count = 0;
    for (const ConfigKey& row : keys)
        count += row.kind == kind ? 1 : 0;
    return count;
}

}  // namespace px5::applet
