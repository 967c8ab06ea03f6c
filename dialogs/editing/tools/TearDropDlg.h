/*
 * Declares the dialog and the plain record it hands its results over in. The controls are made by
 * member initialisers, which run in declaration order before the constructor body sets captions
 * and handlers, so a control has to stand after the parent it is added to. The record is filled
 * step by step, by loading, by clicks and at last by reading the controls back.
 */
#pragma once
// The teardrop options: pad or line teardrops, the line offset factor, whether the old objects
// go and which clearances the engine keeps. Kept in [Teardrop] of the settings file and handed
// back as typed; the engine builds the teardrops.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

// The flags are 0 or 1. The four numbers stay 0 until GetState_AllControls parses the edits, so a
// zero before that says nothing about the stored settings.
struct TTearDropValues {
    int32_t Type = 1; // 0 pad, 1 line
    double Offset = 0;
    int32_t DeleteOld = 1;
    int32_t ApplyClearance = 1;
    double Trace2Trace = 0, Trace2Pad = 0, Pad2Pad = 0; // mils
};

class TTearDropDlg : public TDorvelDialog {
public:
    TTearDropDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // Refers to the dialog's own record, so copy what is needed before the dialog is destroyed.
    const TTearDropValues& Values() const { return values; }

private:
    TTearDropValues values;

    // Stands before the radio buttons and the offset controls because their initialisers call
    // TypeGrp->add.
    ui::packs::TTeThemeGroupBox* TypeGrp = add<ui::packs::TTeThemeGroupBox>("TypeGrp", {8, 8, 300, 70});
    ui::packs::TTeRadioButton* PadRadioBtn =
        TypeGrp->add<ui::packs::TTeRadioButton>("PadRadioBtn", {12, 20, 120, 17});
    ui::packs::TTeRadioButton* LineRadioBtn =
        TypeGrp->add<ui::packs::TTeRadioButton>("LineRadioBtn", {150, 20, 120, 17});
    ui::TLabel* LineOffsetLbl = TypeGrp->add<ui::TLabel>("LineOffsetLbl", {12, 46, 120, 13});
    ui::packs::TTeEdit* LineOffsetEdt = TypeGrp->add<ui::packs::TTeEdit>("LineOffsetEdt", {150, 42, 80, 21});
    ui::packs::TTeThemeCheckBox* DeleteOldObjectsChckBox =
        add<ui::packs::TTeThemeCheckBox>("DeleteOldObjectsChckBox", {8, 86, 200, 17});
    ui::packs::TTeThemeCheckBox* ApplyClearanceCheckBox =
        add<ui::packs::TTeThemeCheckBox>("ApplyClearanceCheckBox", {8, 108, 200, 17});
    ui::TLabel* Trace2TraceLbl = add<ui::TLabel>("Trace2TraceLbl", {20, 136, 120, 13});
    ui::packs::TTeEdit* edtTrace2Trace = add<ui::packs::TTeEdit>("edtTrace2Trace", {150, 132, 80, 21});
    ui::TLabel* Trace2PadLbl = add<ui::TLabel>("Trace2PadLbl", {20, 164, 120, 13});
    ui::packs::TTeEdit* edtTrace2Pad = add<ui::packs::TTeEdit>("edtTrace2Pad", {150, 160, 80, 21});
    ui::TLabel* Pad2PadLbl = add<ui::TLabel>("Pad2PadLbl", {20, 192, 120, 13});
    ui::packs::TTeEdit* edtPad2Pad = add<ui::packs::TTeEdit>("edtPad2Pad", {150, 188, 80, 21});
    ui::TLabel* Trace2TraceMilsLbl = add<ui::TLabel>("Trace2TraceMilsLbl", {236, 136, 40, 13});
    ui::TLabel* Trace2PadMilsLbl = add<ui::TLabel>("Trace2PadMilsLbl", {236, 164, 40, 13});
    ui::TLabel* Pad2PadMilsLbl = add<ui::TLabel>("Pad2PadMilsLbl", {236, 192, 40, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, 222, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {233, 222, 75, 25}, ui::mrCancel);
    // Takes OKBtn, so it has to be declared after it; placed earlier it would be given a pointer
    // that is not yet set.
    TNumberEditFields numbers{OKBtn};

    // Records the type and enables the offset controls for type 1 only; used by both radio buttons
    // and by the loading code.
    void TypeChosen(int32_t type);
    void ApplyClicked();
};

} // namespace dialogs
