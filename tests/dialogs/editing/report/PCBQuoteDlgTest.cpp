// The sales quote window as the engine drives it (Create, Run after each pick, Destroy) and its
// report options, worked by the user driver against the engine stand-in.
#include "camdata/ApertureShapes.h"
#include "camdata/SettingsFile.h"
#include "dialogs/editing/report/QuoteExports.h"
#include "fixtures/LayerDialogFixture.h"
#include "platform/ui/CheckBox.h"

#include <functional>

namespace {

using ui::driver::Form;

// Converts mils to the units of the primitive's path: 1000 mils become 1,000,000, which the window
// shows as 1.000 inch.
constexpr int32_t kMicroInchPerMil = 1000;
// Results of Run. Zero is also what Run returns while no window exists, so a test that expects
// kRunReport has to look at QuoteReport as well to know that a report was built.
constexpr int32_t kRunReport = 0, kCancelled = 1, kPickBorder = 2, kPickTrace = 3;

// One window lives from Create to Destroy and may be shown by several Run calls. Between two
// showings a test plays the engine's part by putting picked primitives into the document, which
// the next showing then reads.
class QuoteWindow : public LayerDialogTest {
protected:
    void SetUp() override {
        LayerDialogTest::SetUp();
        // This layer lets the trace button work; a test that needs a board without route layers
        // renames it.
        NameLayer(1, "TOP", "Top");
    }
    void TearDown() override {
        // This also runs after a test that has destroyed its window itself, so a second Destroy
        // has to be harmless.
        QUILLON_PCBQuoteDialog_Destroy();
        dialogs::CloseSettingsFile();
        LayerDialogTest::TearDown();
    }
    // What the user picks in the engine's view: a rectangular border, or one trace of a round
    // aperture (size in 1/10000 inch).
    void PickBorder(int32_t widthMils, int32_t heightMils) {
        camvyro::TEnginePrimitive p;
        // The products are int32_t, so a side above 2,147,483 mils would overflow.
        const int32_t w = widthMils * kMicroInchPerMil, h = heightMils * kMicroInchPerMil;
        // Five points for four corners: the last repeats the first, which closes the outline.
        p.Path = {{0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}, {0, 0}};
        Document().OutlineHead = Control().AddPrimitive(document, p);
    }
    // Adds one trace to the selection, so repeated calls build up a list. A code from 10 up also
    // defines its aperture; a lower code leaves the aperture table alone, which gives a trace
    // without a usable width.
    void PickTrace(int32_t dcode, double size) {
        if (dcode >= 10) {
            // Aperture codes start at 10, so D10 is entry 0 and D14 is entry 4.
            camvyro::TEngineAperture& a = Document().Apertures[size_t(dcode - 10)];
            a.Shape = dialogs::kShapeRound;
            a.XExtent = a.YExtent = a.Diameter = size;
        }
        camvyro::TEnginePrimitive p;
        p.DCode = dcode;
        Document().TraceSelection.push_back(Control().AddPrimitive(document, p));
    }
    // The answer must be queued before Run, because the form is worked while Run is still
    // executing. Returns what Run returned.
    int32_t Show(std::function<void(Form&)> user) {
        driver.answer("TPCBQuoteDlg", std::move(user));
        return QUILLON_PCBQuoteDialog_Run();
    }
    // The selection modes the window gave the engine's view, in order.
    std::vector<std::string> SelectModes() {
        std::vector<std::string> modes;
        // The current view's number is part of the expected call text. A call for another view or
        // with another mode matches neither pattern and is returned as it stands, so a failed
        // comparison shows it.
        const std::string view = std::to_string(Control().CurrentView());
        for (const std::string& call : Calls("CAMAPI_QueryViewData_UpdateSelectMode"))
            modes.push_back(call == "CAMAPI_QueryViewData_UpdateSelectMode(" + view + ", 0)"    ? "border"
                            : call == "CAMAPI_QueryViewData_UpdateSelectMode(" + view + ", -1)" ? "trace"
                                                                                                : call);
        return modes;
    }
    static bool Checked(Form& f, const char* name) {
        // The cast is to a reference, so a name that belongs to some other kind of control throws
        // std::bad_cast instead of passing for an unchecked box.
        return dynamic_cast<ui::TCheckBox&>(f.find(name)).Checked();
    }
    static std::string Label(Form& f, const char* name) { return f.find(name).Text(); }
    static bool Enabled(Form& f, const char* name) { return f.find(name).Enabled(); }
};

TEST_F(QuoteWindow, RunsOnlyBetweenCreateAndDestroy) {
    // No window: nothing is shown (the driver fails any form it has no answer for).
    EXPECT_EQ(QUILLON_PCBQuoteDialog_Run(), 0);
    EXPECT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    // A second Create succeeds without being counted: the single Destroy below is enough to end
    // the window.
    EXPECT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(f.form().Caption(), "PCB Sales Quote");
                  f.cancel();
              }),
              kCancelled);
    QUILLON_PCBQuoteDialog_Destroy();
    EXPECT_EQ(QUILLON_PCBQuoteDialog_Run(), 0);
    // Tells this zero from kRunReport, which has the same value but leaves a report behind.
    EXPECT_TRUE(Document().QuoteReport.empty());
}

