#pragma once
// The table of a server's processes: each name, found without regard to case, runs its
// command procedure and answers its state through its optional state procedure.
#include "host/InterfacedObjectNoRef.h"
#include "platform/win/AsciiCase.h"
#include "sdk/ServerInterfaces.h"

#include <map>
#include <memory>
#include <string>

namespace host {

using TCommandProc = int32_t (*)(win::IUnknown* context, char* parameters);
using TCommandStateProc = void (*)(win::IUnknown* context, const char* parameters, win::BOOL& enabled,
                                   win::BOOL& checked, win::BOOL& visible, char* caption, char* imageFile);

class TCommandHandler {
public:
    TCommandHandler(TCommandProc command, TCommandStateProc state) : Command(command), State(state) {}
    TCommandProc Command;
    TCommandStateProc State; // may be null
};

class TCommandLauncher : public win::TImplementing<TInterfacedObjectNoRef, ICommandLauncher> {
public:
    // A name already present keeps its first registration.
    void RegisterCommand(const std::string& processName, TCommandProc command, TCommandStateProc state);

    // 0 for a name never registered; otherwise the command procedure's result.
    int32_t LaunchCommand(const char* processName, char* parameters, int32_t unused,
                          win::IUnknown* context) override;
    // Enabled, not checked, visible and both buffers empty; then the state procedure, if any.
    void GetCommandState(const char* processName, const char* parameters, win::IUnknown* context,
                         win::BOOL& enabled, win::BOOL& checked, win::BOOL& visible, char* caption,
                         char* imageFile) override;

private:
    const TCommandHandler* Find(const char* processName) const;

    std::map<std::string, std::unique_ptr<TCommandHandler>, win::LessNoCase> Handlers_;
};

} // namespace host
