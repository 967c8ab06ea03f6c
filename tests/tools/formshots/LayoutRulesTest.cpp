/*
 * Tries the layout rules on a small dialog built in code. Each case makes a fresh TSampleDlg,
 * which breaks no rule, applies its change and compares the whole ordered list of rule and control
 * pairs with the expected one. FindingsOf reduces the violations to these pairs and keeps their
 * wording aside for the failure message; a second test pins the wording once. The cases count on
 * the dialog's bounds, so moving a control in TSampleDlg can change what several of them show.
 */
#include "tools/formshots/LayoutRules.h"

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using formshots::CheckLayout;
using formshots::TLayoutRule;

// A small dialog that keeps every rule; each case below breaks one of them once.
class TSampleDlg : public ui::TForm {
public:
    // The body runs after the field initialisers below, so the controls it sets up exist by then.
    TSampleDlg() : TForm(nullptr) {
        SetName("SampleDlg");
        SetCaption("Sample");
        SetBorderStyle(ui::bsDialog);
        SetClientWidth(320);
        SetClientHeight(240);
        OptionsGrp->SetCaption(" Options ");
        KeepCB->SetCaption("&Keep the old layers");
        FirstRB->SetCaption("&First");
        SecondRB->SetCaption("&Second");
        NameLbl->SetCaption("&Name:");
        // GeneralTab is the page shown, so HeightEdt on MoreTab stays out of the findings until a
        // case changes the page.
        Pages->SetActivePage(GeneralTab);
        OKBtn->SetCaption("OK");
        OKBtn->SetDefault(true);
        CancelBtn->SetCaption("Cancel");
        CancelBtn->SetCancel(true);
    }

    // The fields are initialised in this order, so a parent has to stay above the controls added
    // to it. Bounds are left, top, width and height, measured on the parent.
    ui::TGroupBox* OptionsGrp = add<ui::TGroupBox>("OptionsGrp", {8, 8, 200, 90});
    ui::TCheckBox* KeepCB = OptionsGrp->add<ui::TCheckBox>("KeepCB", {10, 20, 180, 17});
    ui::TRadioButton* FirstRB = OptionsGrp->add<ui::TRadioButton>("FirstRB", {10, 42, 90, 17});
    ui::TRadioButton* SecondRB = OptionsGrp->add<ui::TRadioButton>("SecondRB", {10, 64, 90, 17});
    ui::TLabel* NameLbl = add<ui::TLabel>("NameLbl", {216, 12, 40, 13});
    ui::TEdit* NameEdt = add<ui::TEdit>("NameEdt", {216, 28, 96, 21});
    ui::TPageControl* Pages = add<ui::TPageControl>("Pages", {8, 104, 304, 90});
    ui::TTabSheet* GeneralTab = Pages->AddPage("GeneralTab", "General");
    ui::TTabSheet* MoreTab = Pages->AddPage("MoreTab", "More");
    ui::TEdit* WidthEdt = GeneralTab->add<ui::TEdit>("WidthEdt", {8, 8, 80, 21});
    ui::TEdit* HeightEdt = MoreTab->add<ui::TEdit>("HeightEdt", {8, 8, 80, 21});
    // OK ends at 156 + 75 = 231, six short of Cancel at 237, which ends at 312 in a client width
    // of 320.
    ui::TButton* OKBtn = add<ui::TButton>("OKBtn", {156, 206, 75, 25}, ui::mrOk);
    ui::TButton* CancelBtn = add<ui::TButton>("CancelBtn", {237, 206, 75, 25}, ui::mrCancel);
};

// The part of a violation that the cases compare. The text is left out, so new wording does not
// fail them.
struct TFinding {
    TLayoutRule Rule;
    std::string Control;
    friend bool operator==(const TFinding&, const TFinding&) = default;
    // GoogleTest finds this by argument-dependent lookup and prints a finding as its rule and
    // control instead of its bytes.
    friend void PrintTo(const TFinding& f, std::ostream* os) {
        *os << formshots::LayoutRuleName(f.Rule) << " " << f.Control;
    }
};

