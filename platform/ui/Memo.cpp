/*
 * Keeps the line list and the edit's text equal by copying each change to the other side, with
 * Syncing_ stopping the echo.
 */
#include "platform/ui/Memo.h"

#include "platform/ui/WinNames.h"

namespace ui {

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
    SetAutoSelect(false);
    SetBounds(0, 0, 185, 89);
    Lines_.OnChange = [this](TObject*) {
        if (Syncing_) return;
        std::string text = Lines_.Text();
        // Lines "a" and "b" arrive as "a\r\nb\r\n" and become "a\r\nb".
        if (text.size() >= 2) text.resize(text.size() - 2); // no break after the last line
        Syncing_ = true;
        SetText(std::move(text));
        Syncing_ = false;
    };
}

void TMemo::TextChanged() {
    if (!Syncing_) {
        Syncing_ = true;
        Lines_.SetText(Text());
        Syncing_ = false;
    }
    TCustomEdit::TextChanged();
}

void TMemo::DefaultKeyPress(char key) {
    if (key == '\r') {
        // Unwanted Enter and Tab are swallowed here, not passed to the base.
        if (WantReturns_ && !ReadOnly()) Replace("\r\n");
        return;
    }
    if (key == '\t') {
        if (WantTabs_ && !ReadOnly()) Replace("\t");
        return;
    }
    TCustomEdit::DefaultKeyPress(key);
}

LRESULT TMemo::DialogCode() const {
    LRESULT code = TCustomEdit::DialogCode();
    // Claims Enter and Escape from the form.
    if (WantReturns_) code |= DLGC_WANTALLKEYS;
    if (WantTabs_) code |= DLGC_WANTTAB;
    return code;
}

} // namespace ui
