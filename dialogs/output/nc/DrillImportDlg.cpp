/*
 * Collects a number format and one default tool size for an import and passes both to the engine
 * through info. The constructor fills info from the engine, SetState_AllControls adapts the
 * controls to drill or mill, and GetState_AllControls checks the size text and writes info back.
 * SplitSizeText does the parsing both when the size field is left and on OK, so the two agree on
 * what a text means.
 */
#include "dialogs/output/nc/DrillImportDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/core/library/GerbSettingsDlg.h"
#include "dialogs/output/nc/NCExports.h"

namespace dialogs {
namespace {

constexpr const char* kDrillSizeText = "0.0320:0.0320";
constexpr int32_t kDrillSizeLimit = 13;
constexpr int32_t kMillSizeLimit = 5;
constexpr double kMillSize = 0.093;
constexpr int32_t kTrailingZeros = 1;
constexpr int32_t kSummaryLimit = 255;
constexpr uint8_t kToolTableKind = 1;

struct TSizeText {
    double X = 0, Y = 0;
    bool Pair = false;
};

// "X" or "X:Y"; a part that is no number reads as 0.
TSizeText SplitSizeText(std::string_view text) {
    // A colon alone makes the text a pair: "0.05:" gives X 0.05, Y 0 and Pair true.
    TSizeText size;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        size.X = FloatFromText(text);
        return size;
    }
    size.Pair = true;
    size.X = FloatFromText(text.substr(0, colon));
    if (colon + 1 < text.size()) size.Y = FloatFromText(text.substr(colon + 1));
    return size;
}

} // namespace

TDrillMillImportDlg::TDrillMillImportDlg(int32_t Document, uint8_t IsDrill)
    : info(std::make_unique<TDrillMillImportInfo>(Document)), IsDrill(IsDrill) {
    // Has to come before Metric is used, since that reads the document data filled here.
    info->Transfer(kEngineFills);
    SetCaption("Import Drill Data");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(271);
    SetClientHeight(225);
    SettingsGrpBox->SetCaption(" Settings ");
    UnitsLbl->SetCaption("3.4 Leading Abs Inch");
    SettingsBtn->SetCaption("&Units...");
    ShapeHoleGrpBox->SetCaption(" Shape/Default Hole Size ");
    SizeEdt->SetMaxLength(kDrillSizeLimit);
    SizeEdt->SetText(kDrillSizeText);
    ToolTableBtn->SetCaption("&Tool Table...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    SettingsBtn->OnClick = [this](ui::TObject*) { SettingsBtnClick(); };
    ToolTableBtn->OnClick = [](ui::TObject*) { QUILLON_RunToolTableDialog(0, kToolTableKind); };
    SizeEdt->OnExit = [this](ui::TObject*) { SizeEdtExit(); };
}

// The metric values are the inch ones times 25.4: 0.032 gives 0.8128 and 0.093 gives 2.3622.
double TDrillMillImportDlg::DefaultSize() const {
    if (IsDrill) return Metric() ? 0.8128 : 0.032;
    return Metric() ? 2.3622 : kMillSize;
}

bool TDrillMillImportDlg::SetState_AllControls() {
    // Replaces what the engine filled in, and does so before the summary is built so that the
    // label shows the value in use.
    info->Settings.Zero = kTrailingZeros;
    std::string summary;
    GerbSettingsSummary(info->Settings, false, summary);
    UnitsLbl->SetCaption(summary);
    if (!IsDrill) {
        SetCaption("Import Mill/Route Data");
        SettingsGrpBox->SetCaption(" Settings/Options: ");
        ShapeHoleGrpBox->SetCaption(" Default Tool &Size: ");
        SizeEdt->SetMaxLength(0);
        SizeEdt->SetText(FixedText(kMillSize, 4));
        // The limit is for typing: the text shown is one character longer.
        SizeEdt->SetMaxLength(kMillSizeLimit);
    }
    // The text set by code does not count as an edit, so SizeEdtExit leaves an untouched field
    // alone.
    SizeEdt->SetModified(false);
    return true;
}

void TDrillMillImportDlg::SettingsBtnClick() {
    const char* caption = IsDrill ? "NC Drill Import Settings" : "Mill/Rout Import Settings";
    std::string summary;
    if (RunGerbSettingsDialog(caption, info->Settings, summary, kSummaryLimit, false) == 1)
        UnitsLbl->SetCaption(summary);
}

// Rewrites a typed size in the form its file kind expects. A first number of 0 or below empties
// the field, and GetState_AllControls then falls back to the default size.
void TDrillMillImportDlg::SizeEdtExit() {
    if (!SizeEdt->Modified() || SizeEdt->Text().empty()) return;
    TSizeText size = SplitSizeText(SizeEdt->Text());
    // The first number decides for both: a drill entry of "0.05:0.08" goes on as 0.05 and 0.05,
    // and a plain "0.05" gets its second part here.
    size.Y = size.X;
    std::string text;
    if (IsDrill && size.X > 0 && size.Y > 0)
        FormatSizeText(Metric(), text, size.X, size.Y);
    else if (!IsDrill && size.X > 0)
        text = FixedText(size.X, 4);
    SizeEdt->SetText(text);
}

bool TDrillMillImportDlg::GetState_AllControls() {
    const TSizeText size = SplitSizeText(SizeEdt->Text().substr(0, kShortTextLimit));
    // Drill sizes come as "X:Y", a mill diameter alone. A size of 0 or below would leave the
    // tools the file does not size without holes, so it takes the default, as an edit emptied
    // on leaving it does.
    const bool expectedForm = IsDrill ? size.Pair : !size.Pair;
    // Only X reaches the engine. A drill text still reading "0.05" has no colon, so in an inch
    // document it would give 0.032 and not 0.05.
    info->SetToolSize(expectedForm && size.X > 0 ? size.X : DefaultSize());
    info->Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
