#pragma once
// Tab controls: a row of tabs over one display area.
// - Setting TabIndex in code fires neither OnChanging nor OnChange.
// - A user's choice of another tab (select, Ctrl+Tab, Ctrl+Shift+Tab) asks OnChanging,
//   which may refuse it, then sets TabIndex and runs OnChange. Choosing the tab that is
//   selected already does nothing.
// - Children lie in the display area: the tab row (the font's height plus 8) is taken off
//   the side of TabPosition and 4 pixels off the others.
#include "platform/ui/StringList.h"
#include "platform/ui/WinControl.h"

namespace ui {

class TTabControl : public TWinControl {
public:
    explicit TTabControl(TComponent* owner);

    TStrings& Tabs() { return Tabs_; }
    const TStrings& Tabs() const { return Tabs_; }
    int32_t TabIndex() const { return TabIndex_; }
    void SetTabIndex(int32_t index);
    TTabPosition TabPosition() const { return TabPosition_; }
    void SetTabPosition(TTabPosition p);
    bool MultiLine() const { return MultiLine_; }
    void SetMultiLine(bool v) { MultiLine_ = v; }
    // The area the children lie in, in client coordinates.
    TRect DisplayRect() const;

    bool UserSelect(std::string_view tab) override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    void PaintControl(TCanvas& canvas) override;
    void AdjustClientRect(TRect& rect) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    // The user's change of tab, with its events; false when refused.
    bool UserChangeTo(int32_t index);
    virtual int32_t TabCount() const { return Tabs_.Count(); }
    virtual std::string TabCaption(int32_t index) const { return Tabs_[index]; }
    virtual void TabIndexChanged() {}

private:
    TStringList Tabs_;
    int32_t TabIndex_ = -1;
    TTabPosition TabPosition_ = tpTop;
    bool MultiLine_ = false;
};

} // namespace ui
