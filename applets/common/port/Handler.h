// How a feature file registers its handlers: a constant table of rows
// {SDK id, setter, getter} and the design keys its handlers use, collected by
// the engine from the applet's feature list (AppletTables::features). Adding a
// handler never touches a shared table.
//
// Handlers are plain functions written in the parameter's own type:
//
//   void setUseDval(PortContext& port, std::int32_t value, bool throwOnError);
//   void getUseDval(PortContext& port, std::int32_t& value);
//
//   constexpr HandlerRow kRows[] = {handler<setUseDval, getUseDval>(kUseDvalId)};
//
// Setter forms: (PortContext&, T, bool throwOnError) with T one of
// std::int32_t, std::int64_t, double, const char*; or the raw form
// (PortContext&, const void* value, std::int32_t type, bool throwOnError) for
// parameters that take several shapes (lookup-table runs and elements).
// Getter forms: (PortContext&, T&) with T one of std::int32_t, std::int64_t,
// double; (PortContext&, char* text) for texts (at least
// FgGwWrapperImpl::kTextResultCapacity + 1 characters); or the raw form
// (PortContext&, void* value, std::int32_t type).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "ErrorCodes.h"
#include "boardapi/types.h"
#include "design/DesignKey.h"

namespace px5::applet {

class PortContext;

// The entry points the engine calls; the value as the caller gave it.
using SetEntry = void (*)(PortContext& port, const void* value, std::int32_t type,
                          bool throwOnError);
using GetEntry = void (*)(PortContext& port, void* value, std::int32_t type);

struct HandlerRow {
    std::int32_t id = 0;
    SetEntry set = nullptr;  // null: no setter (read-only parameter)
    GetEntry get = nullptr;  // null: no getter
    // The bytes a getter that only answers a cached number of the port
    // (getCached) writes; 0 for any other getter. What such a getter answers
    // changes only when the port's values do, and the engine may hand it out
    // again without calling the getter.
    std::uint8_t cachedBytes = 0;
};

// One feature file's contribution: its handler rows, the design keys its
// handlers use (resolved to slots per port at start-up; a key used through
// PortContext must be an element of some feature's `keys`), and an optional
// step that gives each port's cached-value block its construction values
// from the standard-parameter records.
struct Feature {
    std::string_view name;
    std::span<const HandlerRow> handlers;
    std::span<const DesignKey> keys;
    void (*initPort)(PortContext& port) = nullptr;
    // Run by the design-metadata step once the port's design description is
    // read: brings the feature's part of the port's design into its start
    // state; a failed write throws the SDK library's code and ends the step.
    void (*startDesign)(PortContext& port) = nullptr;
};

// ---- The value as the setter's type

namespace detail {
template <typename Raw, typename T>
T widen(const void* value) {
    Raw raw;
    std::memcpy(&raw, value, sizeof raw);
    return static_cast<T>(raw);
}
}  // namespace detail

// Reads the caller's value as T: 32-bit codes read 32 bits (1, the signed
// type, sign-extended; 2, the unsigned one, zero-extended), 64-bit codes 64 bits, type 5 a double
// (floating-point setters only); a text setter takes type 6. Any other combination throws -2070.
template <typename T>
T valueAs(const void* value, std::int32_t type) {
    if (value == nullptr) throw px5::error::kInvalidParameter;
    if constexpr (std::is_same_v<T, const char*>) {
        if (type == PX5_TYPE_CHAR_PTR) return static_cast<const char*>(value);
    } else {
        switch (type) {
            case PX5_TYPE_INT:
                return detail::widen<std::int32_t, T>(value);
            case PX5_TYPE_UINT:
                return detail::widen<std::uint32_t, T>(value);
            case PX5_TYPE_INT64:
                return detail::widen<std::int64_t, T>(value);
            case PX5_TYPE_UINT64:
                return detail::widen<std::uint64_t, T>(value);
            case PX5_TYPE_DOUBLE:
                if constexpr (std::is_floating_point_v<T>) return detail::widen<double, T>(value);
                break;
            default:
                break;
        }
    }
    throw px5::error::kInvalidParameter;
}

namespace detail {

// The value type of a typed setter or getter.
template <typename F>
struct HandlerValue;
template <typename T>
struct HandlerValue<void (*)(PortContext&, T, bool)> {
    using Type = T;
};
template <typename T>
struct HandlerValue<void (*)(PortContext&, T&)> {
    using Type = T;
};

// Text getters take the route of FgGwWrapperImpl::getTextValue (PortHost::answerText).
void getText(PortContext& port, void* value, std::int32_t type,
             void (*getter)(PortContext&, char*));

// The engine's entry for a typed setter: the caller's value read as the
// setter's type.
template <auto Set>
struct TypedSetter {
    static void entry(PortContext& port, const void* value, std::int32_t type, bool throwOnError) {
        Set(port, valueAs<typename HandlerValue<decltype(Set)>::Type>(value, type), throwOnError);
    }
};

// The engine's entry for a typed getter. Getter convention: a null pointer
// throws -2070 and nothing is written; a value goes straight into the
// caller's storage.
template <auto Get>
struct TypedGetter {
    static void entry(PortContext& port, void* value, [[maybe_unused]] std::int32_t type) {
        if (value == nullptr) throw px5::error::kInvalidParameter;
        if constexpr (std::is_convertible_v<decltype(Get), void (*)(PortContext&, char*)>) {
            getText(port, value, type, Get);
        } else {
            typename HandlerValue<decltype(Get)>::Type result{};
            Get(port, result);
            std::memcpy(value, &result, sizeof result);
        }
    }
};

// A handler given as an object (getCached) brings its own entry.
template <typename F>
concept HandlerObject = requires {
    F::entry;
};

// The entry of handler `Fn`: none for nullptr, the handler itself when it is
// written in the raw form, an object's own entry, else the typed form's
// wrapper.
template <typename Entry, auto Fn, template <auto> typename Typed>
constexpr Entry entryOf() {
    using F = decltype(Fn);
    if constexpr (std::is_same_v<F, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (std::is_convertible_v<F, Entry>) {
        return Fn;
    } else if constexpr (HandlerObject<F>) {
        return F::entry;
    } else {
        return Typed<Fn>::entry;
    }
}

// The bytes a getter object answers from the cache (its kCachedBytes), else 0.
template <auto Get>
constexpr std::uint8_t cachedBytesOf() {
    using F = std::remove_cv_t<decltype(Get)>;
    if constexpr (requires { F::kCachedBytes; }) {
        return F::kCachedBytes;
    } else {
        return 0;
    }
}

}  // namespace detail

// A row from typed handlers; pass nullptr for a missing setter or getter.
template <auto Set, auto Get>
consteval HandlerRow handler(std::int32_t id) {
    return {id, detail::entryOf<SetEntry, Set, detail::TypedSetter>(),
            detail::entryOf<GetEntry, Get, detail::TypedGetter>(), detail::cachedBytesOf<Get>()};
}

}  // namespace px5::applet
