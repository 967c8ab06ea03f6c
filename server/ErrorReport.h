#pragma once
// How an error that reaches one of the plug-in's entries from the platform or the engine is
// reported: it never crosses the C boundary, it is shown in the platform's error box, and the
// entry answers its failure value.
#include <string>

namespace plotwise {

// Call inside a catch block: shows the exception being handled.
void ReportCaughtException();

// Where the error text goes; nullptr restores the platform's error box.
using TErrorSink = void (*)(const std::string& message);
void SetErrorSink(TErrorSink sink);

} // namespace plotwise
