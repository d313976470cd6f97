// The set and get switchboards of the applet engine: the DMA index picks the
// port, the id its switchboard row, the row the handler or the other route.
// Every failure leaves as a thrown int code (the front ends turn it into the
// result and the last error).
#include "AppletEngine.h"
#include "ErrorCodes.h"
#include "logging.h"

namespace px5::applet {
namespace {

void refuseForm(ValueForm form, std::int32_t type) {
    if (const std::int32_t code = formRefusal(form, type); code != px5::error::kOk) throw code;
}

}  // namespace

void AppletEngine::dispatchSetParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                        std::int32_t type) {
    const ValuesChange change(*published);
    const std::int32_t port = portOf(dma);
    if (port < 0) throw px5::error::kInvalidParameter;
    const SwitchRow* row = switchRows->find(id);
    if (row == nullptr) {
        warnUnknownParameter(true, id, port);
        throw px5::error::kInvalidParameter;
    }
    if (row->set == nullptr) {
        orva::tools::logging::logMessage(getLogger(), orva::tools::logging::kLevelWarning,
                                         [&](std::ostream& text) {
                                             text << "trying to set read-only SDK parameter '"
                                                  << row->name << "' on process " << port << "!";
                                         });
        throw px5::error::kNotSettable;
    }
    refuseForm(row->form, type);
    row->set(*ports[static_cast<std::size_t>(port)], value, handlerTypeCode(row->form, type), true);
}

void AppletEngine::dispatchGetParameter(std::int32_t id, void* value, std::uint32_t dma,
                                        std::int32_t type) {
    const std::int32_t port = portOf(dma);
    const SwitchRow* row = switchRows->find(id);
    // The cached typed get: nothing but the two lookups before the getter.
    if (port >= 0 && row != nullptr && row->getRoute == GetRoute::Handler) {
        refuseForm(row->form, type);
        PortContext& context = *ports[static_cast<std::size_t>(port)];
        if (row->cachedBytes == 0) {
            // A getter that is not a cached one may change what the port keeps.
            const ValuesChange change(*published);
            row->get(context, value, handlerTypeCode(row->form, type));
            return;
        }
        row->get(context, value, handlerTypeCode(row->form, type));
        published->write(rowIndex(*row), dma, value, row->cachedBytes);
        return;
    }
    // The number of camera processes is answered for any DMA index.
    if (id == PX5_FG_NR_OF_PROCESSES) {
        FgGwWrapperImpl::dispatchGetParameter(id, value, dma, type);
        return;
    }
    if (port < 0) throw px5::error::kInvalidParameter;
    switch (row == nullptr ? GetRoute::None : row->getRoute) {
        case GetRoute::SdkLibrary:
            if (const std::int32_t result = getSdkParameterWithType(id, value, dma, type);
                result != px5::error::kOk) {
                throw result;
            }
            return;
        case GetRoute::Description:
            answerDescription(port, value, type);
            return;
        default:
            warnUnknownParameter(false, id, port);
            throw px5::error::kInvalidParameter;
    }
}

}  // namespace px5::applet
