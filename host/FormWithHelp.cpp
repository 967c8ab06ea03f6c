/*
 * Turns help requests into WinHelp calls, using the names of controls as lookup keys. F1 arrives
 * in ChildKey, which opens full help for the nearest container; a WM_HELP message arrives in
 * WndProc, which opens a popup for the single control. Both paths resolve a name through
 * FindHelpId, which also reports the help file that goes with the number. F1Handled_ links the two
 * entry points, so one key press does not bring up help twice.
 */
#include "host/FormWithHelp.h"

#include "host/HostClient.h"
#include "host/HostModule.h"
#include "host/StatusBar.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/win/Help.h"
#include "platform/win/Input.h"
#include "platform/win/Messages.h"
#include "platform/win/Modules.h"

namespace host {
namespace {

constexpr const char* kPlatformHelpFile = "Help\\vyromaster.hlp";
constexpr uintptr_t kPlatformPopupContext = 1;

bool IsFormOrFrame(const ui::TControl* control) {
    return dynamic_cast<const ui::TCustomForm*>(control) != nullptr;
}

ui::TControl* NearestHelpContainer(ui::TControl* control) {
    for (ui::TControl* c = control; c; c = c->Parent())
        if (IsHelpContainer(c)) return c;
    return nullptr;
}

// The search begins at the parent, so a form is not its own answer; NearestHelpContainer, in
// contrast, begins at the control itself.
ui::TControl* NearestFormOrFrame(ui::TControl* control) {
    for (ui::TControl* c = control ? control->Parent() : nullptr; c; c = c->Parent())
        if (IsFormOrFrame(c)) return c;
    return nullptr;
}

// X fills the low 16 bits and Y the next 16: (10, 20) gives 20 * 65536 + 10 = 1310730. The cast to
// uint16_t keeps a negative X from spilling its sign bits into Y.
uintptr_t PackedPoint(win::TPoint p) {
    return (uintptr_t(uint16_t(p.X))) | (uintptr_t(uint16_t(p.Y)) << 16);
}

void ShowPopup(win::HWND window, const std::string& helpFile, win::TPoint position, uintptr_t context) {
    win::WinHelp(window, helpFile.c_str(), win::HELP_SETPOPUP_POS, PackedPoint(position));
    win::WinHelp(window, helpFile.c_str(), win::HELP_CONTEXTPOPUP, context);
}

} // namespace

bool IsHelpContainer(const ui::TControl* control) {
    return IsFormOrFrame(control) || dynamic_cast<const ui::TTabSheet*>(control) != nullptr ||
           dynamic_cast<const ui::packs::TKsCustomTabControl*>(control) != nullptr;
}

std::string TFormWithHelp::GetModuleHelpFile() const {
    // This code is linked into the library that holds the form.
    win::HMODULE module = win::ModuleFromAddress(reinterpret_cast<const void*>(&IsHelpContainer));
    return HelpFileOfModule(win::GetModuleFileName(module));
}

std::string TFormWithHelp::GetControlHelpFile() const {
    std::string file = GetModuleHelpFile();
    // Cuts the four characters of ".hlp", which HelpFileOfModule puts at the end: "Pcb.hlp"
    // becomes "Pcbwth.hlp".
    return file.substr(0, file.size() - 4) + "wth.hlp";
}

int32_t TFormWithHelp::GetHelpId(ui::TControl* control, std::string& helpFile) {
    if (control == nullptr) return 0;
    bool formOrFrame = IsFormOrFrame(control);
    helpFile = formOrFrame ? GetModuleHelpFile() : GetControlHelpFile();
    // Each help file has its own map because FindHelpId loads a map only while it is empty; with
    // one shared map the second file would not be read.
    return FindHelpId("Dlg_" + control->Name(), nullptr, helpFile, formOrFrame ? ModuleIds_ : ControlIds_);
}

ui::TControl* TFormWithHelp::FindHelpContainerChild(ui::TControl* control) {
    auto* container = dynamic_cast<ui::TWinControl*>(control);
    if (container == nullptr) return nullptr;
    for (int32_t i = 0; i < container->ControlCount(); ++i) {
        ui::TControl* child = container->Controls(i);
        if (!IsHelpContainer(child)) continue;
        std::string ignored;
        // The first container child settles the result: it is either the answer or the place to
        // search deeper, and its later siblings are not tried.
        return GetHelpId(child, ignored) != 0 ? child : FindHelpContainerChild(child);
    }
    return nullptr;
}

void TFormWithHelp::ShowContextHelp(ui::TControl* control) {
    ui::TControl* container = NearestHelpContainer(control);
    if (container == nullptr || container == this) container = FindHelpContainerChild(this);
    if (auto* tabs = dynamic_cast<ui::packs::TKsCustomTabControl*>(container)) container = tabs->ActivePage();
    std::string helpFile;
    if (container && GetHelpId(container, helpFile) == 0) container = FindHelpContainerChild(container);
    if (container == nullptr) container = this;
    // Asked again because container may have changed since the last lookup, and helpFile has to
    // belong to the id that is passed on.
    int32_t id = GetHelpId(container, helpFile);
    if (id == 0 && container != this) id = GetHelpId(this, helpFile);
    if (id != 0) {
        auto client = GetClient();
        win::WinHelp(client ? client->GetApplicationHandle() : 0, helpFile.c_str(), win::HELP_CONTEXT,
                     uintptr_t(id));
        return;
    }
    win::TPoint cursor;
    win::GetCursorPos(&cursor);
    ShowPopup(Handle(), HostFolder() + kPlatformHelpFile, cursor, kPlatformPopupContext);
}

// For control "Ok" on form "Options1" of class TOptions, "Dlg_Options1_Ok" is tried first and
// "Dlg_Options_Ok" second.
int32_t TFormWithHelp::FindControlHelpId(const std::string& name, const std::string& ownerName,
                                         const std::string& classWord, std::string& helpFile) {
    int32_t id = FindHelpId(name, &ownerName, helpFile, ControlIds_);
    if (id <= 0 && !ui::SameText(ownerName, classWord))
        id = FindHelpId(name, &classWord, helpFile, ControlIds_);
    return id;
}

void TFormWithHelp::ShowControlHelpPopup(win::HWND window, win::TPoint position) {
    ResetStatusBar();
    ui::TControl* control = ui::TWinControl::FindControl(window);
    if (control == nullptr) return;
    std::string helpFile = GetControlHelpFile();
    ui::TControl* owner = NearestFormOrFrame(control);
    if (owner == nullptr) owner = this;
    std::string classWord = owner->ClassName().substr(1);
    int32_t id = FindControlHelpId(control->Name(), owner->Name(), classWord, helpFile);
    if (id == 0 && control->Parent() && control->Parent() != owner)
        id = FindControlHelpId(control->Parent()->Name(), owner->Name(), classWord, helpFile);
    ShowPopup(Handle(), helpFile, position, uintptr_t(id));
}

bool TFormWithHelp::ChildKey(ui::WORD key, ui::TShiftState shift, ui::TWinControl* from) {
    if (key != kHelpKey || !HelpEnabled_) return ui::TForm::ChildKey(key, shift, from);
    F1Handled_ = true;
    ShowContextHelp(from);
    return true;
}

void TFormWithHelp::WndProc(ui::TMessage& message) {
    const auto* info = reinterpret_cast<const THelpInfo*>(message.LParam);
    // The message number is tested first: LParam is a THelpInfo pointer only for WM_HELP, so info
    // must not be read before that.
    if (message.Msg != win::WM_HELP || !HelpEnabled_ || info == nullptr ||
        info->iContextType != HELPINFO_WINDOW)
        return ui::TForm::WndProc(message);
    if (!F1Handled_) ShowControlHelpPopup(info->hItemHandle, info->MousePos);
    F1Handled_ = false;
    message.Result = 1;
}

} // namespace host
