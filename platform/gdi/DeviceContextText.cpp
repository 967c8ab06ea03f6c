// The device context: text output, measuring and DrawText.
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/DeviceContextState.h"
#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/TextLayout.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

// The text of a (text, count) pair; none for a null text with characters or a count below -1.
std::optional<std::string_view> TextOf(const char* text, int32_t count) {
    // A null text passes only with a count of 0, so null with -1 is refused here as well, before
    // anything looks for its terminating zero.
    if (count < -1 || (text == nullptr && count != 0)) return std::nullopt;
    if (text == nullptr) return std::string_view();
    // A count of -1 takes the text up to its terminating zero. With another count the text needs
    // no terminator and may hold zero bytes. The view owns nothing, so the caller's buffer has to
    // outlive it.
    return count == -1 ? std::string_view(text) : std::string_view(text, size_t(count));
}

int32_t Sum(const std::vector<int32_t>& values) {
    int32_t total = 0;
    for (int32_t v : values) total += v;
    return total;
}

} // namespace

// ExtTextOut and DrawText both end here. The font, the colours and the background mode are read
// from the state at this moment, so the state must be up to date before the call; the origin and
// the rectangles are already in device coordinates.
BOOL DeviceContext::EmitText(TPoint deviceOrigin, std::string_view text, std::vector<int32_t> advances,
                             std::optional<TRect> opaque, std::optional<TRect> clip, int32_t underline) {
    DrawOp op;
    op.Kind = DrawKind::Text;
    op.Text = std::string(text);
    op.Origin = deviceOrigin;
    op.Advances = std::move(advances);
    op.Font = state_->FontMade;
    op.TextColor = state_->TextColor;
    op.BkColor = state_->BkColor;
    op.BkMode = state_->BkMode;
    op.Opaque = opaque;
    op.Clip = clip;
    op.UnderlineIndex = underline;
    Emit(std::move(op));
    return win::True;
}

BOOL DeviceContext::TextOut(int32_t x, int32_t y, const char* text, int32_t count) {
    return ExtTextOut(x, y, 0, nullptr, text, count, nullptr);
}

BOOL DeviceContext::TextOut(int32_t x, int32_t y, std::string_view text) {
    return ExtTextOut(x, y, 0, nullptr, text.data(), static_cast<int32_t>(text.size()), nullptr);
}

// Only the origin and the rectangle go through the mapping; the advances are device pixels and are
// added up unscaled. An empty text still emits an operation, so an ETO_OPAQUE rectangle gets
// through without characters.
BOOL DeviceContext::ExtTextOut(int32_t x, int32_t y, UINT options, const TRect* rect, const char* text,
                               int32_t count, const int32_t* dx) {
    std::optional<std::string_view> chars = TextOf(text, count);
    if (!chars) return win::False;
    std::vector<int32_t> advances;
    for (size_t i = 0; i < chars->size(); ++i) {
        // A given dx replaces the font's widths entirely and must hold one entry for each
        // character.
        advances.push_back(
            dx != nullptr ? dx[i] : FontCharWidth(state_->FontMade, static_cast<unsigned char>((*chars)[i])));
    }
    int32_t width = Sum(advances);
    TTextMetric tm = FontTextMetric(state_->FontMade);
    UINT align = state_->TextAlign;
    bool updateCp = (align & TA_UPDATECP) != 0;
    TPoint origin = state_->Map.ToDevice(updateCp ? state_->Position : TPoint{x, y});
    // TA_CENTER includes the bit of TA_RIGHT, so the whole pattern is compared and tested first; a
    // plain bit test would take right-aligned text for centred. A width of 25 moves the origin 12
    // pixels left when centred and 25 when right-aligned.
    if ((align & TA_CENTER) == TA_CENTER)
        origin.X -= width / 2;
    else if ((align & TA_RIGHT) != 0)
        origin.X -= width;
    // The same holds here: TA_BASELINE includes the bit of TA_BOTTOM.
    if ((align & TA_BASELINE) == TA_BASELINE)
        origin.Y -= tm.tmAscent;
    else if ((align & TA_BOTTOM) != 0)
        origin.Y -= tm.tmHeight;
    // The origin above was taken from the old position, so the position may move only now. The
    // width is in device pixels, hence the way to device coordinates and back.
    if (updateCp) {
        TPoint end = state_->Map.ToDevice(state_->Position);
        state_->Position = state_->Map.ToLogical(TPoint{end.X + width, end.Y});
    }
    std::optional<TRect> opaque, clip;
    // Without a rectangle both options are ignored.
    if (rect != nullptr && (options & ETO_OPAQUE) != 0) opaque = state_->Map.ToDevice(*rect);
    if (rect != nullptr && (options & ETO_CLIPPED) != 0) clip = state_->Map.ToDevice(*rect);
    return EmitText(origin, *chars, std::move(advances), opaque, clip, -1);
}

