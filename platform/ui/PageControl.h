#pragma once
// Page controls with tab sheets: one tab per sheet whose TabVisible is on; only the active
// sheet is shown, filling the display area.
// - Setting ActivePage or ActivePageIndex in code fires neither OnChanging nor OnChange.
// - A user's choice of another tab asks OnChanging, then shows that sheet and runs OnChange.
#include "platform/ui/TabControl.h"

#include <vector>

namespace ui {

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return PageControl_; }
    void SetPageControl(TPageControl* control);
    int32_t PageIndex() const;
    bool TabVisible() const { return TabVisible_; }
    void SetTabVisible(bool v);

private:
    friend class TPageControl;
    TPageControl* PageControl_ = nullptr;
    bool TabVisible_ = true;
};

class TPageControl : public TTabControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int32_t PageCount() const { return int32_t(Pages_.size()); }
    TTabSheet* Pages(int32_t index) const;
    TTabSheet* ActivePage() const { return Active_; }
    void SetActivePage(TTabSheet* page);
    int32_t ActivePageIndex() const;
    void SetActivePageIndex(int32_t index) { SetActivePage(Pages(index)); }
    // Makes a sheet with that caption at the end, owned like the page control's children.
    TTabSheet* AddPage(std::string name, std::string caption);

    bool UserSelect(std::string_view tab) override;

protected:
    void AlignControls(TRect& rect) override;
    int32_t TabCount() const override;
    std::string TabCaption(int32_t index) const override;
    void TabIndexChanged() override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> Pages_;
    TTabSheet* Active_ = nullptr;

    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    std::vector<TTabSheet*> VisibleTabs() const;
    void Show(TTabSheet* page);
};

} // namespace ui
