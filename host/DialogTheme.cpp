/*
 * Dresses a server dialog with the theme pack in two steps. AttachThemeEngine finds or makes the
 * engine and theme form, hands them to the dialog and sets them up; ThemePackComponent then adapts
 * one component at a time. The second step reads the engine from the dialog, so it relies on the
 * first having run.
 */
#include "host/DialogTheme.h"

#include "host/HostUtilities.h"
#include "host/ServerDialog.h"
#include "host/ThemedFlatEdit.h"
#include "platform/ui/packs/ThemeForm.h"

namespace host {
namespace {

constexpr int32_t kThemedCheckBoxHeight = 19;

// Goes through the owner's own component list in index order, not into components owned by those,
// and gives null when none is a T.
template <class T> T* FirstComponent(ui::TComponent& owner) {
    for (int32_t i = 0; i < owner.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<T*>(owner.Components(i))) return found;
    return nullptr;
}

// The caller receives ownership; AttachThemeEngine passes it straight on to the engine.
std::unique_ptr<ui::packs::TTeTheme> PlatformTheme() {
    if (!IsWindowsXPOrLater()) return std::make_unique<ui::packs::TTeThemeLuna>();
    auto xp = std::make_unique<ui::packs::TTeThemeXP>();
    xp->NativeXPDrawing = true;
    return xp;
}

void SetUpThemeForm(ui::packs::TTeThemeForm& form, TServerDialog& dialog, bool madeHere) {
    form.Active = true;
    form.Blend = false;
    form.BlendValue = 150;
    form.BorderIcons = dialog.GetBorderIcons();
    form.BorderStyle = ui::packs::kbsStandard;
    form.DropShadow = false;
    form.ShadowWidth = 4;
    form.Magnetic = true;
    form.MagneticValue = 20;
    form.SimpleDrag = false;
    form.ShowAnimation = ui::packs::saNone;
    form.ShowAnimationTime = 400;
    form.StayOnTop = false;
    form.SysMenuBlend = false;
    form.SysMenuBlendValue = 150;
    form.SysMenuDropShadow = false;
    form.SysMenuShadowWidth = 4;
    form.SysMenuShowAnimation = ui::packs::saNone;
    form.SysMenuShowAnimationTime = 300;
    form.WindowState = ui::wsNormal;
    form.SetThemeEngine(dialog.ThemeEngine());
    form.CanMove = true;
    // A theme form the dialog already had keeps its own CanResize; only one made here takes it
    // from the dialog's border style.
    if (madeHere)
        form.CanResize = dialog.BorderStyle() == ui::bsSizeable || dialog.BorderStyle() == ui::bsSizeToolWin;
}

// A flat edit on a themed group box looks like the box's other fields; elsewhere its text is blue.
void ThemeFlatEdit(ui::TControl& control, IThemedFlatEdit& edit) {
    // Only the direct parent counts: an edit on a plain panel inside a themed group box still gets
    // blue text, and its frame, background and transparency stay untouched.
    if (dynamic_cast<ui::packs::TTeThemeGroupBox*>(control.Parent()) == nullptr) {
        control.Font().SetColor(ui::clBlue);
        return;
    }
    edit.SetFrameColor(ui::clBtnShadow);
    edit.SetBackgroundColor(ui::clWindow);
    control.Font().SetColor(ui::clWindowText);
    edit.SetTransparent(false);
}

} // namespace

void AttachThemeEngine(TServerDialog& dialog) {
    auto* engine = FirstComponent<ui::packs::TTeThemeEngine>(dialog);
    if (engine == nullptr) engine = new ui::packs::TTeThemeEngine(&dialog); // owned by the dialog
    auto* form = FirstComponent<ui::packs::TTeThemeForm>(dialog);
    bool madeHere = form == nullptr;
    if (madeHere) form = new ui::packs::TTeThemeForm(&dialog); // owned by the dialog
    // Must come before SetUpThemeForm, which takes the engine from the dialog rather than as an
    // argument.
    dialog.SetTheme(engine, form);
    engine->BrightnessOffset = 0;
    engine->HueOffset = 0;
    engine->SetTheme(PlatformTheme());
    SetUpThemeForm(*form, dialog, madeHere);
}

void ThemePackComponent(TServerDialog& dialog, ui::TComponent& component) {
    if (auto* link = ui::packs::ThemeEngineProperty(&component)) link->SetThemeEngine(dialog.ThemeEngine());
    if (auto* checkBox = dynamic_cast<ui::packs::TTeThemeCheckBox*>(&component)) {
        checkBox->SetHeight(kThemedCheckBoxHeight);
        // Only a check box whose font is already the system grey is changed, so other colours
        // survive.
        if (checkBox->Font().Color() == ui::clGrayText) UseGreyTextFont(checkBox->Font());
    }
    auto* control = dynamic_cast<ui::TControl*>(&component);
    // The edit interface and the control are two views of the same component, reached by separate
    // casts; both are needed, since the colours go through one and the font and parent through the
    // other.
    if (auto* edit = dynamic_cast<IThemedFlatEdit*>(&component); edit && control)
        ThemeFlatEdit(*control, *edit);
}

} // namespace host
