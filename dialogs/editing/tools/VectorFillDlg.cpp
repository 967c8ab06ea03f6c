#include "dialogs/editing/tools/VectorFillDlg.h"

#include "camdata/ApertureShapes.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"

namespace dialogs {
namespace {

constexpr const char* kToolSizeKey = "ToolSize";
constexpr const char* kToolSizeDefault = "0.005";
constexpr int32_t kToolSizeKind = 1;
// The engine finds or makes the fill tool's D-code from aperture index 1 (D11) on.
constexpr int32_t kToolStartIndex = 1;

} // namespace

TVectorFillDlg::TVectorFillDlg() : TVectorToolDlg(TVectorTool::FillBoundaries) {
    ToolSizeGrpBox->SetCaption(" Minimum &Tool Size ");
}

bool TVectorFillDlg::SetState_AllControls() {
    TVectorToolDlg::SetState_AllControls();
    ToolSizeEdt->SetText(SettingsFile().ReadString(kind.Section, kToolSizeKey, kToolSizeDefault));
    // Checked from the first change the user makes: what was stored is shown as it is.
    numbers.Add(ToolSizeEdt, kToolSizeKind);
    return true;
}

bool TVectorFillDlg::GetState_AllControls() {
    TVectorToolDlg::GetState_AllControls();
    const double toolSize = NumberEditValue(ToolSizeEdt->Text());
    dcode = FoundOrMadeDCode(kShapeRound, toolSize, kToolStartIndex);
    SettingsFile().WriteString(kind.Section, kToolSizeKey, ToolSizeEdt->Text());
    return true;
}

} // namespace dialogs
