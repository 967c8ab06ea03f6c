#pragma once
// The classic look shared by the standard controls: faces, edges, captions, and the marks
// that tell a control at a glance (check box ticks, radio circles, arrow buttons).
#include "platform/ui/Canvas.h"

#include <string_view>

namespace ui {

// A caption in the rectangle with DrawText's format; grey and transparent when disabled.
void DrawCaption(TCanvas& canvas, TRect rect, std::string_view text, UINT format, bool enabled);
// Fills the rectangle with the colour, then draws the edge; answers the inside.
TRect DrawFace(TCanvas& canvas, const TRect& rect, TColor color, UINT edge);

inline constexpr int32_t kCheckBoxSize = 13;
inline constexpr int32_t kRadioSize = 12;

// A check box's box with its top-left at the point: sunken, white inside (the face when grayed
// or disabled), with a tick when checked, a grey one when grayed.
void DrawCheckBox(TCanvas& canvas, TPoint at, TCheckBoxState state, bool enabled);
// A radio button's sunken circle with its top-left at the point, white inside (the face when
// disabled), with a dot when checked.
void DrawRadioCircle(TCanvas& canvas, TPoint at, bool checked, bool enabled);

enum class TArrowDirection { Up, Down, Left, Right };
// A solid arrow head (7 pixels across, 4 deep) centred in the rectangle: the mark of combo
// box and scroll bar buttons; grey when disabled.
void DrawArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool enabled);
// A raised button face with an arrow, as at the ends of a scroll bar and right of a combo box.
void DrawArrowButton(TCanvas& canvas, const TRect& rect, TArrowDirection direction, bool enabled);

} // namespace ui
