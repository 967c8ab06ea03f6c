/*
 * Keeps a map from process name to handler, filled by registration, and serves both launching and
 * state queries through the one lookup, Find. Nothing here removes or replaces an entry, so a
 * handler that was found stays valid as long as the launcher does.
 */
#include "host/CommandLauncher.h"

namespace host {

void TCommandLauncher::RegisterCommand(const std::string& processName, TCommandProc command,
                                       TCommandStateProc state) {
    if (Handlers_.contains(processName)) return;
    Handlers_.emplace(processName, std::make_unique<TCommandHandler>(command, state));
}

const TCommandHandler* TCommandLauncher::Find(const char* processName) const {
    // Null is caught here because building a string_view from a null pointer is undefined.
    if (processName == nullptr) return nullptr;
    auto found = Handlers_.find(std::string_view(processName));
    return found == Handlers_.end() ? nullptr : found->second.get();
}

int32_t TCommandLauncher::LaunchCommand(const char* processName, char* parameters, int32_t /*unused*/,
                                        win::IUnknown* context) {
    const TCommandHandler* handler = Find(processName);
    if (handler == nullptr || handler->Command == nullptr) return 0;
    return handler->Command(context, parameters);
}

void TCommandLauncher::GetCommandState(const char* processName, const char* parameters,
                                       win::IUnknown* context, win::BOOL& enabled, win::BOOL& checked,
                                       win::BOOL& visible, char* caption, char* imageFile) {
    // The defaults come before the lookup, so an unknown name still reports enabled and visible,
    // and a state procedure need only set what differs.
    enabled = win::True;
    checked = win::False;
    visible = win::True;
    if (caption) caption[0] = '\0';
    if (imageFile) imageFile[0] = '\0';
    const TCommandHandler* handler = Find(processName);
    if (handler && handler->State)
        handler->State(context, parameters, enabled, checked, visible, caption, imageFile);
}

} // namespace host
