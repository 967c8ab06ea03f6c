/*
 * Lays out a dialog that only displays figures. Its controls are created by the member
 * initializers, in declaration order and before the constructor body runs, so the body can set
 * captions at once. The two Show methods later fill the value labels, one from the system and one
 * from the document handle taken at construction.
 */
#pragma once
// "Status Information": the working folder, free disk space, memory figures and the size and
// extents of the current CAM image. It edits nothing; only OK closes it.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TStatusInfoDlg : public TDorvelDialog {
public:
    TStatusInfoDlg();

    bool SetState_AllControls() override;

private:
    // Set once in the constructor, so the image figures belong to the document that was current
    // then.
    int32_t document = 0;

    // A group must stay declared above its labels and bars: their initializers call add through
    // this pointer, which would still be unset if it came later.
    ui::packs::TTeThemeGroupBox* SystemGrp = add<ui::packs::TTeThemeGroupBox>("SystemGrp", {8, 8, 330, 190});
    ui::TLabel* CurrentPath = SystemGrp->add<ui::TLabel>("CurrentPath", {12, 20, 306, 13});
    ui::TLabel* DiskSpace = SystemGrp->add<ui::TLabel>("DiskSpace", {12, 40, 306, 13});
    ui::TLabel* TotalMemory = SystemGrp->add<ui::TLabel>("TotalMemory", {12, 60, 306, 13});
    ui::TLabel* MemLoadLbl = SystemGrp->add<ui::TLabel>("MemLoadLbl", {12, 84, 260, 13});
    ui::TLabel* MemLoadPctLbl = SystemGrp->add<ui::TLabel>("MemLoadPctLbl", {280, 84, 38, 13});
    // Its position is the percentage that MemLoadPctLbl shows, the share still free.
    ui::packs::TTeProgressBar* MemLoadProgBar =
        SystemGrp->add<ui::packs::TTeProgressBar>("MemLoadProgBar", {12, 100, 306, 16});
    ui::TLabel* VirtualMemLbl = SystemGrp->add<ui::TLabel>("VirtualMemLbl", {12, 128, 260, 13});
    ui::TLabel* VirtualMemPct = SystemGrp->add<ui::TLabel>("VirtualMemPct", {280, 128, 38, 13});
    ui::packs::TTeProgressBar* VirtualMemProgBar =
        SystemGrp->add<ui::packs::TTeProgressBar>("VirtualMemProgBar", {12, 144, 306, 16});
    ui::packs::TTeThemeGroupBox* SizeGrp = add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 204, 160, 64});
    ui::TLabel* XSize = SizeGrp->add<ui::TLabel>("XSize", {12, 20, 136, 13});
    ui::TLabel* YSize = SizeGrp->add<ui::TLabel>("YSize", {12, 40, 136, 13});
    // The same order rule holds here for the four extent labels below.
    ui::packs::TTeThemeGroupBox* ExtentsGrp =
        add<ui::packs::TTeThemeGroupBox>("ExtentsGrp", {176, 204, 162, 64});
    ui::TLabel* MinLbl = ExtentsGrp->add<ui::TLabel>("MinLbl", {8, 20, 30, 13});
    ui::TLabel* MinExtents = ExtentsGrp->add<ui::TLabel>("MinExtents", {40, 20, 114, 13});
    ui::TLabel* MaxLbl = ExtentsGrp->add<ui::TLabel>("MaxLbl", {8, 40, 30, 13});
    ui::TLabel* MaxExtents = ExtentsGrp->add<ui::TLabel>("MaxExtents", {40, 40, 114, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {263, 276, 75, 25}, ui::mrOk);

    void ShowSystem();
    void ShowImage();
};

} // namespace dialogs
