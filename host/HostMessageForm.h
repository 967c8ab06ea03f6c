#pragma once
// The platform's message box, built in code so that it looks the same in every library of
// the system: an icon ("Image"), the text ("Message") and one button per member of the set,
// laid out from the font's average character (HostMessageLayout.h). Its owner window is the
// platform's main window.
#include "platform/ui/MessageDialog.h"

#include <memory>
#include <string>

namespace host {

inline constexpr const char* kErrorCaption = "Kaldera Error";

class THostMessageForm : public ui::TMessageForm {
public:
    explicit THostMessageForm(ui::TComponent* owner);

protected:
    void CreateParams(ui::TCreateParams& params) override;
};

std::unique_ptr<THostMessageForm> CreateHostMessageForm(const std::string& text, ui::TMsgDlgType type,
                                                        ui::TMsgDlgButtons buttons);
// Shows the box modally and answers its modal result. Left and top place it when 0 or more;
// with both negative it is centred on the active monitor.
ui::TModalResult HostMessageDlgPosHelp(const std::string& text, const std::string& caption,
                                       ui::TMsgDlgType type, ui::TMsgDlgButtons buttons, int32_t helpContext,
                                       int32_t left, int32_t top, const std::string& helpFile);
// The text shows as written: every "&" is doubled, so none underlines.
ui::TModalResult HostMessageDlg(const std::string& text, const std::string& caption, ui::TMsgDlgType type,
                                ui::TMsgDlgButtons buttons);
void ShowErrorMessage(const std::string& text);

} // namespace host
