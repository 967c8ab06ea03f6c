/*
 * Loads the drawing modes into the controls, lets the user switch units, and writes everything
 * back when the dialog is confirmed. SetState_AllControls must run first, because it sets metric,
 * gridX and gridY, which the later steps depend on. The size list is text in the units in force,
 * while gridX and gridY stay in mils throughout. A unit switch therefore rewrites the list and its
 * label but leaves the pair alone. GetState_AllControls reads the chosen text, brings it back to
 * mils and stores the list together with the units it is written in.
 */
#include "dialogs/output/preferences/PrefDrawingModesDlg.h"

#include "camdata/GlobalDocumentData.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/output/preferences/GridSizes.h"

namespace dialogs {
namespace {

constexpr const char* kDrawSection = "DrawSettings";
constexpr const char* kGridSection = "GridUnits";
// The position in this list is the value stored under "Snap": 0 is "Off", 3 is "Center". Inserting
// or reordering entries would change the meaning of settings already stored, so new modes belong
// at the end.
constexpr const char* kSnapModes[] = {"Off",        "Grid",          "Auto(Cen+End)", "Center",
                                      "CenterLine", "Edge",          "End",           "Intersection",
                                      "Mid",        "Object-Center", "Quadrant",      "Text-Insert"};

std::string SizeKey(size_t position) {
    return "GridSize" + std::to_string(position);
}

// A stored size in the units in force.
std::string InUnits(const std::string& size, bool storedMetric, bool metric) {
    // Text already in the right units passes through untouched, so opening and confirming in the
    // same units adds no rounding.
    return storedMetric == metric ? size : ConvertGridSize(size, metric);
}

} // namespace

TPrefDrawingModesDlg::TPrefDrawingModesDlg() {
    SetCaption("Preferences - Drawing Modes");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(424);
    SetClientHeight(249);
    GridGrp->SetCaption(" &Grid ");
    GridOnChk->SetCaption("O&n / Off");
    SizeCbx->SetStyle(ui::csDropDown);
    SnapGrp->SetCaption(" Object &Snap ");
    for (const char* mode : kSnapModes) SnapCbx->Items().Add(mode);
    ModesGrp->SetCaption(" Mo&des ");
    OrthoChk->SetCaption("&Ortho");
    BlipsChk->SetCaption("&Blips");
    UnitsGrp->SetCaption(" &Units ");
    EnglishRb->SetCaption("&English (inch)");
    MetricRb->SetCaption("&Metric (mm)");
    ArcGrp->SetCaption(" &Arc Direction ");
    ClockwiseRb->SetCaption("&Clockwise");
    CounterClockwiseRb->SetCaption("C - Clock&wise");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    EnglishRb->OnClick = [this](ui::TObject*) { UnitsClicked(); };
    MetricRb->OnClick = [this](ui::TObject*) { UnitsClicked(); };
}

bool TPrefDrawingModesDlg::SetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    gridX = settings.ReadFloat(kDrawSection, "GX", 100.0);
    gridY = settings.ReadFloat(kDrawSection, "GY", 100.0);
    // The document's units win over the stored ones.
    TGlobalDocumentData document;
    // The transfer has to come before UnitsCode is read, since it fills the document data from the
    // engine. Code 1 means metric and any other value means English.
    document.Transfer(kEngineFills);
    metric = document.UnitsCode == 1;
    const bool storedMetric = settings.ReadInteger(kGridSection, "UsedUnits", 0) == 1;

    std::vector<std::string> sizes;
    // Keys count up from "GridSize1" and the first empty one ends the list, so a gap hides the
    // sizes after it.
    for (size_t position = 1;; ++position) {
        const std::string size = settings.ReadString(kGridSection, SizeKey(position), "");
        if (size.empty()) break;
        sizes.push_back(InUnits(size, storedMetric, metric));
    }
    ShowSizes(sizes);
    if (!sizes.empty()) {
        // "Current" holds the name of a key, not a size: with "GridSize3" stored here, the size is
        // read from that key. It is converted just as the list was, because GridSizeIndex looks it
        // up among the converted texts.
        const std::string current = settings.ReadString(kGridSection, "Current", "");
        const std::string size =
            InUnits(settings.ReadString(kGridSection, current, ""), storedMetric, metric);
        SizeCbx->SetItemIndex(GridSizeIndex(sizes, size));
    }
    ShowSizeLabel();
    (metric ? MetricRb : EnglishRb)->SetChecked(true);
    (settings.ReadInteger(kDrawSection, "ArcDir", 0) == 1 ? CounterClockwiseRb : ClockwiseRb)
        ->SetChecked(true);
    GridOnChk->SetChecked(settings.ReadInteger(kDrawSection, "GridOn", 1) != 0);
    OrthoChk->SetChecked(settings.ReadInteger(kDrawSection, "Ortho", 0) != 0);
    BlipsChk->SetChecked(settings.ReadInteger(kDrawSection, "Blip", 1) != 0);
    SnapCbx->SetItemIndex(settings.ReadInteger(kDrawSection, "Snap", 0));
    return true;
}

