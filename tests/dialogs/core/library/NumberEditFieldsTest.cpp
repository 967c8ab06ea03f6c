// Numeric fields checked per keystroke: OK follows every field's own flag, and the field that
// changed last decides only for itself.
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialogs {
namespace {

using ui::driver::Form;

// A width in inches (kind 4, 1 to 65) and a percentage (kind 7, 0 to 100).
class TSizeDlg : public TDorvelDialog {
public:
    TSizeDlg() {
        fields.Add(WidthEdt, 4);
        fields.Add(PercentEdt, 7);
        WidthEdt->SetText("10");
        // Each keystroke's outcome, as a user sees the OK button.
        PercentEdt->OnKeyUp = WidthEdt->OnKeyUp = [this](ui::TObject*, win::WORD&, ui::TShiftState) {
            okStates.push_back(OKBtn->Enabled());
        };
    }
    ui::TEdit* WidthEdt = add<ui::TEdit>("WidthEdt", {8, 8, 80, 21});
    ui::TEdit* PercentEdt = add<ui::TEdit>("PercentEdt", {8, 36, 80, 21});
    ui::TButton* OKBtn = add<ui::TButton>("OKBtn", {8, 64, 75, 25}, ui::mrOk);
    ui::TButton* CancelBtn = add<ui::TButton>("CancelBtn", {88, 64, 75, 25}, ui::mrCancel);
    TNumberEditFields fields{OKBtn};
    std::vector<bool> okStates;
};

TEST(NumberEditFields, OkIsEnabledExactlyWhileEveryFieldIsValid) {
    ui::driver::TUserDriver driver;
    TSizeDlg dialog;
    driver.answer("TSizeDlg", [&](Form& f) {
        f.type("WidthEdt", "0.5"); // "0" and "0.5" lie below 1; "0." as well
        f.type("PercentEdt", "-"); // no "-" in kind 7: invalid, and the width still is
        f.press("BkSp");           // empty reads 0: valid, but the width still is not
        f.type("WidthEdt", "65");
        f.type("PercentEdt", "100.5");
        f.press("BkSp");
        f.press("BkSp");
        f.ok();
    });
    EXPECT_TRUE(dialog.RunDialog());
    const std::vector<bool> expected = {
        false, false, false,              // 0, 0., 0.5
        false, false,                     // -, then empty with the width invalid
        true,  true,                      // 6, 65
        true,  true,  true,  true, false, // 1, 10, 100, 100., 100.5
        true,  true,                      // 100., 100
    };
    EXPECT_EQ(dialog.okStates, expected);
    EXPECT_FALSE(dialog.fields.AnyInvalid());
}

TEST(NumberEditFields, ForceDisableKeepsOkOffAndStillReportsTheTextsOwnValidity) {
    TDorvelDialog dialog;
    ui::TButton* ok = dialog.add<ui::TButton>("OKBtn", {0, 0, 75, 25}, ui::mrOk);
    EXPECT_FALSE(ValidateNumberEdit("12", 0, true, ok));
    EXPECT_FALSE(ok->Enabled());
    EXPECT_FALSE(ValidateNumberEdit("12", 0, false, ok));
    EXPECT_TRUE(ok->Enabled());
    EXPECT_TRUE(ValidateNumberEdit("12.5", 0, false, ok));
    EXPECT_FALSE(ok->Enabled());
}

} // namespace
} // namespace dialogs