TEST_F(QuoteWindow, AFirstShowingWithoutSelectionsShowsZerosAndRefusesOK) {
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 0.000");
                  EXPECT_EQ(Label(f, "PCBHeightLbl"), "Vert(Y): 0.000");
                  EXPECT_EQ(Label(f, "WidthLbl"), "Width: 0.000");
                  EXPECT_EQ(Label(f, "DCodeLbl"), "Dcode: 0");
                  // Without a border or a trace the labels are greyed along with their zeros, and
                  // OK is refused.
                  for (const char* name : {"PCBWidthLbl", "PCBHeightLbl", "WidthLbl", "DCodeLbl", "OKBtn"})
                      EXPECT_FALSE(Enabled(f, name)) << name;
                  f.cancel();
              }),
              kCancelled);
}

// Walks one window through three showings. Each pick button closes the form with its own code, the
// test adds what the user would have picked, and the next Run shows it.
TEST_F(QuoteWindow, TheEnginePicksBorderAndTraceBetweenShowingsAndOKBuildsTheReport) {
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    EXPECT_EQ(Show([](Form& f) { f.click("SelPCBBorderBtn"); }), kPickBorder);
    EXPECT_EQ(SelectModes(), std::vector<std::string>{"border"});

    PickBorder(1000, 500);
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 1.000");
                  EXPECT_EQ(Label(f, "PCBHeightLbl"), "Vert(Y): 0.500");
                  EXPECT_TRUE(Enabled(f, "PCBWidthLbl"));
                  // The border alone is enough for OK; no trace has been picked yet.
                  EXPECT_TRUE(Enabled(f, "OKBtn"));
                  f.click("SelTraceGapBtn");
              }),
              kPickTrace);
    EXPECT_EQ(SelectModes(), (std::vector<std::string>{"border", "trace"}));

    // Of D14 at 120 and D12 at 80 the window shows D12, as 80 / 10000 = 0.0080 inch.
    PickTrace(14, 120);
    PickTrace(12, 80);
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(Label(f, "WidthLbl"), "Width: 0.0080");
                  EXPECT_EQ(Label(f, "DCodeLbl"), "Dcode: 12");
                  EXPECT_TRUE(Enabled(f, "DCodeLbl"));
                  // The border is not asked again in trace mode: what was shown stays.
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 1.000");
                  EXPECT_TRUE(Enabled(f, "OKBtn"));
                  f.ok();
              }),
              kRunReport);
    // OK stores the units even though nobody opened the options; 0 stands for inches.
    EXPECT_EQ(Setting("PcbQuote", "Units"), "0");
    // The border is printed with three decimals but the trace width with four, as on the labels.
    const std::vector<std::string> report{"Units: Inch", "Size (X, Y): 1.000 x 0.500",
                                          "Min. Trace Width: 0.0080 (D12)", "Total Hole Count: 0",
                                          "Layer Count: 1"};
    EXPECT_EQ(Document().QuoteReport, report);
}

