/*
 * Keeps a list of sheets and shows the active one, while the inherited tab index counts just the
 * sheets whose tab is visible. Sheets join and leave through InsertPage and RemovePage, which keep
 * the list and the sheet's back pointer in step. A change of selection ends in Show, which records
 * the active sheet and hides the others. Both destructors cut the link, so either side may go
 * first.
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/PopupMenu.h"

#include <algorithm>

namespace ui {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    InitVisible(false);
}

TTabSheet::~TTabSheet() {
    if (PageControl_) PageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) {
    if (control == PageControl_) return;
    if (PageControl_) PageControl_->RemovePage(this);
    if (control) control->InsertPage(this);
}

int32_t TTabSheet::PageIndex() const {
    if (!PageControl_) return -1;
    const auto& pages = PageControl_->Pages_;
    return int32_t(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool v) {
    if (v == TabVisible_) return;
    TTabSheet* active = PageControl_ ? PageControl_->ActivePage() : nullptr;
    TabVisible_ = v;
    // Hiding or showing a tab shifts the positions after it, so the active sheet is selected
    // again: with A, B, C and C active, hiding A moves the tab index from 2 to 1. Hiding the
    // active sheet's own tab leaves no sheet active.
    if (PageControl_) PageControl_->SetActivePage(active == this && !v ? nullptr : active);
}

TPageControl::TPageControl(TComponent* owner) : TTabControl(owner) {}

TPageControl::~TPageControl() {
    for (TTabSheet* page : Pages_) page->PageControl_ = nullptr;
}

TTabSheet* TPageControl::Pages(int32_t index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return Pages_[size_t(index)];
}

int32_t TPageControl::ActivePageIndex() const {
    return Active_ ? Active_->PageIndex() : -1;
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* page : Pages_)
        if (page->TabVisible()) tabs.push_back(page);
    return tabs;
}

int32_t TPageControl::TabCount() const {
    return int32_t(VisibleTabs().size());
}

void TPageControl::Show(TTabSheet* page) {
    Active_ = page;
    for (TTabSheet* p : Pages_) p->SetVisible(p == page);
    Realign();
}

void TPageControl::TabIndexChanged() {
    auto tabs = VisibleTabs();
    int32_t index = TabIndex();
    Show(index >= 0 && index < int32_t(tabs.size()) ? tabs[size_t(index)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && page->PageControl() != this) return;
    auto tabs = VisibleTabs();
    auto it = std::find(tabs.begin(), tabs.end(), page);
    if (it != tabs.end() && TabIndex() != int32_t(it - tabs.begin()))
        SetTabIndex(int32_t(it - tabs.begin()));
    else if (it == tabs.end())
        SetTabIndex(-1);
    // Runs even when the tab index did not change, and also shows a sheet whose tab is hidden, for
    // which the index is -1.
    Show(page);
}

TTabSheet* TPageControl::AddPage(std::string name, std::string caption) {
    auto* page = new TTabSheet(ChildOwner()); // held by its owner
    page->SetName(std::move(name));
    page->SetCaption(std::move(caption));
    page->SetPageControl(this);
    return page;
}

void TPageControl::InsertPage(TTabSheet* page) {
    Pages_.push_back(page);
    page->PageControl_ = this;
    page->SetParent(this);
    page->SetAlign(alNone);
    // The back pointer must be set by now, since SetActivePage ignores a sheet of another control.
    if (!Active_) SetActivePage(page);
    Realign();
}

void TPageControl::RemovePage(TTabSheet* page) {
    std::erase(Pages_, page);
    page->PageControl_ = nullptr;
    if (Active_ == page) {
        Active_ = nullptr;
        // The sheet is already out of the list, so it cannot be chosen again; the first visible
        // tab takes over.
        auto tabs = VisibleTabs();
        SetActivePage(tabs.empty() ? nullptr : tabs.front());
    }
}

// True means a tab matched, whatever came of UserChangeTo; of equal captions the first wins.
bool TPageControl::UserSelect(std::string_view tab) {
    auto tabs = VisibleTabs();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (SameText(StripHotkey(tabs[i]->Caption()), StripHotkey(tab))) {
            UserChangeTo(int32_t(i));
            return true;
        }
    return false;
}

void TPageControl::AlignControls(TRect& rect) {
    for (TTabSheet* page : Pages_) page->PlaceBounds(rect);
    TTabControl::AlignControls(rect);
}

std::string TPageControl::TabCaption(int32_t index) const {
    return VisibleTabs()[size_t(index)]->Caption();
}

} // namespace ui
