#pragma once
// Fixed font metrics: the same on every machine, so that text layout can be tested. Every face
// measures alike; only the height and the weight count. All values are device pixels, and the
// mapping mode does not scale them.
//
// Height. From lfHeight: negative gives the character height em = -lfHeight, with internal
// leading (em + 3) / 7 and cell height em + leading; positive gives the cell height H itself,
// with internal leading (H + 4) / 8; 0 stands for -11. Of the cell height H, the descent is
// (H + 4) / 6 and the ascent the rest; external leading is 0. Heights beyond 32767 either way
// count as 32767.
//   lfHeight -11: height 13, ascent 11, descent 2, internal leading 2.
//
// Widths. Each character belongs to a class of a number of units; its width is
// max(1, (units * H + 16) / 32), plus 1 for a weight of FW_BOLD or more (bold widens every
// character, the blank included, and has no overhang):
//   6 units   i j l I ! | . , : ; ' `
//   9 units   blank f t r ( ) [ ] { } / \ - "
//   14 units  capitals other than I M W, and &
//   16 units  m w M W @ %
//   13 units  everything else (other letters, digits, symbols, control characters, bytes >= 128)
// With H = 13 that is 2, 4, 6, 7 and 5 pixels. The average width is that of "x", the
// maximum that of "W".
#include "platform/gdi/GdiTypes.h"

#include <string_view>

namespace gdi {

TTextMetric FontTextMetric(const TLogFont& font);
int32_t FontCharWidth(const TLogFont& font, unsigned char c);
// The sum of the character widths.
int32_t FontTextWidth(const TLogFont& font, std::string_view text);

} // namespace gdi