TEST_F(QuoteWindow, BorderSizesAreShownInTheStoredReportUnits) {
    PickBorder(1000, 500);
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    // Stored 0 means inches, 1 mils and 2 millimetres, and the out-of-range 7 is shown like 2. The
    // 1000 mil side is 1.000 inch, thus 25.400 mm; the 500 mil side is 12.700 mm.
    struct Case {
        const char* units;
        const char *width, *height;
    } cases[] = {{"2", "Hor (X): 25.400", "Vert(Y): 12.700"},
                 {"1", "Hor (X): 1000.000", "Vert(Y): 500.000"},
                 {"0", "Hor (X): 1.000", "Vert(Y): 0.500"},
                 {"7", "Hor (X): 25.400", "Vert(Y): 12.700"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The window was created once, before the loop, so each showing has to read the units
        // again for these values to appear.
        WriteSetting("PcbQuote", "Units", c.units);
        Show([&c](Form& f) {
            EXPECT_EQ(Label(f, "PCBWidthLbl"), c.width);
            EXPECT_EQ(Label(f, "PCBHeightLbl"), c.height);
            f.cancel();
        });
    }
}

TEST_F(QuoteWindow, ReselectingTheBorderIsAskedFirst) {
    PickBorder(1000, 500);
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    // Both texts are parts of the same message box and are used up in this order. The first click
    // is therefore answered No and leaves the form open, while the second is answered Yes and
    // closes it.
    driver.answerMessage("A Selection already exists for the PCB Border.", "No");
    driver.answerMessage("Do you wish to re-select?", "Yes");
    EXPECT_EQ(Show([](Form& f) {
                  f.click("SelPCBBorderBtn");
                  EXPECT_FALSE(f.closed());
                  f.click("SelPCBBorderBtn");
              }),
              kPickBorder);
    EXPECT_TRUE(driver.transcript().Contains(
        "Build PCB Report:\n\nA Selection already exists for the PCB Border.\nDo you wish to re-select?"));
    // One entry only: the refused click must not have switched the engine's view to border
    // selection.
    EXPECT_EQ(SelectModes(), std::vector<std::string>{"border"});
}

TEST_F(QuoteWindow, WithoutRouteLayersNoTraceCanBePicked) {
    // Replaces the Top layer named in SetUp, which leaves no route layer.
    NameLayer(1, "DRILL", "Drill Top");
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    driver.answerMessage("No Route Layers have been defined yet!", "OK");
    EXPECT_EQ(Show([](Form& f) {
                  f.click("SelTraceGapBtn");
                  EXPECT_FALSE(f.closed());
                  f.cancel();
              }),
              kCancelled);
    // The refusal has to come before the view is touched, otherwise the engine would be left in
    // trace mode with the dialog still open.
    EXPECT_TRUE(SelectModes().empty());
    for (const char* type : {"Bottom", "Internal"}) {
        SCOPED_TRACE(type);
        // Layer 2 is renamed on the second pass, so Bottom and Internal are each tried as the sole
        // route layer. The window stays the same, so it has to notice layers named after Create.
        NameLayer(2, "ROUTE", type);
        EXPECT_EQ(Show([](Form& f) { f.click("SelTraceGapBtn"); }), kPickTrace);
    }
}

// The result belongs to one showing: the kPickBorder of the first Run must not come back when a
// later one is closed by the close box or Escape.
TEST_F(QuoteWindow, TheCloseBoxCancelsWhateverButtonCameBefore) {
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    EXPECT_EQ(Show([](Form& f) { f.click("SelPCBBorderBtn"); }), kPickBorder);
    PickBorder(1000, 500);
    EXPECT_EQ(Show([](Form& f) { f.closeBox(); }), kCancelled);
    EXPECT_EQ(Show([](Form& f) { f.escape(); }), kCancelled);
    EXPECT_TRUE(Document().QuoteReport.empty());
    EXPECT_EQ(Setting("PcbQuote", "Units"), "none");
}

TEST_F(QuoteWindow, ATraceWithoutADCodeLeavesTheTraceLabelsAsTheyWere) {
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    EXPECT_EQ(Show([](Form& f) { f.click("SelTraceGapBtn"); }), kPickTrace);
    // Code 5 is below 10, so PickTrace sets no aperture and the size passed here goes unused.
    PickTrace(5, 0);
    Show([](Form& f) {
        EXPECT_EQ(Label(f, "WidthLbl"), "Width: 0.000");
        EXPECT_EQ(Label(f, "DCodeLbl"), "Dcode: 0");
        EXPECT_FALSE(Enabled(f, "DCodeLbl"));
        f.cancel();
    });
}

TEST_F(QuoteWindow, UnitsChosenInTheOptionsAreTheOnesOKStores) {
    PickBorder(1000, 500);
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    // Queued before the quote window is shown, because the options open from inside that window's
    // own answer.
    driver.answer("TPCBQuoteOptionsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "PCB Report Options...");
        EXPECT_EQ(f.find("ReportUnitsCbx").Text(), "Inch");
        f.select("ReportUnitsCbx", "mm.");
        f.ok();
    });
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 1.000");
                  f.click("OptionsBtn");
                  // The labels are converted as soon as the options close, within the same
                  // showing: 1.000 inch turns into 25.400 mm.
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 25.400");
                  f.ok();
              }),
              kRunReport);
    EXPECT_EQ(Setting("PcbQuote", "Units"), "2");
    // Stops the test here if no report was built, since the next lines index into it.
    ASSERT_FALSE(Document().QuoteReport.empty());
    EXPECT_EQ(Document().QuoteReport[0], "Units: mm.");
    EXPECT_EQ(Document().QuoteReport[1], "Size (X, Y): 25.400 x 12.700");
}

