#pragma once
// The four colours of the owner-drawn list box. Setting Color also sets the list box's colour
// and that of the panel under its horizontal scroll bar; the others repaint it.
#include "dialogs/core/controls/XPColors.h"

namespace dialogs {

class TXPListBox;

class TXPListBoxColors : public TXPColors {
public:
    explicit TXPListBoxColors(TXPListBox& owner) : TXPColors(ui::clWindowFrame), Owner_(owner) {}
    void Assign(const TXPListBoxColors& source) { AssignColors(source); }

protected:
    void BackgroundChanged() override;
    void Repaint() override;

private:
    friend class TXPListBox;
    TXPListBox& Owner_;
};

} // namespace dialogs
