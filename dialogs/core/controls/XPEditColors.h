#pragma once
// The four colours of the flat edit. Setting Color also sets the edit's own colour; the others
// repaint it.
#include "dialogs/core/controls/XPColors.h"

namespace dialogs {

class TCustomXPEdit;

inline constexpr ui::TColor kXPEditFrameColor = 12164479; // RGB 127, 157, 185
inline constexpr ui::TColor kXPEditDisabledDarkColor = kXPDisabledDarkColor;
inline constexpr ui::TColor kXPEditDisabledLightColor = kXPDisabledLightColor;

class TXPEditColors : public TXPColors {
public:
    explicit TXPEditColors(TCustomXPEdit& owner) : TXPColors(kXPEditFrameColor), Owner_(owner) {}
    void Assign(const TXPEditColors& source) { AssignColors(source); }

protected:
    void BackgroundChanged() override;
    void Repaint() override;

private:
    TCustomXPEdit& Owner_;
};

} // namespace dialogs
