/*
 * Walks a form's control tree for the layout rules. A recursive descent visits the containers, and
 * the walk over controls is built on it by listing the visible children of each, so both skip
 * hidden branches. The remaining functions give the rectangle children are placed in and the
 * wording that identifies a control in a finding.
 */
#include "tools/formshots/LayoutTree.h"

#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

namespace formshots {

namespace {

// The class library keeps the container's own inset (AdjustClientRect) protected; naming it
// through a derived class is how a reader outside the library gets at it.
struct TInsetReader : ui::TWinControl {
    static ui::TRect Inset(const ui::TWinControl& container) {
        // AdjustClientRect narrows this rectangle in place. The member pointer has the base
        // class's type, so it can be applied to a container that is not a TInsetReader.
        ui::TRect rect = container.ClientRect();
        (container.*&TInsetReader::AdjustClientRect)(rect);
        return rect;
    }
};

void VisitContainer(const ui::TWinControl& container,
                    const std::function<void(const ui::TWinControl&)>& visit) {
    // Visibility is tested on children only, so the form is visited even while it is hidden
    // itself.
    visit(container);
    for (const ui::TControl* child : VisibleChildren(container))
        if (IsContainer(*child)) VisitContainer(static_cast<const ui::TWinControl&>(*child), visit);
}

} // namespace

// VisitContainer casts to TWinControl on the strength of this answer, so a class added here must
// derive from it.
bool IsContainer(const ui::TControl& control) {
    return dynamic_cast<const ui::TCustomForm*>(&control) || dynamic_cast<const ui::TPanel*>(&control) ||
           dynamic_cast<const ui::TGroupBox*>(&control) || dynamic_cast<const ui::TTabControl*>(&control) ||
           dynamic_cast<const ui::TTabSheet*>(&control);
}

std::vector<const ui::TControl*> VisibleChildren(const ui::TWinControl& container) {
    std::vector<const ui::TControl*> children;
    for (int32_t i = 0; i < container.ControlCount(); ++i)
        if (const ui::TControl* child = container.Controls(i); child->Visible()) children.push_back(child);
    return children;
}

void ForEachContainer(const ui::TCustomForm& form, const std::function<void(const ui::TWinControl&)>& visit) {
    VisitContainer(form, visit);
}

void ForEachControl(const ui::TCustomForm& form, const std::function<void(const ui::TControl&)>& visit) {
    // The children of one container are all visited before the contents of the next: for a panel P
    // holding B, with C beside P, the order is P, C, B.
    ForEachContainer(form, [&](const ui::TWinControl& container) {
        for (const ui::TControl* child : VisibleChildren(container)) visit(*child);
    });
}

ui::TRect PlacementArea(const ui::TWinControl& container) {
    return TInsetReader::Inset(container);
}

std::string ControlName(const ui::TControl& control) {
    return control.Name().empty() ? control.ClassName() : control.Name();
}

std::string DescribeBounds(const ui::TRect& rect) {
    // The right and bottom edges are turned into a size: edges 10, 300, 210, 317 print as
    // (10,300,200,17).
    return "(" + std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," +
           std::to_string(rect.Width()) + "," + std::to_string(rect.Height()) + ")";
}

std::string DescribeControl(const ui::TControl& control) {
    return ControlName(control) + " " + DescribeBounds(control.BoundsRect());
}

} // namespace formshots
