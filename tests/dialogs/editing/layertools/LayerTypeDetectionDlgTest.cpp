// The layer type templates as a user edits them, with [LayerType] of the settings file as the
// observable.
#include "dialogs/editing/layertools/LayerToolsExports.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/PrivateProfile.h"

#include <string>

namespace {

using ui::driver::Form;

constexpr const char* kGrid = "TemplateGrid";

// The fallback "absent" tells a key that was never written from one stored as an empty text, such
// as BOT_ROUTE after its cell is emptied.
std::string Template(const char* key) {
    return win::ReadProfileString("CAMVyro.INI", "LayerType", key, "absent");
}

// Empties the cell through its editor, which opens on the click with the cell's text.
void EmptyCell(Form& f, int32_t row) {
    ui::driver::clickCell(f, kGrid, 1, row);
    // The length is taken once, before the loop, because the text shrinks with each BkSp. With a
    // bound read anew on each pass, eight characters would end the loop after four.
    const size_t length = ui::driver::findGrid(f, kGrid).EditText().size();
    for (size_t i = 0; i < length; ++i) f.press("BkSp");
}

// Each test queues the user's script with answer() before it calls the export, since the script
// has to be in place when the dialog opens. The export answers 1 after OK and 0 after Cancel.
class LayerTypeDetectionDlg : public ScratchFolders {
protected:
    ui::driver::TUserDriver driver;
};

TEST_F(LayerTypeDetectionDlg, AnEmptySectionShowsTheDefaultsAndOkWritesThemAll) {
    driver.answer("Layer Types Detection Template", [](Form& f) {
        auto& g = ui::driver::findGrid(f, kGrid);
        // One header row and 18 templates, so the templates are rows 1 to 18. A failed ASSERT
        // leaves only this lambda, and the OK below is then not pressed.
        ASSERT_EQ(g.RowCount(), 19);
        EXPECT_EQ(g.Cells(1, 0), "Layer Type String Template (use ',' to seperate)");
        EXPECT_EQ(g.Cells(0, 1), "Top:");
        EXPECT_EQ(g.Cells(1, 1), "art01,.gtl,top.,.cmp,.top,GTL,layer1,soldcom,comp");
        EXPECT_EQ(g.Cells(0, 18), "Temporary:");
        EXPECT_EQ(g.CellColor(0, 5), 0xC0C0C0u);
        EXPECT_NE(g.CellColor(1, 5), 0xC0C0C0u);
        EXPECT_EQ(g.CellAlignment(1, 0), ui::packs::gaCenter);
        EXPECT_EQ(g.CellAlignment(1, 3), ui::packs::gaLeft);
        EXPECT_EQ(g.CellHint(0, 2), "Layer Type");
        EXPECT_FALSE(g.CanEdit(0, 2));
        f.ok();
    });
    EXPECT_EQ(QUILLON_RunLayersTypeDetectDialog(), 1);
    // The user changed nothing, so these texts can only come from OK storing the defaults that
    // were shown.
    EXPECT_EQ(Template("TOP_ROUTE"), "art01,.gtl,top.,.cmp,.top,GTL,layer1,soldcom,comp");
    EXPECT_EQ(Template("Refdes Top"), "tref");
    EXPECT_EQ(Template("Refdes Bot"), "bref");
    EXPECT_EQ(Template("Border"), "BDR,.gko,border,out");
    EXPECT_EQ(Template("TEMPORARY"),
              "gm1,gm2,gm3,gm4,gm5,gm6,gm7,gm8,gm9,gm10,gm11,gm12,gm13,gm14,gm15,gm16,gpt,gpb");
}

TEST_F(LayerTypeDetectionDlg, EditedTemplatesAreWrittenAsTypedAndAnEmptyOneStaysEmpty) {
    driver.answer("Layer Types Detection Template", [](Form& f) {
        // Row 2 is stored as BOT_ROUTE and row 17 as Border.
        EmptyCell(f, 2);
        f.enter();
        EmptyCell(f, 17);
        f.type(kGrid, "edge , outline"); // still being typed in when OK is pressed
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunLayersTypeDetectDialog(), 1);
    EXPECT_EQ(Template("BOT_ROUTE"), "");
    EXPECT_EQ(Template("Border"), "edge , outline");

    driver.answer("Layer Types Detection Template", [](Form& f) {
        // The second run starts from the stored section. An empty template that is present stays
        // empty and is not replaced by its default.
        EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(1, 2), "");
        EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(1, 17), "edge , outline");
        EmptyCell(f, 1);
        f.enter();
        f.cancel();
    });
    // Row 1 was emptied and entered before Cancel, yet TOP_ROUTE keeps the text stored by the
    // first run.
    EXPECT_EQ(QUILLON_RunLayersTypeDetectDialog(), 0);
    EXPECT_EQ(Template("TOP_ROUTE"), "art01,.gtl,top.,.cmp,.top,GTL,layer1,soldcom,comp");
}

} // namespace
