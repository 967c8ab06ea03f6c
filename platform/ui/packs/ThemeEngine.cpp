/*
 * Answers theme colour lookups: the Luna theme replaces one entry and passes every other index to
 * the base, which also does the range check.
 */
#include "platform/ui/packs/ThemeEngine.h"

namespace ui::packs {

TColor TTeTheme::Colors(int32_t index) const {
    if (index < 0 || index >= kColorCount) return clNone;
    return index == kFrameColor ? clBtnFace : SystemColor(index);
}

TColor TTeThemeLuna::Colors(int32_t index) const {
    return index == kFrameColor ? TColor(win::RGB(236, 233, 216)) : TTeTheme::Colors(index);
}

void TTeThemeEngine::Loaded() {
    TComponent::Loaded();
    Loaded_ = true;
}

void* GetGlobalBuffer() {
    return nullptr;
}

} // namespace ui::packs
