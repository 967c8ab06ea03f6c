/*
 * Turns the command table, included twice with different macro meanings, into procedures and into
 * the rows the launcher registers. The first inclusion defines the procedures, and the second
 * fills an array that is sorted while compiling. At run time a procedure goes from the view
 * context to the owning document, asks it for the command interface and calls the operation of the
 * same name.
 */
#include "server/CommandTable.h"

#include <algorithm>
#include <array>

namespace plotwise {

namespace {

// What a launched command procedure answers: the process ran (or found no CAM document).
constexpr int32_t kCommandLaunched = 1;

// The token process names both the procedure and the operation it calls, so a table row without a
// matching operation does not compile.
#define PLOTWISE_COMMAND(row, process, family, state)                                                        \
    int32_t Command_##process(win::IUnknown* context, char* parameters) {                                    \
        if (auto commands = GetDocumentCommands(context)) commands->process(context, parameters);            \
        return kCommandLaunched;                                                                             \
    }
// Without a CAM document the caller's state values stay as they were.
#define PLOTWISE_STATE(order, procedure)                                                                     \
    void procedure(win::IUnknown* context, const char* parameters, win::BOOL& enabled, win::BOOL& checked,   \
                   win::BOOL& visible, char* caption, char* imageFile) {                                     \
        if (auto commands = GetDocumentCommands(context))                                                    \
            commands->procedure(context, parameters, enabled, checked, visible, caption, imageFile);         \
    }
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE

constexpr host::TCommandStateProc NoState = nullptr;

struct TTableRow {
    int32_t Row;
    TCommandRegistration Registration;
};

// The table stands in the interface's order; registration follows the rows.
constexpr std::array<TCommandRegistration, kPlotwiseCommandCount> RegistrationsInRowOrder() {
    std::array<TTableRow, kPlotwiseCommandCount> rows = {{
#define PLOTWISE_COMMAND(row, process, family, state) {row, {#process, &Command_##process, state}},
#define PLOTWISE_STATE(order, procedure)
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
    }};
    // The array has exactly kPlotwiseCommandCount places. More table rows than that do not
    // compile, and fewer would leave entries without a name. std::sort keeps no order among equal
    // keys, so row numbers must differ.
    std::sort(rows.begin(), rows.end(), [](const TTableRow& a, const TTableRow& b) { return a.Row < b.Row; });
    std::array<TCommandRegistration, kPlotwiseCommandCount> registrations{};
    for (size_t i = 0; i < rows.size(); ++i) registrations[i] = rows[i].Registration;
    return registrations;
}

constexpr std::array<TCommandRegistration, kPlotwiseCommandCount> kRegistrations = RegistrationsInRowOrder();

} // namespace

std::span<const TCommandRegistration> PlotwiseCommandRegistrations() {
    // The span refers to a constant that lasts as long as the program.
    return kRegistrations;
}

void RegisterPlotwiseCommands(host::TCommandLauncher& launcher) {
    for (const TCommandRegistration& registration : kRegistrations)
        launcher.RegisterCommand(registration.ProcessName, registration.Command, registration.State);
}

win::TInterfacePtr<IPlotwiseCommands> GetDocumentCommands(win::IUnknown* context) {
    if (context == nullptr) return {};
    auto view = win::TInterfacePtr<win::IUnknown>(context).Query<host::IServerDocumentView>();
    if (!view) return {};
    win::TInterfacePtr<host::IServerDocument> document;
    view->GetOwnerDocument(document.OutParam());
    return document ? document.Query<IPlotwiseCommands>() : win::TInterfacePtr<IPlotwiseCommands>{};
}

} // namespace plotwise
