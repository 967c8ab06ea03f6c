#pragma once
// The common part of the venting and copper pour dialogs: the sample of the stored pattern,
// the "&Edit Pattern..." button that opens the fill pattern dialog on the dialog's own
// aperture list, and the default D-code made at OK when a vector pattern has none.
//
// Once the pattern is a vector grid of flashes, the X and Y steps are kept in thousandths of
// the display unit (mils in an inch document): those are the values handed to the engine.
#include "camdata/ApertureList.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/panelize/PatternSample.h"
#include "platform/ui/Image.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TPatternUserDlg : public TDorvelDialog {
public:
    // Mode is that of the fill pattern dialog (kPatternVenting or kPatternPour).
    explicit TPatternUserDlg(int32_t Mode);

    int32_t DCode() const { return dcode; }
    int32_t Image() const { return image; }
    int32_t Type() const { return type; }
    double XStep() const { return xStep; }
    double YStep() const { return yStep; }

protected:
    // Reads the pattern of the dialog's section and draws its sample.
    void ShowStoredPattern();
    // Reads type and image of the section, then gives a vector pattern without a D-code the
    // one of the stored shape and size; false (and the warning) when there is still none.
    bool SettlePattern(const char* Warning);

    int32_t mode;
    int32_t document = 0;
    int32_t image = 0, type = 0, use = 0, dcode = 0;
    double xStep = 0, yStep = 0;

    ui::packs::TTeThemeGroupBox* PatternGrp =
        add<ui::packs::TTeThemeGroupBox>("PatternGrp", {8, 8, 124, 160});
    ui::TImage* PatternImg = PatternGrp->add<ui::TImage>("PatternImg", {12, 20, 100, 100});
    ui::TImage* PatternImg1 = PatternGrp->add<ui::TImage>("PatternImg1", {12, 20, 50, 50});
    ui::TImage* PatternImg2 = PatternGrp->add<ui::TImage>("PatternImg2", {62, 20, 50, 50});
    ui::TImage* PatternImg3 = PatternGrp->add<ui::TImage>("PatternImg3", {12, 70, 50, 50});
    ui::TImage* PatternImg4 = PatternGrp->add<ui::TImage>("PatternImg4", {62, 70, 50, 50});
    ui::packs::TTeButton* EditPatternBtn =
        PatternGrp->add<ui::packs::TTeButton>("EditPatternBtn", {12, 128, 100, 25});

private:
    TCAMApertureList apertures{kApertureUpperBound};

    void EditPattern();
};

} // namespace dialogs
