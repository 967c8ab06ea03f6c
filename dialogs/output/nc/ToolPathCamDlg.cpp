/*
 * Runs the single route path window, which the engine drives through separate calls.
 * CreateToolPathWindow makes or refreshes it, the setters store values without applying them, and
 * the handlers for tool and side store the user's choice before telling the engine to apply the
 * path. Filling marks changes made by code, so that those handlers ignore them.
 */
#include "dialogs/output/nc/ToolPathCamDlg.h"

#include "binding/CAMApi.h"

namespace dialogs {
namespace {

constexpr size_t kCompensationLimit = 255;

std::unique_ptr<TToolPathCamDlg>& Window() {
    // Made on first use and empty until CreateToolPathWindow fills it; this pointer owns the
    // window.
    static std::unique_ptr<TToolPathCamDlg> window;
    return window;
}

} // namespace

TToolPathCamDlg::TToolPathCamDlg() {
    SetCaption("Create Route Path");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(300);
    SetClientHeight(259);
    ToolGrpBox->SetCaption(" Select Tool ");
    OffsetGrpBox->SetCaption(" Tool Offset ");
    LeftRadioBtn->SetCaption("&Left");
    RightRadioBtn->SetCaption("&Right");
    NoneRadioBtn->SetCaption("&None");
    ToggleDirBtn->SetCaption("Toggle &Direction...");
    PlungeBtn->SetCaption("&Plunge...");
    RetractBtn->SetCaption("&Retract...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    ToolCbx->OnChange = [this](ui::TObject*) { ToolCbxChange(); };
    LeftRadioBtn->OnClick = [this](ui::TObject*) { SideClick(kSideLeft); };
    RightRadioBtn->OnClick = [this](ui::TObject*) { SideClick(kSideRight); };
    NoneRadioBtn->OnClick = [this](ui::TObject*) { SideClick(kSideNone); };
    ToggleDirBtn->OnClick = [this](ui::TObject*) { ToggleDirBtnClick(); };
    PlungeBtn->OnClick = [](ui::TObject*) { CAMApi::CAMAPI_AssignLeadIn(); };
    RetractBtn->OnClick = [](ui::TObject*) { CAMApi::CAMAPI_AssignLeadOut(); };
    OKBtn->OnClick = [this](ui::TObject*) {
        CAMApi::CAMAPI_ToolPathCamApply();
        // Hiding keeps the object alive, so side, tool and compensation can still be asked for
        // after OK.
        Hide();
    };
    CancelBtn->OnClick = [this](ui::TObject*) {
        CAMApi::CAMAPI_ToolPathCancel();
        Hide();
    };
    SetState_AllControls();
}

void TToolPathCamDlg::Refresh() {
    // The tools have to be read again before the list is filled, because the entries come from
    // them. The list then shows its first entry, while toolNumber keeps its value until SetTool or
    // a choice changes it.
    tools = std::make_unique<TDocumentTools>();
    SetState_AllControls();
}

bool TToolPathCamDlg::SetState_AllControls() {
    Filling = 1;
    ToolCbx->Items().Clear();
    for (const std::string& entry : ToolEntries(*tools->MillList, tools->Divisor))
        ToolCbx->Items().Add(entry);
    ToolCbx->SetItemIndex(0);
    Filling = 0;
    return true;
}

void TToolPathCamDlg::SetMode(int32_t Value) {
    mode = Value;
    PlungeBtn->SetEnabled(mode == 0);
    RetractBtn->SetEnabled(mode == 0);
}

void TToolPathCamDlg::SetModify(int32_t Value) {
    modify = Value;
    SetCaption(modify == 0 ? "Create Rout Path(s)..." : "Modify Rout Path(s)...");
}

void TToolPathCamDlg::SetSide(int32_t Value) {
    side = Value;
    CheckSideButton();
}

void TToolPathCamDlg::CheckSideButton() {
    // Checking a button in code runs its click handler, which must not apply the path.
    Filling = 1;
    (side == kSideLeft ? LeftRadioBtn : side == kSideRight ? RightRadioBtn : NoneRadioBtn)->SetChecked(true);
    Filling = 0;
}

void TToolPathCamDlg::SetTool(int32_t Value) {
    // A number without an entry is stored all the same, though the list then shows its first
    // entry.
    toolNumber = Value;
    Filling = 1;
    ToolCbx->SetItemIndex(ToolEntryPosition(*tools->MillList, Value));
    Filling = 0;
}

void TToolPathCamDlg::SetCompensation(std::string Value) {
    // 255 characters leave room for the closing zero in the 256-byte buffer the compensation is
    // handed out in.
    compensation = Value.substr(0, kCompensationLimit);
}

void TToolPathCamDlg::ToolCbxChange() {
    if (Filling) return;
    const std::string text = ToolCbx->Text();
    if (text.find(' ') == std::string::npos) return;
    const TToolEntry entry = ReadToolEntry(text);
    if (entry.Size <= 0) {
        ShowInvalidToolSelected();
        toolNumber = -1;
        return;
    }
    toolNumber = entry.ToolNumber;
    const TNCToolRecord* tool = tools->Tool(toolNumber);
    if (!tool) return;
    // CAMAPI_ToolPathCamApply takes no arguments, so the tool number and the current aperture have
    // to be set before it.
    tools->MakeToolDCodeCurrent(*tool);
    CAMApi::CAMAPI_ToolPathCamApply();
}

void TToolPathCamDlg::SideClick(int32_t Value) {
    if (Filling) return;
    side = Value;
    CAMApi::CAMAPI_ToolPathCamApply();
}

void TToolPathCamDlg::ToggleDirBtnClick() {
    CAMApi::CAMAPI_ToolPathApplyDirection();
    // Without an offset side there is nothing to swap. Otherwise left becomes right and right
    // becomes left, and CheckSideButton shows it without applying the path.
    if (side != kSideLeft && side != kSideRight) return;
    side = side == kSideLeft ? kSideRight : kSideLeft;
    CheckSideButton();
}

TToolPathCamDlg* ToolPathWindow() {
    return Window().get();
}

bool CreateToolPathWindow() {
    // A new window reads the document's tools while it is made, so only an existing one needs the
    // refresh.
    if (Window())
        Window()->Refresh();
    else
        Window() = CreateDorvelDialog<TToolPathCamDlg>();
    return Window() != nullptr;
}

void DestroyToolPathWindow() {
    // Pointers obtained from ToolPathWindow dangle after this.
    Window().reset();
}

} // namespace dialogs
