/*
 * Shows the sales quote window in rounds: each Run refreshes the labels, waits for a button and
 * returns an action code. After a pick code the user picks in the engine's view, and the following
 * Run reads the result back. selectMode, set when a pick starts, decides which measurement that
 * showing queries, while the other pair of labels keeps its earlier text. One static owner holds
 * the window, so this state lasts until the window is destroyed.
 */
#include "dialogs/editing/report/PCBQuoteDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "dialogs/editing/report/PCBQuoteOptionsDlg.h"
#include "dialogs/editing/report/PCBQuoteSettings.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <cstdio>
#include <memory>
#include <string>

namespace dialogs {
namespace {

constexpr int32_t kBorderList = 5, kTraceList = 6;
// Gerber apertures are numbered from D10, lower codes being operations such as draw and flash, so
// a smaller answer names no aperture.
constexpr int32_t kFirstDCode = 10;
constexpr int32_t kLayerTypeMatch = 0;
constexpr const char* kRouteLayerTypes[] = {"Top", "Bottom", "Internal"};
constexpr const char* kReselectBorder =
    "Build PCB Report:\n\nA Selection already exists for the PCB Border.\n"
    "Do you wish to re-select?";
constexpr const char* kNoRouteLayers = "Build PCB Report:\n\nNo Route Layers have been defined yet!\n"
                                       "Please select Proper Route Layer(s) before proceeding";

// The owner is a local static made on first use and returned by reference, so callers can fill or
// reset it in place.
std::unique_ptr<TPCBQuoteDlg>& Window() {
    static std::unique_ptr<TPCBQuoteDlg> window;
    return window;
}

std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void ShowPair(ui::TLabel* first, ui::TLabel* second, bool enabled, std::string firstText,
              std::string secondText) {
    first->SetEnabled(enabled);
    second->SetEnabled(enabled);
    first->SetCaption(std::move(firstText));
    second->SetCaption(std::move(secondText));
}

} // namespace

// The document and view handles are fetched once here, and every later showing queries through
// these same handles.
TPCBQuoteDlg::TPCBQuoteDlg() {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    SetCaption("PCB Sales Quote");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(296);
    SetClientHeight(241);
    BorderGrpBox->SetCaption(" PCB Border ");
    SelPCBBorderBtn->SetCaption("&Select...");
    PCBWidthLbl->SetCaption("Hor (X)");
    PCBHeightLbl->SetCaption("Vert (Y)");
    TraceGrpBox->SetCaption(" Minimum Trace / Gap ");
    SelTraceGapBtn->SetCaption("&Select...");
    WidthLbl->SetCaption("Width");
    DCodeLbl->SetCaption("Dcode");
    OptionsBtn->SetCaption("&Options...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // The handlers only record the action; the modal result that ends ShowModal is given to both
    // buttons where they are declared.
    OKBtn->OnClick = [this](ui::TObject*) { action = kQuoteRunReport; };
    CancelBtn->OnClick = [this](ui::TObject*) { action = kQuoteCancelled; };
    SelPCBBorderBtn->OnClick = [this](ui::TObject*) { SelectBorderClick(); };
    SelTraceGapBtn->OnClick = [this](ui::TObject*) { SelectTraceClick(); };
    OptionsBtn->OnClick = [this](ui::TObject*) { OptionsClick(); };
}

int32_t TPCBQuoteDlg::Run() {
    if (!SetState_AllControls()) return 0;
    // Only the buttons close the window with OK; the close box and Escape cancel.
    if (ShowModal() != ui::mrOk) action = kQuoteCancelled;
    // A pick also closes the window with mrOk, so only the action tells it from OK. Choosing the
    // border returns 2 here, and no report is built.
    if (action != kQuoteRunReport) return action;
    return GetState_AllControls() ? 0 : 1;
}

bool TPCBQuoteDlg::SetState_AllControls() {
    // Read again at each showing and before ShowBorder, which scales the sizes by this code.
    unitsCode = StoredReportUnitsCode();
    ShowMinimumTrace();
    ShowBorder();
    return true;
}

void TPCBQuoteDlg::ShowMinimumTrace() {
    if (CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kTraceList, 0) <= 0) {
        ShowPair(WidthLbl, DCodeLbl, false, "Width: 0.000", "Dcode: 0");
        return;
    }
    // Traces exist, but the last pick was for the border, so the labels from the earlier showing
    // stay.
    if (selectMode != kQuoteTraceMode) return;
    int32_t dcode = 0;
    double width = 0;
    CAMApi::CAMAPI_QueryViewData_PCBQuote_GetMinDcode(view, &dcode, &width);
    // An answer without a D-code leaves what was shown before.
    if (dcode >= kFirstDCode)
        ShowPair(WidthLbl, DCodeLbl, true, Formatted("Width: %.4f", width),
                 "Dcode: " + std::to_string(dcode));
}

// OK depends on a border: an empty list zeroes the size and disables the button. selectMode starts
// as the border mode, so the first showing already reads a border that exists.
void TPCBQuoteDlg::ShowBorder() {
    if (CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kBorderList, 0) <= 0) {
        borderWidth = borderHeight = 0;
        ShowPair(PCBWidthLbl, PCBHeightLbl, false, "Hor (X): 0.000", "Vert(Y): 0.000");
        OKBtn->SetEnabled(false);
        return;
    }
    if (selectMode != kQuoteBorderMode) return;
    CAMApi::CAMAPI_QueryViewData_PCBQuote_AssignBorder(view, &borderWidth, &borderHeight);
    PCBWidthLbl->SetEnabled(true);
    PCBHeightLbl->SetEnabled(true);
    ShowBorderSizes();
    OKBtn->SetEnabled(true);
}

