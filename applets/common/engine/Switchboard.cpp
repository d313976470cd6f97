// The switchboard rows, their lookup index and the value-form rules.
#include "Switchboard.h"

#include "ErrorCodes.h"

namespace px5::applet {

// A record with an empty description only gets the SdkLibrary route, with no setter or getter, so
// the set switchboard refuses it as read-only. A record with no handler row keeps GetRoute::None
// and no setter, so both switchboards treat its id as known but unserved.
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
        // A cached width is kept only when the handler's cachedBytes matches the form: 4 for
        // Int32, 8 for Int64 or Double. Any other pairing leaves cachedBytes at 0, and the
        // PublishedValues layout gives such a row no slot.
        const bool word = record.form == ValueForm::Int32 && handler->cachedBytes == 4;
        const bool wide = (record.form == ValueForm::Int64 || record.form == ValueForm::Double) &&
                          handler->cachedBytes == 8;
        if (word || wide) row.cachedBytes = handler->cachedBytes;
    }
    return row;
}

void Switchboard::buildIndex() {
    // Rebuilt over the finished rows_, description query included, because the table stores
    // indices into rows_.
    index_ = IdTable<std::uint32_t>(rows_.size());
    // The first row of an id serves it.
    for (std::size_t index = 0; index < rows_.size(); ++index)
        index_.insert(rows_[index].id, static_cast<std::uint32_t>(index));
}

}  // namespace px5::applet
