/*
 * Setters write through Update, which tells whether the value differed, and call Changed only
 * then. Each Assign handles all its fields before it calls Changed once.
 */
#include "platform/ui/GraphicsObjects.h"

namespace ui {

namespace {
// The platform's MulDiv: halves away from zero.
int32_t MulDivRounded(int32_t a, int32_t b, int32_t c) {
    // The product is taken in 64 bits because it can exceed 32. Half of c moves it away from zero
    // before the truncating division, which needs a positive c.
    int64_t p = int64_t(a) * b;
    int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return int32_t(q);
}
template <class T> bool Update(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

void TFont::Changed() {
    if (OnChange) OnChange(this);
}
void TFont::SetName(std::string name) {
    if (Update(Name_, name)) Changed();
}
void TFont::SetHeight(int32_t height) {
    if (Update(Height_, height)) Changed();
}
int32_t TFont::Size() const {
    // Height -11 gives (-792 - 48) / 96 = -8 after truncation, so Size 8. A positive Height gives
    // a negative Size.
    return -MulDivRounded(Height_, 72, 96);
}
void TFont::SetSize(int32_t size) {
    // Size 8 gives (768 + 36) / 72 = 11, so Height -11.
    SetHeight(-MulDivRounded(size, 96, 72));
}
void TFont::SetColor(TColor color) {
    if (Update(Color_, color)) Changed();
}
void TFont::SetStyle(TFontStyles style) {
    if (Update(Style_, style)) Changed();
}
void TFont::SetCharset(int32_t charset) {
    if (Update(Charset_, charset)) Changed();
}
bool TFont::SameAs(const TFont& o) const {
    return Name_ == o.Name_ && Height_ == o.Height_ && Color_ == o.Color_ && Style_ == o.Style_ &&
           Charset_ == o.Charset_;
}
void TFont::Assign(const TFont& o) {
    if (SameAs(o)) return;
    Name_ = o.Name_;
    Height_ = o.Height_;
    Color_ = o.Color_;
    Style_ = o.Style_;
    Charset_ = o.Charset_;
    Changed();
}

void TPen::Changed() {
    if (OnChange) OnChange(this);
}
void TPen::SetColor(TColor color) {
    if (Update(Color_, color)) Changed();
}
void TPen::SetWidth(int32_t width) {
    if (Update(Width_, width)) Changed();
}
void TPen::SetStyle(TPenStyle style) {
    if (Update(Style_, style)) Changed();
}
void TPen::SetMode(TPenMode mode) {
    if (Update(Mode_, mode)) Changed();
}
void TPen::Assign(const TPen& o) {
    // The single | runs every Update; || would stop at the first field that differed and leave the
    // rest uncopied.
    bool changed = Update(Color_, o.Color_) | Update(Width_, o.Width_) | Update(Style_, o.Style_) |
                   Update(Mode_, o.Mode_);
    if (changed) Changed();
}

void TBrush::Changed() {
    if (OnChange) OnChange(this);
}
void TBrush::SetColor(TColor color) {
    if (Update(Color_, color)) Changed();
}
void TBrush::SetStyle(TBrushStyle style) {
    if (Update(Style_, style)) Changed();
}
void TBrush::Assign(const TBrush& o) {
    // Here too | is needed so that both fields are copied.
    bool changed = Update(Color_, o.Color_) | Update(Style_, o.Style_);
    if (changed) Changed();
}

} // namespace ui
