#pragma once
// The four colours of the owner-drawn controls: background, frame and the dark and light
// colours of the disabled state. Each control says what a new background does to it (it
// takes it as its own colour); the other colours repaint it.
#include "platform/ui/Object.h"
#include "platform/ui/UiTypes.h"

namespace dialogs {

inline constexpr ui::TColor kXPDisabledDarkColor = 10070188;  // RGB 172, 168, 153
inline constexpr ui::TColor kXPDisabledLightColor = 14215660; // RGB 236, 233, 216

class TXPColors : public ui::TObject {
public:
    TXPColors(const TXPColors&) = delete;
    TXPColors& operator=(const TXPColors&) = delete;

    ui::TColor Color() const { return Color_; }
    void SetColor(ui::TColor color) {
        Color_ = color;
        BackgroundChanged();
    }
    ui::TColor FrameColor() const { return FrameColor_; }
    void SetFrameColor(ui::TColor color) { Changed(FrameColor_, color); }
    ui::TColor DisabledDarkColor() const { return DisabledDarkColor_; }
    void SetDisabledDarkColor(ui::TColor color) { Changed(DisabledDarkColor_, color); }
    ui::TColor DisabledLightColor() const { return DisabledLightColor_; }
    void SetDisabledLightColor(ui::TColor color) { Changed(DisabledLightColor_, color); }

protected:
    explicit TXPColors(ui::TColor frameColor) : FrameColor_(frameColor) {}
    // Copies the four colours through their setters.
    void AssignColors(const TXPColors& source) {
        SetColor(source.Color());
        SetFrameColor(source.FrameColor());
        SetDisabledDarkColor(source.DisabledDarkColor());
        SetDisabledLightColor(source.DisabledLightColor());
    }
    // The background as the control took it from its parent: kept without telling the control.
    void KeepColor(ui::TColor color) { Color_ = color; }
    virtual void BackgroundChanged() = 0;
    virtual void Repaint() = 0;

private:
    ui::TColor Color_ = ui::clWindow;
    ui::TColor FrameColor_;
    ui::TColor DisabledDarkColor_ = kXPDisabledDarkColor;
    ui::TColor DisabledLightColor_ = kXPDisabledLightColor;

    void Changed(ui::TColor& field, ui::TColor color) {
        field = color;
        Repaint();
    }
};

} // namespace dialogs
