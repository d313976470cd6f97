// The setter convention, written once for every handler:
//
//   void setUseDval(PortContext& port, std::int32_t value, bool throwOnError) {
//       applySetting(
//           throwOnError, [&] { checkEnumeration(port, kUseDvalId, value); },
//           port.values().cameraLink.useDval, value,
//           [&] { port.writeValue(kDvalMode, value, PX5_TYPE_UINT); });
//       runUpdaters(port, updateSomething);  // after the design is written
//   }
//
// 1. validate (nothing changed yet), 2. keep the old cached value, 3. store
// the new one, 4. program the design from the cache, 5. on any exception put
// the old value back (a guard, whatever is thrown) and apply the throwOnError
// rule: an int code is rethrown when throwOnError is set and swallowed
// otherwise; any other exception passes. 6. Descriptor updaters run after,
// each swallowing its own errors.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "ErrorCodes.h"
#include "PortContext.h"

namespace px5::applet {

// ---- Validation against what the description tree shows

enum class Signedness : std::uint8_t { Signed, Unsigned };

// Throws -6000 unless `value` is the value of a record of the parameter's
// enumeration slice on this port (in record order).
void checkEnumeration(const PortContext& port, std::int32_t sdkId, std::int32_t value);
// Throws -6000 unless min <= value <= max of the parameter's integer row,
// compared in the stated signedness (Unsigned: the 32-bit words as unsigned,
// so every negative value fails against an unsigned range).
void checkIntegerRange(const PortContext& port, std::int32_t sdkId, std::int64_t value,
                       Signedness signedness);
// Throws -6000 unless min <= value <= max of the parameter's double row; NaN
// and infinities always fail.
void checkDoubleRange(const PortContext& port, std::int32_t sdkId, double value);
// The same against bounds a handler states itself (both inclusive).
void checkIntegerBounds(std::int64_t value, std::int64_t min, std::int64_t max);
void checkDoubleBounds(double value, double min, double max);

// ---- Steps 2 to 5

// Keeps a cached field's value and puts it back when the guard ends without
// commit(), whatever ended it.
template <typename T>
class CachedValueGuard {
public:
    explicit CachedValueGuard(T& field) : field(field), kept(field) {}
    CachedValueGuard(const CachedValueGuard&) = delete;
    CachedValueGuard& operator=(const CachedValueGuard&) = delete;
    ~CachedValueGuard() {
        if (!committed) field = std::move(kept);
    }
    void commit() noexcept { committed = true; }

private:
    T& field;
    T kept;
    bool committed = false;
};

// Steps 1 to 5 of the convention. `validate` throws an int code to refuse;
// `program` writes the design from the cache (it sees the new value). True
// when the value was taken, for setters whose updaters follow only a taken
// value.
template <typename T, typename Validate, typename Program>
bool applySetting(bool throwOnError, Validate&& validate, T& field, const T& value,
                  Program&& program) {
    try {
        validate();
        CachedValueGuard<T> guard(field);
        field = value;
        program();
        guard.commit();
        return true;
    } catch (int) {
        if (throwOnError) throw;
    }
    return false;
}

// The throwOnError rule alone, for setters whose steps do not fit
// applySetting (several cached fields, no cached field).
template <typename Steps>
void underThrowRule(bool throwOnError, Steps&& steps) {
    try {
        steps();
    } catch (int) {
        if (throwOnError) throw;
    }
}

// ---- Step 6

using DescriptorUpdater = void (*)(PortContext& port);

// Runs each updater; whatever one throws is discarded and the next runs.
void runUpdaters(PortContext& port, std::span<const DescriptorUpdater> updaters);
template <typename... Updaters>
void runUpdaters(PortContext& port, Updaters... updaters) {
    const DescriptorUpdater list[] = {updaters...};
    runUpdaters(port, std::span<const DescriptorUpdater>(list));
}

// ---- Cached fields

namespace detail {
template <typename M>
struct MemberOf;
template <typename Block, typename T>
struct MemberOf<T Block::*> {
    using Class = Block;
    using Type = T;
};
// What a getter answers for a field of type T: an unsigned field its 32-bit
// word as a signed one, every other field its own type.
template <typename T>
struct AnswerOf {
    using Type = T;
};
template <>
struct AnswerOf<std::uint32_t> {
    using Type = std::int32_t;
};
}  // namespace detail

// The type of the cached field `Field` (a member pointer into a block of
// PortValues) and of its getter's answer.
template <auto Field>
using FieldType = typename detail::MemberOf<decltype(Field)>::Type;
template <auto Field>
using FieldAnswer = typename detail::AnswerOf<FieldType<Field>>::Type;

// The cached field `Field` of a port, e.g. cachedField<&CameraLinkValues::useDval>.
template <auto Field>
FieldType<Field>& fieldOf(PortValues& values) {
    using Block = typename detail::MemberOf<decltype(Field)>::Class;
    return blockOf<Block>(values).*Field;
}
template <auto Field>
FieldType<Field>& cachedField(PortContext& port) {
    return fieldOf<Field>(port.values());
}

// The getter of a parameter that answers its cached field:
//   handler<setUseDval, getCached<&CameraLinkValues::useDval>>(kUseDvalId)
// It reads nothing but the field, so the engine may hand its answer out again
// until the port's values change (HandlerRow::cachedBytes).
template <auto Field>
struct CachedGetter {
    using Answer = FieldAnswer<Field>;
    static constexpr std::uint8_t kCachedBytes = sizeof(Answer);
    static_assert(sizeof(Answer) <= 8, "a cached answer is at most 8 bytes");

    void operator()(PortContext& port, Answer& out) const {
        out = static_cast<Answer>(cachedField<Field>(port));
    }
    // The engine's entry: a null output pointer throws -2070.
    static void entry(PortContext& port, void* value, std::int32_t /*type*/) {
        if (value == nullptr) throw px5::error::kInvalidParameter;
        const auto answer = static_cast<Answer>(cachedField<Field>(port));
        std::memcpy(value, &answer, sizeof answer);
    }
};
template <auto Field>
inline constexpr CachedGetter<Field> getCached{};

// ---- Description nodes of this port (a missing node is left alone)

void setNodeAccess(PortContext& port, std::int32_t sdkId, std::int32_t access);
void setNodeMinimum(PortContext& port, std::int32_t sdkId, std::int32_t minimum);
void setNodeMaximum(PortContext& port, std::int32_t sdkId, std::int32_t maximum);
void setNodeDoubleMinimum(PortContext& port, std::int32_t sdkId, double minimum);
void setNodeDoubleMaximum(PortContext& port, std::int32_t sdkId, double maximum);

// Access flag values of a node.
inline constexpr std::int32_t kReadOnly = 1;
inline constexpr std::int32_t kReadWrite = 7;

}  // namespace px5::applet
