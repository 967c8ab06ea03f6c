#pragma once
// The themed form frame: the settings of the frame the theme draws around its owner form.
// They are held and read back; the form itself is drawn and moved as without the frame.
#include "platform/ui/packs/ThemedControls.h"

namespace ui::packs {

enum TTeFormBorderStyle { kbsStandard, kbsNone, kbsToolWindow };
enum TTeShowAnimation { saNone, saSlide, saRoll, saFade };

class TTeThemeForm : public TComponent, public TThemeEngineLink {
public:
    explicit TTeThemeForm(TComponent* owner) : TComponent(owner) {}

    bool Active = true;
    bool Blend = false;
    int32_t BlendValue = 150;
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TTeFormBorderStyle BorderStyle = kbsStandard;
    bool DropShadow = false;
    int32_t ShadowWidth = 4;
    bool Magnetic = false;
    int32_t MagneticValue = 10;
    bool SimpleDrag = false;
    TTeShowAnimation ShowAnimation = saNone;
    int32_t ShowAnimationTime = 400;
    bool StayOnTop = false;
    bool SysMenuBlend = false;
    int32_t SysMenuBlendValue = 150;
    bool SysMenuDropShadow = false;
    int32_t SysMenuShadowWidth = 4;
    TTeShowAnimation SysMenuShowAnimation = saNone;
    int32_t SysMenuShowAnimationTime = 300;
    TWindowState WindowState = wsNormal;
    bool CanMove = true;
    bool CanResize = false;

    bool IsLoaded() const { return Loaded_; }
    void Loaded() override {
        TComponent::Loaded();
        Loaded_ = true;
    }
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == ThemeEngine()) SetThemeEngine(nullptr);
    }

private:
    bool Loaded_ = false;
};

} // namespace ui::packs