// The sizes stay in mils and are scaled only for display, so a change of units needs no new query.
// A width of 4000 reads 4.000 in inches and 101.600 in millimetres.
void TPCBQuoteDlg::ShowBorderSizes() {
    const double scale = ReportUnitsOf(unitsCode).PerMil;
    PCBWidthLbl->SetCaption(Formatted("Hor (X): %.3f", borderWidth * scale));
    PCBHeightLbl->SetCaption(Formatted("Vert(Y): %.3f", borderHeight * scale));
}

bool TPCBQuoteDlg::GetState_AllControls() {
    SettingsFile().WriteInteger(kPcbQuoteSection, kReportUnitsKey, unitsCode);
    CAMApi::CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(view);
    return true;
}

void TPCBQuoteDlg::SelectBorderClick() {
    const bool selected = CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(document, kBorderList, 0) > 0;
    // Any answer but Yes keeps the present border and leaves the window open.
    if (selected && ui::MessageDlg(kReselectBorder, ui::mtInformation, {ui::mbYes, ui::mbNo}, 0) != ui::mrYes)
        return;
    StartPicking(kQuoteBorderMode, kQuoteSelectBorder);
}

void TPCBQuoteDlg::SelectTraceClick() {
    if (!RouteLayersExist()) {
        ui::MessageDlg(kNoRouteLayers, ui::mtWarning, {ui::mbOK}, 0);
        return;
    }
    StartPicking(kQuoteTraceMode, kQuoteSelectTrace);
}

// One layer of any of the three types is enough, so the search stops at the first match.
bool TPCBQuoteDlg::RouteLayersExist() {
    for (const char* type : kRouteLayerTypes) {
        char text[win::kTextBufferSize] = {};
        win::CopyToBuffer(text, sizeof text, type);
        if (CAMApi::CAMAPI_QueryDocumentData_StringMatch(document, kLayerTypeMatch, text) > 0) return true;
    }
    return false;
}

// The mode is kept for the next showing as well as sent to the engine. The result has to be mrOk,
// because Run turns any other into a cancel and the action would be lost.
void TPCBQuoteDlg::StartPicking(TQuoteSelectMode Mode, TQuoteAction Action) {
    selectMode = Mode;
    CAMApi::CAMAPI_QueryViewData_UpdateSelectMode(view, Mode);
    action = Action;
    SetModalResult(ui::mrOk);
}

void TPCBQuoteDlg::OptionsClick() {
    CreateDorvelDialog<TPCBQuoteOptionsDlg>()->RunDialog();
    // The units chosen there are the ones OK stores and the border is shown in.
    unitsCode = StoredReportUnitsCode();
    // An enabled width label marks that a border is shown; without one the zero texts stay as they
    // are.
    if (PCBWidthLbl->Enabled()) ShowBorderSizes();
}

TPCBQuoteDlg* QuoteWindow() {
    return Window().get();
}

bool CreateQuoteWindow() {
    if (!Window()) Window() = CreateDorvelDialog<TPCBQuoteDlg>();
    return Window() != nullptr;
}

void DestroyQuoteWindow() {
    Window().reset();
}

} // namespace dialogs
