#pragma once
// Every form of the system, each with the way the system brings it up: the dialogs library's
// forms through its exports (or, for a form that only another form opens, through that form's
// control), the editor form and the workspace panel as the shown CAM document holds them.
#include "platform/ui/driver/DriverForm.h"
#include "tools/formshots/FormSession.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace formshots {

using TBringUp = std::function<void(TFormSession&)>;
// What the user does on the opening form to open the form of the entry.
using TOpenAction = std::function<void(ui::driver::Form&)>;

struct TFormEntry {
    enum TWay {
        kModal,      // Show runs its modal loop, answered while the form is up
        kOpenedBy,   // Show brings up the form OpenedFrom, on which Open opens this one
        kModeless,   // up once Show returns, put away by Hide (when there is one)
        kDuringWork, // up only while Show works: caught during a call of the engine's EngineEntry
    };

    TFormEntry(std::string className, TBringUp show)
        : ClassName(std::move(className)), Show(std::move(show)) {}
    static TFormEntry OpenedBy(std::string className, const TFormEntry& opener, TOpenAction open);
    static TFormEntry Modeless(std::string className, TBringUp show, TBringUp hide);
    static TFormEntry DuringWork(std::string className, TBringUp show, std::string engineEntry);

    std::string ClassName;
    TBringUp Show;
    TWay Way = kModal;
    std::string OpenedFrom;
    TOpenAction Open;
    TBringUp Hide;
    std::string EngineEntry;
};

const std::vector<TFormEntry>& FormCatalogue();
// The entry of that class; nullptr when the catalogue has none.
const TFormEntry* FindFormEntry(std::string_view className);

} // namespace formshots