// The edit text goes in beside the listed items, so a size the user typed is taken into account
// both when units change and when the list is stored.
std::vector<std::string> TPrefDrawingModesDlg::ShownSizes() const {
    std::vector<std::string> sizes;
    for (int32_t i = 0; i < SizeCbx->Items().Count(); ++i) sizes.push_back(SizeCbx->Items()[i]);
    return WithGridSize(std::move(sizes), SizeCbx->Text());
}

void TPrefDrawingModesDlg::ShowSizes(const std::vector<std::string>& Sizes) {
    SizeCbx->Items().Clear();
    for (const std::string& size : Sizes) SizeCbx->Items().Add(size);
}

void TPrefDrawingModesDlg::ShowSizeLabel() {
    SizeLbl->SetCaption(metric ? "Size X:Y (mm)" : "Size X:Y (mil)");
}

void TPrefDrawingModesDlg::UnitsClicked() {
    const bool chosen = MetricRb->Checked();
    // Both radio buttons call this handler. Without this test, a click on the units already in
    // force would convert the sizes a second time.
    if (chosen == metric) return;
    metric = chosen;
    std::vector<std::string> sizes;
    for (const std::string& size : ShownSizes()) sizes.push_back(ConvertGridSize(size, metric));
    ShowSizes(sizes);
    ShowSizeLabel();
    // gridX and gridY are in mils, so metric needs the inverse factor: 100 mils are looked up as
    // 2.54 mm. The pair itself is not changed.
    const double factor = metric ? 1 / kMilsPerMillimetre : 1.0;
    SizeCbx->SetItemIndex(GridSizeIndex(sizes, GridSizeText(gridX * factor, gridY * factor)));
}

bool TPrefDrawingModesDlg::GetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    const int32_t snap = SnapCbx->ItemIndex();
    const std::string text = SizeCbx->Text();
    ReadGridSize(text, gridX, gridY);
    // The text was in millimetres, so the pair is scaled back to mils before it is stored: 2.54
    // becomes 100.
    if (metric) gridX *= kMilsPerMillimetre, gridY *= kMilsPerMillimetre;

    const std::vector<std::string> sizes = ShownSizes();
    for (size_t i = 0; i < sizes.size(); ++i) settings.WriteString(kGridSection, SizeKey(i + 1), sizes[i]);
    // The index counts from 0 and the keys from 1, so index 2 is stored as "GridSize3". A negative
    // index, meaning no match, stores an empty name.
    const int32_t current = GridSizeIndex(sizes, text);
    settings.WriteString(kGridSection, "Current", current < 0 ? std::string() : SizeKey(size_t(current) + 1));
    // Must agree with the units of the sizes just written, as the next opening decides from it
    // whether to convert them.
    settings.WriteInteger(kGridSection, "UsedUnits", metric ? 1 : 0);

    settings.WriteInteger(kDrawSection, "GridOn", GridOnChk->Checked() ? 1 : 0);
    settings.WriteFloat(kDrawSection, "GX", gridX);
    settings.WriteFloat(kDrawSection, "GY", gridY);
    settings.WriteInteger(kDrawSection, "Ortho", OrthoChk->Checked() ? 1 : 0);
    settings.WriteInteger(kDrawSection, "Blip", BlipsChk->Checked() ? 1 : 0);
    settings.WriteInteger(kDrawSection, "ArcDir", ClockwiseRb->Checked() ? 0 : 1);
    settings.WriteInteger(kDrawSection, "Snap", snap);
    settings.WriteInteger(kDrawSection, "Units", EnglishRb->Checked() ? 0 : 1);
    return true;
}

} // namespace dialogs
