// The placement rules: inside the parent, and no overlapping siblings.
#include "tools/formshots/LayoutChecks.h"
#include "tools/formshots/LayoutTree.h"

#include <algorithm>

namespace formshots {

namespace {

bool Holds(const ui::TRect& outer, const ui::TRect& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

ui::TRect Intersection(const ui::TRect& a, const ui::TRect& b) {
    return win::Rect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                     std::min(a.Bottom, b.Bottom));
}

std::string AreaOf(const ui::TWinControl& container) {
    const std::string owner =
        dynamic_cast<const ui::TCustomForm*>(&container) ? "the form" : ControlName(container);
    return owner + "'s client area " + DescribeBounds(PlacementArea(container));
}

} // namespace

void CheckInside(TLayoutFindings& findings) {
    ForEachContainer(findings.Form(), [&](const ui::TWinControl& container) {
        const ui::TRect area = PlacementArea(container);
        for (const ui::TControl* child : VisibleChildren(container))
            if (!Holds(area, child->BoundsRect()))
                findings.Add(TLayoutRule::Inside, *child,
                             DescribeControl(*child) + " is not inside " + AreaOf(container));
    });
}

// A container drawn behind a sibling that lies wholly on it serves as that sibling's frame (a
// tab control without pages framing the groups laid on it): it holds it as a parent would.
bool FramedBy(const ui::TControl& behind, const ui::TControl& above) {
    return IsContainer(behind) && Holds(behind.BoundsRect(), above.BoundsRect());
}

// The later of two overlapping siblings is drawn over the earlier one; it is named as the one
// at fault.
void CheckOverlap(TLayoutFindings& findings) {
    ForEachContainer(findings.Form(), [&](const ui::TWinControl& container) {
        const std::vector<const ui::TControl*> children = VisibleChildren(container);
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j) {
                const ui::TControl& below = *children[i];
                const ui::TControl& above = *children[j];
                if (below.Align() != ui::alNone && above.Align() != ui::alNone) continue;
                if (Intersection(below.BoundsRect(), above.BoundsRect()).IsEmpty() || FramedBy(below, above))
                    continue;
                findings.Add(TLayoutRule::Overlap, above,
                             DescribeControl(above) + " overlaps " + DescribeControl(below));
            }
    });
}

} // namespace formshots
