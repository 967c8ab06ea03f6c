/*
 * Edits a fixed table of file-name templates in a two-column grid, one row per layer type. The
 * constructor sets up the grid and its callbacks, SetState_AllControls fills the rows from the
 * settings file, and GetState_AllControls writes them back. Both walk the same table in the same
 * order, and position is the only link between a row and its key: grid row r stands for table
 * entry r - 1.
 */
#include "dialogs/editing/layertools/LayerTypeDetectionDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"

#include <array>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Layer Types Detection Template";
constexpr const char* kLabelHeading = "Layer Type";
constexpr const char* kTemplateHeading = "Layer Type String Template (use ',' to seperate)";
constexpr const char* kLabelHint = "Layer Type";
constexpr const char* kTemplateHint = "Layer Type String Template, use \",\" to separate entries.\r\n"
                                      "E.g. art01,.gtl,top.,.cmp,.top,layer1,soldcom,comp.";
constexpr win::COLORREF kLabelColor = 0xC0C0C0;

enum TColumn : int32_t { kLabelCol, kTemplateCol };

// Label is only shown; Key names the entry in the settings section, and Default is handed to the
// read as its fallback.
struct TLayerTypeTemplate {
    const char* Label;
    const char* Key;
    const char* Default;
};

// In the order shown; the keys are written exactly so, mixed case and blanks included.
constexpr std::array<TLayerTypeTemplate, 18> kTemplates{{
    {"Top:", "TOP_ROUTE", "art01,.gtl,top.,.cmp,.top,GTL,layer1,soldcom,comp"},
    {"Bottom:", "BOT_ROUTE", "art02,.gbl,bottom.,bottom,.sld,.bot,GBL,layer2,soldsold,.sol"},
    {"Internal:", "INT_ROUTE", "art,.in,internal,.gt1,.gt2,.gt3,.gt4,.gt5,.gt6,.g1,.g2,.g3,.g4,.g5,.g6"},
    {"Negative Plane:", "NEG_PLANE", "pgp,pwr,gp1,gp2,gp3,gp4,gp5,gp6,gnd,ground"},
    {"Positive Plane:", "POS_PLANE", "pgp,pwr,gnd,ground"},
    {"Drill Top:", "TOP_DRILL", "dd01,.gd1,.gg1,drill.,drl,.tap,.nc1"},
    {"Drill Bottom:", "BOT_DRILL", "dd02,.gd,.gg,drill.,drl,.tap,.nc2"},
    {"Drill Internal:", "INT_DRILL", "dd,.gd,.gg,drill.,.drl,.tap,.nc3,.nc4,.nc5"},
    {"Silk Top:", "TOP_SILK", "sst01,.gto,top silk,silk,slk,sst,.ts,.skt"},
    {"Silk Bottom:", "BOT_SILK", "sst,bsilk,.gbo,ssb,bot silk,silk,.bs,.skb"},
    {"Mask Top:", "TOP_SOLDER", "sm01,cmask,.gts,tmask,.tmk,.smt,mask1,maskcom,.tr,top mask"},
    {"Mask Bottom:", "BOT_SOLDER", "sm,.gbs,bmask,.bmk,.smb,mask2,masksold,.br,bot mask"},
    {"Paste Top:", "TOP_PASTE", "sp01,.gtp,.tm,top paste,paste"},
    {"Paste Bottom:", "BOT_PASTE", "sp02,.gbp,.bm,bot paste,paste"},
    {"Refdes Top:", "Refdes Top", "tref"},
    {"Refdes Bottom:", "Refdes Bot", "bref"},
    {"PCB Border:", "Border", "BDR,.gko,border,out"},
    {"Temporary:", "TEMPORARY",
     "gm1,gm2,gm3,gm4,gm5,gm6,gm7,gm8,gm9,gm10,gm11,gm12,gm13,gm14,gm15,gm16,gpt,gpb"},
}};

// The heading takes row 0, so 18 templates make 19 rows and the loops below run from 1 to 18.
constexpr int32_t kRowCount = int32_t(kTemplates.size()) + 1;

} // namespace

TLayerTypeDetectionDlg::TLayerTypeDetectionDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(576);
    SetClientHeight(449);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    TemplateGrid->SetColCount(2);
    TemplateGrid->SetRowCount(kRowCount);
    TemplateGrid->SetFixedCols(0);
    TemplateGrid->SetFixedRows(1);
    TemplateGrid->SetOptions(ui::packs::goEditing | ui::packs::goAlwaysShowEditor | ui::packs::goGridLines);
    TemplateGrid->SetShowHint(true);
    TemplateGrid->SetColWidths(kLabelCol, 110);
    TemplateGrid->SetColWidths(kTemplateCol, 440);
    TemplateGrid->SetCells(kLabelCol, 0, kLabelHeading);
    TemplateGrid->SetCells(kTemplateCol, 0, kTemplateHeading);
    // Labels stay locked because a row finds its key by position; an edited label would be written
    // nowhere.
    TemplateGrid->OnCanEditCell = [](int32_t, int32_t col, bool& canEdit) { canEdit = col != kLabelCol; };
    // Column comes before row here, the reverse of the alignment callback below. Both are int32_t,
    // so swapping them would still compile.
    TemplateGrid->OnGetCellColor = [](int32_t col, int32_t row, win::COLORREF& color) {
        if (row > 0 && col == kLabelCol) color = kLabelColor;
    };
    TemplateGrid->OnGetAlignment = [](int32_t row, int32_t, ui::packs::TGridCellAlignment& alignment) {
        alignment = row == 0 ? ui::packs::gaCenter : ui::packs::gaLeft;
    };
    TemplateGrid->OnGridHint = [](int32_t, int32_t col, std::string& hint) {
        hint = col == kLabelCol ? kLabelHint : kTemplateHint;
    };
}

bool TLayerTypeDetectionDlg::SetState_AllControls() {
    for (int32_t row = 1; row < kRowCount; ++row) {
        const TLayerTypeTemplate& t = kTemplates[size_t(row - 1)];
        TemplateGrid->SetCells(kLabelCol, row, t.Label);
        // A key that falls back to its default is stored with that default on OK, since every row
        // is written whether it was edited or not.
        TemplateGrid->SetCells(kTemplateCol, row,
                               SettingsFile().ReadString(kLayerTypeSection, t.Key, t.Default));
    }
    return true;
}

bool TLayerTypeDetectionDlg::GetState_AllControls() {
    TemplateGrid->CommitEdit(); // the cell being typed in, as its editor closes with the dialog
    bool written = true;
    for (int32_t row = 1; row < kRowCount; ++row) {
        // Longer text is cut to kShortTextLimit characters without notice. An emptied cell is
        // written as an empty string; the default is not put back.
        const std::string value = TemplateGrid->Cells(kTemplateCol, row).substr(0, kShortTextLimit);
        // The write stands left of && so that it runs even after an earlier failure: one key that
        // fails does not keep the later ones from being written, yet the result stays false.
        written =
            SettingsFile().WriteString(kLayerTypeSection, kTemplates[size_t(row - 1)].Key, value) && written;
    }
    return written;
}

} // namespace dialogs
