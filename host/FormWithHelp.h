#pragma once
// The base of the system's forms: context help by form and control names, looked up in the
// help files of the library that holds the form (HelpIdFile.h).
// - F1 (the child-key notice of key 112) while help is on shows the help of the nearest help
//   container (a form, a tab sheet, a themed tab control's active page), else a popup of the
//   platform's help file; the help
//   request the window system sends after it is then ignored once.
// - The title-bar help button (WM_HELP from a window) while help is on shows the popup help
//   of the control under it. With help off, and for menus, the class library's handling runs.
#include "host/HelpIdFile.h"
#include "platform/ui/Form.h"

#include <string>

namespace host {

// What WM_HELP carries in its LPARAM.
struct THelpInfo {
    int32_t cbSize = sizeof(THelpInfo);
    int32_t iContextType = 0; // HELPINFO_WINDOW or HELPINFO_MENUITEM
    int32_t iCtrlId = 0;
    win::HWND hItemHandle = 0;
    uintptr_t dwContextId = 0;
    win::TPoint MousePos{};
};
inline constexpr int32_t HELPINFO_WINDOW = 1;
inline constexpr int32_t HELPINFO_MENUITEM = 2;

inline constexpr ui::WORD kHelpKey = 112; // F1

class TFormWithHelp : public ui::TForm {
public:
    explicit TFormWithHelp(ui::TComponent* owner) : ui::TForm(owner) {}

    bool HelpEnabled() const { return HelpEnabled_; }
    void SetHelpEnabled(bool enabled) { HelpEnabled_ = enabled; }

    // Host folder + "Help\" + the holding library's file name with ".hlp"; the control help
    // file has "wth" before ".hlp".
    std::string GetModuleHelpFile() const;
    std::string GetControlHelpFile() const;
    // A form or frame is looked up in the module help file, any other control in the control
    // help file; helpFile is the file the answer came from. 0 without a control.
    int32_t GetHelpId(ui::TControl* control, std::string& helpFile);

    virtual void ShowContextHelp(ui::TControl* control);
    void ShowControlHelpPopup(win::HWND window, win::TPoint position);

protected:
    bool ChildKey(ui::WORD key, ui::TShiftState shift, ui::TWinControl* from) override;
    void WndProc(ui::TMessage& message) override;

private:
    bool HelpEnabled_ = true;
    bool F1Handled_ = false;
    THelpIdMap ModuleIds_;
    THelpIdMap ControlIds_;

    ui::TControl* FindHelpContainerChild(ui::TControl* control);
    int32_t FindControlHelpId(const std::string& name, const std::string& ownerName,
                              const std::string& classWord, std::string& helpFile);
};

// Forms, frames, tab sheets and the theme pack's themed tab sheets and tab controls.
bool IsHelpContainer(const ui::TControl* control);

} // namespace host
