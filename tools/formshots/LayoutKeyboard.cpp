// The keyboard rules: Enter and Escape have a button to press, and Tab reaches every control
// that can take the focus.
#include "tools/formshots/LayoutChecks.h"
#include "tools/formshots/LayoutTree.h"

#include "platform/ui/Button.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RadioButton.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace formshots {

namespace {

constexpr const char* kOkCaption = "OK";
constexpr const char* kCancelCaption = "Cancel";

std::vector<const ui::TButton*> VisibleButtons(const ui::TCustomForm& form) {
    std::vector<const ui::TButton*> buttons;
    ForEachControl(form, [&](const ui::TControl& c) {
        if (const auto* button = dynamic_cast<const ui::TButton*>(&c)) buttons.push_back(button);
    });
    return buttons;
}

bool IsOkButton(const ui::TButton& b) {
    return b.ModalResult() == ui::mrOk || ui::StripHotkey(b.Caption()) == kOkCaption;
}

bool IsCancelButton(const ui::TButton& b) {
    return b.ModalResult() == ui::mrCancel || ui::StripHotkey(b.Caption()) == kCancelCaption;
}

std::string Names(const std::vector<const ui::TButton*>& buttons) {
    std::string names;
    for (const ui::TButton* b : buttons) names += (names.empty() ? "" : ", ") + ControlName(*b);
    return names;
}

// Enter presses the first default button and Escape the first cancel button: none leaves the
// key dead, two leave one of them never pressed by it.
void CheckOneButton(TLayoutFindings& findings, const std::vector<const ui::TButton*>& buttons,
                    bool (ui::TButton::*flag)() const, const char* kind) {
    std::vector<const ui::TButton*> flagged;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(flagged),
                 [&](const ui::TButton* b) { return (b->*flag)(); });
    if (flagged.size() == 1) return;
    const std::string what = flagged.empty() ? std::string("has OK and Cancel but no ") + kind + " button"
                                             : "has " + std::to_string(flagged.size()) + " " + kind +
                                                   " buttons: " + Names(flagged);
    findings.Add(TLayoutRule::Buttons, findings.Form(), what);
}

// A control the user can tab to by its kind: a windowed control that is not a container, nor
// a progress bar. The platform gives radio buttons no tab stop (arrows move among them), so
// they are not asked for.
bool TakesFocusByKind(const ui::TControl& c) {
    return dynamic_cast<const ui::TWinControl*>(&c) && !IsContainer(c) &&
           !dynamic_cast<const ui::TProgressBar*>(&c) && !dynamic_cast<const ui::TRadioButton*>(&c);
}

// Tab from the start once round: every control it stops at, in order. A stop met again
// before the round closes is reported and ends the round.
std::set<const ui::TWinControl*> TabRound(TLayoutFindings& findings) {
    const ui::TCustomForm& form = findings.Form();
    std::set<const ui::TWinControl*> visited;
    ui::TWinControl* first = form.FindNextControl(nullptr, true, true);
    for (ui::TWinControl* at = first; at;) {
        if (!visited.insert(at).second) {
            findings.Add(TLayoutRule::Tabs, *at, ControlName(*at) + " is visited twice by Tab");
            break;
        }
        at = form.FindNextControl(at, true, true);
        if (at == first) break;
    }
    return visited;
}

} // namespace

void CheckButtons(TLayoutFindings& findings) {
    const std::vector<const ui::TButton*> buttons = VisibleButtons(findings.Form());
    const bool okAndCancel =
        std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return IsOkButton(*b); }) &&
        std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return IsCancelButton(*b); });
    if (!okAndCancel) return;
    CheckOneButton(findings, buttons, &ui::TButton::Default, "default");
    CheckOneButton(findings, buttons, &ui::TButton::Cancel, "cancel");
}

void CheckTabs(TLayoutFindings& findings) {
    const std::set<const ui::TWinControl*> visited = TabRound(findings);
    ForEachControl(findings.Form(), [&](const ui::TControl& c) {
        if (!TakesFocusByKind(c)) return;
        const auto& windowed = static_cast<const ui::TWinControl&>(c);
        if (windowed.CanFocus() && !visited.count(&windowed))
            findings.Add(TLayoutRule::Tabs, c,
                         DescribeControl(c) + " can take the focus but Tab never reaches it");
    });
}

} // namespace formshots
