#pragma once
// The base of the dialogs library's dialogs: a modal dialog with context help, owned by the
// platform's main window, placed on the monitor the user works on and dressed by the theme.
//
// Build with CreateServerDialog<T>(...): once the dialog and its controls are complete, its
// loaded step themes it (ApplyTheme, then ThemeComponent on the dialog), then it is centred
// on the active monitor. Showing keeps the dialog where creation put it.
#include "host/FormWithHelp.h"
#include "platform/ui/packs/ThemeForm.h"

#include <memory>
#include <utility>

namespace host {

class TServerDialog : public TFormWithHelp {
public:
    explicit TServerDialog(ui::TComponent* owner) : TFormWithHelp(owner) {}

    void Loaded() override;
    // The theme's border icons: close and help.
    virtual ui::TBorderIcons GetBorderIcons() const;
    void ThemeComponent(ui::TComponent* component);

    // The theme engine and theme form that dress the dialog (components it owns).
    ui::packs::TTeThemeEngine* ThemeEngine() const { return ThemeEngine_; }
    ui::packs::TTeThemeForm* ThemeForm() const { return ThemeForm_; }
    void SetTheme(ui::packs::TTeThemeEngine* engine, ui::packs::TTeThemeForm* form) {
        ThemeEngine_ = engine;
        ThemeForm_ = form;
    }

protected:
    virtual void ApplyTheme();
    void CreateParams(ui::TCreateParams& params) override;
    void PlaceOnShow() override {}
    // Controls inserted, and components taken, once the dialog is loaded are themed too.
    void ControlListChange(ui::TControl* control, bool inserting) override;
    void Notification(ui::TComponent* component, ui::TOperation operation) override;

private:
    ui::packs::TTeThemeEngine* ThemeEngine_ = nullptr;
    bool IsLoading() const;
    ui::packs::TTeThemeForm* ThemeForm_ = nullptr;
};

// The font change of grey texts on a themed dialog.
void UseGreyTextFont(ui::TFont& font);

// Centres the form, its size kept, on the monitor nearest to the active window; no monitor
// leaves it where it is.
void CenterFormOnActiveMonitor(ui::TCustomForm& form);

template <class T, class... A> std::unique_ptr<T> CreateServerDialog(A&&... args) {
    auto dialog = std::make_unique<T>(std::forward<A>(args)...);
    dialog->Loaded();
    CenterFormOnActiveMonitor(*dialog);
    return dialog;
}

} // namespace host
