#pragma once
// Multi-line edits. Lines and Text are one value: lines joined by "\r\n" (the last one
// without it). Enter types a line break when WantReturns is on (the memo then keeps Enter and
// Escape from the form) and Tab a tab when WantTabs is on.
#include "platform/ui/Edit.h"
#include "platform/ui/StringList.h"

namespace ui {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return Lines_; }
    const TStrings& Lines() const { return Lines_; }
    bool WantReturns() const { return WantReturns_; }
    void SetWantReturns(bool v) { WantReturns_ = v; }
    bool WantTabs() const { return WantTabs_; }
    void SetWantTabs(bool v) { WantTabs_ = v; }
    bool WordWrap() const { return WordWrap_; }
    void SetWordWrap(bool v) { WordWrap_ = v; }
    TScrollStyle ScrollBars() const { return ScrollBars_; }
    void SetScrollBars(TScrollStyle v) { ScrollBars_ = v; }

protected:
    void TextChanged() override;
    void DefaultKeyPress(char key) override;
    LRESULT DialogCode() const override;
    std::string Accept(std::string_view typed) const override { return std::string(typed); }

private:
    TStringList Lines_;
    bool WantReturns_ = true;
    bool WantTabs_ = false;
    bool WordWrap_ = true;
    TScrollStyle ScrollBars_ = ssNone;
    bool Syncing_ = false;
};

} // namespace ui
