#pragma once
// What the layout rules look at: the visible controls of a form, reached through its
// containers only, and how a control is named in a finding.
#include "platform/ui/Form.h"

#include <functional>
#include <string>
#include <vector>

namespace formshots {

// A form, panel, group box, tab control or tab sheet: a control that holds others by design.
bool IsContainer(const ui::TControl& control);

// The visible children of a container, in child order (a page control shows one sheet).
std::vector<const ui::TControl*> VisibleChildren(const ui::TWinControl& container);

// Every visible container of the form, the form first, parents before what they hold.
void ForEachContainer(const ui::TCustomForm& form, const std::function<void(const ui::TWinControl&)>& visit);

// Every visible control of the form below it, reached through its containers.
void ForEachControl(const ui::TCustomForm& form, const std::function<void(const ui::TControl&)>& visit);

// Where the container lays its children: its client area less its frame, caption or tabs.
ui::TRect PlacementArea(const ui::TWinControl& container);

// The control's name, or its class when it has none.
std::string ControlName(const ui::TControl& control);
// "(10,300,200,17)": left, top, width, height.
std::string DescribeBounds(const ui::TRect& rect);
// "CurrentLastCB (10,300,200,17)".
std::string DescribeControl(const ui::TControl& control);

} // namespace formshots
