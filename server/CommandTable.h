#pragma once
// The server's processes as the launcher registers them: each name with its command procedure
// and, for 30 of them, its state procedure. Every procedure finds the CAM document behind the
// view of the launch and calls that document's operation for the process; a view of another
// server's document, or none, does nothing.
#include "host/CommandLauncher.h"
#include "server/PlotwiseInterfaces.h"

#include <cstddef>
#include <span>

namespace plotwise {

struct TCommandRegistration {
    const char* ProcessName;
    host::TCommandProc Command;
    host::TCommandStateProc State; // nullptr for none
};

inline constexpr size_t kPlotwiseCommandCount = 274;

// The registrations in the order they are made.
std::span<const TCommandRegistration> PlotwiseCommandRegistrations();
// Registers every process with the launcher, in that order.
void RegisterPlotwiseCommands(host::TCommandLauncher& launcher);

// The command interface of the document that owns the view context; empty when the context is
// nil, not a document view, without an owning document, or of a document that is not a CAM one.
win::TInterfacePtr<IPlotwiseCommands> GetDocumentCommands(win::IUnknown* context);

} // namespace plotwise
