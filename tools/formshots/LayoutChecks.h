#pragma once
// The checks behind each layout rule (LayoutRules.h), and the list they add their findings to.
#include "tools/formshots/LayoutRules.h"

namespace formshots {

class TLayoutFindings {
public:
    explicit TLayoutFindings(const ui::TCustomForm& form) : Form_(form) {}

    const ui::TCustomForm& Form() const { return Form_; }
    // A finding about the control; what is said of it follows the form's class.
    void Add(TLayoutRule rule, const ui::TControl& control, const std::string& what);
    std::vector<TLayoutViolation> Take() { return std::move(Found_); }

private:
    const ui::TCustomForm& Form_;
    std::vector<TLayoutViolation> Found_;
};

void CheckInside(TLayoutFindings& findings);
void CheckOverlap(TLayoutFindings& findings);
void CheckText(TLayoutFindings& findings);
void CheckButtons(TLayoutFindings& findings);
void CheckTabs(TLayoutFindings& findings);

} // namespace formshots
