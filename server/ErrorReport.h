#pragma once
// How an error that reaches one of the plug-in's entries from the platform or the engine is
// reported: it never crosses the C boundary, it is shown to the user the way the platform
// shows an error, and the entry answers its failure value.
#include <string>

// The caption of the platform's error box.
inline constexpr const char* kErrorCaption = "Kaldera Error";

// Call inside a catch block: shows the exception being handled.
void ReportCaughtException();

// Where the error text goes; the plug-in's start installs the platform's error box. Without
// one the text goes to standard error.
using TErrorSink = void (*)(const std::string& message);
void SetErrorSink(TErrorSink sink);
