/*
 * Themes a dialog with its child controls and owned components, and centres forms on the active
 * monitor. Loaded attaches the theme first and then walks the whole tree. While the loading flag
 * is set the insertion hooks theme nothing; afterwards they pass newcomers to ThemeComponent
 * themselves.
 */
#include "host/ServerDialog.h"

#include "host/ActiveMonitor.h"
#include "host/DialogTheme.h"
#include "host/HostClient.h"
#include "platform/ui/Label.h"
#include "platform/ui/WinControl.h"
#include "platform/win/WindowStyles.h"

namespace host {
namespace {

constexpr const char* kGreyLabelFont = "Arial";

} // namespace

void CenterFormOnActiveMonitor(ui::TCustomForm& form) {
    std::optional<win::TRect> monitor = ActiveMonitorRect();
    if (!monitor) return;
    win::TPoint place = PlaceOnMonitor(*monitor, form.Width(), form.Height());
    form.SetBounds(place.X, place.Y, form.Width(), form.Height());
}

ui::TBorderIcons TServerDialog::GetBorderIcons() const {
    return ui::biSystemMenu | ui::biHelp;
}

void UseGreyTextFont(ui::TFont& font) {
    font.SetColor(ui::cl3DDkShadow);
    font.SetName(kGreyLabelFont);
}

void TServerDialog::Loaded() {
    TFormWithHelp::Loaded();
    ApplyTheme();
    // Both pointers start null, so ApplyTheme, overridden or not, must have set them through
    // SetTheme by now.
    ThemeEngine_->Loaded();
    ThemeForm_->Loaded();
    ThemeComponent(this);
}

void TServerDialog::ApplyTheme() {
    // The theme form may change the frame; the client area keeps its size.
    win::TRect before = ClientRect();
    AttachThemeEngine(*this);
    win::TRect after = ClientRect();
    // With the client's right edge at 400 before and 392 after, the width grows by 8; the height
    // follows the same rule.
    SetBounds(Left(), Top(), Width() + before.Right - after.Right, Height() + before.Bottom - after.Bottom);
}

void TServerDialog::ThemeComponent(ui::TComponent* component) {
    if (component == nullptr) return;
    if (auto* windowed = dynamic_cast<ui::TWinControl*>(component))
        for (int32_t i = 0; i < windowed->ControlCount(); ++i) ThemeComponent(windowed->Controls(i));
    // A control that is both a child and owned is reached by both loops, so theming must tolerate
    // a second visit; a recoloured label no longer passes the grey test then.
    for (int32_t i = 0; i < component->ComponentCount(); ++i) ThemeComponent(component->Components(i));
    if (auto* label = dynamic_cast<ui::TLabel*>(component);
        label && label->Font().Color() == ui::clGrayText) {
        label->Font().SetColor(ui::cl3DDkShadow);
        label->Font().SetName(kGreyLabelFont);
    }
    ThemePackComponent(*this, *component);
}

bool TServerDialog::IsLoading() const {
    return (ComponentState() & ui::csLoading) != 0;
}

void TServerDialog::ControlListChange(ui::TControl* control, bool inserting) {
    TFormWithHelp::ControlListChange(control, inserting);
    if (inserting && !IsLoading()) ThemeComponent(control);
}

void TServerDialog::Notification(ui::TComponent* component, ui::TOperation operation) {
    TFormWithHelp::Notification(component, operation);
    if (operation == ui::opInsert && !IsLoading()) ThemeComponent(component);
}

void TServerDialog::CreateParams(ui::TCreateParams& params) {
    TFormWithHelp::CreateParams(params);
    params.ExStyle |= win::WS_EX_CONTEXTHELP;
    // Set after the base call, so that the main window is the owner and the dialog stays above it.
    params.WndParent = GetMainWindowHandle();
}

} // namespace host
