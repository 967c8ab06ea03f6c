#include "server/ErrorReport.h"

#include <cstdio>
#include <exception>

namespace {
TErrorSink errorSink = nullptr;

std::string CaughtMessage() {
    try {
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
    if (errorSink)
        errorSink(message);
    else
        std::fprintf(stderr, "%s: %s\n", kErrorCaption, message.c_str());
}
