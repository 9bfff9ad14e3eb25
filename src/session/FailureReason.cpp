#include "session/FailureReason.h"

#include "session/DocumentService.h"

namespace FailureReason {

Described::Described(const QString& text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

QString of(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const RequestFailed&) {
        return noResponse;
    } catch (const Described& described) {
        return described.text();
    } catch (...) {
    }
    return unexpected;
}

} // namespace FailureReason
