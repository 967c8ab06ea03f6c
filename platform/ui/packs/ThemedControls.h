#pragma once
// The themed controls: the standard controls with a ThemeEngine property, which is all the
// system uses of them. TThemeEngineLink is how the system finds that property on any
// component (ThemeEngineProperty).
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/packs/ThemeEngine.h"

namespace ui::packs {

class TThemeEngineLink {
public:
    virtual ~TThemeEngineLink() = default;
    TTeThemeEngine* ThemeEngine() const { return ThemeEngine_; }
    void SetThemeEngine(TTeThemeEngine* engine) { ThemeEngine_ = engine; }

private:
    TTeThemeEngine* ThemeEngine_ = nullptr;
};

// The component's ThemeEngine property, or nullptr when it has none.
TThemeEngineLink* ThemeEngineProperty(TComponent* component);

template <class Base> class TThemed : public Base, public TThemeEngineLink {
public:
    using Base::Base;
    // A freed engine leaves no dangling reference behind.
    void Notification(TComponent* component, TOperation operation) override {
        Base::Notification(component, operation);
        if (operation == opRemove && component == ThemeEngine()) SetThemeEngine(nullptr);
    }
};

#define PACKS_THEMED_CONTROL(Name, Base)                                                                     \
    class Name : public TThemed<Base> {                                                                      \
    public:                                                                                                  \
        using TThemed<Base>::TThemed;                                                                        \
    };

PACKS_THEMED_CONTROL(TTeButton, TButton)
PACKS_THEMED_CONTROL(TTeEdit, TEdit)
PACKS_THEMED_CONTROL(TTeThemeCheckBox, TCheckBox)
PACKS_THEMED_CONTROL(TTeRadioButton, TRadioButton)
PACKS_THEMED_CONTROL(TTeThemeGroupBox, TGroupBox)
PACKS_THEMED_CONTROL(TKsCustomTabControl, TPageControl)
PACKS_THEMED_CONTROL(TKsCustomTabSheet, TTabSheet)
PACKS_THEMED_CONTROL(TTeListBox, TListBox)
PACKS_THEMED_CONTROL(TTeComboBox, TComboBox)
PACKS_THEMED_CONTROL(TTePopupMenu, TPopupMenu)
PACKS_THEMED_CONTROL(TTeProgressBar, TProgressBar)

#undef PACKS_THEMED_CONTROL

// Sets the engine on the component and, through windowed children and owned components, on
// everything below it that has a ThemeEngine property (each component once).
void ApplyThemeEngine(TComponent& root, TTeThemeEngine* engine);

} // namespace ui::packs
