/*
 * Holds a form's layout findings against a fixed table of exceptions, in both directions. Each
 * finding of CheckLayout needs a matching row or the test fails, and a row for this form whose
 * control shows must still match a finding or it fails as outdated. Both passes ask Covers, so
 * they agree on what a match is.
 */
#include "tests/tools/formshots/LayoutExpectations.h"

#include "tools/formshots/LayoutRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using formshots::TLayoutRule;
using formshots::TLayoutViolation;

// Control usually names a control on the form, but a row can name the form itself, as the one for
// TAperturesDlg does.
struct TLayoutException {
    const char* Form;
    TLayoutRule Rule;
    const char* Control;
    const char* Reason;
};

constexpr const char* kPictureCaption =
    "the button's caption is the design's placeholder; the picture beside it shows the mode";

// Layouts the forms keep on purpose: their designs give these places, sizes and buttons.
const TLayoutException kExceptions[] = {
    {"TAperturesDlg", TLayoutRule::Buttons, "TAperturesDlg",
     "the design makes neither OK nor Cancel the default button, and names no cancel button"},
    {"TDXFAdvancedDlg", TLayoutRule::Text, "Mode1Button", kPictureCaption},
    {"TDXFAdvancedDlg", TLayoutRule::Text, "Mode2Button", kPictureCaption},
    {"TDXFAdvancedDlg", TLayoutRule::Text, "Mode3Button", kPictureCaption},
};

// Form, rule and control must all agree, so an exception for a control's text leaves the other
// rules in force for that control.
bool Covers(const TLayoutException& exception, const std::string& form, const TLayoutViolation& finding) {
    return form == exception.Form && finding.Rule == exception.Rule && finding.Control == exception.Control;
}

// The control stands on the form with it and every parent up to the form visible.
bool Shows(const ui::TCustomForm& form, const std::string& name) {
    // The form is not among its own children, so a row that names it is matched by name or class
    // before the search.
    const ui::TControl* control =
        form.Name() == name || form.ClassName() == name ? &form : form.FindChildControl(name);
    if (!control) return false;
    // One hidden parent is enough to answer no. The walk stops at the form, whose own visibility
    // is not asked.
    for (const ui::TControl* c = control; c && c != &form; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

} // namespace

void ExpectLayoutKept(const formshots::FormShot& shot) {
    const std::vector<TLayoutViolation> found = formshots::CheckLayout(shot.Form);
    for (const TLayoutViolation& finding : found) {
        const bool excepted =
            std::any_of(std::begin(kExceptions), std::end(kExceptions),
                        [&](const TLayoutException& e) { return Covers(e, shot.ClassName, finding); });
        EXPECT_TRUE(excepted) << "[" << formshots::LayoutRuleName(finding.Rule) << "] " << finding.Text;
    }
    for (const TLayoutException& exception : kExceptions) {
        // CheckLayout skips hidden controls, so an exception can only be judged in a shot where
        // its control shows.
        if (shot.ClassName != exception.Form || !Shows(shot.Form, exception.Control)) continue;
        const bool needed = std::any_of(found.begin(), found.end(), [&](const TLayoutViolation& finding) {
            return Covers(exception, shot.ClassName, finding);
        });
        EXPECT_TRUE(needed) << "the exception for " << exception.Form << " " << exception.Control << " ("
                            << formshots::LayoutRuleName(exception.Rule) << ") is no longer needed";
    }
}
