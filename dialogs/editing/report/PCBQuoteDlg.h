#pragma once
// "PCB Sales Quote": the window of the engine's sales quote. It lives from Create to Destroy and
// is shown again and again: each showing reads the board border and the minimum trace the user
// picked in the engine's view, and its answer tells the engine what to do next (build the
// report, stop, let the user pick the border, or a trace). The window keeps its labels, their
// enabled states, the selection mode and the action between showings.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

// What a showing answers.
enum TQuoteAction : uint8_t {
    kQuoteRunReport = 0,
    kQuoteCancelled = 1,
    kQuoteSelectBorder = 2,
    kQuoteSelectTrace = 3
};
// What the next pick in the engine's view selects.
enum TQuoteSelectMode : int32_t { kQuoteBorderMode = 0, kQuoteTraceMode = -1 };

class TPCBQuoteDlg : public TDorvelDialog {
public:
    TPCBQuoteDlg();

    bool SetState_AllControls() override;
    // OK: stores the report units and has the engine build the report.
    bool GetState_AllControls() override;

    // One showing: the action chosen, 0 once the report was built. Closing the window any way
    // but its buttons cancels.
    int32_t Run();

private:
    int32_t document = 0;
    int32_t view = 0;
    int32_t selectMode = kQuoteBorderMode;
    uint8_t action = kQuoteRunReport;
    int32_t unitsCode = 0;
    double borderWidth = 0, borderHeight = 0; // mils

    ui::packs::TTeThemeGroupBox* BorderGrpBox =
        add<ui::packs::TTeThemeGroupBox>("BorderGrpBox", {8, 8, 280, 72});
    ui::packs::TTeButton* SelPCBBorderBtn =
        BorderGrpBox->add<ui::packs::TTeButton>("SelPCBBorderBtn", {10, 24, 75, 25});
    ui::TImage* BorderPicture = BorderGrpBox->add<ui::TImage>("BorderPicture", {92, 20, 32, 32});
    ui::TLabel* PCBWidthLbl = BorderGrpBox->add<ui::TLabel>("PCBWidthLbl", {132, 22, 140, 13});
    ui::TLabel* PCBHeightLbl = BorderGrpBox->add<ui::TLabel>("PCBHeightLbl", {132, 44, 140, 13});
    ui::packs::TTeThemeGroupBox* TraceGrpBox =
        add<ui::packs::TTeThemeGroupBox>("TraceGrpBox", {8, 88, 280, 72});
    ui::packs::TTeButton* SelTraceGapBtn =
        TraceGrpBox->add<ui::packs::TTeButton>("SelTraceGapBtn", {10, 24, 75, 25});
    ui::TImage* TracePicture = TraceGrpBox->add<ui::TImage>("TracePicture", {92, 20, 32, 32});
    ui::TLabel* WidthLbl = TraceGrpBox->add<ui::TLabel>("WidthLbl", {132, 22, 140, 13});
    ui::TLabel* DCodeLbl = TraceGrpBox->add<ui::TLabel>("DCodeLbl", {132, 44, 140, 13});
    ui::TImage* QuotePicture = add<ui::TImage>("QuotePicture", {8, 168, 32, 32});
    ui::TImage* BoardPicture = add<ui::TImage>("BoardPicture", {48, 168, 32, 32});
    ui::packs::TTeButton* OptionsBtn = add<ui::packs::TTeButton>("OptionsBtn", {8, 208, 90, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {132, 208, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {213, 208, 75, 25}, ui::mrCancel);

    void ShowMinimumTrace();
    void ShowBorder();
    void ShowBorderSizes();
    void SelectBorderClick();
    void SelectTraceClick();
    void OptionsClick();
    bool RouteLayersExist();
    // Closes the window for the user to pick in the engine's view.
    void StartPicking(TQuoteSelectMode Mode, TQuoteAction Action);
};

// The one quote window of the process, or nullptr.
TPCBQuoteDlg* QuoteWindow();
// Makes the window when there is none; true when it exists afterwards.
bool CreateQuoteWindow();
void DestroyQuoteWindow();

} // namespace dialogs
