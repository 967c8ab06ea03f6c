#pragma once
// The drawing tools of a canvas and of a control: font, pen and brush. Each tells its
// OnChange when one of its values changes (assigning equal values tells nothing), so a
// control repaints and a canvas selects the new tool.
#include "platform/ui/Object.h"
#include "platform/ui/UiTypes.h"

#include <string>

namespace ui {

using TFontStyles = uint32_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// Height and Size are two views of one value at 96 pixels per inch: a negative Height is the
// character height in pixels, Size the points, Height = -MulDiv(Size, 96, 72).
// The default font is "MS Sans Serif", Size 8 (Height -11), colour clWindowText.
inline constexpr int32_t kDefaultCharset = 1;

class TFont : public TObject {
public:
    const std::string& Name() const { return Name_; }
    void SetName(std::string name);
    int32_t Height() const { return Height_; }
    void SetHeight(int32_t height);
    int32_t Size() const;
    void SetSize(int32_t size);
    TColor Color() const { return Color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return Style_; }
    void SetStyle(TFontStyles style);
    // The platform's character-set number (0 ANSI, 1 the default, 161 Greek, 204 Russian ...).
    int32_t Charset() const { return Charset_; }
    void SetCharset(int32_t charset);
    // Copies every value, telling OnChange once when anything differed.
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

    TNotifyEvent OnChange;

private:
    std::string Name_ = "MS Sans Serif";
    int32_t Height_ = -11;
    TColor Color_ = clWindowText;
    TFontStyles Style_ = 0;
    int32_t Charset_ = kDefaultCharset;

    void Changed();
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmXor };

class TPen : public TObject {
public:
    TColor Color() const { return Color_; }
    void SetColor(TColor color);
    int32_t Width() const { return Width_; }
    void SetWidth(int32_t width);
    TPenStyle Style() const { return Style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return Mode_; }
    void SetMode(TPenMode mode);
    void Assign(const TPen& other);

    TNotifyEvent OnChange;

private:
    TColor Color_ = clBlack;
    int32_t Width_ = 1;
    TPenStyle Style_ = psSolid;
    TPenMode Mode_ = pmCopy;
    void Changed();
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TObject {
public:
    TColor Color() const { return Color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return Style_; }
    void SetStyle(TBrushStyle style);
    void Assign(const TBrush& other);

    TNotifyEvent OnChange;

private:
    TColor Color_ = clWhite;
    TBrushStyle Style_ = bsSolid;
    void Changed();
};

} // namespace ui
