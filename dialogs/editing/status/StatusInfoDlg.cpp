/*
 * Fills a read-only dialog with system figures and the measurements of one document. The
 * constructor takes the document handle and sets the fixed captions; the state setup then fills in
 * the system half and the image half, which do not depend on each other. Raw figures pass through
 * the text and scale functions of StatusFigures before they reach a label or a bar.
 */
#include "dialogs/editing/status/StatusInfoDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/editing/status/StatusFigures.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/FileSystem.h"

namespace dialogs {
namespace {

constexpr const char* kCaption = "Status Information";
constexpr size_t kPathLimit = 256;
using camvyro::kListAll;
constexpr int32_t kRead = 1;
constexpr const char* kZeroSize = "0.000";
constexpr const char* kZeroPoint = "0.000, 0.000";

} // namespace

TStatusInfoDlg::TStatusInfoDlg() {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(346);
    SetClientHeight(309);
    SystemGrp->SetCaption(" &System ");
    MemLoadLbl->SetCaption("Memory Load  (When 0, Disk is used for storage)");
    VirtualMemLbl->SetCaption("Virtual Memory Available");
    // Both bars run from 0 to 100, so a percentage can be set as the position without conversion.
    for (ui::packs::TTeProgressBar* bar : {MemLoadProgBar, VirtualMemProgBar}) {
        bar->SetMin(0);
        bar->SetMax(100);
    }
    SizeGrp->SetCaption(" Image Size ");
    ExtentsGrp->SetCaption(" Image Extents ");
    MinLbl->SetCaption("Min.");
    MaxLbl->SetCaption("Max.");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
}

bool TStatusInfoDlg::SetState_AllControls() {
    ShowSystem();
    ShowImage();
    return true;
}

void TStatusInfoDlg::ShowSystem() {
    const std::string folder = win::GetCurrentDirectory();
    CurrentPath->SetCaption(folder.substr(0, kPathLimit));
    const auto disk = win::GetDiskFreeSpaceEx(folder);
    // When the disk query gives no result, the label shows 0 megabytes free.
    DiskSpace->SetCaption(DiskSpaceText(disk ? disk->FreeBytesAvailable : 0));
    const win::MemoryStatus memory = win::GlobalMemoryStatusEx();
    TotalMemory->SetCaption(TotalMemoryText(memory.TotalPhys));
    // One figure feeds both the label and the bar, so they agree: a memory load of 37 shows "63%"
    // and position 63.
    const int32_t freeMemory = FreeMemoryPercent(memory);
    MemLoadPctLbl->SetCaption(PercentText(freeMemory));
    MemLoadProgBar->SetPosition(freeMemory);
    const int32_t virtualMemory = AvailableVirtualPercent(memory);
    VirtualMemPct->SetCaption(PercentText(virtualMemory));
    VirtualMemProgBar->SetPosition(virtualMemory);
}

void TStatusInfoDlg::ShowImage() {
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, document, &units, &aperture);
    // With nothing counted in the document, fixed zeros are shown and the extents are not queried.
    if (CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kListAll, 0) == 0) {
        XSize->SetCaption(kZeroSize);
        YSize->SetCaption(kZeroSize);
        MinExtents->SetCaption(kZeroPoint);
        MaxExtents->SetCaption(kZeroPoint);
        return;
    }
    int32_t minimum[2] = {}, maximum[2] = {};
    double offsetX = 0, offsetY = 0;
    CAMApi::CAMAPI_QueryDocumentData_MinMaxLoad(kRead, document, minimum, maximum);
    CAMApi::CAMAPI_QueryDocumentData_ExtOffset(kRead, document, &offsetX, &offsetY);
    const double scale = ExtentScale(units);
    // Widening to double before subtracting avoids 32-bit overflow for far-apart corners. The
    // offset is left out because it would cancel. In an inch document, 1000 to 3500 gives 2500 *
    // 0.001, shown as "2.500".
    XSize->SetCaption(ExtentText((double(maximum[0]) - minimum[0]) * scale));
    YSize->SetCaption(ExtentText((double(maximum[1]) - minimum[1]) * scale));
    // The offset is added before scaling, so it counts in engine units: minimum 1000 with offset
    // 500 shows "1.500" in an inch document.
    MinExtents->SetCaption(ExtentPointText((minimum[0] + offsetX) * scale, (minimum[1] + offsetY) * scale));
    MaxExtents->SetCaption(ExtentPointText((maximum[0] + offsetX) * scale, (maximum[1] + offsetY) * scale));
}

} // namespace dialogs
