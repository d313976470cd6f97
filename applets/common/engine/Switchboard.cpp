// The switchboard rows, their lookup index and the value-form rules.
#include "Switchboard.h"

#include <bit>
#include <limits>

#include "ErrorCodes.h"

namespace px5::applet {

SwitchRow Switchboard::rowOf(const SdkParameter& record, const HandlerRow* handler) {
    SwitchRow row{record.id, record.name, record.form};
    if (record.description.empty()) {
        row.getRoute = GetRoute::SdkLibrary;
        return row;
    }
    if (handler == nullptr) return row;
    row.set = handler->set;
    if (handler->get != nullptr) {
        row.get = handler->get;
        row.getRoute = GetRoute::Handler;
        const bool word = record.form == ValueForm::Int32 && handler->cachedBytes == 4;
        const bool wide = (record.form == ValueForm::Int64 || record.form == ValueForm::Double) &&
                          handler->cachedBytes == 8;
        if (word || wide) row.cachedBytes = handler->cachedBytes;
    }
    return row;
}

void Switchboard::buildIndex() {
    // At least four slots per row keeps almost every lookup at one probe.
    const auto capacity = std::bit_ceil(std::max<std::size_t>(rows_.size() * 4, 16));
    if (rows_.size() >= std::numeric_limits<std::uint16_t>::max()) throw px5::error::kNoMemory;
    slots_.assign(capacity, 0);
    mask_ = static_cast<std::uint32_t>(capacity - 1);
    shift_ = static_cast<std::uint32_t>(32 - std::countr_zero(capacity));
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        if (find(rows_[index].id) != nullptr) continue;  // the first row of an id serves it
        std::uint32_t slot = hash(rows_[index].id);
        while (slots_[slot] != 0)
            slot = (slot + 1u) & mask_;
        slots_[slot] = static_cast<std::uint16_t>(index + 1);
    }
}

}  // namespace px5::applet
