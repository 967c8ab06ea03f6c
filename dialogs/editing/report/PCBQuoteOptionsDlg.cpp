/*
 * Builds, loads and saves the quote report's options from one table. The constructor makes a
 * control for each row and binds the two together; loading and saving then walk these bindings, so
 * another row of an existing kind needs no further code. A row's kind decides which control is
 * made and in which form its value is stored. Within a group the controls stack in table order,
 * which is also the order of writing.
 */
#include "dialogs/editing/report/PCBQuoteOptionsDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/editing/report/PCBQuoteSettings.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>
#include <vector>

namespace dialogs {

// The kind decides the cast in loading and saving, so it must agree with the control
// AddOptionControls makes for it.
enum class TQuoteOptionKind { CheckBox, DisabledCheckBox, UnitsCombo, PanelSizeCombo };

// The values index kGroupBoxes and the arrays sized after it, so both must keep the same order and
// count.
enum TQuoteGroup { kDimensions, kDrillHoles, kGoldArea, kGoldFingers, kSmtPads, kViaHoles, kOptions };

// Declared outside the unnamed namespace because the header forward-declares it for TBoundOption.
// Default is text for every kind: the panel size uses it as it stands, the others go through
// IntegerDefault.
struct TQuoteOption {
    const char* Key;
    const char* Control;
    const char* Caption; // a combo's label
    TQuoteGroup Group;
    const char* Default;
    TQuoteOptionKind Kind = TQuoteOptionKind::CheckBox;
};

namespace {

using enum TQuoteOptionKind;

// In the order OK writes them.
const TQuoteOption kQuoteOptions[] = {
    {"Units", "ReportUnitsCbx", "Report Units", kOptions, "0", UnitsCombo},
    {"Dim1", "SizeChckBox", "&Size (X, Y)", kDimensions, "1"},
    {"Dim2", "AreaChckBox", "&Area", kDimensions, "1"},
    {"Dim3", "PerimeterLengthChckBox", "&Perimeter Length", kDimensions, "1"},
    {"Dim4", "CutChckBox", "&Cutouts (#,Length)", kDimensions, "1"},
    {"Dim5", "MinTraceWidthChckBox", "Min. &Trace Width", kDimensions, "1"},
    {"Dim6", "MinGapSpaceChckBox", "Min. &Gap Spacing", kDimensions, "1"},
    {"PSize", "PanelSizeCbx", "Panel size:", kOptions, "18:24", PanelSizeCombo},
    {"Drill1", "TotHoleCntChckBox", "&Total Hole Count", kDrillHoles, "1"},
    {"Drill2", "TotHoleSizesChckBox", "Total Hole &Sizes", kDrillHoles, "1"},
    {"Drill3", "MinHoleSizeChckBox", "&Min. Hole Size", kDrillHoles, "1"},
    {"Drill4", "MaxHoleSizeChckBox", "Ma&x Hole Size", kDrillHoles, "1"},
    {"Drill5", "MinAnnularRingChckBox", "Min. Annular Ring", kDrillHoles, "1", DisabledCheckBox},
    {"GoldArea1", "RouteChckBox", "&Route (Top,Bottom)", kGoldArea, "0"},
    {"GoldArea2", "MAskChckBox", "Mask (Top,Bottom)", kGoldArea, "0"},
    {"GoldFinger1", "OrientationChckBox", "&Orientation (Hor,Vert)", kGoldFingers, "1"},
    {"GoldFinger2", "SizeGFChckBox", "&Size (X,Y)", kGoldFingers, "1"},
    {"GoldFinger3", "WhichSideChckBox", "&Which Side?", kGoldFingers, "1"},
    {"GoldFinger4", "GoldAreaChckBox", "Gold &Area", kGoldFingers, "1"},
    {"Smt1", "TotSMTPadsChckBox", "&Total SMT Pads", kSmtPads, "1"},
    {"Smt2", "MinSMTPadSizeChckBox", "Min. SMT Pad &Size", kSmtPads, "1"},
    {"Smt3", "MinSMTPitchChckBox", "Min. SMT &Pitch", kSmtPads, "1"},
    {"Smt4", "NumMinSMTPadsChckBox", "# of Min. SMT Pads", kSmtPads, "1", DisabledCheckBox},
    {"Via1", "TotalViasChckBox", "&Total Vias", kViaHoles, "1"},
    {"Via2", "ViaPadSizeChckBox", "Via Pad &Size", kViaHoles, "1"},
    {"Via3", "NumBurriedViasChckBox", "# of &Buried Vias", kViaHoles, "1"},
    {"Via4", "NumBlindViasChckBox", "# of B&lind Vias", kViaHoles, "1"},
    {"Opt1", "LayerChckBox", "Layer &Count Table", kOptions, "1"},
    {"Opt2", "GerberChckBox", "Gerber &Desc. Table", kOptions, "1"},
    {"Opt3", "CntPCBChckBox", "Count # of PCB's per panel", kOptions, "1"},
};

// Bounds are fixed and do not grow with the rows. The dimensions box has six check boxes, the last
// at 20 + 5 * 22 = 130 and ending at 147, within its height of 156.
struct TGroupBox {
    const char* Name;
    const char* Caption;
    ui::TBounds Bounds;
};
// By TQuoteGroup.
constexpr std::array<TGroupBox, 7> kGroupBoxes{{
    {"DimensionsGrpBox", " Overall PCB Dimensions ", {8, 8, 200, 156}},
    {"DrillGrpBox", " Drill Holes ", {8, 172, 200, 134}},
    {"GoldAreaGrpBox", " Calculate Gold Area ", {216, 8, 200, 68}},
    {"GoldFingersGrpBox", " Gold Fingers ", {216, 84, 200, 112}},
    {"SmtGrpBox", " SMT Pads ", {216, 204, 200, 112}},
    {"ViaGrpBox", " Via Holes ", {424, 8, 200, 112}},
    {"OptionsGrpBox", " Options", {424, 128, 200, 178}},
}};

// These texts are themselves the stored values, so rewording one means that settings saved with
// the old text no longer match an item.
const std::vector<std::string> kPanelSizes{"12:18", "14:26", "18:24"};

constexpr int32_t kFirstRow = 20, kCheckRowHeight = 22, kComboRowHeight = 28;
constexpr size_t kTextLimit = 255;

bool IsCombo(const TQuoteOption& option) {
    return option.Kind == UnitsCombo || option.Kind == PanelSizeCombo;
}

// A combo's label is named after it: "ReportUnitsCbx" has "ReportUnitsLbl".
std::string LabelName(const std::string& comboName) {
    // Cuts the last three characters whatever they are, so a combo's control name in the table has
    // to end in "Cbx".
    return comboName.substr(0, comboName.size() - 3) + "Lbl";
}

// Meant for the units and check box rows; the panel size default "18:24" is no integer and never
// comes here.
int32_t IntegerDefault(const TQuoteOption& option) {
    int32_t value = 0;
    TryIntegerFromText(option.Default, value);
    return value;
}

} // namespace

TPCBQuoteOptionsDlg::TPCBQuoteOptionsDlg() {
    SetCaption("PCB Report Options...");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(632);
    SetClientHeight(361);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // The bindings must exist before SetState_AllControls walks them.
    AddOptionControls();
}

// Works in two passes: first all group boxes, each with its own next free row, then the options,
// which may therefore switch between groups in any order.
void TPCBQuoteOptionsDlg::AddOptionControls() {
    std::array<ui::packs::TTeThemeGroupBox*, kGroupBoxes.size()> groups{};
    std::array<int32_t, kGroupBoxes.size()> nextRow{};
    for (size_t g = 0; g < kGroupBoxes.size(); ++g) {
        groups[g] = add<ui::packs::TTeThemeGroupBox>(kGroupBoxes[g].Name, kGroupBoxes[g].Bounds);
        groups[g]->SetCaption(kGroupBoxes[g].Caption);
        nextRow[g] = kFirstRow;
    }
    for (const TQuoteOption& option : kQuoteOptions) {
        ui::packs::TTeThemeGroupBox* group = groups[option.Group];
        // A reference, so the step at the end moves only this group's position. In the options
        // group the units combo sits at 20, the panel size at 48 and the first check box at 76.
        int32_t& y = nextRow[option.Group];
        if (IsCombo(option)) {
            // The offset of 4 centres the label, 13 high, on the combo, 21 high.
            group->add<ui::TLabel>(LabelName(option.Control), {10, y + 4, 80, 13})
                ->SetCaption(option.Caption);
            auto* combo = group->add<TXPComboBox>(option.Control, {96, y, 94, 21});
            // The units item's index is stored as the units code, so the items have to follow the
            // order of kReportUnits.
            if (option.Kind == UnitsCombo)
                for (const TReportUnits& units : kReportUnits) combo->Items().Add(units.Name);
            else
                for (const std::string& size : kPanelSizes) combo->Items().Add(size);
            // The table is static, so the address of the row stays valid as long as the dialog
            // does.
            options.push_back({&option, combo});
            y += kComboRowHeight;
            continue;
        }
        auto* box = group->add<ui::packs::TTeThemeCheckBox>(option.Control, {10, y, 180, 17});
        box->SetCaption(option.Caption);
        // A disabled box is bound like the others, so its stored state is loaded and goes back as
        // 0 or 1 on saving.
        box->SetEnabled(option.Kind != DisabledCheckBox);
        options.push_back({&option, box});
        y += kCheckRowHeight;
    }
}

bool TPCBQuoteOptionsDlg::SetState_AllControls() {
    const TSettingsFile& settings = SettingsFile();
    for (const TBoundOption& bound : options) {
        const TQuoteOption& option = *bound.Option;
        if (option.Kind == PanelSizeCombo) {
            const std::string stored = settings.ReadString(kPcbQuoteSection, option.Key, option.Default);
            // The setting holds the size as text, so it is looked up in the list the combo was
            // filled from; "18:24" selects the third item.
            static_cast<TXPComboBox*>(bound.Control)->SetItemIndex(IndexOfDCode(kPanelSizes, stored));
            continue;
        }
        const int32_t value = settings.ReadInteger(kPcbQuoteSection, option.Key, IntegerDefault(option));
        // The units setting is the item index itself, while for a check box any value but 0 means
        // ticked.
        if (option.Kind == UnitsCombo)
            static_cast<TXPComboBox*>(bound.Control)->SetItemIndex(value);
        else
            static_cast<ui::packs::TTeThemeCheckBox*>(bound.Control)->SetChecked(value != 0);
    }
    return true;
}

// Mirrors the loading: the panel size is written as text, the units as an index and a check box as
// 1 or 0. A form changed here has to change there too.
bool TPCBQuoteOptionsDlg::GetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    for (const TBoundOption& bound : options) {
        const TQuoteOption& option = *bound.Option;
        // The panel size is cut to at most kTextLimit characters before it is written.
        if (option.Kind == PanelSizeCombo)
            settings.WriteString(kPcbQuoteSection, option.Key, bound.Control->Text().substr(0, kTextLimit));
        else if (option.Kind == UnitsCombo)
            settings.WriteInteger(kPcbQuoteSection, option.Key,
                                  static_cast<TXPComboBox*>(bound.Control)->ItemIndex());
        else
            settings.WriteInteger(kPcbQuoteSection, option.Key,
                                  static_cast<ui::packs::TTeThemeCheckBox*>(bound.Control)->Checked() ? 1
                                                                                                      : 0);
    }
    return true;
}

} // namespace dialogs
