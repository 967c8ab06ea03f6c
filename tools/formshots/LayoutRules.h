#pragma once
// The layout rules every form keeps, checked on the form as it shows now:
//   - inside:   every control lies inside the area its parent lays children in (a form's
//               client area, a group box's frame below its caption line, a panel's bevels,
//               a tab control's display area);
//   - overlap:  no two sibling controls overlap (controls aligned to their parent are placed
//               apart by the layout and are never counted against each other);
//   - text:     every caption, label, button text, tab and column header fits the space its
//               control leaves for it, measured with the fixed font metrics;
//   - buttons:  a form with an OK and a Cancel button has one default and one cancel button;
//   - tabs:     Tab visits every control that can take the focus, each once.
// Hidden controls, and everything on them, are skipped: a page control is checked with the
// page it shows, so a form with pages is checked once per page. Only containers (forms,
// panels, group boxes, tab controls and their sheets) are looked into; the parts of a control
// made of several windows are that control's own business.
#include "platform/ui/Form.h"

#include <string>
#include <string_view>
#include <vector>

namespace formshots {

enum class TLayoutRule { Inside, Overlap, Text, Buttons, Tabs };

// "inside", "overlap", "text", "buttons", "tabs".
std::string_view LayoutRuleName(TLayoutRule rule);

struct TLayoutViolation {
    TLayoutRule Rule;
    std::string Control; // the control at fault (its name, or its class when it has none)
    std::string Text;    // "TLayersSortDlg: CurrentLastCB (10,300,200,17) is not inside ..."
};

std::vector<TLayoutViolation> CheckLayout(const ui::TCustomForm& form);

} // namespace formshots