TEST_F(QuoteWindow, AnEngineThatIsNotBoundLeavesNothingToQuote) {
    // Unbinding comes after SetUp has named a Top layer, so the message below shows that the
    // window asks the engine for layers.
    TEngineStandIn::Unbind();
    ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
    driver.answerMessage("No Route Layers have been defined yet!", "OK");
    EXPECT_EQ(Show([](Form& f) {
                  EXPECT_EQ(Label(f, "PCBWidthLbl"), "Hor (X): 0.000");
                  EXPECT_FALSE(Enabled(f, "OKBtn"));
                  f.click("SelTraceGapBtn");
                  f.cancel();
              }),
              kCancelled);
}

class QuoteOptions : public QuoteWindow {
protected:
    // Opens the options from the quote window, as the user does.
    void RunOptions(std::function<void(Form&)> user) {
        driver.answer("TPCBQuoteOptionsDlg", std::move(user));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(QUILLON_PCBQuoteDialog_Create(), 1);
        // The quote window itself is cancelled and stores nothing, so what the tests find in
        // [PcbQuote] was written by the options dialog.
        Show([](Form& f) {
            f.click("OptionsBtn");
            f.cancel();
        });
    }
};

TEST_F(QuoteOptions, OKWritesAllThirtyKeysInTheirOrder) {
    RunOptions([](Form& f) {
        EXPECT_EQ(f.find("PanelSizeCbx").Text(), "18:24");
        EXPECT_FALSE(Enabled(f, "MinAnnularRingChckBox"));
        EXPECT_FALSE(Enabled(f, "NumMinSMTPadsChckBox"));
        EXPECT_TRUE(Checked(f, "MinAnnularRingChckBox"));
        EXPECT_FALSE(Checked(f, "RouteChckBox"));
        f.click("SizeChckBox");
        f.click("MAskChckBox");
        f.select("PanelSizeCbx", "14:26");
        f.select("ReportUnitsCbx", "Mils");
        f.ok();
    });
    const std::vector<std::string> keys{
        "Units",       "Dim1",      "Dim2",      "Dim3",        "Dim4",        "Dim5",
        "Dim6",        "PSize",     "Drill1",    "Drill2",      "Drill3",      "Drill4",
        "Drill5",      "GoldArea1", "GoldArea2", "GoldFinger1", "GoldFinger2", "GoldFinger3",
        "GoldFinger4", "Smt1",      "Smt2",      "Smt3",        "Smt4",        "Via1",
        "Via2",        "Via3",      "Via4",      "Opt1",        "Opt2",        "Opt3"};
    // Names are compared as a list, so the order in which the dialog writes them counts as well as
    // their presence.
    EXPECT_EQ(win::ReadProfileKeyNames("CAMVyro.INI", "PcbQuote"), keys);
    // The units are stored as a number, 1 for Mils, but the panel size as its text.
    struct Case {
        const char *key, *value;
    } cases[] = {{"Units", "1"}, {"Dim1", "0"},      {"Dim2", "1"},      {"PSize", "14:26"}, {"Drill5", "1"},
                 {"Smt4", "1"},  {"GoldArea1", "0"}, {"GoldArea2", "1"}, {"Opt3", "1"}};
    for (const Case& c : cases) EXPECT_EQ(Setting("PcbQuote", c.key), c.value) << c.key;
}

TEST_F(QuoteOptions, CancelWritesNothing) {
    RunOptions([](Form& f) {
        f.click("SizeChckBox");
        f.cancel();
    });
    EXPECT_TRUE(win::ReadProfileKeyNames("CAMVyro.INI", "PcbQuote").empty());
}

TEST_F(QuoteOptions, StoredValuesAreShown) {
    struct Case {
        const char* stored;
        // A stored size that the list does not offer, such as 20:20 or an empty one, falls back to
        // 12:18. That differs from a key that was never written, which shows 18:24.
        const char* shown;
    } cases[] = {{"14:26", "14:26"}, {"12:18", "12:18"}, {"20:20", "12:18"}, {"", "12:18"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSetting("PcbQuote", "PSize", c.stored);
        WriteSetting("PcbQuote", "Units", "2");
        // Only Via3 is stored as 0, so one via box is cleared while the other, whose key is
        // absent, keeps its checked default.
        WriteSetting("PcbQuote", "Via3", "0");
        // From the second pass on, Create is called while the window still exists and has to
        // return 1 again.
        RunOptions([&c](Form& f) {
            EXPECT_EQ(f.find("PanelSizeCbx").Text(), c.shown);
            EXPECT_EQ(f.find("ReportUnitsCbx").Text(), "mm.");
            EXPECT_FALSE(Checked(f, "NumBurriedViasChckBox"));
            EXPECT_TRUE(Checked(f, "NumBlindViasChckBox"));
            f.cancel();
        });
    }
}

} // namespace