BOOL DeviceContext::GetTextExtentPoint32(const char* text, int32_t count, TSize* size) const {
    std::optional<std::string_view> chars = TextOf(text, count);
    if (!chars || size == nullptr) return win::False;
    *size = TextExtent(*chars);
    return win::True;
}

// The extent is in device pixels, not mapped to logical units. An empty text has width 0 but still
// the full cell height.
TSize DeviceContext::TextExtent(std::string_view text) const {
    return {FontTextWidth(state_->FontMade, text), FontTextMetric(state_->FontMade).tmHeight};
}

BOOL DeviceContext::GetTextMetrics(TTextMetric* metrics) const {
    if (metrics == nullptr) return win::False;
    *metrics = FontTextMetric(state_->FontMade);
    return win::True;
}

// The layout and the returned height are in device pixels; only the rectangle is mapped. Arguments
// that can't be used give 0 and draw nothing.
int32_t DeviceContext::DrawText(const char* text, int32_t count, TRect* rect, UINT format) {
    std::optional<std::string_view> chars = TextOf(text, count);
    if (!chars || rect == nullptr) return 0;
    TRect box = state_->Map.ToDevice(*rect);
    TTextMetric tm = FontTextMetric(state_->FontMade);
    int32_t lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? tm.tmExternalLeading : 0);
    std::vector<TextLine> lines = LayoutText(*chars, state_->FontMade, format, box.Width());
    int32_t height = lineHeight * static_cast<int32_t>(lines.size());
    if ((format & DT_CALCRECT) != 0) {
        int32_t widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.Width);
        *rect = state_->Map.ToLogical(TRect{box.Left, box.Top, box.Left + widest, box.Top + height});
        return height;
    }
    int32_t y = box.Top;
    if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0)
        y = box.Top + (box.Height() - lineHeight) / 2;
    else if ((format & DT_SINGLELINE) != 0 && (format & DT_BOTTOM) != 0)
        y = box.Bottom - lineHeight;
    std::optional<TRect> clip;
    if ((format & DT_NOCLIP) == 0) clip = box;
    bool showPrefix = (format & DT_HIDEPREFIX) == 0;
    // Kept because y moves on with each line, while the result needs the first top.
    int32_t firstTop = y;
    for (TextLine& line : lines) {
        int32_t x = box.Left;
        if ((format & DT_CENTER) != 0)
            x = box.Left + (box.Width() - line.Width) / 2;
        else if ((format & DT_RIGHT) != 0)
            x = box.Right - line.Width;
        // An empty line emits nothing but still takes up its height.
        if (!line.Text.empty()) {
            EmitText({x, y}, line.Text, std::move(line.Advances), std::nullopt, clip,
                     showPrefix ? line.Underline : -1);
        }
        y += lineHeight;
    }
    // The distance from the top of the box to the bottom of the last line: in the centred example
    // above, 13 + 13 = 26.
    return firstTop == box.Top ? height : firstTop - box.Top + height;
}

} // namespace gdi