// Appends one line per violation to texts without clearing it, so the caller passes an empty
// string. The findings keep CheckLayout's order, on which the comparison with a case's list
// depends.
std::vector<TFinding> FindingsOf(const ui::TCustomForm& form, std::string& texts) {
    std::vector<TFinding> found;
    for (const formshots::TLayoutViolation& v : CheckLayout(form)) {
        found.push_back({v.Rule, v.Control});
        texts += v.Text + "\n";
    }
    return found;
}

// The lists are compared whole: an extra finding fails a case just as a missing one does, and an
// empty list means that the change must bring no finding.
TEST(LayoutRules, EachRuleFindsTheFaultItIsAbout) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*change)(TSampleDlg&);
        std::vector<TFinding> expected;
    };
    using R = TLayoutRule;
    // Two of the place cases in numbers: CancelBtn moved to 250 ends at 325, past the client width
    // of 320, and NameEdt moved to 190 starts left of the group box's right edge at 8 + 200 = 208.
    const Case cases[] = {
        {"the sample keeps every rule", [](TSampleDlg&) {}, {}},
        {"a radio button below its group box's frame",
         [](TSampleDlg& d) { d.SecondRB->SetTop(80); },
         {{R::Inside, "SecondRB"}}},
        {"a check box on its group box's caption line",
         [](TSampleDlg& d) { d.KeepCB->SetTop(6); },
         {{R::Inside, "KeepCB"}}},
        {"a button past the form's right edge",
         [](TSampleDlg& d) { d.CancelBtn->SetLeft(250); },
         {{R::Inside, "CancelBtn"}}},
        {"an edit on the group box",
         [](TSampleDlg& d) { d.NameEdt->SetLeft(190); },
         {{R::Overlap, "NameEdt"}}},
        {"a button caption wider than the button",
         [](TSampleDlg& d) { d.OKBtn->SetCaption("Generate All Layers"); },
         {{R::Text, "OKBtn"}}},
        {"a check box caption longer than the room after the box",
         [](TSampleDlg& d) {
             d.KeepCB->SetCaption("&Keep the old layers of the board and all of their steps");
         },
         {{R::Text, "KeepCB"}}},
        {"a label that no longer sizes itself",
         [](TSampleDlg& d) {
             // Automatic sizing goes off first, or the label could fit itself to its caption again
             // and lose the width of 20.
             d.NameLbl->SetAutoSize(false);
             d.NameLbl->SetWidth(20);
         },
         {{R::Text, "NameLbl"}}},
        {"a wrapped label too short for its lines",
         [](TSampleDlg& d) {
             // With automatic sizing off the label does not grow, while the wrapped caption needs
             // more than its one line of room.
             d.NameLbl->SetAutoSize(false);
             d.NameLbl->SetWordWrap(true);
             d.NameLbl->SetCaption("The name of the new layer");
         },
         {{R::Text, "NameLbl"}}},
        {"a group box caption past its frame",
         [](TSampleDlg& d) {
             d.OptionsGrp->SetCaption(" Options of the layers that are to be kept on the board ");
         },
         {{R::Text, "OptionsGrp"}}},
        {"tabs past the page control's edge",
         [](TSampleDlg& d) {
             d.MoreTab->SetCaption("Options of every layer, every step and every net of the board");
         },
         {{R::Text, "Pages"}}},
        {"a form caption past its title bar",
         [](TSampleDlg& d) {
             d.SetCaption("A sample dialog whose caption is far too long for the title bar it is shown in");
         },
         {{R::Text, "SampleDlg"}}},
        {"OK and Cancel but no default button",
         [](TSampleDlg& d) { d.OKBtn->SetDefault(false); },
         {{R::Buttons, "SampleDlg"}}},
        {"two default buttons",
         [](TSampleDlg& d) { d.CancelBtn->SetDefault(true); },
         {{R::Buttons, "SampleDlg"}}},
        {"OK and Cancel but no cancel button",
         [](TSampleDlg& d) { d.CancelBtn->SetCancel(false); },
         {{R::Buttons, "SampleDlg"}}},
        {"an edit Tab never reaches",
         [](TSampleDlg& d) { d.NameEdt->SetTabStop(false); },
         {{R::Tabs, "NameEdt"}}},
        // What the rules leave alone.
        {"a hidden control is skipped",
         [](TSampleDlg& d) {
             // At 400, 400 the edit lies outside the 320 by 240 client area, so only its being
             // hidden keeps the finding away.
             d.NameEdt->SetBounds(400, 400, 96, 21);
             d.NameEdt->Hide();
         },
         {}},
        {"a disabled control out of the tab order is not asked for",
         [](TSampleDlg& d) {
             // Both settings are needed: an enabled edit without its tab stop is a Tabs finding,
             // as an earlier case shows.
             d.NameEdt->SetEnabled(false);
             d.NameEdt->SetTabStop(false);
         },
         {}},
        {"a fault on a page that is not shown waits for its page",
         [](TSampleDlg& d) { d.HeightEdt->SetLeft(280); },
         {}},
        {"a fault on the page that is shown",
         [](TSampleDlg& d) {
             // The edit now ends at 280 + 80 = 360, past a page control 304 wide. The case before
             // makes the same move with GeneralTab shown and expects nothing.
             d.HeightEdt->SetLeft(280);
             d.Pages->SetActivePage(d.MoreTab);
         },
         {{R::Inside, "HeightEdt"}}},
        {"aligned panels are placed apart",
         [](TSampleDlg& d) {
             // Both panels are created at 0, 0, so only their alignment parts them. WidthEdt moves
             // onto the bottom panel, where 4 + 21 = 25 fits its height of 30; left on the page,
             // it would lie under the later RestPnl.
             auto* bottom = d.GeneralTab->add<ui::TPanel>("BottomPnl", {0, 0, 10, 30});
             bottom->SetAlign(ui::alBottom);
             d.GeneralTab->add<ui::TPanel>("RestPnl", {0, 0, 10, 10})->SetAlign(ui::alClient);
             d.WidthEdt->SetParent(bottom);
             d.WidthEdt->SetTop(4);
         },
         {}},
        {"a container drawn behind the controls on it frames them",
         [](TSampleDlg& d) {
             // The panel spans 212 to 316 across and 4 to 54 down, which takes in NameLbl and
             // NameEdt. Sent behind them, it counts as their frame.
             d.add<ui::TPanel>("FramePnl", {212, 4, 104, 50})->SendToBack();
         },
         {}},
        {"a container drawn over a control covers it",
         [](TSampleDlg& d) {
             // The same panel, left in front as the control added last, covers both NameLbl and
             // NameEdt: one finding for each, both under the panel's name.
             d.add<ui::TPanel>("FramePnl", {212, 4, 104, 50});
         },
         {{R::Overlap, "FramePnl"}, {R::Overlap, "FramePnl"}}},
        {"a button without OK and Cancel needs no default",
         [](TSampleDlg& d) {
             // Cancel gives up its flag, its modal result and its caption, so the form no longer
             // has the pair for which the Buttons rule wants a default.
             d.OKBtn->SetDefault(false);
             d.CancelBtn->SetCancel(false);
             d.CancelBtn->SetModalResult(ui::mrNone);
             d.CancelBtn->SetCaption("Close");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case keeps one change from reaching the next.
        TSampleDlg dialog;
        c.change(dialog);
        std::string texts;
        // FindingsOf fills texts while the comparison is evaluated, before a failure streams it
        // into the message.
        EXPECT_EQ(FindingsOf(dialog, texts), c.expected) << texts;
    }
}

// The client area starts at 15 and is 73 high, so it ends at 88, while the radio button ends at 80
// + 17 = 97.
TEST(LayoutRules, AFindingNamesTheFormThePlaceAndTheRoom) {
    TSampleDlg dialog;
    dialog.SecondRB->SetTop(80);
    const std::vector<formshots::TLayoutViolation> found = CheckLayout(dialog);
    // An assertion, not an expectation, because found[0] is read next.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].Text,
              "TSampleDlg: SecondRB (10,80,90,17) is not inside OptionsGrp's client area (2,15,196,73)");
    EXPECT_EQ(formshots::LayoutRuleName(found[0].Rule), "inside");
}

} // namespace
