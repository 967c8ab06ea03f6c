#pragma once
// Where the user's input comes from. Nothing here waits for a person: a modal loop, a file
// or font dialog and a pop-up menu hand themselves to the installed hook (the user driver), which
// acts as the user would. With no hook installed they fail at once.
#include "platform/ui/UiTypes.h"

#include <string>

namespace ui {

class TCustomForm;
class TOpenDialog;
class TFontDialog;
class TPopupMenu;

class TModalHook {
public:
    virtual ~TModalHook() = default;
    // Acts on a form in its modal loop until TCustomForm::ModalStep answers true.
    virtual void RunModal(TCustomForm& form) = 0;
    // Answers a file dialog: true when the user confirmed a choice.
    virtual bool RunFileDialog(TOpenDialog& dialog) = 0;
    // Answers a font dialog: true when the user chose a font.
    virtual bool RunFontDialog(TFontDialog& dialog) = 0;
    // A pop-up menu opened at a screen point; the user may now choose one of its items.
    virtual void PopupShown(TPopupMenu& menu, TPoint screenPoint) = 0;
};

// The installed hook, or nullptr; installing answers the previous one.
TModalHook* ModalHook();
TModalHook* SetModalHook(TModalHook* hook);

} // namespace ui
