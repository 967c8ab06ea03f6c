#pragma once
// The font dialog. Execute hands it to the user driver (ModalHook.h), which picks a font or
// cancels; with no driver it fails at once (EDriverFailure). Font is the font shown at the
// start and, after a choice, the chosen one.
#include "platform/ui/Component.h"
#include "platform/ui/GraphicsObjects.h"

#include <cstdint>

namespace ui {

// The options, in the platform's order.
enum TFontDialogOption {
    fdAnsiOnly,
    fdTrueTypeOnly,
    fdEffects,
    fdFixedPitchOnly,
    fdForceFontExist,
    fdNoFaceSel,
    fdNoOEMFonts,
    fdNoSimulations,
    fdNoSizeSel,
    fdNoStyleSel,
    fdNoVectorFonts,
    fdShowHelp,
    fdWysiwyg,
    fdLimitSize,
    fdScalableOnly,
    fdApplyButton
};
using TFontDialogOptions = uint32_t;
inline constexpr TFontDialogOptions FontOption(TFontDialogOption o) {
    return TFontDialogOptions(1) << o;
}

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner) : TComponent(owner) {}

    TFont& Font() { return Font_; }
    const TFont& Font() const { return Font_; }
    TFontDialogOptions Options() const { return Options_; }
    void SetOptions(TFontDialogOptions v) { Options_ = v; }
    bool HasOption(TFontDialogOption o) const { return (Options_ & FontOption(o)) != 0; }

    // True when the user chose a font (Font then holds it).
    virtual bool Execute();

private:
    TFont Font_;
    TFontDialogOptions Options_ = FontOption(fdEffects);
};

} // namespace ui
