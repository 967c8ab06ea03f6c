#pragma once
// The four colours of the flat edit. Setting Color also sets the edit's own colour; the others
// repaint it.
#include "platform/ui/Object.h"
#include "platform/ui/UiTypes.h"

namespace dialogs {

class TCustomXPEdit;

inline constexpr ui::TColor kXPEditFrameColor = 12164479;         // RGB 127, 157, 185
inline constexpr ui::TColor kXPEditDisabledDarkColor = 10070188;  // RGB 172, 168, 153
inline constexpr ui::TColor kXPEditDisabledLightColor = 14215660; // RGB 236, 233, 216

class TXPEditColors : public ui::TObject {
public:
    explicit TXPEditColors(TCustomXPEdit& owner) : Owner_(owner) {}
    TXPEditColors(const TXPEditColors&) = delete;
    TXPEditColors& operator=(const TXPEditColors&) = delete;

    ui::TColor Color() const { return Color_; }
    void SetColor(ui::TColor color);
    ui::TColor FrameColor() const { return FrameColor_; }
    void SetFrameColor(ui::TColor color);
    ui::TColor DisabledDarkColor() const { return DisabledDarkColor_; }
    void SetDisabledDarkColor(ui::TColor color);
    ui::TColor DisabledLightColor() const { return DisabledLightColor_; }
    void SetDisabledLightColor(ui::TColor color);

    // Copies the four colours through their setters.
    void Assign(const TXPEditColors& source);

private:
    TCustomXPEdit& Owner_;
    ui::TColor Color_ = ui::clWindow;
    ui::TColor FrameColor_ = kXPEditFrameColor;
    ui::TColor DisabledDarkColor_ = kXPEditDisabledDarkColor;
    ui::TColor DisabledLightColor_ = kXPEditDisabledLightColor;

    void Changed(ui::TColor& field, ui::TColor color);
};

} // namespace dialogs
