/*
 * Couples a small set of pattern values to the controls that edit them. The controls are created
 * by member initialisers, which run in declaration order, so a group box must be declared before
 * the controls placed in it. SetState_AllControls fills values and controls from the settings, the
 * private handlers keep the two in step, and GetState_AllControls makes the final checks and
 * stores the result.
 */
#pragma once
// The fill pattern of venting (mode 0, section [Venting]) or copper pour (mode 1, [Pour]):
// raster fill, or vector fill either solid or as a grid of flashes of one aperture, taken by
// D-code or found (or created) by shape and size. Its creator reads the D-code, image, type
// and the two distances (display unit, as typed) after a confirmed run; the section is written
// only then.
#include "camdata/ApertureList.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/editing/panelize/DCodeList.h"
#include "dialogs/editing/panelize/PatternSample.h"
#include "dialogs/editing/panelize/PatternSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <string>

namespace dialogs {

class TPatternDlg : public TDorvelDialog {
public:
    // Mode selects the section and the caption; Apertures is not copied and must stay alive as
    // long as the dialog.
    TPatternDlg(int32_t Mode, const TCAMApertureList& Apertures, int32_t Document);

    bool SetState_AllControls() override;
    // False means the pattern was refused and nothing was stored.
    bool GetState_AllControls() override;

    // These values follow the controls while the dialog is open, so after a cancelled run they can
    // hold choices that were never stored.
    int32_t DCode() const { return dcode; }
    int32_t Image() const { return image; }
    int32_t Type() const { return type; }
    double XDistance() const { return distance[0]; }
    double YDistance() const { return distance[1]; }

private:
    int32_t mode;
    const TCAMApertureList& apertures;
    int32_t document;
    // Engine units in one display unit, used to compare distances with aperture extents.
    double factor;
    bool metric;
    // Flags as stored: type 0 is raster and 1 vector, image 0 is solid and 1 flashes, use 1 takes
    // the D-code from the list and 0 the shape and size.
    int32_t type = 0, image = 0, use = 0, dcode = 0;
    std::array<double, 2> distance{};
    // One error flag for each distance, X then Y, so that checking one field can take account of
    // the other.
    std::array<bool, 2> distanceInvalid{};

    // The four tiles cover exactly this area, 53 + 53 = 106 pixels each way, so the large picture
    // and the tiles must not be shown together.
    ui::TImage* PatternImg = add<ui::TImage>("PatternImg", {12, 24, 106, 106});
    ui::TImage* PatternImg1 = add<ui::TImage>("PatternImg1", {12, 24, 53, 53});
    ui::TImage* PatternImg2 = add<ui::TImage>("PatternImg2", {65, 24, 53, 53});
    ui::TImage* PatternImg3 = add<ui::TImage>("PatternImg3", {12, 77, 53, 53});
    ui::TImage* PatternImg4 = add<ui::TImage>("PatternImg4", {65, 77, 53, 53});
    ui::TLabel* SampleLbl = add<ui::TLabel>("SampleLbl", {12, 8, 106, 13});

    ui::packs::TTeThemeGroupBox* FillTypeGrp =
        add<ui::packs::TTeThemeGroupBox>("FillTypeGrp", {130, 8, 250, 44});
    ui::packs::TTeRadioButton* PolygonRB =
        FillTypeGrp->add<ui::packs::TTeRadioButton>("PolygonRB", {10, 18, 120, 17});
    ui::packs::TTeRadioButton* VectorRB =
        FillTypeGrp->add<ui::packs::TTeRadioButton>("VectorRB", {140, 18, 100, 17});

    ui::packs::TTeThemeGroupBox* ImageGrp = add<ui::packs::TTeThemeGroupBox>("ImageGrp", {130, 56, 250, 44});
    ui::packs::TTeRadioButton* SolidRB =
        ImageGrp->add<ui::packs::TTeRadioButton>("SolidRB", {10, 18, 100, 17});
    ui::packs::TTeRadioButton* ShapeRB =
        ImageGrp->add<ui::packs::TTeRadioButton>("ShapeRB", {140, 18, 100, 17});

    ui::packs::TTeThemeGroupBox* ShapeGrp =
        add<ui::packs::TTeThemeGroupBox>("ShapeGrp", {130, 104, 250, 104});
    ui::packs::TTeThemeCheckBox* UseDCodeChk =
        ShapeGrp->add<ui::packs::TTeThemeCheckBox>("UseDCodeChk", {10, 18, 100, 17});
    TXPComboBox* DCodeCbx = ShapeGrp->add<TXPComboBox>("DCodeCbx", {10, 40, 230, 21});
    ui::packs::TTeComboBox* ShapeCbx = ShapeGrp->add<ui::packs::TTeComboBox>("ShapeCbx", {10, 70, 130, 21});
    ui::packs::TTeEdit* SizeEdt = ShapeGrp->add<ui::packs::TTeEdit>("SizeEdt", {150, 70, 90, 21});

    ui::packs::TTeThemeGroupBox* DistanceGrp =
        add<ui::packs::TTeThemeGroupBox>("DistanceGrp", {130, 212, 250, 48});
    ui::TLabel* XDistanceLbl = DistanceGrp->add<ui::TLabel>("XDistanceLbl", {10, 22, 14, 13});
    ui::packs::TTeEdit* XDistanceEdt = DistanceGrp->add<ui::packs::TTeEdit>("XDistanceEdt", {28, 18, 80, 21});
    ui::TLabel* YDistanceLbl = DistanceGrp->add<ui::TLabel>("YDistanceLbl", {126, 22, 14, 13});
    ui::packs::TTeEdit* YDistanceEdt =
        DistanceGrp->add<ui::packs::TTeEdit>("YDistanceEdt", {144, 18, 80, 21});

    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {224, 268, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {305, 268, 75, 25}, ui::mrCancel);

    TPatternPictures Pictures() const;
    void FillDCodeList();
    void ApplyEnabling();
    void EnableDistance(bool enabled);
    void DrawSample();
    void DistanceChanged(size_t which);
    void SizeExited();
    // May add an aperture to the document, since the engine makes one when none matches; the
    // result still needs a range check.
    int32_t MadeDCode(int32_t Shape, double X, double Y) const;
    // Null when the D-code is out of range or has no entry in the list.
    const TApertureRecord* Aperture(int32_t DCode) const;
    // Shows the warning itself when it returns true.
    bool SpacingTooSmall(const TApertureRecord& Aperture) const;
};

} // namespace dialogs
