/*
 * Rethrows the exception being handled to read its text, then passes that text to the installed
 * sink or, while none is set, to the host's error box.
 */
#include "server/ErrorReport.h"

#include "host/HostMessageForm.h"

#include <exception>

namespace plotwise {

namespace {
TErrorSink errorSink = nullptr;

std::string CaughtMessage() {
    try {
        // With no exception being handled, this rethrow would call std::terminate.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}
} // namespace

void SetErrorSink(TErrorSink sink) {
    errorSink = sink;
}

void ReportCaughtException() {
    const std::string message = CaughtMessage();
    try {
        if (errorSink)
            errorSink(message);
        else
            host::ShowErrorMessage(message);
    } catch (...) {
        // The error box itself failed: nothing more can be shown.
    }
}

} // namespace plotwise
